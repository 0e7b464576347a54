#pragma once

#include "platform/archive.h"
#include "platform/export_writer.h"
#include "util/date.h"

/// Records refer to one another by these. A list hands them out from 1 and never twice; 0 names no record.
using Id = std::uint16_t;

/// When a record was made, and when and how often it was changed.
///
/// Copying a record copies values, never identity: a copy starts with a fresh stamp and no id, and an assignment leaves
/// the target's stamp and id alone. Setters only store; whoever changes a record as a whole calls `Touch`.
class CRevision
{
public:
    CRevision() = default;
    CRevision(const CRevision&) {}
    CRevision& operator=(const CRevision&) { return *this; }
    virtual ~CRevision() = default;

    CDate GetCreatedDate() const { return m_created; }
    CDate GetModifiedDate() const { return m_modified; }
    std::uint32_t GetRevision() const { return m_revision; }
    void Touch();

    virtual void Serialize(CArchive& ar);
    virtual void Export(CExportWriter& out) const;

private:
    CDate m_created = CDate::Today();
    CDate m_modified = m_created;
    std::uint32_t m_revision = 0;
};

/// A record that lives in a list. Each concrete class names its archive tag in a `static constexpr kClassName`.
class CBase : public CRevision
{
public:
    CBase() = default;
    CBase(const CBase& other) : CRevision(other), m_selected(other.m_selected) {}
    CBase& operator=(const CBase& other);

    Id GetId() const { return m_id; }
    /// Only for a record that is in no list.
    void SetId(Id id) { m_id = id; }

    /// Marks the records that reports, statistics and commands on several records work on.
    bool IsSelected() const { return m_selected != 0; }
    void SetSelected(bool selected) { m_selected = selected; }

    bool operator==(const CBase& other) const { return m_id == other.m_id; }
    /// Tells a record from one of another diary that happens to have its id and was made on the same day: the two must
    /// also hold the same, the stamp and the selection aside.
    virtual bool IsSameObject(const CBase& other) const;

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

protected:
    /// The same id and creation date, and the same stored beyond the stamp and the selection.
    bool HoldsTheSameAs(const CBase& other) const;
    std::uint8_t GetSelectedByte() const { return m_selected; }
    void SetSelectedByte(std::uint8_t value) { m_selected = value; }

private:
    Id m_id = 0;
    std::uint8_t m_selected = 1; ///< Files hold other values than 0 and 1, and get them back.
};

class CBaseName : public CBase
{
public:
    CBaseName() = default;
    explicit CBaseName(std::string name) : m_name(std::move(name)) {}

    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    /// An object is known by its name: it may have been changed in either diary since they parted.
    bool IsSameObject(const CBase& other) const override;

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

private:
    std::string m_name;
};

class CBaseDate : public CBase
{
public:
    CDate GetDate() const { return m_date; }
    void SetDate(CDate date) { m_date = date; }
    /// The date in the compact form of the user's date style.
    std::string GetDateText() const;

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

private:
    CDate m_date = GetCreatedDate();
};
