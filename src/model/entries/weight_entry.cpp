/*
 * Stores a weight training as a list of sets, each with its own training type. Questions about
 * training types are therefore answered from the sets, and those about other kinds of object are
 * passed to `CEntry`. Loading and exporting each use their own field order.
 */
#include "model/entries/weight_entry.h"

void CWTypeEntry::Serialize(CArchive& ar)
{
    ar(m_trainingTypeId, AsWord(m_setNumber), m_setTime, m_weight, AsWord(m_repetitions));
}

void CWTypeEntry::Export(CExportWriter& out) const
{
    out(m_trainingTypeId, AsWord(m_setNumber), m_setTime, m_weight, AsWord(m_repetitions));
}

int CWeightEntry::CountSetsOfType(Id typeId) const
{
    return static_cast<int>(std::ranges::count(m_sets, typeId, &CWTypeEntry::GetTrainingTypeId));
}

Unit CWeightEntry::GetUnit(UnitKind kind) const
{
    return kind == UnitKind::Weight ? m_weightUnit : CEntry::GetUnit(kind);
}

int CWeightEntry::CountObjectRefs(ObjectKind kind, Id id) const
{
    return kind == ObjectKind::TrainingType ? CountSetsOfType(id) : CEntry::CountObjectRefs(kind, id);
}

bool CWeightEntry::ReplaceObjectRefs(ObjectKind kind, Id oldId, Id newId)
{
    if (kind != ObjectKind::TrainingType)
        return CEntry::ReplaceObjectRefs(kind, oldId, newId);
    // Leaving here keeps `Touch` from being called for an entry in which no set has the old type.
    if (CountSetsOfType(oldId) == 0)
        return false;
    for (CWTypeEntry& set : m_sets)
        if (set.GetTrainingTypeId() == oldId)
            set.SetTrainingTypeId(newId);
    Touch();
    return true;
}

void CWeightEntry::CopyFromWeightEntry(const CWeightEntry& source)
{
    // When the base class declines the copy, the sets and the weight unit stay as they were.
    if (!CopyFrom(source))
        return;
    CopyObjectIdsFrom(source);
    m_sets.insert(m_sets.end(), source.m_sets.begin(), source.m_sets.end());
    m_weightUnit = source.m_weightUnit;
}

void CWeightEntry::Serialize(CArchive& ar)
{
    CEntry::Serialize(ar);
    SerializeObjectIds(ar);
    // The unit comes before the sets here, while `Export` puts the sets ahead of the object ids
    // and the unit, so neither order can stand in for the other.
    ar(m_weightUnit);
    ar.Objects(m_sets);
}

void CWeightEntry::Export(CExportWriter& out) const
{
    CEntry::Export(out);
    out.Array(m_sets);
    ExportObjectIds(out);
    out(m_weightUnit);
}
