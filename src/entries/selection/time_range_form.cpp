/*
 * Reads typed times as seconds and refuses a form with a blank, unreadable or wrongly ordered
 * bound.
 */
#include "entries/selection/time_range_form.h"

#include "util/duration.h"
#include "util/text.h"

namespace {

Verdict CheckTime(std::string_view text, std::string field, std::string_view noun)
{
    // ReadSeconds takes a blank text as 0, so a missing bound has to be caught here.
    if (Trim(text).empty() || !ReadSeconds(text))
        return Refusal{std::move(field), Message(Msg::ErrorReadingTime, noun)};
    return std::nullopt;
}

} // namespace

std::optional<float> ReadSeconds(std::string_view text)
{
    return Trim(text).starts_with('-') ? std::nullopt : ParseDuration(Trim(text));
}

Verdict TimeRangeForm::Check() const
{
    if (Verdict refusal = CheckTime(min, "min", "minimum"))
        return refusal;
    if (Verdict refusal = CheckTime(max, "max", "maximum"))
        return refusal;
    // Both texts are known to read by now, so no bound is a 0 put in for an unreadable one.
    return GetSeconds().CheckOrder("Time", "max", BoxIcon::Information);
}

Range<float> TimeRangeForm::GetSeconds() const
{
    return {ReadSeconds(min).value_or(0.0f), ReadSeconds(max).value_or(0.0f)};
}
