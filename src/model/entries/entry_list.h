#pragma once

#include "model/entries/entry.h"
#include "model/record_list.h"

/// The trainings of one sport by date and start time. Those without a start time lead their day, oldest first.
class CEntryList : public CRecordList<CEntry, CBaseDateList>
{
public:
    Sport GetSport() const { return m_sport; }

    /// Returns the entry's id. Throws `CListFullError`, or `std::invalid_argument` for an entry of another sport.
    Id AddEntry(std::unique_ptr<CEntry> entry);
    /// After a change of the date or the start time. False when the entry is not in the list.
    bool ReinsertEntry(const CEntry& entry) { return Reinsert(entry); }
    bool DeleteEntry(const CEntry& entry) { return Delete(entry); }

    /// Today in a new list; a list that was emptied keeps the dates it had.
    CDate GetFirstDate() const { return m_firstDate; }
    CDate GetLastDate() const { return m_lastDate; }

    int CountEntries(bool selected) const { return CountSelected(selected); }
    bool HasHrmData() const;
    bool HasRaceResults() const;

    /// The number of entries that name the object; for a weight-training type, the number of sets.
    int CountObjectRefs(ObjectKind kind, Id id, Among among = Among::All) const;
    /// In every entry, selected or not. Returns the number of entries changed.
    int ReplaceObjectRefs(ObjectKind kind, Id oldId, Id newId);

    void Serialize(CArchive& ar) override;

protected:
    /// What makes two trainings of a day look like one that was entered twice.
    struct Likeness
    {
        ObjectKind gearKind;
        Id gearId;
        float exerciseTime;
        float totalTime;
        float distance;
        Unit unit;
    };

    explicit CEntryList(Sport sport) : m_sport(sport) {}

    bool Precedes(const CBase& a, const CBase& b) const override;
    void OnRecordsChanged() override { UpdateDateRange(); }

    /// Whether another entry of that day has the same gear, and times and a distance within 10 %.
    bool HasSimilarEntry(Id entryId, CDate date, const Likeness& likeness) const;

private:
    void UpdateDateRange();

    Sport m_sport;
    CDate m_firstDate = CDate::Today();
    CDate m_lastDate = m_firstDate;
};
