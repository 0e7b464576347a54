#pragma once

#include "model/record_list.h"
#include "model/sport.h"
#include "model/units.h"

enum class GoalType : std::uint16_t {
    None,
    BikeDistance,
    LongTrainings,
    WeeklyBikeDistance,
    TrainingTypeDistance,
    TrailDistance,
    TrailTime,
    WeeklyBikeTime,
    WeeklyTotalTime
};

inline constexpr std::array kGoalTypes = {
    GoalType::BikeDistance,  GoalType::LongTrainings, GoalType::WeeklyBikeDistance, GoalType::TrainingTypeDistance,
    GoalType::TrailDistance, GoalType::TrailTime,     GoalType::WeeklyBikeTime,     GoalType::WeeklyTotalTime};

/// The target is seconds, not a distance.
bool IsTimeGoal(GoalType type);
/// The calendar marks the days on which such a goal was reached.
bool HasMarker(GoalType type);
/// What the object ids of such a goal name.
ObjectKind GetGoalObjectKind(GoalType type);

/// The pictures that can mark a reached goal in the calendar, by the numbers that files hold. The first is the default.
inline constexpr std::array<std::uint16_t, 7> kGoalMarkers = {392, 400, 401, 402, 403, 404, 405};

/// Where a goal's period lies, seen from today.
enum class GoalState { Old = 1, Active, New };

enum class GoalFlag : std::uint8_t {
    Metric = 0x01,
    ShowEntriesInReport = 0x02,
    UseDistanceField = 0x04, ///< Else the ODO difference.
    UseSelectGroupInAnalysis = 0x08,
    UseSelectGroupInCalendar = 0x10
};

/// A target for a period, on chosen bikes, training types or trails.
class CGoal : public CBaseName
{
public:
    static constexpr std::string_view kClassName = "CGoal";

    static std::string TypeName(GoalType type);
    std::string GetTypeName() const { return TypeName(m_type); }
    GoalType GetGoalType() const { return m_type; }
    void SetGoalType(GoalType type) { m_type = type; }

    CDate GetFromDate() const { return m_from; }
    void SetFromDate(CDate date) { m_from = date; }
    CDate GetToDate() const { return m_to; }
    void SetToDate(CDate date) { m_to = date; }
    GoalState GetState() const;
    /// The number of calendar weeks that the period touches.
    int GetWeekCount() const;

    /// A distance in the goal's own unit, or seconds.
    float GetTarget() const { return m_target; }
    void SetTarget(float target) { m_target = target; }
    /// A time is the same in either unit.
    float GetTargetInUnit(Unit unit) const;
    /// Converts the target and touches the goal. False when it has that unit already.
    bool ChangeDistanceUnit(Unit unit);
    /// The number of long trainings asked for.
    int GetCount() const { return m_count; }
    void SetCount(int count) { m_count = static_cast<std::uint16_t>(count); }
    const std::string& GetDescription() const { return m_description; }
    void SetDescription(std::string description) { m_description = std::move(description); }
    Id GetSelectGroupId() const { return m_selectGroupId; }
    void SetSelectGroupId(Id id) { m_selectGroupId = id; }
    /// One of `kGoalMarkers`, unless the file held something else.
    std::uint16_t GetMarker() const { return m_marker; }
    void SetMarker(std::uint16_t marker) { m_marker = marker; }

    /// Unlike an object, a goal is the same only when it holds the same.
    bool IsSameObject(const CBase& other) const override { return HoldsTheSameAs(other); }

    bool TestFlag(GoalFlag flag) const { return (m_flags & static_cast<std::uint8_t>(flag)) != 0; }
    void SetFlag(GoalFlag flag, bool on);
    Unit GetDistanceUnit() const { return TestFlag(GoalFlag::Metric) ? Unit::Metric : Unit::Imperial; }
    void SetDistanceUnit(Unit unit) { SetFlag(GoalFlag::Metric, IsMetric(unit)); }
    bool ShowsEntriesInReport() const { return TestFlag(GoalFlag::ShowEntriesInReport); }
    void SetShowEntriesInReport(bool on) { SetFlag(GoalFlag::ShowEntriesInReport, on); }
    bool UsesDistanceField() const { return TestFlag(GoalFlag::UseDistanceField); }
    void SetUseDistanceField(bool on) { SetFlag(GoalFlag::UseDistanceField, on); }
    bool UsesSelectGroupInAnalysis() const { return TestFlag(GoalFlag::UseSelectGroupInAnalysis); }
    void SetUseSelectGroupInAnalysis(bool on) { SetFlag(GoalFlag::UseSelectGroupInAnalysis, on); }
    bool UsesSelectGroupInCalendar() const { return TestFlag(GoalFlag::UseSelectGroupInCalendar); }
    void SetUseSelectGroupInCalendar(bool on) { SetFlag(GoalFlag::UseSelectGroupInCalendar, on); }

    const std::vector<Id>& GetObjectIds() const { return m_objectIds; }
    bool HasObjectId(Id id) const { return std::ranges::find(m_objectIds, id) != m_objectIds.end(); }
    /// Refuses 0 and an id that is there already.
    bool AddObjectId(Id id);
    bool RemoveObjectId(Id id);
    /// 0 beyond the last one.
    Id GetObjectIdAt(std::size_t index) const { return index < m_objectIds.size() ? m_objectIds[index] : 0; }
    /// False beyond the last one.
    bool SetObjectIdAt(std::size_t index, Id id);
    void ClearObjectIds() { m_objectIds.clear(); }
    /// Drops the ids that were set to 0.
    void CompactObjectIds() { std::erase(m_objectIds, 0); }

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

private:
    GoalType m_type = GoalType::None;
    CDate m_from = GetCreatedDate();
    CDate m_to = GetCreatedDate();
    float m_target = 0.0f;
    std::uint16_t m_count = 0;
    std::string m_description;
    std::uint8_t m_flags = static_cast<std::uint8_t>(GoalFlag::Metric);
    Id m_selectGroupId = 0;
    std::uint16_t m_marker = kGoalMarkers.front();
    std::vector<Id> m_objectIds;
};

class CGoalList : public CRecordList<CGoal, CBaseNameList>
{
public:
    /// Adds the goals in that state to the selection, and returns the number now selected.
    int SelectByState(GoalState state);
    /// Returns the number of goals that had the other unit.
    int ChangeDistanceUnit(Unit unit);
    int CountUsingSelectGroup(Id groupId) const;
    /// Frees the goals from a select group, and returns their number.
    int ClearSelectGroup(Id groupId);
};
