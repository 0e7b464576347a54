/*
 * Describes targets for a period, answers questions about them, and keeps them in archives and
 * exports. The type decides whether the target is seconds or a distance, and which kind of object
 * the ids name. The distance unit is no field of its own but a bit in the flags, so
 * SetDistanceUnit works through SetFlag. The list methods loop over the goals and count or change
 * the matching ones.
 */
#include "model/records/goal.h"

#include "util/week.h"

bool IsTimeGoal(GoalType type)
{
    return type == GoalType::TrailTime || type == GoalType::WeeklyBikeTime || type == GoalType::WeeklyTotalTime;
}

bool HasMarker(GoalType type)
{
    return type == GoalType::WeeklyBikeDistance || type == GoalType::WeeklyBikeTime;
}

ObjectKind GetGoalObjectKind(GoalType type)
{
    switch (type) {
    case GoalType::BikeDistance:
    case GoalType::LongTrainings:
    case GoalType::WeeklyBikeDistance:
    case GoalType::WeeklyBikeTime: return ObjectKind::Bike;
    case GoalType::TrainingTypeDistance: return ObjectKind::TrainingType;
    case GoalType::TrailDistance:
    case GoalType::TrailTime: return ObjectKind::Trail;
    default: return ObjectKind::None;
    }
}

std::string CGoal::TypeName(GoalType type)
{
    switch (type) {
    case GoalType::BikeDistance: return "Minimum distance/bike/period";
    case GoalType::LongTrainings: return "Minimum long trainings/bike/period";
    case GoalType::WeeklyBikeDistance: return "Minimum weekly distance/bike/period";
    case GoalType::TrainingTypeDistance: return "Minimum distance/training/period";
    case GoalType::TrailDistance: return "Minimum distance/trail/period";
    case GoalType::TrailTime: return "Minimum exercise time/trail/period";
    case GoalType::WeeklyBikeTime: return "Minimum weekly training time/bike/period";
    case GoalType::WeeklyTotalTime: return "Minimum total training time per week";
    default: return "unknown goal type";
    }
}

GoalState CGoal::GetState() const
{
    const CDate today = CDate::Today();
    // Both end days belong to the period: a goal that ends today is still Active, and so is one
    // that starts today.
    if (m_to < today)
        return GoalState::Old;
    return m_from > today ? GoalState::New : GoalState::Active;
}

int CGoal::GetWeekCount() const
{
    return CWeekRange(m_from, m_to).GetCount();
}

float CGoal::GetTargetInUnit(Unit unit) const
{
    return IsTimeGoal(m_type) ? m_target : Convert(UnitKind::Distance, m_target, GetDistanceUnit(), unit);
}

bool CGoal::ChangeDistanceUnit(Unit unit)
{
    if (IsMetric(unit) == IsMetric(GetDistanceUnit()))
        return false;
    // Converts before the flag changes, since GetTargetInUnit reads the old unit from it. A time
    // goal keeps its seconds, but still gets the new flag and counts as changed.
    m_target = GetTargetInUnit(unit);
    SetDistanceUnit(unit);
    Touch();
    return true;
}

void CGoal::SetFlag(GoalFlag flag, bool on)
{
    const auto mask = static_cast<std::uint8_t>(flag);
    // With flags 0x09 and mask 0x08, on gives 0x09 and off gives 0x01; the other bits stay.
    m_flags = static_cast<std::uint8_t>(on ? m_flags | mask : m_flags & ~mask);
}

bool CGoal::AddObjectId(Id id)
{
    if (id == 0 || HasObjectId(id))
        return false;
    m_objectIds.push_back(id);
    return true;
}

bool CGoal::RemoveObjectId(Id id)
{
    return std::erase(m_objectIds, id) > 0;
}

bool CGoal::SetObjectIdAt(std::size_t index, Id id)
{
    if (index >= m_objectIds.size())
        return false;
    // Takes 0 and duplicates, unlike AddObjectId. A 0 keeps the later ids at their index until
    // CompactObjectIds removes it.
    m_objectIds[index] = id;
    return true;
}

void CGoal::Serialize(CArchive& ar)
{
    CBaseName::Serialize(ar);
    ar(m_type, m_description, m_target, m_flags, m_count, m_from, m_to);
    ar.Array(m_objectIds);
    if (ar.Version() >= 22)
        ar(m_selectGroupId, m_marker);
    // The byte used to be a plain yes or no for kilometres.
    if (ar.Version() < 20 && m_flags != 0)
        m_flags = static_cast<std::uint8_t>(GoalFlag::Metric);
}

void CGoal::Export(CExportWriter& out) const
{
    CBaseName::Export(out);
    out(m_type, m_target, m_from, m_to, m_count, m_description, m_flags, m_selectGroupId, m_marker);
    out.Array(m_objectIds);
}

int CGoalList::SelectByState(GoalState state)
{
    for (CGoal& goal : *this)
        if (goal.GetState() == state)
            goal.SetSelected(true);
    return CountSelected();
}

int CGoalList::ChangeDistanceUnit(Unit unit)
{
    int count = 0;
    for (CGoal& goal : *this)
        if (goal.ChangeDistanceUnit(unit))
            ++count;
    return count;
}

int CGoalList::CountUsingSelectGroup(Id groupId) const
{
    return CountIf([groupId](const CGoal& goal) { return goal.GetSelectGroupId() == groupId; });
}

int CGoalList::ClearSelectGroup(Id groupId)
{
    int count = 0;
    for (CGoal& goal : *this) {
        if (goal.GetSelectGroupId() != groupId)
            continue;
        // The two use flags go with the id, so that no goal claims to use a group it lacks.
        goal.SetSelectGroupId(0);
        goal.SetUseSelectGroupInAnalysis(false);
        goal.SetUseSelectGroupInCalendar(false);
        ++count;
    }
    return count;
}
