#pragma once

#include "model/diary.h"

#include <set>

/// Which of a new ride's conditional equipment was used, within what each type allows at a time.
class CEquipmentMarks
{
public:
    /// The candidates of the diary's last `RecordUsage`; none is marked.
    CEquipmentMarks(const CDiary& diary, std::vector<Id> candidates);

    const std::vector<Id>& GetCandidates() const { return m_candidates; }
    const CEquipmentType& GetTypeOf(Id candidate) const;
    bool IsMarked(Id candidate) const { return m_marked.contains(candidate); }
    /// In the order of the candidates.
    std::vector<Id> GetMarked() const;

    /// Others of its type lose their marks as far as they leave it no room.
    void Toggle(Id candidate);

private:
    const CDiary& m_diary;
    std::vector<Id> m_candidates;
    std::set<Id> m_marked;
};
