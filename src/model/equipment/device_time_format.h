#pragma once

#include <cstdint>
#include <string>

/// How a cyclo-computer or a heart-rate monitor shows a time. Only monitors know the last.
enum class DeviceTimeFormat : std::uint16_t { HoursMinutesSeconds, HoursMinutes, Minutes, TensOfSeconds };

/// "hh:mm:ss", "hh:mm", "mmm" or "hh:mm:s0".
std::string TimeFormatText(DeviceTimeFormat format);
