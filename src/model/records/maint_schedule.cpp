/*
 * Keeps maintenance schedules based on a date, a distance or a time, and clears out old finished
 * ones. The type gives the basis and tells whether the schedule repeats. Purge tests these, the
 * done and protected marks, and an age that is stored with the list.
 */
#include "model/records/maint_schedule.h"

#include "util/string_table.h"
#include "util/text.h"

namespace {

constexpr std::size_t kTypeNameLength = 16;

bool IsPurgeable(const CMaintSchedule& schedule, std::uint32_t purgeAge)
{
    const ScheduleBasis basis = schedule.GetBasis();
    // Only a finished, unprotected schedule that does not repeat can go.
    if (basis == ScheduleBasis::None || !schedule.IsDone() || schedule.IsProtected() || schedule.IsRepeating())
        return false;
    // A date schedule ages from its own date, the others from the day they were last modified.
    const CDate finished = basis == ScheduleBasis::Date ? schedule.GetDate() : schedule.GetModifiedDate();
    // The 64-bit sum cannot wrap, even with a huge age. With day 1000 and age 30, the schedule can
    // go from day 1030 on.
    return std::uint64_t{finished.GetDayNumber()} + purgeAge <= CDate::Today().GetDayNumber();
}

} // namespace

ScheduleBasis GetScheduleBasis(ScheduleType type)
{
    switch (type) {
    case ScheduleType::AtDate:
    case ScheduleType::AtDateRepeating: return ScheduleBasis::Date;
    case ScheduleType::AtDistance:
    case ScheduleType::AtDistanceRepeating: return ScheduleBasis::Distance;
    case ScheduleType::AtTime:
    case ScheduleType::AtTimeRepeating: return ScheduleBasis::Time;
    default: return ScheduleBasis::None;
    }
}

bool IsRepeatingType(ScheduleType type)
{
    return type == ScheduleType::AtDateRepeating || type == ScheduleType::AtDistanceRepeating ||
           type == ScheduleType::AtTimeRepeating;
}

// The date, the last counted entry, the done mark and the execute count are not taken over from
// the other schedule.
CMaintSchedule::CMaintSchedule(const CMaintSchedule& other)
    : CBaseName(other), m_type(other.m_type), m_maintTypeId(other.m_maintTypeId), m_bikeId(other.m_bikeId),
      m_everyDays(other.m_everyDays), m_distanceInterval(other.m_distanceInterval),
      m_timeInterval(other.m_timeInterval), m_increase(other.m_increase), m_reserved(other.m_reserved),
      m_distanceUnit(other.m_distanceUnit), m_protected(other.m_protected), m_repeatCount(other.m_repeatCount)
{}

std::string CMaintSchedule::TypeName(ScheduleType type, NameForm form)
{
    const TextList names = form == NameForm::Short ? TextList::ScheduleTypeCodes : TextList::ScheduleTypes;
    // The number of the type is its position in the text list, so the two must keep the same
    // order.
    return Cut(ListItem(names, static_cast<int>(type)), kTypeNameLength);
}

float CMaintSchedule::GetDistanceInterval(Unit unit) const
{
    return Convert(UnitKind::Distance, m_distanceInterval, m_distanceUnit, unit);
}

void CMaintSchedule::MarkExecuted()
{
    m_done = true;
    ++m_executeCount;
}

void CMaintSchedule::Serialize(CArchive& ar)
{
    CBaseName::Serialize(ar);
    ar(m_maintTypeId, m_bikeId, m_type, m_date, m_lastCountedEntryId, m_everyDays, m_distanceInterval, m_timeInterval);
    // Older archives lack these two fields. They sit in the middle, so reading them anyway would
    // shift the rest.
    if (ar.Version() >= 21)
        ar(m_increase, m_reserved);
    ar(m_distanceUnit, m_protected, m_done, m_executeCount, m_repeatCount);
}

void CMaintSchedule::Export(CExportWriter& out) const
{
    CBaseName::Export(out);
    out(m_type, m_maintTypeId, m_bikeId, m_date, m_lastCountedEntryId, m_everyDays, m_distanceInterval, m_timeInterval,
        m_increase, m_reserved, m_distanceUnit, m_protected, m_done, m_executeCount, m_repeatCount);
}

void CMaintScheduleList::ClearMarkedDone()
{
    for (CMaintSchedule& schedule : *this)
        schedule.ClearMarkedDone();
}

int CMaintScheduleList::Purge()
{
    // Collected first and deleted afterwards, because deleting inside the loop would change the
    // list during its own iteration.
    std::vector<const CMaintSchedule*> finished;
    for (const CMaintSchedule& schedule : *this)
        if (IsPurgeable(schedule, m_purgeAge))
            finished.push_back(&schedule);
    for (const CMaintSchedule* schedule : finished)
        Delete(*schedule);
    return static_cast<int>(finished.size());
}

void CMaintScheduleList::Serialize(CArchive& ar)
{
    CBaseNameList::Serialize(ar);
    ar(m_purgeAge, m_lastCheckDate);
}
