/*
 * Edits heart rate monitors, keeps track of which one is the default, and lets the user pick one.
 * The panel stores the default as an id in the monitor list, with 0 for none. Adding the first
 * monitor sets it, deleting the default monitor clears it, and closing the panel without one leads
 * to a question. The data dialog edits a form copy that is written to the monitor on OK. The
 * selection dialog only reads the list and leaves the chosen id for its caller to fetch.
 */
#include "objects/dialogs/equipment/monitor_dialogs.h"

#include "util/text.h"

namespace {

// Shared by the text fields and by the lists, which cut names to it; change it for both together.
constexpr int kNameLength = 60;

} // namespace

// The value of each choice is the format itself and not its place in the list, so formats can be
// reordered without changing what a form means. The computer's data dialog uses this too, with its
// own formats.
Choices TimeFormatChoices(std::span<const DeviceTimeFormat> formats)
{
    Choices choices;
    for (const DeviceTimeFormat format : formats)
        choices.emplace_back(TimeFormatText(format), format);
    return choices;
}

CMonitorInfoDlg::CMonitorInfoDlg(QWidget* parent, CMonitor& monitor)
    : CDialog(parent, "Heart Rate Monitor information"), m_monitor(monitor), m_form(monitor)
{
    // Made once because the zone timer and laptime fields offer the same formats.
    const Choices timeFormats = TimeFormatChoices(CMonitor::kTimeFormats);
    SetBody(Column{
        Form{{"&Model name:", TextField("name", m_form.name, kNameLength)},
             {"&Brand name:", TextField("brand", m_form.brand, kNameLength)},
             {"&Serial number:", TextField("serialNumber", m_form.serialNumber, kNameLength)}},
        Group{"Functions", Row{Column{CheckField("targetZone", "&Target zone", m_form.targetZone),
                                      CheckField("zoneTimers", "&Zone timers", m_form.zoneTimers),
                                      CheckField("recoveryTimer", "&Recovery timer", m_form.recoveryTimer),
                                      CheckField("laptimeFunction", "La&ptime function", m_form.laptimeFunction)},
                               Gap(),
                               Column{CheckField("averageRate", "&Average rate", m_form.averageRate),
                                      CheckField("recordMaxHrm", "Record max HRM", m_form.recordMaxHrm),
                                      CheckField("recordEndHrm", "Record end HRM", m_form.recordEndHrm)}}},
        Row{Group{"Heart rate range", Form{{"Maximum (bpm)", IntField("maxHeartRate", m_form.maxHeartRate, 0, 999)},
                                           {"Minimum (bpm)", IntField("minHeartRate", m_form.minHeartRate, 0, 999)}}}
                .Named("heartRateRange"),
            Group{"Recovery time range",
                  Form{{"Maximum (sec.)", IntField("maxRecoveryTime", m_form.maxRecoveryTime, 0, 600)},
                       {"Minimum (sec.)", IntField("minRecoveryTime", m_form.minRecoveryTime, 0, 600)}}}
                .Named("recoveryRange")},
        Form{{"Zo&ne time format:", ChoiceField("zoneTimeFormat", m_form.zoneTimeFormat, timeFormats)},
             {"Laptime &format:", ChoiceField("laptimeFormat", m_form.laptimeFormat, timeFormats)},
             {"&Laptimes:", IntField("laptimes", m_form.laptimes, 0, 500)}},
        OkCancel()});
    // Both ranges are named groups, so one rule switches a maximum and minimum together. Switching
    // a function off disables its fields but does not reset their values here.
    EnableWhen({"heartRateRange"}, [this] { return m_form.targetZone; });
    EnableWhen({"recoveryRange"}, [this] { return m_form.recoveryTimer; });
    EnableWhen({"zoneTimeFormat"}, [this] { return m_form.zoneTimers; });
    EnableWhen({"laptimeFormat", "laptimes"}, [this] { return m_form.laptimeFunction; });
}

bool CMonitorInfoDlg::OnOK()
{
    // The check of the form is in BeforeFieldChecks, which leaves only the storing.
    m_form.StoreTo(m_monitor);
    return true;
}

// Whether the setup guide is running is read once, here, and kept for OnOpened, so host itself is
// not stored.
CMonitorPanelDlg::CMonitorPanelDlg(QWidget* parent, CDiaryHost& host)
    : CRecordPanelDlg(parent, "Heart rate monitor control panel", host.GetDiary().monitors),
      m_monitors(host.GetDiary().monitors), m_guided(host.IsSetupGuideRunning())
{
    SetBody(Column{ListWithButtons({.listLabel = "&Monitor-list:", .columns = {{}, {"", 8}}},
                                   {Action("&Use as default HRM", [this] { SetDefault(List().GetSelectedId()); }),
                                    Action("C&lear default", [this] { SetDefault(0); })}),
                   CloseButton(HelpTopic::GuideHeartRateMonitors)});
    // Off for the monitor that is already the default, where pressing it would change nothing. The
    // test of GetSelected comes first, so that without a selection no id is compared.
    EnableWhen({"Use as default HRM"}, [this] { return GetSelected() && !IsDefault(List().GetSelectedId()); });
    EnableWhen({"Clear default"}, [this] { return m_monitors.GetDefaultMonitorId() != 0; });
}

Cells CMonitorPanelDlg::Describe(const CMonitor& monitor) const
{
    return {Cut(monitor.GetName(), kNameLength), IsDefault(monitor.GetId()) ? "default" : ""};
}

std::string CMonitorPanelDlg::GetCountText() const
{
    return CountOf(m_monitors.size(), "monitor") + " in list";
}

bool CMonitorPanelDlg::EditRecord(CMonitor& monitor)
{
    return CMonitorInfoDlg(this, monitor).Run();
}

bool CMonitorPanelDlg::PrepareDelete(CMonitor& monitor)
{
    if (!AskYesNo({Msg::ConfirmDeleteSelected, "heart rate monitor"}, Answer::No))
        return false;
    // Done only after a Yes, and before the caller removes the monitor, so that the default never
    // refers to a deleted one. No other monitor takes its place, and OnOK asks about that on
    // closing.
    if (IsDefault(monitor.GetId()))
        SetDefault(0);
    return true;
}

void CMonitorPanelDlg::OnRecordAdded(CMonitor& monitor)
{
    // The new monitor is already in the list here, so a size of 1 means it is the first. A second
    // one leaves the default alone.
    if (m_monitors.size() == 1)
        SetDefault(monitor.GetId());
}

// An id of 0 clears the default. SetChanged goes with each change, so callers need not mark it
// themselves.
void CMonitorPanelDlg::SetDefault(Id id)
{
    m_monitors.SetDefaultMonitorId(id);
    SetChanged();
}

void CMonitorPanelDlg::OnOpened()
{
    // During the setup guide the panel goes straight to adding a monitor.
    if (m_guided)
        Perform([this] { OnCreate(); });
}

bool CMonitorPanelDlg::OnOK()
{
    // True lets the panel close. With a default set, or no monitors to choose from, nobody is
    // asked. Otherwise a Yes gives false and keeps the panel open, so that a default can still be
    // chosen.
    return m_monitors.GetDefaultMonitorId() != 0 || m_monitors.empty() || !AskYesNo(Msg::NoDefaultMonitor);
}

// The list is made in the initialiser because the body, the rows and the rules all use m_list. An
// "*" marks the default monitor.
CSelectMonitorDlg::CSelectMonitorDlg(QWidget* parent, const CMonitorList& monitors, Id preselected)
    : CDialog(parent, "Select heart rate monitor"), m_list(ListView("monitors", {{}, {"", 2}}))
{
    SetBody(Column{Labelled("&Monitor-list:", m_list), OkCancel()});
    std::vector<ListRow> rows;
    for (const CMonitor& monitor : monitors) {
        const bool isDefault = monitor.GetId() == monitors.GetDefaultMonitorId();
        rows.push_back({monitor.GetId(), {Cut(monitor.GetName(), kNameLength), isDefault ? "*" : ""}});
    }
    m_list->SetRows(std::move(rows));
    // Has to follow SetRows, as only a row that is there can be selected.
    m_list->Select(preselected);
    m_list->OnDoubleClick([this] { accept(); });
    // An accepted dialog should have a chosen monitor, so OK waits for a selection.
    EnableWhen({"OK"}, [this] { return m_list->HasSelection(); });
}
