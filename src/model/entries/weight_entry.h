#pragma once

#include "model/entries/entry_list.h"

/// One set of a weight training.
class CWTypeEntry
{
public:
    static constexpr std::string_view kClassName = "CWTypeEntry";

    Id GetTrainingTypeId() const { return m_trainingTypeId; }
    void SetTrainingTypeId(Id id) { m_trainingTypeId = id; }
    /// From 1.
    int GetSetNumber() const { return m_setNumber; }
    void SetSetNumber(int number) { m_setNumber = number; }
    float GetSetTime() const { return m_setTime; }
    void SetSetTime(float seconds) { m_setTime = seconds; }
    /// In the weight unit of the set's entry.
    float GetWeight() const { return m_weight; }
    void SetWeight(float weight) { m_weight = weight; }
    int GetRepetitions() const { return m_repetitions; }
    void SetRepetitions(int repetitions) { m_repetitions = repetitions; }

    bool operator==(const CWTypeEntry&) const = default;

    void Serialize(CArchive& ar);
    void Export(CExportWriter& out) const;

private:
    Id m_trainingTypeId = 0;
    int m_setNumber = 0;
    float m_setTime = 0.0f;
    float m_weight = 0.0f;
    int m_repetitions = 0;
};

/// A weight training. It has no training type of its own: ask its sets, or `RefersTo`.
class CWeightEntry : public CEntry
{
public:
    static constexpr std::string_view kClassName = "CWeightEntry";

    CWeightEntry() : CEntry(Sport::Weight) {}

    const std::vector<CWTypeEntry>& GetSets() const { return m_sets; }
    std::vector<CWTypeEntry>& GetSets() { return m_sets; }
    int CountSetsOfType(Id typeId) const;

    Unit GetWeightUnit() const { return m_weightUnit; }
    void SetWeightUnit(Unit unit) { m_weightUnit = unit; }
    Unit GetUnit(UnitKind kind) const override;

    int CountObjectRefs(ObjectKind kind, Id id) const override;
    bool ReplaceObjectRefs(ObjectKind kind, Id oldId, Id newId) override;

    /// The source's sets go behind those that this entry has.
    void CopyFromWeightEntry(const CWeightEntry& source);

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

private:
    Unit m_weightUnit = Unit::Metric; // first, where the fields of the entry end
    std::vector<CWTypeEntry> m_sets;
};

class CWeightEntryList : public CRecordList<CWeightEntry, CEntryList>
{
public:
    CWeightEntryList() : CRecordList(Sport::Weight) {}
};
