/*
 * Shows the panel of cyclo-computers, edits one computer's data and corrects its wheel setting
 * from a ridden distance. Attachments are kept in the bikes' records, so the panel pairs computers
 * with bikes, and its row keys carry both ids. The data dialog works on a form copied from the
 * computer and writes it back on OK only. In that form setting, factor and circumference depend on
 * one another: leaving one of them recalculates another and shows it again. The correction dialog
 * changes no record itself; its caller fetches the result after Run succeeds.
 */
#include "objects/dialogs/equipment/computer_dialogs.h"

#include "objects/dialogs/equipment/monitor_dialogs.h"
#include "objects/dialogs/equipment/usage_editors.h"
#include "ui/common/select_on_object_dlg.h"
#include "util/number_text.h"
#include "util/text.h"

namespace {

constexpr double kLongestDistance = 99999.9;
constexpr int kDistanceDecimals = -1; // always one, as in "1.0"
// Width of one half of a row key. An int must have room for two ids, or part of the bike's id
// would be lost in the shift.
constexpr int kIdBits = std::numeric_limits<Id>::digits;

/// The computer's id is the key's low half, which is what the panel takes for the selected record's.
int RowKey(Id computerId, Id bikeId)
{
    // Bike 3 with computer 5 gives 3 * 2^kIdBits + 5, and shifting right by kIdBits gives 3 again.
    // A bike id of 0 marks a computer that is on no bike.
    return bikeId << kIdBits | computerId;
}

QWidget* DistanceField(const std::string& name, double& distance)
{
    return FloatField(name, distance, 0.0, kLongestDistance)->Decimals(kDistanceDecimals);
}

Choices OdoLimitChoices()
{
    Choices choices;
    // The value of a choice is the index of its limit, since size() is read before the entry is
    // added. The text is the highest reading below the limit: a limit of 10000 would show as
    // 9999.9.
    for (const float limit : kOdoLimits)
        choices.emplace_back(Printf("%.1f", limit - 0.1), choices.size());
    return choices;
}

} // namespace

// m_corrected starts as the present setting, which is therefore what GetCorrectedSetting gives if
// no correction could be worked out.
CComputerCorrectionDlg::CComputerCorrectionDlg(QWidget* parent, const CSetup& setup, float setting)
    : CDialog(parent, "Cyclo-computer correction"), m_setting(setting), m_corrected(setting)
{
    const std::string unit = setup.GetUnitName(UnitKind::Distance);
    SetBody(Column{
        Paragraph("advice", "Ride a stretch whose length you know, and enter what the cyclo-computer showed for it."),
        Form{{"&Measured distance:", DistanceField("measured", m_measured), unit},
             {"&Displayed distance:", DistanceField("displayed", m_displayed), unit}},
        Group{"Result", Form{{"Measurement Error:", Label("error"), "%"},
                             {"Current setting:", Label("current", FormatNumber(setting, 0))},
                             {"Correct setting:", Label("corrected")}}},
        OkCancel()});
    // OkCancel makes this button, so its text can be changed only after SetBody.
    SetText("OK", "Apply");
    // Compute reads the members bound to the fields, so it waits until the fields pass their
    // checks.
    OnLeave({"measured", "displayed"}, [this] {
        if (CheckFields())
            Compute();
    });
    // Fills the result labels at once, from the starting distances of 1.0 and 1.0.
    Compute();
}

void CComputerCorrectionDlg::Compute()
{
    // If no correction can be worked out, the labels and m_corrected keep what they had.
    if (const std::optional<SettingCorrection> correction = CorrectSetting(m_setting, m_measured, m_displayed)) {
        m_corrected = static_cast<float>(correction->setting);
        SetText("error", FormatNumber(correction->errorPercent, 1));
        SetText("corrected", FormatNumber(correction->setting, 0));
    }
}

// The fields are bound to m_form, so Cancel leaves the computer as it was. The rules below find
// controls by name; a button goes by its caption without "&" and dots, such as "Correction".
CComputerInfoDlg::CComputerInfoDlg(QWidget* parent, const CDiary& diary, CComputer& computer)
    : CDialog(parent, "Cycle-computer data"), m_diary(diary), m_computer(computer), m_form(computer)
{
    SetBody(Column{Form{{"&Name:", TextField("name", m_form.name)},
                        {"&Brand:", TextField("brand", m_form.brand)},
                        {"&Model:", TextField("model", m_form.model)},
                        {"S&erial number:", TextField("serialNumber", m_form.serialNumber)}},
                   Row{FunctionsGroup(), SettingGroup()}, MonitorGroup(), OkCancel(HelpTopic::Equipment)});
    OnLeave({"setting"}, [this] { ShowCircumference(); });
    OnLeave({"factor"}, [this] { OnFactorLeft(); });
    OnLeave({"circumference"}, [this] { OnCircumferenceLeft(); });
    // Without a positive setting there is nothing to convert or correct, so these stay off.
    EnableWhen({"factor", "circumference", "Correction", "correct"}, [this] { return m_form.setting > 0.0f; });
    EnableWhen({"Attach heart rate monitor"}, [this] { return !m_diary.monitors.empty(); });
    EnableWhen({"Clear attachment"}, [this] { return m_form.monitorId != 0; });
    // Sets the same id again, for the sake of the label and the enable rules that SetMonitor
    // brings up to date.
    SetMonitor(m_form.monitorId);
}

// The caption is also the control's name, so a new caption must differ from the others in the
// dialog.
QWidget* CComputerInfoDlg::FunctionBox(const std::string& text, ComputerFunction function)
{
    return CheckField(text, text, m_form.functions.at(function));
}

Item CComputerInfoDlg::FunctionsGroup()
{
    using enum ComputerFunction;
    return Group{"&Functions",
                 Row{Column{FunctionBox("Trip distance", TripDistance), FunctionBox("ODOmeter", Odometer),
                            FunctionBox("Trip time", TripTime), FunctionBox("Altimeter", Altimeter)},
                     Gap(),
                     Column{FunctionBox("Maximum speed", MaxSpeed), FunctionBox("Average speed", AverageSpeed),
                            FunctionBox("Average cadence", AverageCadence)}},
                 Gap(),
                 Form{{"&Time format:",
                       ChoiceField("timeFormat", m_form.timeFormat, TimeFormatChoices(CComputer::kTimeFormats))},
                      {"Maximum &ODO:", ChoiceField("maxOdo", m_form.odoLimit, OdoLimitChoices()),
                       m_diary.setup.GetUnitName(UnitKind::Distance)}}};
}

Item CComputerInfoDlg::SettingGroup()
{
    // The second group is named "correct" so that one enable rule can switch both its boxes.
    return Column{
        Group{"Wheel", Form{{"&Setting:", FloatField("setting", m_form.setting),
                             Button("Correction...", [this] { OnCorrection(); })},
                            {"Con&version factor:", FloatField("factor", m_form.factor)},
                            {"C&ircumference:", FloatField("circumference", m_form.circumference)->Decimals(1), "mm"}}},
        Group{"&Correct for circumference", Row{FunctionBox("Distance", ComputerFunction::CorrectDistance),
                                                FunctionBox("Speed and ODO", ComputerFunction::CorrectSpeedAndOdo)}}
            .Named("correct")};
}

Item CComputerInfoDlg::MonitorGroup()
{
    return Group{"Heart rate monitor",
                 Row{NameLabel("monitor"), Button("Attach heart &rate monitor...", [this] { OnAttachMonitor(); }),
                     Button("Clear attachment", [this] { SetMonitor(0); })}};
}

// Follows a new setting or factor. The form must recalculate before ShowValues puts the result
// into the field.
void CComputerInfoDlg::ShowCircumference()
{
    m_form.UpdateCircumference();
    ShowValues({"circumference"});
}

void CComputerInfoDlg::OnFactorLeft()
{
    ShowCircumference();
    if (m_form.factor <= 0.0f)
        Refuse({"factor", Msg::InvalidValue});
}

void CComputerInfoDlg::OnCircumferenceLeft()
{
    const auto& field = Find<CLineField>("circumference");
    // The field shows one decimal, so working back from a value that nobody edited could shift the
    // setting by rounding. A faulty entry changes nothing either.
    if (!field.IsEdited() || field.FindFault())
        return;
    m_form.UpdateSetting();
    ShowValues({"setting", "circumference"});
}

void CComputerInfoDlg::OnCorrection()
{
    CComputerCorrectionDlg correction(this, m_diary.setup, m_form.setting);
    if (!correction.Run())
        return;
    // The form must have the new setting before ShowCircumference works from it.
    m_form.setting = correction.GetCorrectedSetting();
    ShowValues({"setting"});
    ShowCircumference();
}

void CComputerInfoDlg::OnAttachMonitor()
{
    if (CSelectMonitorDlg choice(this, m_diary.monitors); choice.Run())
        SetMonitor(choice.GetChosenId());
}

// Serves opening, attaching and clearing, with 0 for no monitor. Only the form changes until OK.
// The rules are applied by hand because "Clear attachment" depends on monitorId, which is not
// bound to a field.
void CComputerInfoDlg::SetMonitor(Id id)
{
    m_form.monitorId = id;
    SetText("monitor", DescribeAttachedMonitor(m_diary.monitors, id));
    ApplyEnableRules();
}

bool CComputerInfoDlg::OnOK()
{
    m_form.StoreTo(m_computer);
    return true;
}

// The base class is built before the members, so it takes its list from host and not from m_diary.
CComputerPanelDlg::CComputerPanelDlg(QWidget* parent, CDiaryHost& host)
    : CRecordPanelDlg(parent, "Cyclo-computer control panel", host.GetDiary().computers), m_host(host),
      m_diary(host.GetDiary())
{
    SetBody(Column{ListWithButtons({.listLabel = "C&yclo-computers:",
                                    .columns = {{"Name"}, {"", 2}, {"Bike", 22}, {"Rides", 7, Align::Right}},
                                    .copy = "Co&py..."},
                                   {Action("Edit &usage...", [this] { OnEditUsage(); }),
                                    Action("&Attach to bike", [this] { OnAttach(); }),
                                    Action("C&lear attachment", [this] { OnClearAttachment(); })}),
                   CloseButton(HelpTopic::Equipment)});
    EnableWhen({"Edit usage", "Attach to bike"}, [this] { return List().HasSelection(); });
    EnableWhen({"Clear attachment"}, [this] { return GetSelectedBike() != nullptr; });
}

// Goes through the bikes for each computer. Computer 5 on bikes 2 and 7 gets two rows, the first
// with its name and the second with a backslash instead. On no bike, it gets a single row with
// "(not connected)".
void CComputerPanelDlg::FillList()
{
    std::vector<ListRow> rows;
    for (const CComputer& computer : m_diary.computers) {
        const Cells unattached = Describe(computer);
        const std::size_t firstRow = rows.size();
        for (const CBike& bike : m_diary.bikes) {
            if (bike.GetComputerId() != computer.GetId())
                continue;
            // True from the computer's second row on, as firstRow is the row count before its
            // first.
            const bool continues = rows.size() > firstRow;
            rows.push_back({RowKey(computer.GetId(), bike.GetId()),
                            {continues ? "" : unattached.front(), continues ? "\\" : "", Cut(bike.GetName(), 20),
                             std::to_string(CountRecordedRides(m_diary.bikeEntries, computer, bike.GetId()))}});
        }
        if (rows.size() == firstRow)
            rows.push_back({RowKey(computer.GetId(), 0), unattached});
    }
    List().SetRows(std::move(rows));
}

// Gives the row of a computer that is on no bike. For one that is on a bike, FillList takes only
// the name from it.
Cells CComputerPanelDlg::Describe(const CComputer& computer) const
{
    return {Cut(computer.GetName(), 30), "", "(not connected)", ""};
}

std::string CComputerPanelDlg::GetCountText() const
{
    // Counts computers and not rows, since one computer can fill several.
    return CountOf(m_diary.computers.size(), "computer") + " in list";
}

bool CComputerPanelDlg::EditRecord(CComputer& computer)
{
    return CComputerInfoDlg(this, m_diary, computer).Run();
}

bool CComputerPanelDlg::PrepareDelete(CComputer& computer)
{
    if (!AskYesNo({Msg::ConfirmDeleteSelected, "cyclo-computer"}))
        return false;
    // Comes after the question, so that a No leaves the attachments alone. Without this step bikes
    // would keep the id of a deleted computer.
    m_diary.bikes.ClearAttachment(BikeAttachment::Computer, computer.GetId());
    return true;
}

void CComputerPanelDlg::OnOpened()
{
    if (m_host.IsSetupGuideRunning())
        Perform([this] { OnCreate(); });
}

CBike* CComputerPanelDlg::GetSelectedBike() const
{
    const std::vector<int> keys = List().GetSelectedKeys();
    // The shift drops the computer's half of the key and leaves the bike's id.
    return keys.empty() ? nullptr : m_diary.bikes.FindById(static_cast<Id>(keys.front() >> kIdBits));
}

void CComputerPanelDlg::OnEditUsage()
{
    // GetSelected is followed without a test because the button is on only while a row is
    // selected.
    CComputer& computer = *GetSelected();
    RunNested(CEquipmentUsageDlg(this, m_host, computer.GetName(), computer.GetUsage()));
}

void CComputerPanelDlg::OnAttach()
{
    const Id computerId = List().GetSelectedId();
    CSelectOnObjectDlg choice(this, m_diary.bikes, {.noun = "bike", .selectOnCaption = false});
    if (!choice.Run() || !AttachComputer(m_diary.bikes, computerId, choice.GetChosenIds()))
        return;
    SetChanged();
    // Attaching changes the row's key, say from bike 0 to bike 3, so the old key may no longer
    // find a row. The new one is built from a bike that now has the computer.
    SelectAfterRefresh(
        RowKey(computerId, m_diary.bikes.FindByAttachment(BikeAttachment::Computer, computerId)->GetId()));
}

void CComputerPanelDlg::OnClearAttachment()
{
    // Only the selected row's bike loses the computer; other bikes that have it keep it. The
    // enable rule sees to it that the row has a bike.
    GetSelectedBike()->SetComputerId(0);
    SetChanged();
}
