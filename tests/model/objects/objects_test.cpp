/*
 * Checks the objects that rides refer to, such as bikes, trails, trainings and weather, together
 * with their lists and the property that switches data on or off. Many tests go through bytes: a
 * record is stored, or an old layout is written by hand, a byte may be altered, and the result is
 * loaded into a fresh record. Refusal turns a failed load into the cause of its exception, and
 * StoredWithSport supplies bytes for it. The other tests call the setters and compare values,
 * revisions and counts.
 */
#include "model/objects/bike.h"
#include "model/objects/rating.h"
#include "model/objects/road_condition.h"
#include "model/objects/shoe_and_ski.h"
#include "model/objects/trail.h"
#include "model/objects/training.h"
#include "model/objects/weather.h"

#include "support/files.h"

#include <gtest/gtest.h>

namespace {

using Cause = CArchiveError::Cause;

// Gives nullopt when the load succeeds, so a test can state acceptance and refusal in the same
// form. An exception of another type is not caught here and fails the test.
template <class Record>
std::optional<Cause> Refusal(ByteView bytes)
{
    try {
        Record record;
        Load(record, bytes);
        return std::nullopt;
    } catch (const CArchiveError& error) {
        return error.GetCause();
    }
}

/// The stored record with another sport, which stands just before the attached file.
template <class Record>
Bytes StoredWithSport(int sport)
{
    Record record;
    record.SetAttachedFile("route.txt");
    Bytes bytes = Stored(record);
    // The offset is counted back from the text of the attached file, since the fields before it
    // may vary in length. Just one byte is replaced, so the sport must fit into a byte.
    bytes[bytes.find("route.txt") - 3] = static_cast<char>(sport);
    return bytes;
}

// Sets the altitude flag alone; the other flags stay as the object was constructed, which the
// check on Sleep relies on.
void SetOpinion(CKadzObject& object, std::uint16_t priority, PropertyFlag altitude)
{
    object.GetProperty().SetPriority(priority);
    object.GetProperty().SetFlag(EntryData::Altitude, altitude);
}

} // namespace

TEST(KadzObject, NamesItsKind)
{
    EXPECT_EQ(CWeather().GetKindName(), "Weather type");
    EXPECT_EQ(CRoadCondition().GetKindName(), "Road conditon type");
    EXPECT_EQ(CShoe().GetKindName(), "Running shoe");
}

TEST(KadzObject, RefusesAnUnknownSportAndATrainingTypeOfTheWrongClass)
{
    // Two causes are told apart. 0 and 6 are no sports at all and give BadValue. 5 is refused by
    // CTraining and 1 by CWeightTraining as BadClass: the value is known, but it belongs to the
    // other training class.
    EXPECT_EQ(Refusal<CTrail>(StoredWithSport<CTrail>(0)), Cause::BadValue);
    EXPECT_EQ(Refusal<CTrail>(StoredWithSport<CTrail>(6)), Cause::BadValue);
    EXPECT_EQ(Refusal<CTraining>(StoredWithSport<CTraining>(4)), std::nullopt);
    EXPECT_EQ(Refusal<CTraining>(StoredWithSport<CTraining>(5)), Cause::BadClass);
    EXPECT_EQ(Refusal<CWeightTraining>(StoredWithSport<CWeightTraining>(1)), Cause::BadClass);
}

TEST(KadzObjectList, HasADefaultPerSportOrOneForAll)
{
    CRatingList ratings;
    // Ratings share one default: the 7 set for Ski is also what Weight and Running get. The trails
    // below keep one for each sport, so Bicycle still has none after Ski has got its 7.
    ratings.SetDefaultId(Sport::Ski, 7);
    EXPECT_EQ(ratings.GetDefaultId(Sport::Weight), 7);
    EXPECT_TRUE(ratings.HasDefault(Sport::Running));
    EXPECT_FALSE(ratings.AppliesToSport(Sport::Bicycle));

    CTrailList trails;
    trails.SetDefaultId(Sport::Ski, 7);
    CTrailList read;
    Load(read, Stored(trails));
    EXPECT_EQ(read.GetDefaultId(Sport::Ski), 7);
    EXPECT_FALSE(read.HasDefault(Sport::Bicycle));
    EXPECT_EQ(read.GetSportAt(3), Sport::None);
}

TEST(KadzProperty, PassesOverFlagsThatItDoesNotKnow)
{
    CArchive out = CArchive::ForStoring();
    // The words are priority 5, a count of 8, eight flags (0, 0, 0, 0, 0, 2, 1, 1) and then 4242,
    // which no longer belongs to the property.
    out(std::array<std::uint16_t, 11>{5, 8, 0, 0, 0, 0, 0, 2, 1, 1, 4242});
    const Bytes bytes = out.TakeBytes();

    CKadzProperty property;
    std::uint16_t next = 0;
    // The word after the property shows how much was read. It is 4242 only if the property took
    // exactly ten words; had it stopped at the flags it knows, next would hold a leftover flag.
    CArchive::ForLoading(bytes)(property, next);
    EXPECT_EQ(property.GetPriority(), 5);
    EXPECT_EQ(property.GetFlag(EntryData::MaxSpeed), PropertyFlag::NoOpinion);
    EXPECT_EQ(next, 4242);
}

TEST(KadzPropertyList, TheFirstOpinionByPriorityAndKindDecides)
{
    CWeather weather;
    CRoadCondition road;
    CTraining training;
    // The training has the lowest priority number but no opinion, so it is passed over. Weather
    // and road tie at 10, and there the kind decides: the road comes before the weather, so its
    // Disable wins.
    SetOpinion(weather, 10, PropertyFlag::Keep);
    SetOpinion(road, 10, PropertyFlag::Disable);
    SetOpinion(training, 5, PropertyFlag::NoOpinion);

    CKadzPropertyList list;
    // With no objects there is no opinion, and the data counts as not disabled. The same holds
    // below for Sleep, on which none of the three was given an opinion.
    EXPECT_FALSE(list.IsDataDisabled(EntryData::Altitude));
    list.SetObject(&weather, ObjectKind::Weather);
    list.SetObject(&road, ObjectKind::RoadCondition);
    list.SetObject(&training, ObjectKind::TrainingType);
    EXPECT_TRUE(list.IsDataDisabled(EntryData::Altitude));
    EXPECT_FALSE(list.IsDataDisabled(EntryData::Sleep));

    weather.GetProperty().SetPriority(9);
    // The same object is set again under its kind after its priority changed. 9 now goes before
    // the road's 10, so Keep decides; once nullptr takes the weather out, the road's Disable is
    // back.
    list.SetObject(&weather, ObjectKind::Weather);
    EXPECT_FALSE(list.IsDataDisabled(EntryData::Altitude));
    list.SetObject(nullptr, ObjectKind::Weather);
    EXPECT_TRUE(list.IsDataDisabled(EntryData::Altitude));
}

TEST(Bike, TakesItsPropertyFromTheFlagWordOfAnOldFile)
{
    // The order of these calls is the layout of the old file, so none of them can be moved or
    // dropped without shifting what follows.
    CArchive out = CArchive::ForStoring();
    out(CBaseName("Old"), CAttribute(), std::string("description"));
    out.Reserved(8);
    out(Sport::Bicycle, std::array<std::string, 4>{"file", "brand", "model", "serial"}, BikeType::Touring);
    // Old files pack the flags into the bits of one word. Two bits are set here, and two of the
    // three flags checked below read as Disable, while Temperature reads as Keep. In the array, 2
    // is followed by the teeth 52 and 39, so index 1 gives 39.
    out(std::uint32_t{0x8 | 0x2}, std::array<std::uint16_t, 8>{1, 2, 3, 2, 52, 39, 0, 0});

    CBike bike;
    // The version, 19, is what makes the load expect the flag word instead of a stored property.
    Load(bike, out.TakeBytes(), 19);
    EXPECT_EQ(bike.GetPropertyFlag(EntryData::Altitude), PropertyFlag::Disable);
    EXPECT_EQ(bike.GetPropertyFlag(EntryData::Temperature), PropertyFlag::Keep);
    EXPECT_EQ(bike.GetPropertyFlag(EntryData::HeartRate), PropertyFlag::Disable);
    EXPECT_EQ(bike.GetProperty().GetPriority(), 1);
    EXPECT_FALSE(bike.IsSensorOnFrontWheel());
    EXPECT_EQ(bike.GetChainwheelTeeth(1), 39);
}

TEST(Bike, ComparesAndExportsOnlyTheChainwheelsInUse)
{
    CBike bike;
    bike.SetChainwheelCount(2);
    CBike other;
    other.CopyGearingFrom(bike);
    // With two chainwheels in use the valid indices are 0 and 1. A change at index 2 therefore
    // leaves the gearing equal, while the one at index 1 does not.
    other.SetChainwheelTeeth(2, 30);
    EXPECT_TRUE(bike.IsSameGearing(other));
    other.SetChainwheelTeeth(1, 39);
    EXPECT_FALSE(bike.IsSameGearing(other));
    // Two chainwheels at two bytes each make the 4 bytes more than a new bike, which exports none.
    EXPECT_EQ(Exported(other).size(), Exported(CBike()).size() + 4);

    Bytes bytes = Stored(bike);
    // Ten bytes from the end stands the chainwheel count, a word followed by four words of teeth.
    // One more than the maximum must be refused, or the count would reach past the teeth.
    bytes[bytes.size() - 10] = CBike::kMaxChainwheels + 1;
    EXPECT_EQ(Refusal<CBike>(bytes), Cause::BadValue);
}

TEST(Bike, ACopyLeavesThePartsBehindAndAnAssignmentTakesThem)
{
    CBike bike("Racer");
    bike.SetSerialNumber("A1");
    bike.SetBackWheelId(2);
    bike.SetChainwheelCount(2);

    // The copy constructor and the assignment differ on purpose: the constructor keeps the serial
    // number but resets wheel and chainwheels, whereas the assignment takes them too. Comparing
    // the stored bytes covers the stored fields that are not named here.
    CBike copy(bike);
    EXPECT_EQ(copy.GetSerialNumber(), "A1");
    EXPECT_EQ(copy.GetBackWheelId(), 0);
    EXPECT_EQ(copy.GetChainwheelCount(), 0);
    copy = bike;
    EXPECT_EQ(Stored(copy), Stored(bike));
}

TEST(BikeList, FindsAndClearsAttachments)
{
    CBikeList bikes;
    CBike& bike = bikes.AddSorted(std::make_unique<CBike>("Racer"));
    bike.SetBackWheelId(2);
    bike.SetComputerId(3);
    EXPECT_EQ(bikes.FindByAttachment(BikeAttachment::Wheel, 2), &bike);
    // 3 is the id of the computer, and kinds are not mixed. Id 0 means that nothing is attached,
    // so searching for it must not return a bike with an empty place.
    EXPECT_EQ(bikes.FindByAttachment(BikeAttachment::Wheel, 3), nullptr);
    EXPECT_EQ(bikes.FindByAttachment(BikeAttachment::Wheel, 0), nullptr);

    bikes.ClearAttachment(BikeAttachment::Computer, 3);
    EXPECT_EQ(bike.GetComputerId(), 0);
    // Clearing a computer leaves the revision alone, while clearing a wheel counts as a change and
    // raises it to 1.
    EXPECT_EQ(bike.GetRevision(), 0u);
    bikes.ClearAttachment(BikeAttachment::Wheel, 2);
    EXPECT_EQ(bike.GetBackWheelId(), 0);
    EXPECT_EQ(bike.GetRevision(), 1u);
}

TEST(TrailList, ConvertsTrailsAndCheckpointsOnce)
{
    CTrailList trails;
    CTrail& trail = trails.AddSorted(std::make_unique<CTrail>("Hill"));
    trail.SetLength(10.0f);
    trail.SetMaxAltitude(200.0f);
    CTrailCheckPoint& top = trail.GetCheckpoints().emplace_back();
    top.SetDistance(5.0f);
    top.SetAltitude(100.0f);

    // The first argument is the unit of distances, the second that of altitudes. This call
    // converts distances alone; the next converts the altitudes without touching the distances
    // again, and the third finds nothing left to do and returns 0.
    EXPECT_EQ(trails.ChangeUnits(Unit::Imperial, Unit::Metric), 1);
    EXPECT_EQ(top.GetAltitude(), 100.0f);
    EXPECT_EQ(trails.ChangeUnits(Unit::Imperial, Unit::Imperial), 1);
    EXPECT_EQ(trails.ChangeUnits(Unit::Imperial, Unit::Imperial), 0);
    // Compared exactly, so the value must come from a single multiplication: 10 km become 6.213712
    // miles. A second conversion would show here.
    EXPECT_EQ(trail.GetLength(), 10.0f * 0.6213712f);
    EXPECT_EQ(trail.GetMaxAltitude(), 200.0f * 3.2808399f);
    EXPECT_EQ(top.GetDistance(), 5.0f * 0.6213712f);
    EXPECT_EQ(top.GetAltitude(), 100.0f * 3.2808399f);
    EXPECT_FLOAT_EQ(trail.GetLengthIn(Unit::Metric), 10.0f);
}

TEST(Training, ClassifiesPercentagesWithTheBoundsInside)
{
    CTraining training;
    training.SetTimeWithinMin(40.0f);
    training.SetTimeWithinMax(60.0f);
    training.SetDeviation(5.0f);
    EXPECT_EQ(training.ClassifyPercent(39.0f, GoalRange::TimeWithin), RangePosition::Below);
    EXPECT_EQ(training.ClassifyPercent(60.0f, GoalRange::TimeWithin), RangePosition::Inside);
    EXPECT_EQ(training.ClassifyPercent(61.0f, GoalRange::TimeWithin), RangePosition::Above);
    // No bounds were set for TimeOver, so 61 lies inside it although it is above the 60 of
    // TimeWithin.
    EXPECT_EQ(training.ClassifyPercent(61.0f, GoalRange::TimeOver), RangePosition::Inside);
    // The deviation is one number that applies to both sides: 5 means -5 to 5, with the ends
    // inside.
    EXPECT_EQ(training.ClassifyPercent(-5.0f, GoalRange::Deviation), RangePosition::Inside);
    EXPECT_EQ(training.ClassifyPercent(-5.5f, GoalRange::Deviation), RangePosition::Below);
}

TEST(TrainingList, KeepsBothClassesAndConvertsWeightsOnce)
{
    CTrainingList list;
    const Id run = list.AddSorted(std::make_unique<CTraining>("Jog", Sport::Running)).GetId();
    CWeightTraining& squat = list.AddSorted(std::make_unique<CWeightTraining>("Squat"));
    squat.SetMaxWeight(100.0f);
    list.ChangeWeightUnit(Unit::Imperial);
    // The repeated call must change nothing. Otherwise the weight would be multiplied twice and
    // the revision would be 2.
    list.ChangeWeightUnit(Unit::Imperial);
    EXPECT_EQ(squat.GetRevision(), 1u);

    CTrainingList read;
    Load(read, Stored(list));
    EXPECT_NE(read.FindTraining(run), nullptr);
    // The id exists, but belongs to a training of the other class, so the typed search gives
    // nullptr.
    EXPECT_EQ(read.FindWeightTraining(run), nullptr);
    ASSERT_NE(read.FindWeightTraining(squat.GetId()), nullptr);
    EXPECT_EQ(read.FindWeightTraining(squat.GetId())->GetMaxWeight(), 100.0f * 2.2046225f);
}
