/*
 * Models shoes and skis as one kind of gear with a brand, model and size. The common class has
 * only protected constructors, and its two children fix the object kind and sport and inherit the
 * storage unchanged. Each has its own list.
 */
#pragma once

#include "model/objects/kadz_object.h"

/// What an athlete wears on the feet.
class CFootGear : public CKadzObject
{
public:
    const std::string& GetBrand() const { return m_brand; }
    void SetBrand(std::string brand) { m_brand = std::move(brand); }
    const std::string& GetModel() const { return m_model; }
    void SetModel(std::string model) { m_model = std::move(model); }
    float GetSize() const { return m_size; }
    void SetSize(float size) { m_size = size; }

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

protected:
    using CKadzObject::CKadzObject;

private:
    std::string m_brand;
    std::string m_model;
    float m_size = 0.0f;
};

// The sport is always running, so callers give only a name.
class CShoe : public CFootGear
{
public:
    static constexpr std::string_view kClassName = "CShoe";

    explicit CShoe(std::string name = {}) : CFootGear(ObjectKind::Shoe, Sport::Running, std::move(name)) {}
};

class CSki : public CFootGear
{
public:
    static constexpr std::string_view kClassName = "CSki";

    explicit CSki(std::string name = {}) : CFootGear(ObjectKind::Ski, Sport::Ski, std::move(name)) {}
};

// Naming no sports gives the list one shared default, which can be read or set through any sport.
class CShoeList : public CRecordList<CShoe, CKadzObjectList>
{
public:
    CShoeList() : CRecordList("shoe") {}
};

class CSkiList : public CRecordList<CSki, CKadzObjectList>
{
public:
    CSkiList() : CRecordList("ski") {}
};
