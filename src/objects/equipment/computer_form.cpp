/*
 * Holds a cyclo-computer's values for editing, checks them, and handles its wheel setting, its
 * monitor and the bikes that carry it. The circumference is derived from setting and factor and is
 * not stored, so an edited circumference counts only after UpdateSetting has worked it back into
 * the setting.
 */
#include "objects/equipment/computer_form.h"

#include "objects/tools/round_up.h"
#include "util/number_text.h"

#include <cmath>

namespace {

constexpr std::array kFunctions = {
    ComputerFunction::TripDistance,   ComputerFunction::Odometer,        ComputerFunction::TripTime,
    ComputerFunction::Altimeter,      ComputerFunction::MaxSpeed,        ComputerFunction::AverageSpeed,
    ComputerFunction::AverageCadence, ComputerFunction::CorrectDistance, ComputerFunction::CorrectSpeedAndOdo};

constexpr double kOdoLimitTolerance = 0.01;
constexpr float kLeastSetting = 0.1f;
constexpr double kLeastDistance = 0.1;
constexpr std::size_t kLongestMonitorText = 40;

} // namespace

ComputerForm::ComputerForm(const CComputer& computer)
    : name(computer.GetName()), brand(computer.GetBrand()), model(computer.GetModel()),
      serialNumber(computer.GetSerialNumber()), setting(computer.GetSetting()), factor(computer.GetConvFactor()),
      timeFormat(computer.GetTimeFormat()), monitorId(computer.GetMonitorId())
{
    // Setting and factor are already initialised at this point, which the product needs.
    UpdateCircumference();
    for (const ComputerFunction function : kFunctions)
        functions[function] = computer.HasFunction(function);
    for (int i = 0; i < std::ssize(kOdoLimits); ++i)
        if (CompareFloats(kOdoLimits[i], computer.GetMaxOdo(), kOdoLimitTolerance) == 0)
            odoLimit = i;
}

void ComputerForm::StoreTo(CComputer& computer) const
{
    computer.SetName(name);
    computer.SetBrand(brand);
    computer.SetModel(model);
    computer.SetSerialNumber(serialNumber);
    computer.SetSetting(setting);
    computer.SetConvFactor(factor);
    for (const auto& [function, on] : functions)
        computer.SetFunction(on, function);
    computer.SetTimeFormat(timeFormat);
    computer.SetMonitorId(monitorId);
    // An index outside the table, other than kOwnOdoLimit, makes at() throw.
    if (odoLimit != kOwnOdoLimit)
        computer.SetMaxOdo(kOdoLimits.at(odoLimit));
}

void ComputerForm::UpdateSetting()
{
    // A factor of 0 would divide by zero, so the setting then stays as it was. The result keeps
    // one decimal: 2096 / 3 = 698.67 becomes 698.7.
    if (factor > 0.0f)
        setting = std::round(circumference / factor * 10.0f) / 10.0f;
}

Verdict CheckComputer(const ComputerForm& form)
{
    if (Verdict refusal = CheckName(form.name, "cyclo-computer"))
        return refusal;
    // The lookups with at() rely on the constructor having entered every function of kFunctions.
    // With both corrections off, the setting is not questioned.
    if (!form.functions.at(ComputerFunction::CorrectDistance) &&
        !form.functions.at(ComputerFunction::CorrectSpeedAndOdo))
        return {};
    // This refusal carries no message because the user has just answered a question about the same
    // field.
    if (form.setting <= kLeastSetting && !AskYesNo(Msg::ComputerCircumferenceZero, Answer::No, BoxIcon::Exclamation))
        return Refusal{"setting"};
    if (ShowMessageBox(Msg::CircumferenceCorrectionSet, {BoxIcon::Information, BoxButtons::OkCancel}) != Answer::Ok)
        return Refusal{};
    return {};
}

std::string DescribeAttachedMonitor(const CMonitorList& monitors, Id monitorId)
{
    const CMonitor* monitor = monitors.FindById(monitorId);
    if (!monitor)
        return "(No attachments)";
    // The limit counts brand and name without the separator. From 40 characters on, the brand is
    // dropped.
    if (monitor->GetBrand().size() + monitor->GetName().size() < kLongestMonitorText)
        return monitor->GetBrand() + ": " + monitor->GetName();
    return monitor->GetName();
}

std::optional<SettingCorrection> CorrectSetting(double setting, double measured, double displayed)
{
    if (measured < kLeastDistance || displayed < kLeastDistance)
        return std::nullopt;
    // If 9.5 was measured and 10 displayed, the error is 5 per cent and a setting of 2000 becomes
    // 1900. A computer that shows too little gives a negative error and a larger setting.
    return SettingCorrection{(displayed - measured) * 100.0 / displayed, RoundUp(setting * measured / displayed)};
}

bool AttachComputer(CBikeList& bikes, Id computerId, std::span<const Id> bikeIds)
{
    bool attached = false;
    for (const Id bikeId : bikeIds) {
        CBike* bike = bikes.FindById(bikeId);
        if (!bike) {
            ShowMessageBox("Internal error in compdlg");
            // An unknown bike ends the loop, but bikes handled before it keep the computer and
            // still count for the result.
            break;
        }
        // Id 0 means that the bike has no computer, so no question is needed. Declining skips only
        // this bike.
        if (bike->GetComputerId() == 0 || AskYesNo({Msg::BikeHasComputer, bike->GetName()})) {
            bike->SetComputerId(computerId);
            attached = true;
        }
    }
    return attached;
}

int CountRecordedRides(const CBikeEntryList& rides, const CComputer& computer, Id bikeId)
{
    // Both conditions are needed, since a computer may have recorded rides on several bikes.
    return rides.CountIf(
        [&](const CBikeEntry& ride) { return ride.GetBikeId() == bikeId && computer.IsUsedBy(ride.GetId()); });
}
