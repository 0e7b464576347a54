#pragma once

#include "model/sport.h"
#include "platform/archive.h"
#include "platform/export_writer.h"

class CKadzObject;

/// The groups of entry fields that an object can switch off.
enum class EntryData { Altitude, Temperature, HeartRate, StartTime, Sleep, MaxSpeed };

inline constexpr std::array kEntryData = {EntryData::Altitude,  EntryData::Temperature, EntryData::HeartRate,
                                          EntryData::StartTime, EntryData::Sleep,       EntryData::MaxSpeed};

enum class PropertyFlag : std::uint16_t { Keep, Disable, NoOpinion };

/// An object's say on which fields the entries that use it have.
class CKadzProperty
{
public:
    static constexpr std::uint16_t kFirstPriority = 1;
    static constexpr std::uint16_t kLastPriority = 99;

    std::uint16_t GetPriority() const { return m_priority; }
    void SetPriority(std::uint16_t priority) { m_priority = priority; }
    PropertyFlag GetFlag(EntryData data) const { return m_flags.at(static_cast<std::size_t>(data)); }
    void SetFlag(EntryData data, PropertyFlag flag) { m_flags.at(static_cast<std::size_t>(data)) = flag; }

    bool operator==(const CKadzProperty&) const = default;

    void Serialize(CArchive& ar);
    void Export(CExportWriter& out) const { out(m_priority, m_flags); }

private:
    std::uint16_t m_priority = kLastPriority;
    std::array<PropertyFlag, kEntryData.size()> m_flags{};
};

/// The properties of the objects chosen for one entry. It keeps copies, so the objects may be deleted meanwhile.
class CKadzPropertyList
{
public:
    /// Replaces the object of that kind; null for none.
    void SetObject(const CKadzObject* object, ObjectKind kind);
    /// False when there is no object of that kind.
    bool RemoveKind(ObjectKind kind);
    /// The first object with an opinion decides, by priority and then by kind.
    bool IsDataDisabled(EntryData data) const;

private:
    struct Voice
    {
        ObjectKind kind;
        CKadzProperty property;

        bool Outranks(const Voice& other) const;
    };

    std::vector<Voice> m_voices; ///< In the order in which they are heard.
};
