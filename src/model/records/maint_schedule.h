#pragma once

#include "model/record_list.h"
#include "model/units.h"

class CBikeEntryList;

enum class ScheduleType : std::uint16_t {
    Unknown,
    AtDate,
    AtDateRepeating,
    AtDistance,
    AtDistanceRepeating,
    AtTime,
    AtTimeRepeating
};

/// What makes a schedule due.
enum class ScheduleBasis { None, Date, Distance, Time };

ScheduleBasis GetScheduleBasis(ScheduleType type);
bool IsRepeatingType(ScheduleType type);

/// Says when a bike is due for a service: at a date, or after a distance or a time ridden, once or repeatedly.
class CMaintSchedule : public CBaseName
{
public:
    static constexpr std::string_view kClassName = "CMaintSchedule";

    enum class NameForm { Long, Short };

    CMaintSchedule() = default;
    /// The same plan, starting today and never yet executed.
    CMaintSchedule(const CMaintSchedule& other);
    CMaintSchedule& operator=(const CMaintSchedule&) = default;

    static std::string TypeName(ScheduleType type, NameForm form = NameForm::Long);
    std::string GetTypeName(NameForm form = NameForm::Long) const { return TypeName(m_type, form); }
    ScheduleType GetScheduleType() const { return m_type; }
    void SetScheduleType(ScheduleType type) { m_type = type; }
    ScheduleBasis GetBasis() const { return GetScheduleBasis(m_type); }

    Id GetMaintTypeId() const { return m_maintTypeId; }
    void SetMaintTypeId(Id id) { m_maintTypeId = id; }
    Id GetBikeId() const { return m_bikeId; }
    void SetBikeId(Id id) { m_bikeId = id; }
    /// The due date of a schedule by date; for the others, the day from which rides count.
    CDate GetDate() const { return m_date; }
    void SetDate(CDate date) { m_date = date; }
    /// The ride after which counting starts. Where there is one, it holds over the date.
    Id GetLastCountedEntryId() const { return m_lastCountedEntryId; }
    void SetLastCountedEntryId(Id id) { m_lastCountedEntryId = id; }
    std::uint32_t GetEveryDays() const { return m_everyDays; }
    void SetEveryDays(std::uint32_t days) { m_everyDays = days; }
    float GetDistanceInterval(Unit unit) const;
    /// In the schedule's own unit.
    float GetDistanceInterval() const { return m_distanceInterval; }
    void SetDistanceInterval(float interval) { m_distanceInterval = interval; }
    Unit GetDistanceUnit() const { return m_distanceUnit; }
    void SetDistanceUnit(Unit unit) { m_distanceUnit = unit; }
    /// Exercise time in seconds.
    float GetTimeInterval() const { return m_timeInterval; }
    void SetTimeInterval(float interval) { m_timeInterval = interval; }
    /// The percentage by which the interval grows with every execution.
    float GetIncrease() const { return m_increase; }
    void SetIncrease(float increase) { m_increase = increase; }
    /// A protected schedule is never purged.
    bool IsProtected() const { return m_protected; }
    void SetProtected(bool on) { m_protected = on; }
    bool IsDone() const { return m_done; }
    void SetDone(bool on) { m_done = on; }
    int GetExecuteCount() const { return m_executeCount; }
    void SetExecuteCount(int count) { m_executeCount = static_cast<std::uint16_t>(count); }
    int GetRepeatCount() const { return m_repeatCount; }
    void SetRepeatCount(int count) { m_repeatCount = static_cast<std::uint16_t>(count); }

    /// Of a repeating type, and with executions left.
    bool IsRepeating() const { return IsRepeatingType(m_type) && m_executeCount < m_repeatCount; }
    void MarkExecuted();
    /// Starts a done, repeating schedule afresh from the day of its execution. False for any other schedule.
    bool Reschedule(CDate executed, const CBikeEntryList& rides);

    /// The distance or the seconds at which it is next due: the interval, grown by the increase for each execution.
    float GetThreshold() const;
    /// Works out whether the schedule is due, and the other results below.
    bool CheckDue(const CBikeEntryList& rides);
    /// `CheckDue` for each of the schedules, in one pass over the rides.
    static void CheckTogether(const std::vector<CMaintSchedule*>& schedules, const CBikeEntryList& rides);
    bool IsDue() const { return m_due; }
    void ClearDue() { m_due = false; }
    /// The distance, in the schedule's own unit, or the seconds counted.
    float GetSum() const { return m_sum; }
    /// The days left of a schedule by date; for the others, the number of rides counted.
    int GetCheckCount() const { return m_checkCount; }
    /// When the interval was reached or is expected to be; missing when there is no telling, and for a schedule by
    /// date.
    CDate GetNextDueDate() const { return m_nextDueDate; }

    /// The user's tick in the list of due schedules, before it is applied.
    bool IsMarkedDone() const { return m_markedDone; }
    void ToggleMarkedDone() { m_markedDone = !m_markedDone; }
    void ClearMarkedDone() { m_markedDone = false; }

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

private:
    class CTally;

    /// Settles what needs no rides, and returns whether they have to be counted.
    bool BeginCheck();
    std::size_t FindFirstUncounted(const CBikeEntryList& rides) const;

    ScheduleType m_type = ScheduleType::Unknown;
    Id m_maintTypeId = 0;
    Id m_bikeId = 0;
    CDate m_date = GetCreatedDate();
    Id m_lastCountedEntryId = 0;
    std::uint32_t m_everyDays = 1;
    float m_distanceInterval = 0.0f;
    float m_timeInterval = 0.0f;
    float m_increase = 0.0f;
    std::uint8_t m_reserved = 1; ///< Without effect, but part of the file.
    Unit m_distanceUnit = Unit::Metric;
    bool m_protected = false;
    bool m_done = false;
    std::uint16_t m_executeCount = 0;
    std::uint16_t m_repeatCount = 12;

    // Not stored.
    float m_sum = 0.0f;
    int m_checkCount = 0;
    bool m_due = false;
    bool m_markedDone = false;
    CDate m_nextDueDate;
};

class CMaintScheduleList : public CRecordList<CMaintSchedule, CBaseNameList>
{
public:
    /// Checks every schedule, and returns the number that are due.
    int CheckAll(const CBikeEntryList& rides);
    /// The answer of the last `CheckAll`; -1 before the first.
    int GetDueCount() const { return m_dueCount; }
    CDate GetLastCheckDate() const { return m_lastCheckDate; }
    void ClearMarkedDone();

    /// Deletes the unprotected schedules that are finished for good and old enough, and returns their number.
    int Purge();

    void Serialize(CArchive& ar) override;

private:
    std::uint32_t m_purgeAge = 5; ///< The days for which `Purge` spares a finished schedule.
    CDate m_lastCheckDate;
    int m_dueCount = -1;
};
