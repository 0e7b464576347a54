/*
 * Gives the sports that measure a plain distance one shared base, and each of them an entry type
 * and a list type. The base does the copying and summing in protected methods. The derived classes
 * open these only for their own type, so a run cannot be added to a ski training by mistake. The
 * lists add a search for duplicates that differs just in the object compared.
 */
#pragma once

#include "model/entries/entry_list.h"

/// A training that measures a plain distance: running, skiing or swimming.
class CDistanceEntry : public CEntry
{
public:
    /// In the entry's own unit.
    float GetDistance() const { return Measured(m_distance); }
    // Hands over both places that can hold the distance: the field and its counterpart in the
    // totals.
    void SetDistance(float distance) { Store(&Totals::distance, m_distance, distance); }
    float GetDistanceIn(Unit unit) const override;

    // Answers for the distance itself and leaves the other kinds to CEntry.
    Unit GetUnit(UnitKind kind) const override;
    /// Relabels the values without converting them.
    void SetUnits(Unit distance, Unit temperature);

    // Clears the object ids too, which CEntry's own version leaves alone.
    void ResetTotals() override;

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

protected:
    using CEntry::CEntry;

    // Does nothing if the source is empty, is this entry or has the same id, other than 0.
    void CopyFromDistanceEntry(const CDistanceEntry& source);
    // The entry being changed keeps its own unit; the other's distance is converted before it is
    // added or taken away.
    void CombineDistanceEntry(const CDistanceEntry& entry, Sign sign);
    // Runs when an entry gets totals for the first time, so that they start from its distance.
    void WidenInto(Totals& totals) const override;

private:
    // Once the entry has totals, this is the rounded copy of an exact sum.
    float m_distance = 0.0f;
    Unit m_distanceUnit = Unit::Metric;
};

// The only one of the three with a Serialize of its own, because old diaries hold an additional
// list for a run.
class CRunningEntry : public CDistanceEntry
{
public:
    static constexpr std::string_view kClassName = "CRunningEntry";

    CRunningEntry() : CDistanceEntry(Sport::Running) {}

    Id GetShoeId() const { return GetObjectId(ObjectKind::Shoe); }
    // The id goes into the array that CEntry keeps for all kinds, at a place that depends on the
    // sport.
    void SetShoeId(Id id) { StoreObjectId(ObjectKind::Shoe, id); }

    void CopyFromRunningEntry(const CRunningEntry& source) { CopyFromDistanceEntry(source); }
    void AddRunningEntry(const CRunningEntry& entry) { CombineDistanceEntry(entry, Sign::Plus); }
    // Undoes an addition, including its share in the count of trainings.
    void SubtractRunningEntry(const CRunningEntry& entry) { CombineDistanceEntry(entry, Sign::Minus); }

    void Serialize(CArchive& ar) override;
};

class CSkiEntry : public CDistanceEntry
{
public:
    static constexpr std::string_view kClassName = "CSkiEntry";

    CSkiEntry() : CDistanceEntry(Sport::Ski) {}

    Id GetSkiId() const { return GetObjectId(ObjectKind::Ski); }
    void SetSkiId(Id id) { StoreObjectId(ObjectKind::Ski, id); }

    void CopyFromSkiEntry(const CSkiEntry& source) { CopyFromDistanceEntry(source); }
    void AddSkiEntry(const CSkiEntry& entry) { CombineDistanceEntry(entry, Sign::Plus); }
    void SubtractSkiEntry(const CSkiEntry& entry) { CombineDistanceEntry(entry, Sign::Minus); }
};

// Has no equipment to choose, hence no id methods here and no object in the search for duplicates.
class CSwimmingEntry : public CDistanceEntry
{
public:
    static constexpr std::string_view kClassName = "CSwimmingEntry";

    CSwimmingEntry() : CDistanceEntry(Sport::Swimming) {}

    void CopyFromSwimmingEntry(const CSwimmingEntry& source) { CopyFromDistanceEntry(source); }
    void AddSwimmingEntry(const CSwimmingEntry& entry) { CombineDistanceEntry(entry, Sign::Plus); }
    void SubtractSwimmingEntry(const CSwimmingEntry& entry) { CombineDistanceEntry(entry, Sign::Minus); }
};

class CRunningEntryList : public CRecordList<CRunningEntry, CEntryList>
{
public:
    CRunningEntryList() : CRecordList(Sport::Running) {}

    /// Whether another run of that day and shoe has times and a distance within 10 % of these.
    bool HasDuplicate(Id entryId, Id shoeId, CDate date, float exerciseTime, float totalTime, float distance,
                      Unit unit) const
    {
        return HasSimilarEntry(entryId, date, {ObjectKind::Shoe, shoeId, exerciseTime, totalTime, distance, unit});
    }
};

class CSkiEntryList : public CRecordList<CSkiEntry, CEntryList>
{
public:
    CSkiEntryList() : CRecordList(Sport::Ski) {}

    /// Whether another training of that day and ski has times and a distance within 10 % of these.
    bool HasDuplicate(Id entryId, Id skiId, CDate date, float exerciseTime, float totalTime, float distance,
                      Unit unit) const
    {
        return HasSimilarEntry(entryId, date, {ObjectKind::Ski, skiId, exerciseTime, totalTime, distance, unit});
    }
};

class CSwimmingEntryList : public CRecordList<CSwimmingEntry, CEntryList>
{
public:
    CSwimmingEntryList() : CRecordList(Sport::Swimming) {}

    /// Whether another swim of that day has times and a distance within 10 % of these.
    bool HasDuplicate(Id entryId, CDate date, float exerciseTime, float totalTime, float distance, Unit unit) const
    {
        // None and 0 stand where the other lists pass their shoe or ski.
        return HasSimilarEntry(entryId, date, {ObjectKind::None, 0, exerciseTime, totalTime, distance, unit});
    }
};
