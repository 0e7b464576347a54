#pragma once

#include "model/diary.h"
#include "util/message_box.h"

#include <map>

/// The readings at which odometers start again from 0.
inline constexpr std::array kOdoLimits = {500.0f, 1000.0f, 2000.0f, 5000.0f, 10000.0f, 20000.0f, 50000.0f, 100000.0f};

/// A cyclo-computer as its editor shows it.
struct ComputerForm
{
    explicit ComputerForm(const CComputer& computer);
    void StoreTo(CComputer& computer) const;

    void UpdateCircumference() { circumference = setting * factor; }
    /// Works the setting out from the circumference, if the factor allows it.
    void UpdateSetting();

    std::string name;
    std::string brand;
    std::string model;
    std::string serialNumber;
    float setting;
    float factor;
    float circumference = 0.0f;
    std::map<ComputerFunction, bool> functions;
    DeviceTimeFormat timeFormat;
    Id monitorId;

    /// An index of `kOdoLimits`. A computer with another limit keeps it unless the user chooses one.
    static constexpr int kOwnOdoLimit = -1;
    int odoLimit = kOwnOdoLimit;
};

/// Also has the user confirm that rides are going to be corrected for the circumference.
Verdict CheckComputer(const ComputerForm& form);
std::string DescribeAttachedMonitor(const CMonitorList& monitors, Id monitorId);

struct SettingCorrection
{
    double errorPercent;
    double setting; ///< A whole number.
};

/// From a distance as it was measured and as the computer showed it; none when either is too short to tell.
std::optional<SettingCorrection> CorrectSetting(double setting, double measured, double displayed);

/// Asks before it replaces a bike's cyclo-computer. True when any bike got it.
bool AttachComputer(CBikeList& bikes, Id computerId, std::span<const Id> bikeIds);
int CountRecordedRides(const CBikeEntryList& rides, const CComputer& computer, Id bikeId);
