#pragma once

#include "model/objects/attribute.h"
#include "model/objects/kadz_property.h"
#include "model/record_list.h"

/// Something that training entries refer to: a bike, a trail, a rating.
class CKadzObject : public CBaseName
{
public:
    ObjectKind GetKind() const { return m_kind; }
    /// "Bike", "Training type".
    std::string GetKindName() const;
    Sport GetSport() const { return m_sport; }
    std::string GetSportName() const { return ::GetSportName(m_sport); }

    const std::string& GetDescription() const { return m_description; }
    void SetDescription(std::string description) { m_description = std::move(description); }
    const std::string& GetAttachedFile() const { return m_attachedFile; }
    void SetAttachedFile(std::string path) { m_attachedFile = std::move(path); }

    CAttribute& GetAttributes() { return m_attributes; }
    const CAttribute& GetAttributes() const { return m_attributes; }
    void SetAttributes(const CAttribute& attributes) { m_attributes = attributes; }
    bool TestAttribute(AttributeFlag flag) const { return m_attributes.GetFlag(flag); }

    CKadzProperty& GetProperty() { return m_property; }
    const CKadzProperty& GetProperty() const { return m_property; }
    void SetProperty(const CKadzProperty& property) { m_property = property; }
    PropertyFlag GetPropertyFlag(EntryData data) const { return m_property.GetFlag(data); }

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

protected:
    /// The first file version whose objects have a property.
    static constexpr int kPropertyVersion = 20;

    /// `Sport::None` stands for the bicycle, as no file may hold an object without a sport.
    CKadzObject(ObjectKind kind, Sport sport, std::string name = {});

private:
    std::string m_description;
    std::string m_attachedFile;
    CAttribute m_attributes;
    CKadzProperty m_property;
    Sport m_sport;
    ObjectKind m_kind;
};

/// The objects of one kind, and which of them new entries start with.
class CKadzObjectList : public CRecordList<CKadzObject, CBaseNameList>
{
public:
    /// "bike", "road condition type".
    const std::string& GetItemName() const { return m_itemName; }

    /// The sports that have objects and a default of their own here; none when all sports share them.
    const std::vector<Sport>& GetSports() const { return m_sports; }
    bool HasOneDefaultForAll() const { return m_sports.empty(); }
    bool AppliesToSport(Sport sport) const;
    /// `Sport::None` past the last.
    Sport GetSportAt(std::size_t index) const { return index < m_sports.size() ? m_sports[index] : Sport::None; }
    int CountBySport(Sport sport) const;

    /// 0 for none. The object may have been deleted since.
    Id GetDefaultId(Sport sport) const;
    void SetDefaultId(Sport sport, Id id);
    bool HasDefault(Sport sport) const;

    void Serialize(CArchive& ar) override;

protected:
    explicit CKadzObjectList(std::string itemName, std::vector<Sport> sports = {});

    void ExportHeader(CExportWriter& out) const override;

private:
    std::string m_itemName;
    std::vector<Sport> m_sports;
    PerSport<Id> m_defaultIds;
};
