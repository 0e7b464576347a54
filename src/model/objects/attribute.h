#pragma once

#include "model/base.h"
#include "model/sport.h"

#include <deque>

/// A part of the year in which an object is active. Only months and days count, and it does not wrap over New Year.
class CAttributeDates
{
public:
    static constexpr std::string_view kClassName = "CAttributeDates";

    CAttributeDates() = default;
    CAttributeDates(Id id, CDate from, CDate to) : m_id(id), m_from(from), m_to(to) {}

    Id GetId() const { return m_id; }
    CDate GetFrom() const { return m_from; }
    CDate GetTo() const { return m_to; }
    bool Contains(CDate date) const;

    void Serialize(CArchive& ar) { ar(m_id, m_from, m_to); }
    void Export(CExportWriter& out) const { out(m_id, m_from, m_to); }

private:
    Id m_id = 0;
    CDate m_from;
    CDate m_to;
};

enum class AttributeFlag {
    Selectable = 1,
    Printable,
    Protected,
    Deletable,
    ActiveToday, ///< Follows from the others; setting it has no effect.
    Extra,       ///< Free for callers to use, and not stored.
    Disabled,
    Always = 99,
    Never
};

/// What may be done with an object, and when in the year it is active. A copy numbers its periods afresh.
class CAttribute : public CRevision
{
public:
    CAttribute() = default;
    CAttribute(const CAttribute& other) : CRevision(other) { *this = other; }
    CAttribute& operator=(const CAttribute& other);

    bool GetFlag(AttributeFlag flag) const;
    void SetFlag(bool value, AttributeFlag flag);
    bool IsDisabled() const { return m_flags.disabled; }
    void SetDisabled(bool disabled) { m_flags.disabled = disabled; }
    /// Not disabled, and either without periods or inside one.
    bool IsActiveToday() const;

    /// In the order of their first dates.
    const std::vector<CAttributeDates>& GetPeriods() const { return m_periods; }
    /// Refuses a period that ends earlier in the year than it begins.
    bool AddPeriod(CDate from, CDate to);
    /// Gives a period new dates and moves it to its place. Refuses what `AddPeriod` does, and an index past the end.
    bool UpdatePeriod(std::size_t index, CDate from, CDate to);
    /// False for an index past the end.
    bool RemovePeriod(std::size_t index);
    void RemoveAllPeriods();

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

private:
    struct Flags
    {
        bool disabled = false;
        bool deletable = true;
        bool selectable = true;
        bool printable = true;
        bool isProtected = false;
        bool extra = false;
    };

    void InsertPeriod(const CAttributeDates& period);

    std::vector<CAttributeDates> m_periods;
    Id m_lastPeriodId = 0;
    Flags m_flags;
};

/// The attributes that new objects of one kind and sport start with.
class CDefaultAttribute : public CAttribute
{
public:
    static constexpr std::string_view kClassName = "CDefaultAttribute";

    CDefaultAttribute() = default;
    CDefaultAttribute(ObjectKind kind, Sport sport) : m_kind(kind), m_sport(sport) {}

    ObjectKind GetObjectKind() const { return m_kind; }
    Sport GetSport() const { return m_sport; }
    void SetSport(Sport sport) { m_sport = sport; }

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

private:
    ObjectKind m_kind = ObjectKind::None;
    Sport m_sport = Sport::None;
};

/// The diary's attribute templates. A template stays at its address when others are added.
class CAttributeList
{
public:
    std::size_t size() const { return m_templates.size(); }
    bool empty() const { return m_templates.empty(); }
    auto begin() const { return m_templates.begin(); }
    auto end() const { return m_templates.end(); }

    CDefaultAttribute* Find(ObjectKind kind, Sport sport);
    const CDefaultAttribute* Find(ObjectKind kind, Sport sport) const;
    /// Appends a copy. False when there is a template for that kind and sport already.
    bool AddIfNew(const CDefaultAttribute& attributes);

    void Serialize(CArchive& ar);
    void Export(CExportWriter& out) const { out.Array(m_templates); }

private:
    std::deque<CDefaultAttribute> m_templates; ///< A growing vector would copy them, and a copy loses its stamp.
    CRevision m_stamp;
};
