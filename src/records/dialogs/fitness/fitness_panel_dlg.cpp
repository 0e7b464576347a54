/*
 * Lists the fitness records of a diary, edits them one at a time, and lets the user choose which
 * data types to enter. That choice is an array of 0 and 1 flags in the diary, which the options
 * dialog changes in place at OK.
 */
#include "records/dialogs/fitness/fitness_panel_dlg.h"

#include "records/dialogs/fitness/fitness_data_dlg.h"
#include "util/number_text.h"
#include "util/text.h"

CFitnessOptionsDlg::CFitnessOptionsDlg(QWidget* parent, FitnessDataTypes& types)
    : CDialog(parent, "Fitness data options"), m_types(types),
      m_list(ListView("types")->Sorted()->Lines(kFitnessDataTypeCount))
{
    SetBody(Column{Paragraph("explanation",
                             "Select the data types that you want to enter in the fitness data dialog box. The data "
                             "types that are not selected will be disabled when adding new fitness data."),
                   Labelled("&Data types:", m_list), OkCancel(HelpTopic::Fitness)});
    m_list->setSelectionMode(QAbstractItemView::MultiSelection); // a click turns one type on or off
    m_list->SetChoices(ChoicesOf(TextList::FitnessDataTypes));
    // The keys can be read only after SetChoices has filled the list. They double as indices into
    // the flags: with flags 1, 0, 1 at the start, key 1 is erased and keys 0 and 2 begin selected.
    std::vector<int> enabled = m_list->GetKeys();
    std::erase_if(enabled, [&types](int type) { return types.at(type) == 0; });
    m_list->SelectKeys(enabled);
}

bool CFitnessOptionsDlg::OnOK()
{
    // All flags are cleared first, so a type that is no longer selected ends at 0.
    m_types.fill(0);
    for (const int type : m_list->GetSelectedKeys())
        m_types.at(type) = 1;
    SetChanged();
    return true;
}

CFitnessPanelDlg::CFitnessPanelDlg(QWidget* parent, CDiary& diary)
    : CRecordPanelDlg(parent, "Fitness control panel", diary.fitness), m_diary(diary)
{
    SetBody(Column{ListWithButtons({.listLabel = "&Fitness records:",
                                    .columns = {{"Date"},
                                                {"Weight", 9, Align::Right},
                                                {"R.rate", 8, Align::Right},
                                                {"AT", 7, Align::Right},
                                                {"VO2max", 10, Align::Right}},
                                    .selection = CListView::Selection::Multiple,
                                    .copy = "Co&py..."},
                                   {Action("&Options...", [this] { OnOptions(); })}),
                   CloseButton(HelpTopic::Fitness)});
}

Cells CFitnessPanelDlg::Describe(const CFitness& record) const
{
    // The weight is converted to the unit of the diary's setup, so that rows compare even if their
    // records were kept in different units.
    return {FormatDate(record.GetDate()),
            FormatNumber(record.GetWeightInUnit(m_diary.setup.GetUnit(UnitKind::Weight)), -1),
            std::to_string(record.GetRestingRate()), std::to_string(record.GetAnaerobicThreshold()),
            FormatNumber(record.GetVO2Max(), -1)};
}

std::string CFitnessPanelDlg::GetCountText() const
{
    return CountOf(m_diary.fitness.size(), "record");
}

// Repeats the editor while the user wants to mend a duplicate. Cancelling a new record (id 0)
// gives it up, even after an earlier OK. Cancelling an existing one goes on to the duplicate
// check, because an earlier pass may already have changed it; the result then still tells that
// something was stored.
bool CFitnessPanelDlg::EditRecord(CFitness& record)
{
    // Worked out once, before the loop, so that values entered in one pass do not change which
    // fields the next one offers.
    const FitnessDataTypes offered = GetOfferedDataTypes(m_diary, record);
    bool stored = false;
    do {
        if (CFitnessDataDlg(this, record, offered).Run())
            stored = true;
        else if (record.GetId() == 0)
            return false;
    } while (WantsToMendDuplicate(m_diary, record));
    return stored;
}

bool CFitnessPanelDlg::PrepareDelete(CFitness&)
{
    return AskYesNo({Msg::ConfirmDeleteSelected, "fitness records"});
}

void CFitnessPanelDlg::OnOptions()
{
    RunNested(CFitnessOptionsDlg(this, m_diary.fitnessOptions));
}
