/*
 * Checks MergeDocument, which moves the records of one diary into another and translates the ids
 * by which they refer to each other. Since ids change on the way, CReferences writes the
 * references out as lines of names. A test collects the lines of both diaries, merges, and
 * compares them with those of the result. The collecting has to come first, because the merge
 * consumes the source. The test clock matters as well: the creation date it gives helps to tell
 * whether two records with the same id are the same one.
 */
#include "model/merge/merge.h"

#include "support/diary_builder.h"
#include "support/samples.h"
#include "support/test_clock.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Serves both as the date of records and, once set on the clock, as the day on which the source is
// made.
const CDate kSpring(1, 4, 2026);

/// Gives the diary a record in every list and a value in every reference, with names that start with `owner`.
void FillEveryList(CDiary& diary, const std::string& owner)
{
    CDiaryBuilder build(diary);
    const auto own = [&](const char* name) { return owner + " " + name; };
    const Id bike = build.Bike(own("bike")).GetId();
    const Id wheel = build.WheelOn(own("bike"), own("front"), WheelPosition::Front).GetId();
    build.WheelOn(own("bike"), own("back"), WheelPosition::Back);
    CTire& tire = build.TireOn(own("front"), own("slick"));
    tire.SetTireTypeId(build.TireType(own("tire type")).GetId());
    build.TireOn(own("back"), own("knobbly"));
    CComputer& computer = build.ComputerOn(own("bike"), own("computer"));
    computer.SetMonitorId(build.Monitor(own("monitor")).GetId());
    build.Trail(own("trail")).SetDefaultRoadConditionId(build.RoadCondition(own("road")).GetId());

    build.EquipmentType(own("magnets")).SetAttachKind(AttachKind::Wheel);
    build.EquipmentType(own("liners")).SetAttachKind(AttachKind::Tire);
    build.Equipment(own("lamp"), own("lamps"), bike);
    build.Equipment(own("magnet"), own("magnets"), wheel);
    build.Equipment(own("liner"), own("liners"), tire.GetId());

    // Weight training is left out of this loop because its exercises are references held in sets,
    // which Lift fills in below.
    for (const Sport sport : {Sport::Bicycle, Sport::Running, Sport::Ski, Sport::Swimming})
        build.Entry(sport, {.gear = own("bike"),
                            .trail = own("trail"),
                            .type = own("type"),
                            .rating = own("rating"),
                            .weather = own("weather"),
                            .road = own("road"),
                            .text = own("training")});
    build.Lift({.rating = own("rating"), .text = own("training")}, {{own("squat")}, {own("curl")}});

    const Id account = build.Account(kSpring, own("class"), 10.0f, own("bill")).GetId();
    build.MaintType(own("oil")).SetAccountClassId(build.AccountClass(own("class")).GetId());
    // Only the first pair spells out its type. The element type is deduced from it, and the braces
    // after it are converted to that type.
    for (const auto& [type, id] : {std::pair(MaintObjectType::Bike, bike),
                                   {MaintObjectType::Wheel, wheel},
                                   {MaintObjectType::Tire, tire.GetId()},
                                   {MaintObjectType::Computer, computer.GetId()}}) {
        CMaintEntry& service = build.Service(kSpring, own("bike"), own("oil"));
        service.SetDescription(own("service"));
        // Puts a second type beside the oil that the service was made with, so that a merge has a
        // list of type ids to translate and not just one.
        service.SetTypeId(build.MaintType(own("wash")).GetId(), 1);
        service.SetObjectType(type);
        service.SetObjectId(id);
        service.SetAccountRecordId(account);
    }

    build.Goal(own("bike goal"), GoalType::WeeklyBikeTime, kSpring, kSpring, 1.0f, {bike});
    build.Goal(own("trail goal"), GoalType::TrailTime, kSpring, kSpring, 1.0f, {build.Trail(own("trail")).GetId()});
    build.Goal(own("type goal"), GoalType::TrainingTypeDistance, kSpring, kSpring, 1.0f,
               {build.TrainingType(own("type")).GetId()});
    build.Fitness(kSpring);
    build.Event(kSpring, own("event"));
    build.Note(kSpring, own("note"));
    build.Schedule(own("oil"), own("bike"), ScheduleType{}, kSpring);
}

template <class List>
std::string NameIn(const List& list, Id id)
{
    // Id 0 and an id without a record give different words, so a reference that was cleared
    // properly cannot be mistaken for one that dangles.
    const auto* record = list.FindById(id);
    return record ? record->GetName() : id == 0 ? "nothing" : "a lost record";
}

/// Every reference of a diary as "who: field is what", by names instead of ids.
class CReferences
{
public:
    explicit CReferences(const CDiary& diary) : m_diary(diary)
    {
        AddParts();
        AddEntries();
        AddEquipment();
        AddRecords();
    }

    // A multiset, because equal lines are normal: the trainings of an owner share one text. A
    // plain set would hide that one of several equal references got lost. The lines are copies and
    // stay valid after the diary has changed.
    std::multiset<std::string> lines;

private:
    void Add(std::string_view who, std::string_view field, std::string_view what)
    {
        lines.insert(std::string(who) + ": " + std::string(field) + " is " + std::string(what));
    }

    void AddRides(const auto& part)
    {
        // The count is written apart from the rides found in the diary. A part that still counts a
        // ride which is gone shows a number higher than its ride lines.
        Add(part.GetName(), "number of rides", std::to_string(part.GetUsageCount()));
        for (const CEntry& ride : m_diary.bikeEntries)
            if (part.IsUsedBy(ride.GetId()))
                Add(part.GetName(), "ride", ride.GetText());
    }

    void AddParts()
    {
        const CDiary& d = m_diary;
        for (const CBike& bike : d.bikes) {
            Add(bike.GetName(), "computer", NameIn(d.computers, bike.GetComputerId()));
            Add(bike.GetName(), "front", NameIn(d.wheels, bike.GetFrontWheelId()));
            Add(bike.GetName(), "back", NameIn(d.wheels, bike.GetBackWheelId()));
        }
        for (const CComputer& computer : d.computers) {
            Add(computer.GetName(), "monitor", NameIn(d.monitors, computer.GetMonitorId()));
            AddRides(computer);
        }
        for (const CWheel& wheel : d.wheels)
            Add(wheel.GetName(), "tire", NameIn(d.tires, wheel.GetTireId()));
        for (const CTire& tire : d.tires)
            Add(tire.GetName(), "type", NameIn(d.tireTypes, tire.GetTireTypeId()));
        for (const CTrail& trail : d.trails)
            Add(trail.GetName(), "road", NameIn(d.roadConditions, trail.GetDefaultRoadConditionId()));
    }

    void AddEntries()
    {
        const CDiary& d = m_diary;
        for (const Sport sport : kSports)
            for (const CEntry& entry : d.Entries(sport))
                for (const ObjectKind kind : kObjectKinds)
                    Add(entry.GetText(), d.Objects(kind).GetItemName(),
                        NameIn(d.Objects(kind), entry.GetObjectId(kind)));
        for (const CBikeEntry& ride : d.bikeEntries) {
            Add(ride.GetText(), "computer", NameIn(d.computers, ride.GetComputerId()));
            for (const WheelPosition position : {WheelPosition::Front, WheelPosition::Back}) {
                Add(ride.GetText(), "wheel", NameIn(d.wheels, ride.GetWheelId(position)));
                Add(ride.GetText(), "tire", NameIn(d.tires, ride.GetTireId(position)));
            }
        }
        for (const CWeightEntry& training : d.weightEntries)
            for (const CWTypeEntry& set : training.GetSets())
                Add(training.GetText(), "exercise", NameIn(d.trainingTypes, set.GetTrainingTypeId()));
    }

    void AddEquipment()
    {
        const CDiary& d = m_diary;
        for (const CEquipment& item : d.equipment) {
            const Id id = item.GetAttachedId();
            // The id is looked up in all three lists and the attach kind then picks the answer, so
            // the order here must follow the values of AttachKind. The type is dereferenced
            // unchecked: an item needs a type that exists in its diary.
            const std::array parts = {NameIn(d.bikes, id), NameIn(d.wheels, id), NameIn(d.tires, id)};
            const CEquipmentType& type = *d.equipmentTypes.FindById(item.GetTypeId());
            Add(item.GetName(), "type", type.GetName());
            Add(item.GetName(), "part", parts.at(static_cast<std::size_t>(type.GetAttachKind())));
            AddRides(item);
        }
    }

    void AddRecords()
    {
        const CDiary& d = m_diary;
        for (const CAccount& account : d.accounts)
            Add(account.GetDescription(), "class", NameIn(d.accountClasses, account.GetClassId()));
        for (const CMaintType& type : d.maintTypes)
            Add(type.GetName(), "class", NameIn(d.accountClasses, type.GetAccountClassId()));
        for (const CMaintEntry& service : d.maintEntries) {
            const Id id = service.GetObjectId();
            // Indexed by the object type of the service, so the order must follow the values of
            // MaintObjectType. The empty string stands at value 0, before the bike.
            const std::array objects = {std::string(), NameIn(d.bikes, id), NameIn(d.wheels, id), NameIn(d.tires, id),
                                        NameIn(d.computers, id)};
            Add(service.GetDescription(), "object", objects.at(static_cast<std::size_t>(service.GetObjectType())));
            Add(service.GetDescription(), "bill",
                d.accounts.FindByIdOrUnknown(service.GetAccountRecordId()).GetDescription());
            for (const Id type : service.GetTypeIds())
                Add(service.GetDescription(), "type", NameIn(d.maintTypes, type));
        }
        // The ids of a goal say nothing about their kind. The goal type decides whether they are
        // looked up among bikes, trails or training types.
        for (const CGoal& goal : d.goals)
            for (const Id id : goal.GetObjectIds())
                Add(goal.GetName(), "object", NameIn(d.Objects(GetGoalObjectKind(goal.GetGoalType())), id));
    }

    const CDiary& m_diary;
};

/// The lists that a merge may add to, but for the objects and the entries.
std::vector<CBaseList*> OtherLists(CDiary& d)
{
    // Callers compare two diaries list by list through the position in this vector. The schedules
    // are absent because a merge does not bring them.
    return {&d.monitors,       &d.computers, &d.tireTypes,      &d.tires,  &d.wheels,
            &d.accountClasses, &d.accounts,  &d.fitness,        &d.goals,  &d.maintTypes,
            &d.maintEntries,   &d.equipment, &d.equipmentTypes, &d.events, &d.notes};
}

/// The ids that more than one record of the list has.
template <class List>
std::set<Id> IdsGivenTwice(const List& list)
{
    std::set<Id> seen;
    std::set<Id> twice;
    // An id goes into the second set when inserting it into the first one fails, so an id that
    // occurs three times is still reported once.
    for (const CBase& record : list)
        if (!seen.insert(record.GetId()).second)
            twice.insert(record.GetId());
    return twice;
}

/// Leaves the list that many ids to hand out.
template <class List>
void UseUpIds(List& list, int spare)
{
    // Deleting a record does not give its id back, so adding and deleting pushes the last id up
    // while the contents stay the same. With 16-bit ids and a spare of 1, the last id becomes
    // 65534 and only 65535 is left. A list that is already past the mark is not touched.
    while (list.GetLastId() < std::numeric_limits<Id>::max() - spare)
        list.Delete(list.Append(std::make_unique<typename List::value_type>()));
}

class Merge : public testing::Test
{
protected:
    /// On different days, so that the same ids name different records.
    void FillBoth()
    {
        FillEveryList(target, "My");
        clock.SetToday(kSpring);
        FillEveryList(source, "Her");
    }

    void MergeWith(const MergeOptions& options = MergeOptions::Everything())
    {
        // The source is given away here, so whatever a test wants to know about it has to be read
        // before this call.
        MergeDocument(target, std::move(source), options);
    }

    CTestClock clock;
    CDiary target;
    CDiary source;
};

TEST_F(Merge, EveryReferenceNamesWhatItNamedBeforeAlsoAfterSaving)
{
    // Each list goes on from another id, so that an id translated as the wrong kind shows.
    int gap = 0;
    // The gap grows by 20 with each list, and the comma fold works from left to right. The bikes
    // are left with 59980 spare ids, which puts their last id at 65535 - 59980 = 5555; the trails
    // end at 5575, the ratings at 5595. A bike moved in therefore gets an id that no moved trail
    // has.
    const auto skipIds = [&gap](auto&... lists) { (UseUpIds(lists, 60000 - (gap += 20)), ...); };
    FillBoth();
    skipIds(target.bikes, target.trails, target.ratings, target.shoes, target.skis, target.weatherTypes,
            target.roadConditions, target.monitors, target.computers, target.tireTypes, target.tires, target.wheels,
            target.bikeEntries, target.accountClasses, target.accounts, target.maintTypes, target.equipmentTypes);
    // Taken after the ids were skipped and before the merge. Nothing may be lost, added or
    // renamed, so the result has to show exactly the lines of both diaries together.
    auto expected = CReferences(target).lines;
    expected.merge(CReferences(source).lines);

    MergeWith();

    EXPECT_THAT(CReferences(target).lines, testing::ContainerEq(expected));
    CDiary reopened;
    reopened.Load(target.Store());
    EXPECT_THAT(CReferences(reopened).lines, testing::ContainerEq(expected));
    // Both diaries had a schedule, and only the target's own one remains.
    EXPECT_EQ(reopened.schedules.size(), 1U);
}

TEST_F(Merge, KeepsTheTargetsRecordsAndTheStampsOfTheMovedOnes)
{
    // Compares stored bytes, so a change to any stored field of a target record shows, and not
    // just a changed name or reference.
    const auto bytesOf = [](auto& list) {
        std::vector<Bytes> records;
        for (CBase& record : list)
            records.push_back(Stored(record));
        return records;
    };
    const auto records = [&] {
        return std::array{bytesOf(target.bikes),       bytesOf(target.computers),    bytesOf(target.equipment),
                          bytesOf(target.bikeEntries), bytesOf(target.maintEntries), bytesOf(target.goals)};
    };
    FillBoth();
    const auto before = records();
    // A third day, on which neither diary was made. If the merge stamped the records it moves,
    // they would carry this date instead of kSpring.
    clock.SetToday(CDate(1, 1, 2027));

    MergeWith();

    const auto after = records();
    // Moved records may stand anywhere among the old ones, so the old bytes only have to be
    // contained in the new list. Equal records need a partner each.
    for (std::size_t list = 0; list < before.size(); ++list)
        EXPECT_THAT(after[list], testing::IsSupersetOf(before[list])) << list;
    const CEntry& moved = target.bikeEntries.front();
    EXPECT_EQ(moved.GetText(), "Her training");
    EXPECT_EQ(moved.GetModifiedDate(), kSpring);
    EXPECT_EQ(target.bikeEntries.GetFirstDate(), kSpring);
}

TEST_F(Merge, ACopyOfTheSameDiaryAddsOnlyItsTrainings)
{
    // A diary from a file, and one with a record in every list, made today as its copy is.
    const std::vector<std::function<void(CDiary&)>> fills = {
        [](CDiary& diary) { LoadSample(diary, "small.KDZ"); },
        [](CDiary& diary) { FillEveryList(diary, "My"); },
    };
    for (std::size_t fill = 0; fill < fills.size(); ++fill) {
        CDiary before;
        CDiary to;
        CDiary from;
        // Three equal diaries are needed: one is consumed, one is changed, and the first keeps the
        // sizes to compare with.
        for (CDiary* diary : {&before, &to, &from})
            fills[fill](*diary);

        MergeDocument(to, std::move(from), MergeOptions::Everything());

        // Trainings are not matched with those already there, so their number doubles, while
        // objects and the other records are recognised and stay single.
        for (const Sport sport : kSports)
            EXPECT_EQ(to.Entries(sport).size(), 2 * before.Entries(sport).size()) << fill;
        for (const ObjectKind kind : kObjectKinds)
            EXPECT_EQ(to.Objects(kind).size(), before.Objects(kind).size()) << fill;
        for (std::size_t list = 0; list < OtherLists(before).size(); ++list)
            EXPECT_EQ(OtherLists(to)[list]->size(), OtherLists(before)[list]->size()) << fill << " " << list;
        const Id bike = before.bikeEntries.front().GetBikeId();
        // The second set of rides must point to the bike that the target already has, so the
        // references to its id double too.
        EXPECT_EQ(to.bikeEntries.CountObjectRefs(ObjectKind::Bike, bike),
                  2 * before.bikeEntries.CountObjectRefs(ObjectKind::Bike, bike))
            << fill;
    }
}

TEST_F(Merge, DiariesBegunTheSameDayShareOnlyWhatIsTheSame)
{
    // Both begun today: every record here has the id and the creation date of one there.
    const auto fill = [](CDiary& diary, const std::string& bike, float weight, float goal, const std::string& note) {
        CDiaryBuilder build(diary);
        // The ride's text starts with the name of its bike. If the merge took the two bikes for
        // one because of their equal id and date, a ride would end up on a bike that its text does
        // not name.
        build.Ride({.gear = bike, .text = bike + " ride"});
        build.Fitness(kSpring, weight);
        build.Goal("Season", GoalType::TrailTime, kSpring, kSpring, goal, {});
        build.Note(kSpring, note);
        build.Event(kSpring, "Race");
        build.Account(kSpring, "Bills", 10.0f, "Tube");
    };
    fill(target, "Racer", 70.0f, 1.0f, "Rain");
    fill(source, "Rented bike", 71.0f, 2.0f, "Sun");

    MergeWith();

    ASSERT_EQ(target.bikes.size(), 2U);
    for (const CBikeEntry& ride : target.bikeEntries)
        EXPECT_EQ(NameIn(target.bikes, ride.GetBikeId()) + " ride", ride.GetText());
    EXPECT_EQ(target.trails.size(), 1U);
    // The weights, goal values and note texts differ, so both records stay. The event and the
    // account are alike in both diaries and appear once.
    EXPECT_EQ(target.fitness.size(), 2U);
    EXPECT_EQ(target.goals.size(), 2U);
    EXPECT_EQ(target.notes.size(), 2U);
    EXPECT_EQ(target.events.size(), 1U);
    EXPECT_EQ(target.accounts.size(), 1U);
}

TEST_F(Merge, ARecordJustMovedInIsNotTakenForALaterOne)
{
    CDiaryBuilder(target).Bike("Alpha");
    clock.SetToday(kSpring);
    CDiaryBuilder build(source);
    // Beta and Gamma have the ids 1 and 2 in the source. Alpha holds 1 in the target, so Beta
    // moves in as 2, with the creation date of the source. It then looks like Gamma by id and
    // date, yet Gamma must come in as a third bike and keep its ride.
    build.Bike("Beta");
    build.Ride({.gear = "Gamma"});

    MergeWith();

    EXPECT_EQ(target.bikes.size(), 3U);
    EXPECT_EQ(NameIn(target.bikes, target.bikeEntries.front().GetBikeId()), "Gamma");
}

TEST_F(Merge, EachOptionBringsItsOwnListsOnly)
{
    for (const auto option :
         {&MergeOptions::accounting, &MergeOptions::fitness, &MergeOptions::goals, &MergeOptions::maintenance,
          &MergeOptions::equipment, &MergeOptions::events, &MergeOptions::notes}) {
        // Begins without trainings, fitness and goals, then turns on the one option that the
        // member pointer names.
        MergeOptions options{.entries = {}, .fitness = false, .goals = false};
        options.*option = true;
        CDiary from;
        FillEveryList(from, "Her");
        CDiary to;

        MergeDocument(to, std::move(from), options);

        // Folds the lists into a set of answers to whether a list has records. ElementsAre(true)
        // thus demands that all of them are filled and ElementsAre(false) that all are empty,
        // since a mixture gives two elements.
        const auto came = [](const auto&... lists) { return std::set{!lists.empty()...}; };
        // Objects, wheels and monitors come along whatever the options say, while the schedules
        // stay behind in each case.
        EXPECT_THAT(came(to.bikes, to.skis, to.wheels, to.monitors), ElementsAre(true));
        EXPECT_THAT(came(to.bikeEntries, to.weightEntries, to.schedules), ElementsAre(false));
        EXPECT_THAT(came(to.accountClasses, to.accounts), ElementsAre(options.accounting));
        EXPECT_THAT(came(to.fitness), ElementsAre(options.fitness));
        EXPECT_THAT(came(to.goals), ElementsAre(options.goals));
        EXPECT_THAT(came(to.maintTypes, to.maintEntries), ElementsAre(options.maintenance));
        EXPECT_THAT(came(to.equipmentTypes, to.equipment), ElementsAre(options.equipment));
        EXPECT_THAT(came(to.events), ElementsAre(options.events));
        EXPECT_THAT(came(to.notes), ElementsAre(options.notes));
    }
}

TEST_F(Merge, ReferencesToWhatStaysBehindOrWasDeletedAreCleared)
{
    FillBoth();
    // Deleting the trail leaves its id in the ride, which is how the running entry below can be
    // given a reference to a trail that no longer exists.
    source.trails.Delete(*source.trails.FindById(source.bikeEntries.front().GetTrailId()));
    source.maintTypes.Delete(*source.maintTypes.FindByName("Her oil"));
    // Index 0 is the wash only because the oil has just been deleted. Its account class exists,
    // but stays behind once accounting is switched off.
    source.maintTypes[0].SetAccountClassId(source.accountClasses.front().GetId());
    source.runningEntries[0].SetTrailId(source.bikeEntries.front().GetTrailId());
    CGoal& goal = *source.goals.FindByName("Her trail goal");
    goal.SetSelectGroupId(CDiaryBuilder(source).Group("Races", {1}).GetId());
    goal.SetUseSelectGroupInAnalysis(true);
    goal.SetUseSelectGroupInCalendar(true);

    MergeOptions options = MergeOptions::Everything();
    options.entries[Sport::Bicycle] = options.accounting = false;
    MergeWith(options);

    EXPECT_EQ(target.bikeEntries.size(), 1U);
    EXPECT_EQ(target.runningEntries.front().GetTrailId(), 0);
    // The rides of the source do not come along, so the parts that were used on them must forget
    // them as well.
    EXPECT_EQ(target.computers.FindByName("Her computer")->GetUsageCount(), 0);
    EXPECT_EQ(target.equipment.FindByName("Her lamp")->GetUsageCount(), 0);
    const CMaintType& wash = *target.maintTypes.FindByName("Her wash");
    EXPECT_EQ(wash.GetAccountClassId(), 0);
    EXPECT_THAT(target.maintEntries.front().GetTypeIds(), ElementsAre(wash.GetId()));
    EXPECT_EQ(target.maintEntries.front().GetAccountRecordId(), 0);
    const CGoal& moved = *target.goals.FindByName("Her trail goal");
    EXPECT_THAT(moved.GetObjectIds(), IsEmpty());
    // Select groups are not brought over. A goal that loses its group must also stop using it, so
    // both switches go off together with the id.
    EXPECT_EQ(moved.GetSelectGroupId(), 0);
    EXPECT_FALSE(moved.UsesSelectGroupInAnalysis() || moved.UsesSelectGroupInCalendar());
}

TEST_F(Merge, EquipmentComesOffWhenTheTargetPutsItsTypeOnAnotherKindOfPart)
{
    CDiaryBuilder(target).EquipmentType("Reflectors").SetAttachKind(AttachKind::Wheel);
    CDiaryBuilder build(source);
    // The spare wheel has the same id as the bike Racer, since each is the first of its list. If
    // the reflector kept its attached id under the target's type, it would silently sit on this
    // wheel.
    build.Wheel("Spare");
    build.Equipment("Red", "Reflectors", build.Bike("Racer").GetId());

    MergeWith();

    EXPECT_EQ(target.equipment.front().GetAttachedId(), 0);
}

TEST_F(Merge, APartThatTheTargetHasMountedDoesNotGetASecondHolder)
{
    for (CDiary* diary : {&target, &source}) {
        CDiaryBuilder(*diary).WheelOn("Racer", "Aero", WheelPosition::Front);
        CDiaryBuilder(*diary).TireOn("Aero", "Slick");
    }
    CDiaryBuilder build(source);
    // Frees the wheel and the tire before they are mounted elsewhere, so that within the source
    // each part has one holder. Only the target still has Aero on Racer and Slick on Aero.
    build.Bike("Racer").SetFrontWheelId(0);
    build.Wheel("Aero").SetTireId(0);
    build.WheelOn("Tourer", "Aero", WheelPosition::Front);
    build.WheelOn("Tourer", "Sturdy", WheelPosition::Back);
    build.TireOn("Sturdy", "Slick");

    MergeWith();

    const CWheel& sturdy = *target.wheels.FindByName("Sturdy");
    // Racer keeps Aero in the target, so Tourer arrives without a front wheel. Sturdy is new there
    // and stays mounted, but without Slick, which the target's Aero holds.
    EXPECT_EQ(target.bikes.FindByName("Tourer")->GetFrontWheelId(), 0);
    EXPECT_EQ(target.bikes.FindByName("Tourer")->GetBackWheelId(), sturdy.GetId());
    EXPECT_EQ(sturdy.GetTireId(), 0);
}

TEST_F(Merge, ADiaryWhoseListsTellTooLowLastIdsGivesNoIdTwice)
{
    // Records that bring their ids into the empty lists of another diary leave its last ids at 0, as a damaged or
    // hand-made file has them.
    CDiary made;
    CDiaryBuilder build(made);
    build.Bike("My tourer");
    build.WheelOn("My racer", "My front", WheelPosition::Front);
    build.WheelOn("My racer", "My back", WheelPosition::Back);
    build.TireOn("My back", "My knobbly");
    CDiary low;
    const auto keepingIds = [](auto& from, auto& to) {
        for (auto& record : from.RemoveAll())
            to.AddSorted(std::move(record));
    };
    keepingIds(made.bikes, low.bikes);
    keepingIds(made.wheels, low.wheels);
    keepingIds(made.tires, low.tires);
    // Goes through the stored form, so the target starts from the low last ids as if it had read
    // them from a file.
    target.Load(low.Store());

    // The loaded bikes already use the ids from 1 on. Counting on from a last id of 0 would give
    // this bike the id of My tourer.
    CDiaryBuilder(target).Bike("My new bike");
    clock.SetToday(kSpring);
    FillEveryList(source, "Her");
    auto expected = CReferences(target).lines;
    expected.merge(CReferences(source).lines);
    MergeWith();

    EXPECT_THAT(CReferences(target).lines, testing::ContainerEq(expected));
    EXPECT_THAT(IdsGivenTwice(target.bikes), IsEmpty());
    EXPECT_THAT(IdsGivenTwice(target.wheels), IsEmpty());
    EXPECT_THAT(IdsGivenTwice(target.tires), IsEmpty());
}

TEST_F(Merge, AListThatWouldRunOutOfIdsMergesNothing)
{
    FillBoth();
    UseUpIds(target.notes, 1);
    // One id is left for notes in the target, but the source now has two notes to bring.
    const CGeneralNote& oneTooMany = CDiaryBuilder(source).Note(kSpring, "More");
    const Bytes before = target.Store();

    EXPECT_THROW(MergeWith(), CListFullError);
    // The shortage has to be noticed before anything is moved: even lists with plenty of ids must
    // be unchanged, byte for byte.
    EXPECT_TRUE(target.Store() == before);

    // The failed merge must leave the source usable too, because the same diary is merged again
    // here, now with a single note that takes the last id.
    source.notes.Delete(oneTooMany);
    MergeWith();
    EXPECT_EQ(target.notes.size(), 2U);
}

} // namespace
