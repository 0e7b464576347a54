/*
 * Turns a time format into its display pattern; a value outside the enum gives an empty string.
 */
#include "model/equipment/device_time_format.h"

std::string TimeFormatText(DeviceTimeFormat format)
{
    switch (format) {
    case DeviceTimeFormat::HoursMinutesSeconds: return "hh:mm:ss";
    case DeviceTimeFormat::HoursMinutes: return "hh:mm";
    case DeviceTimeFormat::Minutes: return "mmm";
    case DeviceTimeFormat::TensOfSeconds: return "hh:mm:s0";
    }
    return {};
}
