/*
 * Lays out one check box for each kind of record that a merge can take over. The boxes are bound
 * to m_options, so no OnOK is needed, and the caller reads GetOptions once Run has returned true.
 * That reference points into the dialog, which must therefore live until the merge is done.
 */
#include "app/dialogs/merge_dlg.h"

CMergeDlg::CMergeDlg(QWidget* parent) : CDialog(parent, "Merge document")
{
    // Five boxes stand beside seven. The stretch takes up the height that is left over and keeps
    // the five at the top.
    const Column trainings{CheckField("cycling", "&Cycling trainings", m_options.entries[Sport::Bicycle]),
                           CheckField("running", "&Running trainings", m_options.entries[Sport::Running]),
                           CheckField("ski", "&Ski trainings", m_options.entries[Sport::Ski]),
                           CheckField("swimming", "S&wimming trainings", m_options.entries[Sport::Swimming]),
                           CheckField("weight", "Weight &lifting trainings", m_options.entries[Sport::Weight]),
                           Stretch()};
    const Column records{CheckField("accounting", "&Accounting records", m_options.accounting),
                         CheckField("fitness", "&Fitness records", m_options.fitness),
                         CheckField("goals", "&Goals", m_options.goals),
                         CheckField("maintenance", "&Maintenances", m_options.maintenance),
                         CheckField("equipment", "&Equipment", m_options.equipment),
                         CheckField("events", "E&vents", m_options.events),
                         CheckField("notes", "General &notes", m_options.notes)};
    SetBody(Column{Group{"Merge what:", Row{trainings, Gap(), records}}, OkCancel(HelpTopic::MergeAndExport)});
}
