/*
 * Holds the make-up of a road surface and the list of such surfaces. The setters store what they
 * are given: neither the range of the factor nor the sum of the four shares is checked here, so
 * callers see to both.
 */
#pragma once

#include "model/objects/kadz_object.h"

/// A surface: the shares of its four materials, and a factor from -1 to 1.
class CRoadCondition : public CKadzObject
{
public:
    static constexpr std::string_view kClassName = "CRoadCondition";

    explicit CRoadCondition(Sport sport = Sport::Bicycle) : CKadzObject(ObjectKind::RoadCondition, sport) {}
    explicit CRoadCondition(std::string name, Sport sport = Sport::Bicycle)
        : CKadzObject(ObjectKind::RoadCondition, sport, std::move(name))
    {}

    float GetAsphalt() const { return m_asphalt; }
    void SetAsphalt(float percent) { m_asphalt = percent; }
    float GetGravel() const { return m_gravel; }
    void SetGravel(float percent) { m_gravel = percent; }
    float GetRock() const { return m_rock; }
    void SetRock(float percent) { m_rock = percent; }
    float GetDirt() const { return m_dirt; }
    void SetDirt(float percent) { m_dirt = percent; }
    float GetSurfaceFactor() const { return m_surfaceFactor; }
    void SetSurfaceFactor(float factor) { m_surfaceFactor = factor; }

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

private:
    // Self is deduced as const for Export and non-const for Serialize, which lets one field list
    // serve both. Its definition is in the source file, so only code there can instantiate it.
    template <class Self, class Stream>
    static void TransferFields(Self& self, Stream& stream);

    float m_asphalt = 0.0f;
    float m_gravel = 0.0f;
    float m_rock = 0.0f;
    float m_dirt = 0.0f;
    float m_surfaceFactor = 0.0f;
};

class CRoadConditionList : public CRecordList<CRoadCondition, CKadzObjectList>
{
public:
    // Bicycle and running each have a default surface of their own; setting one leaves the other
    // alone.
    CRoadConditionList() : CRecordList("road condition type", {Sport::Bicycle, Sport::Running}) {}
};
