#pragma once

#include "model/objects/kadz_object.h"

/// A grade for a training, from 1 to 10.
class CRating : public CKadzObject
{
public:
    static constexpr std::string_view kClassName = "CRating";

    explicit CRating(Sport sport = Sport::Bicycle) : CKadzObject(ObjectKind::Rating, sport) {}
    explicit CRating(std::string name, Sport sport = Sport::Bicycle)
        : CKadzObject(ObjectKind::Rating, sport, std::move(name))
    {}

    float GetValue() const { return m_value; }
    void SetValue(float value) { m_value = value; }

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

private:
    float m_value = 1.0f;
};

class CRatingList : public CRecordList<CRating, CKadzObjectList>
{
public:
    CRatingList() : CRecordList("rating") {}

    /// By rising value; those of one value keep the order of their names.
    std::vector<const CRating*> SortedByValue() const;
};
