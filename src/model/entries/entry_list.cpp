/*
 * Keeps the trainings of one sport in order and answers questions about them by walking the list.
 * `Precedes` defines the order, and the first and last date are read off the two ends, so they
 * hold only while the list is sorted. They are refreshed after loading and through
 * `OnRecordsChanged`.
 */
#include "model/entries/entry_list.h"

#include <cmath>

namespace {

// The tolerance is relative to the stored value, so the order of the arguments matters: 95 given
// against 100 stored passes, but 100 against 90 fails, as 10 / 90 is over 0.1. A stored 0 cannot
// be divided by and matches only 0.
bool IsClose(double given, double stored)
{
    constexpr double kTolerance = 0.1;
    return stored == 0.0 ? given == 0.0 : std::abs(given - stored) / stored <= kTolerance;
}

} // namespace

Id CEntryList::AddEntry(std::unique_ptr<CEntry> entry)
{
    if (entry->GetSport() != m_sport)
        throw std::invalid_argument("the entry is of another sport than the list");
    return AddSorted(std::move(entry)).GetId();
}

bool CEntryList::Precedes(const CBase& a, const CBase& b) const
{
    const auto& first = static_cast<const CEntry&>(a);
    const auto& second = static_cast<const CEntry&>(b);
    if (first.GetDate() != second.GetDate())
        return first.GetDate() < second.GetDate();
    if (first.GetStartTime() != second.GetStartTime())
        return first.GetStartTime() < second.GetStartTime();
    // The created date breaks ties only among entries without a start time; two with the same real
    // start time rank as equal.
    return first.GetStartTime() == 0.0f && first.GetCreatedDate() < second.GetCreatedDate();
}

void CEntryList::UpdateDateRange()
{
    if (empty())
        return;
    m_firstDate = front().GetDate();
    m_lastDate = back().GetDate();
}

bool CEntryList::HasHrmData() const
{
    return FindIf([](const CEntry& entry) { return entry.GetHrmTotalTime() > 0.0f; }) != nullptr;
}

bool CEntryList::HasRaceResults() const
{
    return FindIf([](const CEntry& entry) { return entry.GetResult() != nullptr; }) != nullptr;
}

int CEntryList::CountObjectRefs(ObjectKind kind, Id id, Among among) const
{
    int count = 0;
    for (const CEntry& entry : *this)
        if (among == Among::All || entry.IsSelected())
            count += entry.CountObjectRefs(kind, id);
    return count;
}

int CEntryList::ReplaceObjectRefs(ObjectKind kind, Id oldId, Id newId)
{
    int changed = 0;
    for (CEntry& entry : *this)
        if (entry.ReplaceObjectRefs(kind, oldId, newId))
            ++changed;
    if (changed > 0)
        Touch();
    return changed;
}

bool CEntryList::HasSimilarEntry(Id entryId, CDate date, const Likeness& likeness) const
{
    const auto day = Between(date, date);
    return std::any_of(day.begin(), day.end(), [&](const CEntry& entry) {
        // Without the id test, an entry already in the list would be compared with itself.
        return entry.GetId() != entryId && entry.GetObjectId(likeness.gearKind) == likeness.gearId &&
               IsClose(likeness.exerciseTime, entry.GetExerciseTime()) &&
               IsClose(likeness.totalTime, entry.GetTotalTime()) &&
               IsClose(likeness.distance, entry.GetDistanceIn(likeness.unit));
    });
}

void CEntryList::Serialize(CArchive& ar)
{
    CBaseDateList::Serialize(ar);
    UpdateDateRange();
}
