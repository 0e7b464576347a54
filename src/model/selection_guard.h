#pragma once

#include "model/diary.h"

/// Keeps which training entries are selected, and each sport's current select group, and puts them back when it ends.
/// A selection made for one report or inside one view thus never outlives it.
class CSelectionGuard
{
public:
    explicit CSelectionGuard(CDiary& diary);
    ~CSelectionGuard();
    CSelectionGuard(const CSelectionGuard&) = delete;
    CSelectionGuard& operator=(const CSelectionGuard&) = delete;

    /// Lets whatever is selected at the end stay so.
    void Dismiss() { m_dismissed = true; }

private:
    CDiary& m_diary;
    PerSport<std::vector<Id>> m_selected;
    PerSport<Id> m_currentGroups;
    bool m_dismissed = false;
};
