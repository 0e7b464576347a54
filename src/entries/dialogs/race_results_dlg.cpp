/*
 * Edits a race result through a RaceForm that is filled from the entry and written back only when
 * CheckRace passes. For an entry without a result, the number of starters is proposed as the
 * number of finishers. Deleting acts on the entry at once and then closes the dialog.
 */
#include "entries/dialogs/race_results_dlg.h"

namespace {

constexpr int kMostStarters = 32000;

} // namespace

CRaceResultsDlg::CRaceResultsDlg(QWidget* parent, CEntry& entry, float ownTime)
    : CDialog(parent, "Race results" + (entry.GetId() != 0 ? ": " + FormatDate(entry.GetDate()) : "")), m_entry(entry),
      m_form(entry, ownTime), m_proposeFinishers(!entry.GetResult())
{
    SetBody(Column{Form{{"No. of &starters:", IntField("starters", m_form.starters, 1, kMostStarters)},
                        {"No. of &finishers:", IntField("finishers", m_form.finishers, 1, kMostStarters)},
                        {nullptr, CheckField("droppedOut", "&Dropped out", m_form.droppedOut)},
                        {"My &position:", IntField("position", m_form.position, 0, kMostStarters)},
                        {"My time:", Label("ownTime", CDuration(ownTime).Format())},
                        {"Winning &time:", DurationField("winningTime", m_form.winningTime, "hms", "winning"),
                         Hint("format", "hh:mm:ss")}},
                   OkCancel({}, {Button("Delete data", [this] { OnDelete(); })})});
    Enable({"Delete data"}, entry.GetResult() != nullptr);
    EnableWhen({"position"}, [this] { return !m_form.droppedOut; });
    OnChange({"finishers"}, [this] { m_proposeFinishers = false; });
    // The proposal is made once, on first entering the field: with 120 starters it shows 120. The
    // flag drops before the value is set, and a change to the field drops it too, so a typed 95 is
    // not overwritten later.
    OnEnter({"finishers"}, [this] {
        if (std::exchange(m_proposeFinishers, false)) {
            m_form.finishers = m_form.starters;
            ShowValues({"finishers"});
        }
    });
    FocusControl("starters");
}

bool CRaceResultsDlg::OnOK()
{
    if (!Passes(CheckRace(m_form)))
        return false;
    m_form.StoreTo(m_entry);
    SetChanged();
    return true;
}

void CRaceResultsDlg::OnDelete()
{
    if (!AskYesNo(Msg::DeleteSelectedRaceResults, Answer::No))
        return;
    m_entry.DeleteResult();
    SetChanged();
    // Closing by way of OK would store the form in the entry again and so bring back the result
    // just deleted.
    reject();
}
