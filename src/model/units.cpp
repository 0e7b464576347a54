/*
 * Converts values between the imperial and metric systems and names their units. Both functions
 * switch on the kind of quantity, so a new kind needs a case in each.
 */
#include "model/units.h"

float Convert(UnitKind kind, float value, Unit from, Unit to)
{
    const bool toMetric = IsMetric(to);
    // Equal systems return the value untouched, which spares it any rounding.
    if (IsMetric(from) == toMetric)
        return value;
    switch (kind) {
    case UnitKind::Distance:
    case UnitKind::DistanceTitle:
    // 10 miles become 16.09344 km. The two factors are rounded separately, so converting there and
    // back may change the last digits.
    case UnitKind::Speed: return value * (toMetric ? 1.609344f : 0.6213712f);
    case UnitKind::Height: return value * (toMetric ? 0.3048f : 3.2808399f);
    case UnitKind::Weight: return value * (toMetric ? 0.45359236f : 2.2046225f);
    case UnitKind::Width: return value * (toMetric ? 2.54f : 0.3937008f);
    // The offset of 32 comes off before scaling to Celsius and goes on after scaling back: 50 °F
    // is 10 °C.
    case UnitKind::Temperature: return toMetric ? (value - 32.0f) / 1.8f : value * 1.8f + 32.0f;
    }
    return value;
}

std::string GetUnitName(UnitKind kind, Unit unit, bool longForm)
{
    const bool metric = IsMetric(unit);
    switch (kind) {
    case UnitKind::Distance: return metric ? "km" : "miles";
    case UnitKind::Height: return longForm ? (metric ? "metre" : "feets") : (metric ? "meter" : "feet");
    case UnitKind::Speed: return metric ? "km/h" : "mph";
    case UnitKind::Temperature: return metric ? "deg. C" : "deg. F";
    case UnitKind::Weight: return metric ? "kg" : "pound";
    case UnitKind::Width: return metric ? "cm" : "inch";
    case UnitKind::DistanceTitle: return metric ? "Kilometre" : "Miles";
    }
    return "?";
}
