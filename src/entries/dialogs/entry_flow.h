#pragma once

#include "entries/group_choice.h"
#include "ui/diary_host.h"

class QWidget;

/// Takes an entry through its dialog and into the diary, for the control panel and for adding a ride directly.
class CEntryFlow
{
public:
    CEntryFlow(QWidget* parent, CDiaryHost& host) : m_parent(parent), m_host(host), m_diary(host.GetDiary()) {}

    /// These two return the new entry's id, or 0 when the user gave it up.
    Id AddEntryDirect(Sport sport);
    Id AddCopyOf(const CEntry& source);
    /// True when the user confirmed the dialog.
    bool Edit(CEntry& entry);

    /// A dialog may have changed the diary although it was cancelled.
    bool HasChanged() const { return m_changed; }

private:
    Id Add(std::unique_ptr<CEntry> entry);
    /// The groups that the entry is to join; none after Cancel.
    std::optional<GroupChoice> EditEntry(CEntry& entry);
    Id StoreNewEntry(std::unique_ptr<CEntry> entry, const GroupChoice& groups);

    QWidget* m_parent;
    CDiaryHost& m_host;
    CDiary& m_diary;
    bool m_changed = false;
};
