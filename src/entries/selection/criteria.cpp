/*
 * Makes the tests by which entries are selected, and tells which kinds of test a sport can offer.
 * Each factory packs its limits or ids into a function object that takes an entry and answers yes
 * or no. Ranges, id sets and the compiled pattern are copied into it, so the caller's arguments
 * may go away; the equipment test is the exception, as it keeps pointers into the list. Tests on
 * bike parts go through OfRides, which turns away other sports before it casts.
 */
#include "entries/selection/criteria.h"

#include "entries/selection/reg_exp.h"
#include "util/week.h"

#include <unordered_set>

namespace {

using IdSet = std::unordered_set<Id>;

template <class Predicate>
Criterion OfRides(Predicate matches)
{
    // The sport must be tested first: the static cast is valid only for a bike entry. Entries of
    // other sports never match.
    return [matches = std::move(matches)](const CEntry& entry) {
        return entry.GetSport() == Sport::Bicycle && matches(static_cast<const CBikeEntry&>(entry));
    };
}

} // namespace

ObjectKind GetGearKind(Sport sport)
{
    // The first kind that the sport has decides, so the order here is the order of preference.
    for (const ObjectKind kind : {ObjectKind::Bike, ObjectKind::Shoe, ObjectKind::Ski})
        if (HasObjectKind(sport, kind))
            return kind;
    return ObjectKind::None;
}

std::string GetGearNoun(Sport sport)
{
    // Sports other than running and skiing all get "bike", even one for which GetGearKind finds
    // nothing.
    return sport == Sport::Running ? "shoe" : sport == Sport::Ski ? "ski" : "bike";
}

bool IsCriterionAvailable(const CDiary& diary, Sport sport, CriterionKind kind)
{
    const bool rides = sport == Sport::Bicycle;
    const auto offers = [&](ObjectKind objects) {
        // A kind is worth offering only if the sport has it and the diary holds at least one such
        // object to choose.
        return HasObjectKind(sport, objects) && !diary.Objects(objects).empty();
    };
    switch (kind) {
    case CriterionKind::Gear: return offers(GetGearKind(sport));
    case CriterionKind::Trail: return offers(ObjectKind::Trail);
    case CriterionKind::TrainingType: return !diary.trainingTypes.empty();
    case CriterionKind::Rating: return offers(ObjectKind::Rating);
    case CriterionKind::Weather: return offers(ObjectKind::Weather);
    case CriterionKind::RoadCondition:
        // Counted for this sport alone, since conditions that belong only to another sport would
        // leave nothing to choose.
        return (rides || sport == Sport::Running) && diary.roadConditions.CountBySport(sport) > 0;
    case CriterionKind::Distance: return sport != Sport::Weight;
    case CriterionKind::Speed:
    case CriterionKind::Altitude: return rides;
    case CriterionKind::Equipment: return rides && !diary.equipment.empty();
    case CriterionKind::Wheel: return rides && !diary.wheels.empty();
    case CriterionKind::Tire: return rides && !diary.tires.empty();
    // These need no objects and suit every sport. Naming them instead of using a default lets a
    // compiler warn about a kind that is added later.
    case CriterionKind::Date:
    case CriterionKind::Weekday:
    case CriterionKind::Time:
    case CriterionKind::HeartRate:
    case CriterionKind::Text: break;
    }
    return true;
}

Criterion ByDate(Range<CDate> dates)
{
    return [dates](const CEntry& entry) { return dates.Contains(entry.GetDate()); };
}

Criterion ByYear(int year)
{
    // Relies on the range including both of its ends, or the first and last day of the year would
    // be lost.
    return ByDate({CDate(1, 1, year), CDate(31, 12, year)});
}

Criterion ByWeekday(const std::vector<int>& weekdays)
{
    return [weekdays](const CEntry& entry) {
        // An entry without a date matches no weekday, and the test keeps GetWeekday from being
        // asked about an unset date.
        return entry.GetDate().IsSet() && std::ranges::count(weekdays, GetWeekday(entry.GetDate())) > 0;
    };
}

Criterion ByTime(Range<float> seconds, TimeMeasure measure)
{
    return [=](const CEntry& entry) {
        return seconds.Contains(measure == TimeMeasure::Exercise ? entry.GetExerciseTime() : entry.GetTotalTime());
    };
}

Criterion ByDistance(Range<float> distances, Unit unit, DistanceMeasure measure)
{
    return [=](const CEntry& entry) {
        // The entry's distance is asked for in the unit of the limits, so entries kept in
        // different units can be compared with one range.
        return distances.Contains(measure == DistanceMeasure::Trip ? entry.GetDistanceIn(unit)
                                                                   : entry.GetOdoDistanceIn(unit));
    };
}

Criterion BySpeed(Range<float> speeds, Unit unit)
{
    return [=](const CEntry& entry) { return speeds.Contains(entry.GetAverageSpeedIn(unit)); };
}

Criterion ByAltitude(Range<float> altitudes, Unit unit)
{
    return [=](const CEntry& entry) { return altitudes.Contains(entry.GetAccumAltitudeIn(unit)); };
}

Criterion ByObjects(ObjectKind kind, const std::vector<Id>& ids)
{
    return [kind, chosen = IdSet(ids.begin(), ids.end())](const CEntry& entry) {
        // A weight training names its training types in its sets, so one fitting set is enough:
        // with 3 and 7 chosen, sets of types 5 and 7 match. Everything else has a single id per
        // kind. No chosen ids means no match.
        if (entry.GetSport() != Sport::Weight || kind != ObjectKind::TrainingType)
            return chosen.contains(entry.GetObjectId(kind));
        return std::ranges::any_of(static_cast<const CWeightEntry&>(entry).GetSets(),
                                   [&](const CWTypeEntry& set) { return chosen.contains(set.GetTrainingTypeId()); });
    };
}

std::optional<Criterion> ByText(std::string_view pattern)
{
    // Compiled once here rather than for each entry. A pattern that does not compile gives no
    // criterion at all, which differs from one that matches nothing.
    CRegExp matcher;
    if (!matcher.Compile(pattern))
        return std::nullopt;
    // The lambda is mutable so that Search may change the matcher, of which it holds its own copy.
    return [matcher](const CEntry& entry) mutable { return matcher.Search(entry.GetText()); };
}

Criterion ByEquipment(const CEquipmentList& equipment, const std::vector<Id>& ids)
{
    // Ids that are not in the list are dropped. The pointers are used at each later test, so the
    // list's objects must stay in place as long as the criterion is in use.
    std::vector<const CEquipment*> pieces;
    for (const Id id : ids)
        if (const CEquipment* piece = equipment.FindById(id))
            pieces.push_back(piece);
    return OfRides([pieces](const CBikeEntry& ride) {
        // The link is kept by the equipment, which is asked about the ride's id; wheels and tires
        // are read from the ride instead.
        return std::ranges::any_of(pieces, [&](const CEquipment* piece) { return piece->IsUsedBy(ride.GetId()); });
    });
}

Criterion ByWheels(const std::vector<Id>& ids, WheelPosition position)
{
    return OfRides([position, chosen = IdSet(ids.begin(), ids.end())](const CBikeEntry& ride) {
        return chosen.contains(ride.GetWheelId(position));
    });
}

Criterion ByTires(const std::vector<Id>& ids)
{
    return OfRides([chosen = IdSet(ids.begin(), ids.end())](const CBikeEntry& ride) {
        // One chosen tire on either wheel is enough, whereas ByWheels looks at the given position
        // only.
        return chosen.contains(ride.GetTireId(WheelPosition::Front)) ||
               chosen.contains(ride.GetTireId(WheelPosition::Back));
    });
}
