#pragma once

#include "model/diary.h"

/// A training as a test states it: only what matters to the test. Times are in seconds.
///
/// Objects are named, and are created when they are first named; an empty name stands for none.
struct Session
{
    CDate date = CDate::Today();
    float distance = 10.0f;
    float time = 3600.0f;     ///< The exercise time.
    float totalTime = 0.0f;   ///< The exercise time unless given.
    float start = 0.0f;       ///< After midnight.
    std::string gear = "Own"; ///< The bike, shoe or ski.
    std::string trail = "Home loop";
    std::string type = "Endurance";
    std::string rating = "Good";
    std::string weather;
    std::string road;
    float altitude = 0.0f; ///< Rides only, like the two readings.
    float odoBefore = 0.0f;
    float odoAfter = 0.0f;
    Unit unit = Unit::Metric;
    std::string text;
    bool selected = true;
};

/// One set of a weight training.
struct WeightSet
{
    std::string exercise;
    float weight = 50.0f;
    int repetitions = 10;
    float time = 60.0f;
};

/// Fills a diary for a test. Every call returns its record, for the fields that it has no word for:
///
///     CDiaryBuilder build(diary);
///     build.Trail("Hills").SetLength(42.0f);
///     build.Ride({.date = CDate(5, 3, 2026), .distance = 42.0f, .gear = "Racer", .trail = "Hills"}).SetCadence(90);
///     const Id racer = build.Bike("Racer").GetId();
///
/// A call that takes nothing but a name (and a sport) finds the record of that name, and adds it only if there is none.
class CDiaryBuilder
{
public:
    explicit CDiaryBuilder(CDiary& diary) : m_diary(diary) {}

    CBike& Bike(const std::string& name);
    CTrail& Trail(const std::string& name, Sport sport = Sport::Bicycle);
    CTraining& TrainingType(const std::string& name, Sport sport = Sport::Bicycle);
    CWeightTraining& Exercise(const std::string& name);
    CRating& Rating(const std::string& name);
    CWeather& Weather(const std::string& name);
    CRoadCondition& RoadCondition(const std::string& name, Sport sport = Sport::Bicycle);
    CShoe& Shoe(const std::string& name);
    CSki& Ski(const std::string& name);
    CKadzObject& Object(ObjectKind kind, const std::string& name, Sport sport = Sport::Bicycle);

    /// Takes the bike's present wheels, tires and cyclo-computer, and counts for the computer and the equipment.
    CBikeEntry& Ride(const Session& session = {});
    CRunningEntry& Run(const Session& session = {});
    CSkiEntry& SkiTour(const Session& session = {});
    CSwimmingEntry& Swim(const Session& session = {});
    CWeightEntry& Lift(const Session& session = {}, const std::vector<WeightSet>& sets = {{"Squat"}});
    CEntry& Entry(Sport sport, const Session& session = {});
    CSelectGroup& Group(const std::string& name, const std::vector<Id>& entryIds, Sport sport = Sport::Bicycle);

    CMonitor& Monitor(const std::string& name);
    CComputer& Computer(const std::string& name);
    CWheel& Wheel(const std::string& name);
    CTireType& TireType(const std::string& name);
    CTire& Tire(const std::string& name);
    CEquipmentType& EquipmentType(const std::string& name);
    /// These three also mount the part.
    CComputer& ComputerOn(const std::string& bike, const std::string& name);
    CWheel& WheelOn(const std::string& bike, const std::string& name, WheelPosition position);
    CTire& TireOn(const std::string& wheel, const std::string& name);
    /// Attached to the bike, wheel or tire of that id, as its type says.
    CEquipment& Equipment(const std::string& name, const std::string& type, Id attachedId = 0);

    CMaintType& MaintType(const std::string& name);
    /// An entry of the maintenance log for a bike.
    CMaintEntry& Service(CDate date, const std::string& bike, const std::string& type, float odo = 0.0f);
    /// The interval is days, a distance or seconds, as the kind of schedule has it.
    CMaintSchedule& Schedule(const std::string& name, const std::string& bike, ScheduleType kind, CDate date,
                             float interval = 1.0f);
    CGoal& Goal(const std::string& name, GoalType type, CDate from, CDate to, float target,
                const std::vector<Id>& objectIds = {});
    CAccountClass& AccountClass(const std::string& name);
    CAccount& Account(CDate date, const std::string& accountClass, float amount, const std::string& description = {});
    CFitness& Fitness(CDate date, float weight = 70.0f);
    CKadzEvent& Event(CDate date, const std::string& title);
    CGeneralNote& Note(CDate date, const std::string& text);

private:
    template <class Record>
    std::unique_ptr<Record> MakeEntry(const Session& session);
    template <class List>
    typename List::value_type& AddDistanceEntry(List& list, const Session& session);
    Id IdOf(ObjectKind kind, const std::string& name, Sport sport);
    void Equip(CBikeEntry& ride);

    CDiary& m_diary;
};
