/*
 * Fills a diary with linked records for tests. Objects such as bikes, trails and shoes are looked
 * up by name and added when missing, so a session can name its gear without any preparation. An
 * entry first gets the fields common to all sports, goes into its sorted list, and then gets what
 * its own sport needs. Links are stored as ids, with 0 for none. The methods return references to
 * records owned by the diary, which a test can change further. Bike parts must be mounted before a
 * ride is built, because the ride copies them.
 */
#include "support/diary_builder.h"

namespace {

// Adds without looking for the name first, so two calls with one name make two records. The name
// is set before the record is handed over, so that the sorted list has it when it picks the place.
template <class Record, class List>
Record& AddNamed(List& list, const std::string& name)
{
    auto record = std::make_unique<Record>();
    record->SetName(name);
    return list.AddSorted(std::move(record));
}

// One name stands for one record: the second call with "Racer" returns the bike made by the first.
template <class List>
auto& FindOrAdd(List& list, const std::string& name)
{
    auto* found = list.FindByName(name);
    return found ? *found : AddNamed<typename List::value_type>(list, name);
}

/// For the lists in which each sport has objects of its own.
template <class Record, class List, class... Arguments>
Record& FindOrAddFor(Sport sport, List& list, const std::string& name, Arguments... arguments)
{
    // Name and sport must both match, so "Hills" for running and "Hills" for cycling are two
    // trails. The cast throws std::bad_cast if the object found is of another class than the one
    // asked for.
    for (CKadzObject& object : list)
        if (object.GetSport() == sport && object.GetName() == name)
            return dynamic_cast<Record&>(object);
    return list.AddSorted(std::make_unique<Record>(name, arguments...));
}

// Makes a new record on each call, even for a date already in the list. The date is set before the
// insertion, which sorts by it.
template <class List>
auto& AddDated(List& list, CDate date)
{
    auto record = std::make_unique<typename List::value_type>();
    record->SetDate(date);
    return list.AddSorted(std::move(record));
}

} // namespace

CBike& CDiaryBuilder::Bike(const std::string& name)
{
    return FindOrAdd(m_diary.bikes, name);
}

CTrail& CDiaryBuilder::Trail(const std::string& name, Sport sport)
{
    return FindOrAddFor<CTrail>(sport, m_diary.trails, name, sport);
}

CTraining& CDiaryBuilder::TrainingType(const std::string& name, Sport sport)
{
    return FindOrAddFor<CTraining>(sport, m_diary.trainingTypes, name, sport);
}

// No sport is passed on to a new record, so finding it again relies on CWeightTraining reporting
// Sport::Weight itself.
CWeightTraining& CDiaryBuilder::Exercise(const std::string& name)
{
    return FindOrAddFor<CWeightTraining>(Sport::Weight, m_diary.trainingTypes, name);
}

CRating& CDiaryBuilder::Rating(const std::string& name)
{
    return FindOrAdd(m_diary.ratings, name);
}

CWeather& CDiaryBuilder::Weather(const std::string& name)
{
    return FindOrAdd(m_diary.weatherTypes, name);
}

CRoadCondition& CDiaryBuilder::RoadCondition(const std::string& name, Sport sport)
{
    return FindOrAddFor<CRoadCondition>(sport, m_diary.roadConditions, name, sport);
}

CShoe& CDiaryBuilder::Shoe(const std::string& name)
{
    return FindOrAdd(m_diary.shoes, name);
}

CSki& CDiaryBuilder::Ski(const std::string& name)
{
    return FindOrAdd(m_diary.skis, name);
}

// The sport matters only for trails, training types and road conditions. For the other kinds it is
// ignored, and the name alone decides.
CKadzObject& CDiaryBuilder::Object(ObjectKind kind, const std::string& name, Sport sport)
{
    switch (kind) {
    case ObjectKind::Bike: return Bike(name);
    case ObjectKind::Trail: return Trail(name, sport);
    case ObjectKind::TrainingType:
        // Weight training keeps its exercises in the list of training types but with a class of
        // their own, so they must not be made as plain CTraining records.
        if (sport == Sport::Weight)
            return Exercise(name);
        return TrainingType(name, sport);
    case ObjectKind::Rating: return Rating(name);
    case ObjectKind::Weather: return Weather(name);
    case ObjectKind::RoadCondition: return RoadCondition(name, sport);
    case ObjectKind::Shoe: return Shoe(name);
    case ObjectKind::Ski: return Ski(name);
    case ObjectKind::None: break;
    }
    // Reached for None and for a value outside the enumeration, as there is no object to return a
    // reference to.
    throw std::invalid_argument("no such kind of object");
}

// Turns a name into an id and adds the object if it is new. An empty name, or a kind the sport
// does not have, gives 0 and adds nothing, so one session can serve several sports.
Id CDiaryBuilder::IdOf(ObjectKind kind, const std::string& name, Sport sport)
{
    return name.empty() || !HasObjectKind(sport, kind) ? 0 : Object(kind, name, sport).GetId();
}

// Sets what the sports share, while distance, gear and units are left to the caller. The entry is
// not in a list yet, so its date and start time are in place before it is sorted in.
template <class Record>
std::unique_ptr<Record> CDiaryBuilder::MakeEntry(const Session& session)
{
    auto entry = std::make_unique<Record>();
    entry->MarkAsTraining();
    entry->SetDate(session.date);
    entry->SetStartTime(session.start);
    entry->SetExerciseTime(session.time);
    // A total time of zero or less means none was given: with a time of 1830 the total becomes
    // 1830 too.
    entry->SetTotalTime(session.totalTime > 0.0f ? session.totalTime : session.time);
    entry->SetText(session.text);
    entry->SetSelected(session.selected);

    // The sport is asked of the new entry, so the objects found or added below suit the class
    // being built.
    const Sport sport = entry->GetSport();
    entry->SetTrailId(IdOf(ObjectKind::Trail, session.trail, sport));
    entry->SetTrainingTypeId(IdOf(ObjectKind::TrainingType, session.type, sport));
    entry->SetRatingId(IdOf(ObjectKind::Rating, session.rating, sport));
    entry->SetWeatherId(IdOf(ObjectKind::Weather, session.weather, sport));
    entry->SetRoadConditionId(IdOf(ObjectKind::RoadCondition, session.road, sport));
    return entry;
}

CBikeEntry& CDiaryBuilder::Ride(const Session& session)
{
    CBikeEntry& ride = m_diary.bikeEntries.AddSorted(MakeEntry<CBikeEntry>(session));
    // For a ride the gear is the bike, and a new name adds a bike without any parts.
    ride.SetBikeId(IdOf(ObjectKind::Bike, session.gear, Sport::Bicycle));
    ride.SetUnits(session.unit, session.unit, session.unit, session.unit);
    ride.SetTripDistance(session.distance);
    ride.SetAltitude(session.altitude);
    ride.SetOdo(OdoReading::Before, session.odoBefore);
    ride.SetOdo(OdoReading::After, session.odoAfter);
    // Comes after the bike id is set, since the parts are found through it.
    Equip(ride);
    return ride;
}

// Copies onto the ride what its bike carries at this moment. A wheel, tire or computer mounted
// afterwards does not change rides already built.
void CDiaryBuilder::Equip(CBikeEntry& ride)
{
    const CBike* bike = m_diary.bikes.FindById(ride.GetBikeId());
    // A ride whose bike is not found gets no parts, and no use is recorded for it.
    if (!bike)
        return;
    // The tire is reached through the wheel, so a position without a wheel gets tire 0.
    const auto mount = [&](WheelPosition position, Id wheelId) {
        const CWheel* wheel = m_diary.wheels.FindById(wheelId);
        ride.SetWheelId(wheelId, position);
        ride.SetTireId(wheel ? wheel->GetTireId() : 0, position);
    };
    mount(WheelPosition::Front, bike->GetFrontWheelId());
    mount(WheelPosition::Back, bike->GetBackWheelId());
    ride.SetComputerId(bike->GetComputerId());
    m_diary.computers.SetUsage(ride.GetId(), bike->GetComputerId());
    // Equipment may hang on the bike, a wheel or a tire, so all five ids are handed over. The
    // tires are read back from the ride, which is why both wheels are mounted first.
    m_diary.equipment.RecordUsage(m_diary.equipmentTypes, ride.GetId(),
                                  {bike->GetId(), bike->GetFrontWheelId(), bike->GetBackWheelId(),
                                   ride.GetTireId(WheelPosition::Front), ride.GetTireId(WheelPosition::Back)});
}

// The common part of runs, ski tours and swims. Gear is left to the caller, because each sport
// links it differently or, like swimming, not at all.
template <class List>
typename List::value_type& CDiaryBuilder::AddDistanceEntry(List& list, const Session& session)
{
    auto& entry = list.AddSorted(MakeEntry<typename List::value_type>(session));
    entry.SetUnits(session.unit, session.unit);
    entry.SetDistance(session.distance);
    return entry;
}

CRunningEntry& CDiaryBuilder::Run(const Session& session)
{
    CRunningEntry& run = AddDistanceEntry(m_diary.runningEntries, session);
    run.SetShoeId(IdOf(ObjectKind::Shoe, session.gear, Sport::Running));
    return run;
}

CSkiEntry& CDiaryBuilder::SkiTour(const Session& session)
{
    CSkiEntry& tour = AddDistanceEntry(m_diary.skiEntries, session);
    tour.SetSkiId(IdOf(ObjectKind::Ski, session.gear, Sport::Ski));
    return tour;
}

// The gear of the session is ignored here.
CSwimmingEntry& CDiaryBuilder::Swim(const Session& session)
{
    return AddDistanceEntry(m_diary.swimmingEntries, session);
}

CWeightEntry& CDiaryBuilder::Lift(const Session& session, const std::vector<WeightSet>& sets)
{
    CWeightEntry& entry = m_diary.weightEntries.AddSorted(MakeEntry<CWeightEntry>(session));
    entry.SetWeightUnit(session.unit);
    for (const WeightSet& given : sets) {
        CWTypeEntry& set = entry.GetSets().emplace_back();
        set.SetTrainingTypeId(Exercise(given.exercise).GetId());
        // The new set is already in the entry and has its type, so the count includes it. Sets of
        // Squat, Squat and Bench are numbered 1, 2 and 1; counting before the type is set would
        // miss the new one.
        set.SetSetNumber(entry.CountSetsOfType(set.GetTrainingTypeId()));
        set.SetWeight(given.weight);
        set.SetRepetitions(given.repetitions);
        set.SetSetTime(given.time);
    }
    return entry;
}

CEntry& CDiaryBuilder::Entry(Sport sport, const Session& session)
{
    switch (sport) {
    case Sport::Bicycle: return Ride(session);
    case Sport::Running: return Run(session);
    case Sport::Ski: return SkiTour(session);
    case Sport::Swimming: return Swim(session);
    case Sport::Weight: return Lift(session);
    case Sport::None: break;
    }
    // Reached for None and for a value outside the enumeration.
    throw std::invalid_argument("no such sport");
}

// Makes a new group on each call. The ids are taken as given, without checking that such entries
// exist or belong to the sport.
CSelectGroup& CDiaryBuilder::Group(const std::string& name, const std::vector<Id>& entryIds, Sport sport)
{
    auto& group = AddNamed<CSelectGroup>(m_diary.selectGroups, name);
    group.SetSport(sport);
    for (const Id id : entryIds)
        group.Set(true, id);
    return group;
}

CMonitor& CDiaryBuilder::Monitor(const std::string& name)
{
    return FindOrAdd(m_diary.monitors, name);
}

CComputer& CDiaryBuilder::Computer(const std::string& name)
{
    return FindOrAdd(m_diary.computers, name);
}

CWheel& CDiaryBuilder::Wheel(const std::string& name)
{
    return FindOrAdd(m_diary.wheels, name);
}

CTireType& CDiaryBuilder::TireType(const std::string& name)
{
    return FindOrAdd(m_diary.tireTypes, name);
}

CTire& CDiaryBuilder::Tire(const std::string& name)
{
    return FindOrAdd(m_diary.tires, name);
}

CEquipmentType& CDiaryBuilder::EquipmentType(const std::string& name)
{
    return FindOrAdd(m_diary.equipmentTypes, name);
}

// Adds the bike and the computer if needed. The bike holds the link, so a second computer on the
// same bike replaces the first.
CComputer& CDiaryBuilder::ComputerOn(const std::string& bike, const std::string& name)
{
    CComputer& computer = Computer(name);
    Bike(bike).SetComputerId(computer.GetId());
    return computer;
}

// A name stands for one wheel, so front and back need different names. Mounting the same name at
// the back as well would turn the type of that one wheel to Back while the front still points to
// it.
CWheel& CDiaryBuilder::WheelOn(const std::string& bike, const std::string& name, WheelPosition position)
{
    CWheel& wheel = Wheel(name);
    if (position == WheelPosition::Front) {
        wheel.SetWheelType(WheelType::Front);
        Bike(bike).SetFrontWheelId(wheel.GetId());
    } else {
        wheel.SetWheelType(WheelType::Back);
        Bike(bike).SetBackWheelId(wheel.GetId());
    }
    return wheel;
}

// The link sits on the wheel, so the tire goes along to whichever bike has that wheel.
CTire& CDiaryBuilder::TireOn(const std::string& wheel, const std::string& name)
{
    CTire& tire = Tire(name);
    Wheel(wheel).SetTireId(tire.GetId());
    return tire;
}

// The type is shared by name but the piece is new each time. The id it is attached to can be that
// of a bike, a wheel or a tire, which are the ids a ride reports when it records use.
CEquipment& CDiaryBuilder::Equipment(const std::string& name, const std::string& type, Id attachedId)
{
    auto& item = AddNamed<CEquipment>(m_diary.equipment, name);
    item.SetTypeId(EquipmentType(type).GetId());
    item.SetAttachedId(attachedId);
    return item;
}

CMaintType& CDiaryBuilder::MaintType(const std::string& name)
{
    if (CMaintType* found = m_diary.maintTypes.FindByName(name))
        return *found;
    auto& type = AddNamed<CMaintType>(m_diary.maintTypes, name);
    // Only a new type is tied to bikes. One that was found is returned above as it is, with
    // whatever a test has set on it.
    type.SetObjectType(MaintObjectType::Bike);
    return type;
}

CMaintEntry& CDiaryBuilder::Service(CDate date, const std::string& bike, const std::string& type, float odo)
{
    CMaintEntry& service = AddDated(m_diary.maintEntries, date);
    service.SetObjectId(IdOf(ObjectKind::Bike, bike, Sport::Bicycle));
    // The type goes into the first slot, numbered from 0. An empty bike name leaves the service
    // with object id 0.
    service.SetTypeId(MaintType(type).GetId(), 0);
    service.SetOdo(odo);
    return service;
}

// The name serves twice, for the schedule and for its maintenance type, so a service of the same
// type name shares that type.
CMaintSchedule& CDiaryBuilder::Schedule(const std::string& name, const std::string& bike, ScheduleType kind, CDate date,
                                        float interval)
{
    auto& schedule = AddNamed<CMaintSchedule>(m_diary.schedules, name);
    schedule.SetBikeId(Bike(bike).GetId());
    schedule.SetMaintTypeId(MaintType(name).GetId());
    schedule.SetScheduleType(kind);
    schedule.SetDate(date);
    // The basis is read back only after the schedule type is set, and it decides what the interval
    // means. For days the fraction is cut off, so 30.9 becomes 30, and a negative interval must
    // not be passed.
    if (schedule.GetBasis() == ScheduleBasis::Distance)
        schedule.SetDistanceInterval(interval);
    else if (schedule.GetBasis() == ScheduleBasis::Time)
        schedule.SetTimeInterval(interval);
    else
        schedule.SetEveryDays(static_cast<std::uint32_t>(interval));
    return schedule;
}

CGoal& CDiaryBuilder::Goal(const std::string& name, GoalType type, CDate from, CDate to, float target,
                           const std::vector<Id>& objectIds)
{
    auto& goal = AddNamed<CGoal>(m_diary.goals, name);
    goal.SetGoalType(type);
    goal.SetFromDate(from);
    goal.SetToDate(to);
    goal.SetTarget(target);
    // Switched on for each goal built here, so a test that needs it off must change the returned
    // goal.
    goal.SetUseDistanceField(true);
    for (const Id id : objectIds)
        goal.AddObjectId(id);
    return goal;
}

CAccountClass& CDiaryBuilder::AccountClass(const std::string& name)
{
    return FindOrAdd(m_diary.accountClasses, name);
}

CAccount& CDiaryBuilder::Account(CDate date, const std::string& accountClass, float amount,
                                 const std::string& description)
{
    CAccount& account = AddDated(m_diary.accounts, date);
    account.SetClassId(AccountClass(accountClass).GetId());
    account.SetAmount(amount);
    // Symbol and digits are the same for all accounts built here; a test that needs others sets
    // them on the result.
    account.SetCurrencySymbol("$");
    account.SetCurrencyDigits(2);
    account.SetDescription(description);
    return account;
}

CFitness& CDiaryBuilder::Fitness(CDate date, float weight)
{
    CFitness& record = AddDated(m_diary.fitness, date);
    record.SetWeight(weight);
    return record;
}

CKadzEvent& CDiaryBuilder::Event(CDate date, const std::string& title)
{
    CKadzEvent& event = AddDated(m_diary.events, date);
    // Set once the event is in the list, so the title has no part in choosing its place.
    event.SetTitle(title);
    return event;
}

CGeneralNote& CDiaryBuilder::Note(CDate date, const std::string& text)
{
    CGeneralNote& note = AddDated(m_diary.notes, date);
    note.SetText(text);
    return note;
}
