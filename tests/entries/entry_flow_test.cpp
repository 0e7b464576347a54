/*
 * Checks what happens around the entry dialog when an entry is added, edited or deleted:
 * milestones, equipment use, select groups, zone goals and the training tip. Dialogs and messages
 * that follow one another are queued in the order in which they will appear, and then a single
 * call such as flow.AddEntryDirect sets them off. What must stay silent is tested by queueing
 * nothing for it. The effects are then read from the diary's objects by entry id.
 */
#include "entries/entry_store.h"
#include "entries/entry_test.h"

using testing::ElementsAre;

namespace {

class EntryFlow : public CEntryTest
{
protected:
    static Driver::Script Riding(std::string distance)
    {
        // The distance is captured by value because the script runs after this function has
        // returned. With 200 hours, even 9000 km comes to only 45 km/h.
        return [distance](Driver& ui) { FillIn(ui, "200:00:00").Type("distance", distance).Click("OK"); };
    }
};

} // namespace

TEST_F(EntryFlow, AnnouncesTheFirstMilestoneThatANewRidePasses)
{
    const auto expectMilestone = [this](const std::string& distance) {
        ExpectMessage("Congratulation. You have reached a milestone!\nYour bike 'Own' have passed " + distance +
                      " km.");
    };
    // The total goes from 4990 to 5000, which already counts as passed, and then to 5010 without a
    // message. The edit lifts it to 14000 in silence, although that passes 10000. The last ride
    // reaches 21000, and of 15000 and 20000 only the first is announced.
    build.Ride({.distance = 4990.0f});
    expectMilestone("5000");
    CreateRide(Riding("10"));
    CBikeEntry* ride = CreateRide(Riding("10"));
    Edit(*ride, Riding("9000"));
    expectMilestone("15000");
    CreateRide(Riding("7000"));
}

TEST_F(EntryFlow, ANewRideCountsForItsEquipmentAndBringsTheReminder)
{
    const Id bike = build.Bike("Own").GetId();
    const CEquipment& bell = build.Equipment("Bell", "Bells", bike);
    CEquipment& bright = build.Equipment("Bright lamp", "Lamps", bike);
    CEquipment& small = build.Equipment("Small lamp", "Lamps", bike);
    bright.SetConditional(true);
    small.SetConditional(true);
    diary.setup.SetOption(true, Option::CheckSchedulesOnAdd);
    ChangeOptions(Sport::Bicycle, [](CEntryOptions& options) { options.showEquipmentUsage = true; });
    // One check for each added ride, including the second one, whose lamp choice is cancelled.
    EXPECT_CALL(host, CheckScheduledMaintenance(bike, CDiaryHost::WhenNoneIsDue::SayNothing, CDate(5, 3, 2026)))
        .Times(2);

    ExpectDialog(Riding("30"));
    ExpectDialog([](Driver& ui) {
        // The space marks the bright lamp. Only one attachment is allowed, so picking the small
        // lamp takes its place, and three picks leave it marked.
        ui.Keys(" ").ExpectText("count", "Max. attachment count is 1 (1)");
        EXPECT_THAT(ui.Items("equipment"), ElementsAre("Yes", "No"));
        ui.Pick("equipment", "Small lamp").Pick("equipment", "Small lamp").Pick("equipment", "Small lamp").Click("OK");
    });
    ExpectDialog([](Driver& ui) { ui.ExpectText("text", "Bell\nSmall lamp\n").Press(Qt::Key_Escape); });
    const Id first = flow.AddEntryDirect(Sport::Bicycle);
    EXPECT_TRUE(bell.IsUsedBy(first) && small.IsUsedBy(first) && !bright.IsUsedBy(first));

    ExpectDialog(Riding("30"));
    // Cancel only gives up the choice of a lamp: the ride stays and still counts for the bell,
    // which brings its usage to 2. No usage list is expected this time.
    ExpectDialog([](Driver& ui) { ui.Pick("equipment", "Bright lamp").Click("Cancel"); });
    flow.AddEntryDirect(Sport::Bicycle);
    EXPECT_EQ(std::pair(bell.GetUsageCount(), bright.GetUsageCount()), std::pair(2, 0));
}

TEST_F(EntryFlow, AnEditedRideStaysWithItsComputerAndADeletedOneLeavesEverything)
{
    const CComputer& old = MountComputer({});
    const CEquipment& bell = build.Equipment("Bell", "Bells", build.Bike("Own").GetId());
    build.Ride({.date = CDate(1, 1, 2026)});
    CBikeEntry& ride = build.Ride({.date = CDate(2, 1, 2026)});
    // Taken now because the ride no longer exists once it is deleted, while the checks after that
    // still need its id.
    const Id id = ride.GetId();
    const CSelectGroup& group = build.Group("Races", {id});
    const CComputer& bought = MountComputer({});

    Edit(ride, [](Driver& ui) { ui.Type("date", "1.1.2020").Click("OK"); });
    // The earlier date moves the ride to the front of the list. The address must stay the same, or
    // references held elsewhere would break.
    EXPECT_EQ(&diary.bikeEntries.front(), &ride);
    EXPECT_TRUE(old.IsUsedBy(id) && !bought.IsUsedBy(id) && group.IsSet(id));

    DeleteEntries(diary, Sport::Bicycle, std::array{id});
    EXPECT_FALSE(diary.bikeEntries.IsIdUsed(id) || old.IsUsedBy(id) || bell.IsUsedBy(id) || group.IsSet(id));
}

TEST_F(EntryFlow, ANewEntryJoinsTheDefaultGroupUnlessOldGroupsAreCleared)
{
    const CSelectGroup& standard = build.Group("default", {});
    const CSelectGroup& races = build.Group("Races", {});
    ChangeOptions(Sport::Bicycle, [](CEntryOptions& options) { options.addToDefaultGroup = true; });
    const CEntry* plain = CreateRide(Riding("30"));
    diary.setup.SetOption(true, Option::SelectNewEntries);
    const CEntry* race = CreateRide([](Driver& ui) {
        // Clearing the old groups also takes the entry out of the default group it would otherwise
        // join, so it ends up in Races alone.
        FillIn(ui).Click("Add to select groups",
                         [](Driver& groups) { groups.Pick("groups", "Races").Check("clearOld").Click("OK"); });
        ui.Click("OK");
    });
    EXPECT_TRUE(standard.IsSet(plain->GetId()) && !plain->IsSelected());
    EXPECT_TRUE(!standard.IsSet(race->GetId()) && races.IsSet(race->GetId()) && race->IsSelected());
}

TEST_F(EntryFlow, ComparesTheZoneTimesWithTheTrainingTypesGoals)
{
    AddMonitor();
    CTraining& type = build.TrainingType("Endurance", Sport::Running);
    type.SetTargetZoneGoalDisabled(false);
    type.SetTimeOverMax(10.0f);
    type.SetTimeWithinMin(60.0f);
    type.SetTimeWithinMax(80.0f);
    type.SetTimeUnderMin(20.0f);
    type.SetAverageRate(150.0f);
    type.SetDeviation(5.0f);
    Create(Sport::Running, [](Driver& ui) { FillIn(ui).Click("OK"); }); // no zone times

    // Of 60 minutes, 10 are 16.7 percent and 40 are 66.7. So the time over exceeds its 10, the
    // time within fits 60 to 80, and the time under misses its 20. A rate of 160 is 6.7 percent
    // above 150, beyond the deviation of 5.
    ExpectDialog([](Driver& ui) { FillIn(ui).Type("timeOver", "10:00\t40:00\t10:00").Type("averageRate", "160\n"); });
    ExpectDialog([](Driver& ui) {
        EXPECT_THAT(ui.Rows("comparison"),
                    ElementsAre(Cells{"Time over", "0:10:00", " 16.7", "  0.0 -  10.0", "Over"},
                                Cells{"Time within", "0:40:00", " 66.7", " 60.0 -  80.0", "Within"},
                                Cells{"Time under", "0:10:00", " 16.7", " 20.0 - 100.0", "Under"}, Cells(5),
                                Cells{"Avg. rate", "160", "  6.7", "150.0 \u00B1  5.0", "Over"}));
        ui.Keys("\n");
    });
    flow.AddEntryDirect(Sport::Running);
}

TEST_F(EntryFlow, OffersTheTipOnTheFirstOfAprilUntilItIsTaken)
{
    // The clock decides here, not the date typed for the ride. The first ride's No lets the second
    // ask again; after Yes the third stays silent.
    clock.SetToday(CDate(1, 4, 2026));
    ExpectMessage(Msg::OfferTrainingTip, Answer::No);
    ExpectMessage(Msg::OfferTrainingTip, Answer::Yes);
    ExpectMessage(Msg::TrainingTip);
    for (int ride = 0; ride < 3; ++ride)
        CreateRide(Riding("30"));
}
