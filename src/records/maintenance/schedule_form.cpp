#include "records/maintenance/schedule_form.h"

#include "records/planned_date.h"
#include "util/duration.h"
#include "util/number_text.h"
#include "util/text.h"

#include <charconv>
#include <cmath>

namespace {

constexpr std::string_view kTimeFormat = "hm";
constexpr long long kMostDays = 32767;

/// The number that the text starts with, or 0.
template <class Number>
Number LeadingNumber(std::string_view text)
{
    std::string digits(Trim(text));
    std::ranges::replace(digits, ',', '.');
    Number number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return std::isfinite(number) ? number : 0;
}

std::optional<float> ParseTime(std::string_view text)
{
    return ParseDuration(Trim(text), CDuration(0.0f, kTimeFormat));
}

std::string FormatTime(float seconds)
{
    return CDuration(seconds, kTimeFormat).Format();
}

/// What the type's interval measures. A single date has none.
ScheduleBasis GetIntervalBasis(ScheduleType type)
{
    return type == ScheduleType::AtDate ? ScheduleBasis::None : GetScheduleBasis(type);
}

std::string FormatInterval(const CMaintSchedule& schedule, ScheduleBasis basis)
{
    switch (basis) {
    case ScheduleBasis::Date: return std::to_string(schedule.GetEveryDays());
    case ScheduleBasis::Distance: return FormatNumber(schedule.GetDistanceInterval(), 1);
    case ScheduleBasis::Time: return FormatTime(schedule.GetTimeInterval());
    default: return {};
    }
}

Verdict RequireAboveZero(bool isAboveZero, const char* noun)
{
    return isAboveZero ? Verdict() : Refusal{"interval", Message(Msg::MustBeAboveZero, noun)};
}

Verdict CheckDays(long long days)
{
    if (days > kMostDays)
        return Refusal{"interval", Message(Msg::ValueOutOfRange, "Interval", "1-" + std::to_string(kMostDays))};
    return RequireAboveZero(days > 0, "Interval");
}

} // namespace

ScheduleForm::ScheduleForm(const CMaintSchedule& schedule)
    : name(schedule.GetName()), bikeId(schedule.GetBikeId()), maintTypeId(schedule.GetMaintTypeId()),
      type(schedule.GetScheduleType()), date(schedule.GetDate()), repeatCount(schedule.GetRepeatCount()),
      increase(schedule.GetIncrease()), isProtected(schedule.IsProtected())
{
    if (type == ScheduleType::Unknown && schedule.GetId() == 0)
        type = ScheduleType::AtDate;
    FollowType(schedule);
}

void ScheduleForm::FollowType(const CMaintSchedule& schedule)
{
    const ScheduleBasis basis = GetIntervalBasis(type);
    if (std::exchange(m_intervalBasis, basis) != basis)
        interval = FormatInterval(schedule, basis);
}

void ScheduleForm::TidyInterval()
{
    if (GetScheduleBasis(type) != ScheduleBasis::Time || Trim(interval).empty())
        return;
    if (const std::optional<float> time = ParseTime(interval))
        interval = FormatTime(*time);
}

void ScheduleForm::StoreTo(CMaintSchedule& schedule) const
{
    // Counting would otherwise go on from the last counted ride, whatever the date says.
    if (date != schedule.GetDate() || bikeId != schedule.GetBikeId())
        schedule.SetLastCountedEntryId(0);

    const ScheduleBasis basis = GetScheduleBasis(type);
    if (basis == ScheduleBasis::Date)
        schedule.SetEveryDays(LeadingNumber<std::uint32_t>(interval));
    schedule.SetDistanceInterval(basis == ScheduleBasis::Distance ? LeadingNumber<float>(interval) : 0.0f);
    schedule.SetTimeInterval(basis == ScheduleBasis::Time ? ParseTime(interval).value_or(0.0f) : 0.0f);
    schedule.SetRepeatCount(IsRepeatingType(type) ? repeatCount : 0);
    schedule.SetIncrease(IsRepeatingType(type) || basis == ScheduleBasis::Date ? increase : 0.0f);
    schedule.SetScheduleType(type);
    schedule.SetName(name);
    schedule.SetBikeId(bikeId);
    schedule.SetMaintTypeId(maintTypeId);
    schedule.SetProtected(isProtected);
    schedule.SetDate(date);
}

Verdict CheckSchedulePlan(const ScheduleForm& form)
{
    if (form.bikeId == 0)
        return Refusal{"bike", Msg::MustSelectBike};
    if (form.maintTypeId == 0)
        return Refusal{"maintType", Msg::MustSelectMaintenanceType};
    return CheckPlannedDate(form.date);
}

Verdict CheckScheduleInterval(const ScheduleForm& form)
{
    switch (form.type) {
    case ScheduleType::AtDate: return {};
    case ScheduleType::AtDateRepeating: return CheckDays(LeadingNumber<long long>(form.interval));
    case ScheduleType::AtDistance:
    case ScheduleType::AtDistanceRepeating:
        return RequireAboveZero(LeadingNumber<float>(form.interval) > 0.0f, "Distance");
    case ScheduleType::AtTime:
    case ScheduleType::AtTimeRepeating:
        if (const std::optional<float> time = ParseTime(form.interval))
            return RequireAboveZero(*time > 0.0f || form.type == ScheduleType::AtTime, "Interval");
        return RequireAboveZero(false, "Hours");
    default: return Refusal{"type", Msg::UnknownType};
    }
}

std::string GetIntervalUnitName(ScheduleType type, Unit distanceUnit)
{
    switch (GetIntervalBasis(type)) {
    case ScheduleBasis::Date: return "days";
    case ScheduleBasis::Distance: return GetUnitName(UnitKind::Distance, distanceUnit);
    case ScheduleBasis::Time: return "h:m";
    default: return {};
    }
}

ScheduleProgress GetScheduleProgress(const CMaintSchedule& schedule)
{
    const float threshold = schedule.GetThreshold();
    const float missing = threshold - schedule.GetSum();
    switch (schedule.GetBasis()) {
    case ScheduleBasis::Distance: return {FormatNumber(threshold, -1), FormatNumber(missing, -1)};
    case ScheduleBasis::Time: return {FormatTime(threshold), FormatTime(missing)};
    default: return {};
    }
}
