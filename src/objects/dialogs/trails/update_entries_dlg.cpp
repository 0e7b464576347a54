/*
 * Carries a changed altitude or length of a trail into the diary entries that use it, after asking
 * the user. For bicycle trails a dialog lets the user choose the rides, while running and ski
 * trails get a plain yes or no. The trail must already hold its new value when these functions are
 * called, since only the old one is passed separately.
 */
#include "objects/dialogs/trails/update_entries_dlg.h"

#include "model/selection_guard.h"
#include "objects/panel/object_usage.h"
#include "ui/desktop.h"
#include "util/text.h"

namespace {

void ReportUpdated(CDiaryHost& host, int count)
{
    // Without an updated entry the diary is not marked as modified and no message appears.
    if (count == 0)
        return;
    host.MarkModified();
    ShowMessageBox(Printf("%d training entries updated.", count), BoxIcon::None);
}

int OfferToUpdateRides(CDiaryHost& host, Msg question, const CTrail& trail, TrailMeasure measure, float oldValue)
{
    CDiary& diary = host.GetDiary();
    // The guard is made before the selection changes and lives until UpdateRides has returned, so
    // the rides are still selected as the user left them when the update runs.
    const CSelectionGuard selection(diary);
    SelectEntriesUsing(diary.bikeEntries, trail);
    CUpdateEntriesDlg dialog(nullptr, host, question);
    if (!dialog.Run())
        return 0;
    const CWaitCursor busy;
    return UpdateRides(diary.bikeEntries, trail, measure, oldValue, dialog.GetScope());
}

} // namespace

CUpdateEntriesDlg::CUpdateEntriesDlg(QWidget* parent, CDiaryHost& host, Msg question)
    : CDialog(parent, "Update training entries")
{
    // The lambda refers to the host itself and not to the parameter, so the host must outlive the
    // dialog.
    const auto select = [&host] { host.SelectEntries(Sport::Bicycle, CDiaryHost::Sports::OnlyThis); };
    SetBody(Column{Label("question", std::string(LoadString(question))),
                   Group{"&Update what", Row{RadioField("scope", m_scope,
                                                        {{"Relevant training entries", UpdateScope::Relevant},
                                                         {"Selected training entries", UpdateScope::Selected}}),
                                             Stretch(), Column{Stretch(), Button("&Select", select)}}},
                   OkCancel(HelpTopic::ObjectEditors)});
    EnableWhen({"Select"}, [this] { return m_scope == UpdateScope::Selected; });
}

void TrailAltitudeChanged(CDiaryHost& host, float oldAltitude, const CTrail& trail)
{
    ReportUpdated(host,
                  OfferToUpdateRides(host, Msg::TrailAltitudeChanged, trail, TrailMeasure::Altitude, oldAltitude));
}

void TrailLengthChanged(CDiaryHost& host, float oldLength, const CTrail& trail)
{
    const Sport sport = trail.GetSport();
    if (sport == Sport::Bicycle) {
        ReportUpdated(host,
                      OfferToUpdateRides(host, Msg::TrailDistanceChanged, trail, TrailMeasure::Length, oldLength));
    } else if (sport == Sport::Running || sport == Sport::Ski) {
        // There is no choice of scope here, and No is the default answer.
        if (AskYesNo(sport == Sport::Running ? Msg::UpdateRunningTrailLength : Msg::UpdateSkiTrailLength, Answer::No))
            ReportUpdated(host, UpdateDistances(host.GetDiary(), trail, oldLength));
    }
}
