/*
 * Manages an object's flags and the periods of the year in which it is active, along with a list
 * of templates looked up by object kind and sport. Periods are checked by month and day, so they
 * recur yearly. AddPeriod and UpdatePeriod both validate first and then insert by start date,
 * while IsActiveToday combines the periods with the disabled flag. A counter numbers the periods
 * and starts again when they are all removed.
 */
#include "model/objects/attribute.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::uint16_t kAttributeExportTag = 25106;

// Pairs compare the month first and then the day, so 31 March comes before 1 April.
std::pair<int, int> MonthAndDay(CDate date)
{
    const DateParts parts = date.Split();
    return {parts.month, parts.day};
}

// A single day is a valid period. One that runs over the turn of the year is not: 1 December to 28
// February compares (12, 1) with (2, 28) and fails.
bool IsPeriod(CDate from, CDate to)
{
    return MonthAndDay(from) <= MonthAndDay(to);
}

} // namespace

bool CAttributeDates::Contains(CDate date) const
{
    // Both ends are included and the years do not count: 1 March to 31 October 2020 contains 15
    // June 2024.
    return IsPeriod(m_from, date) && IsPeriod(date, m_to);
}

CAttribute& CAttribute::operator=(const CAttribute& other)
{
    // Without this test, self-assignment would clear the periods before they are copied.
    if (this == &other)
        return *this;
    RemoveAllPeriods();
    // The copies are numbered afresh from 1, because the counter has just been reset. The
    // CRevision part is not assigned, so this object keeps its own.
    for (const CAttributeDates& period : other.m_periods)
        m_periods.emplace_back(++m_lastPeriodId, period.GetFrom(), period.GetTo());
    m_flags = other.m_flags;
    return *this;
}

bool CAttribute::GetFlag(AttributeFlag flag) const
{
    switch (flag) {
    case AttributeFlag::Selectable: return m_flags.selectable;
    case AttributeFlag::Printable: return m_flags.printable;
    case AttributeFlag::Protected: return m_flags.isProtected;
    case AttributeFlag::Deletable: return m_flags.deletable;
    case AttributeFlag::ActiveToday: return IsActiveToday();
    case AttributeFlag::Extra: return m_flags.extra;
    case AttributeFlag::Disabled: return m_flags.disabled;
    case AttributeFlag::Always: return true;
    default: return false;
    }
}

void CAttribute::SetFlag(bool value, AttributeFlag flag)
{
    switch (flag) {
    case AttributeFlag::Selectable: m_flags.selectable = value; break;
    case AttributeFlag::Printable: m_flags.printable = value; break;
    case AttributeFlag::Protected: m_flags.isProtected = value; break;
    case AttributeFlag::Deletable: m_flags.deletable = value; break;
    case AttributeFlag::Extra: m_flags.extra = value; break;
    case AttributeFlag::Disabled: m_flags.disabled = value; break;
    // ActiveToday is worked out from the periods and Always is fixed, so setting either has no
    // effect.
    default: break;
    }
}

bool CAttribute::IsActiveToday() const
{
    const auto containsToday = [](const CAttributeDates& period) { return period.Contains(CDate::Today()); };
    // Disabled overrides the periods. Without any periods the object is active all year.
    return !m_flags.disabled && (m_periods.empty() || std::ranges::any_of(m_periods, containsToday));
}

bool CAttribute::AddPeriod(CDate from, CDate to)
{
    if (!IsPeriod(from, to))
        return false;
    // The number is taken after the check, so a rejected period does not use one up.
    InsertPeriod({++m_lastPeriodId, from, to});
    return true;
}

bool CAttribute::UpdatePeriod(std::size_t index, CDate from, CDate to)
{
    if (index >= m_periods.size() || !IsPeriod(from, to))
        return false;
    // Read before the removal, so the period keeps its id. A new start date can change its place,
    // so the index may name another period afterwards.
    const Id id = m_periods[index].GetId();
    RemovePeriod(index);
    InsertPeriod({id, from, to});
    return true;
}

void CAttribute::InsertPeriod(const CAttributeDates& period)
{
    // Looks for a strictly later start, so a period goes behind those that start on the same date.
    const auto isLater = [&](const CAttributeDates& other) { return other.GetFrom() > period.GetFrom(); };
    m_periods.insert(std::ranges::find_if(m_periods, isLater), period);
}

bool CAttribute::RemovePeriod(std::size_t index)
{
    if (index >= m_periods.size())
        return false;
    // The counter stays as it is, so the next period does not reuse the id of one removed here.
    m_periods.erase(m_periods.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

void CAttribute::RemoveAllPeriods()
{
    m_periods.clear();
    m_lastPeriodId = 0;
}

void CAttribute::Serialize(CArchive& ar)
{
    CRevision::Serialize(ar);
    ar.Objects(m_periods);
    // The order of the flags is the stored layout; changing it would swap their values in existing
    // files.
    ar(m_lastPeriodId, m_flags.disabled, m_flags.deletable, m_flags.selectable, m_flags.printable, m_flags.isProtected);
}

void CAttribute::Export(CExportWriter& out) const
{
    out(kAttributeExportTag);
    CRevision::Export(out);
    out.Array(m_periods);
    out(m_lastPeriodId, m_flags.disabled, m_flags.selectable);
}

void CDefaultAttribute::Serialize(CArchive& ar)
{
    CAttribute::Serialize(ar);
    ar(m_kind, m_sport);
}

void CDefaultAttribute::Export(CExportWriter& out) const
{
    CAttribute::Export(out);
    out(m_kind, m_sport);
}

CDefaultAttribute* CAttributeList::Find(ObjectKind kind, Sport sport)
{
    return const_cast<CDefaultAttribute*>(std::as_const(*this).Find(kind, sport));
}

const CDefaultAttribute* CAttributeList::Find(ObjectKind kind, Sport sport) const
{
    for (const CDefaultAttribute& attributes : m_templates)
        if (attributes.GetObjectKind() == kind && attributes.GetSport() == sport)
            return &attributes;
    return nullptr;
}

bool CAttributeList::AddIfNew(const CDefaultAttribute& attributes)
{
    if (Find(attributes.GetObjectKind(), attributes.GetSport()))
        return false;
    m_templates.push_back(attributes);
    // Touched only when a template was added, so a refused duplicate leaves the stamp alone.
    m_stamp.Touch();
    return true;
}

void CAttributeList::Serialize(CArchive& ar)
{
    const std::size_t count = ar.Count(m_templates.size());
    // Loaded templates are appended, so the old ones must go first. When storing, the count is the
    // list's own size and the index stays in range.
    if (ar.IsLoading())
        m_templates.clear();
    for (std::size_t i = 0; i < count; ++i) {
        ar.ObjectTag(CDefaultAttribute::kClassName);
        ar(ar.IsLoading() ? m_templates.emplace_back() : m_templates[i]);
    }
    ar(m_stamp);
}
