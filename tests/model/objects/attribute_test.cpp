/*
 * Checks the yearly periods in which an object is active and the list of default attributes per
 * object kind and sport. The test clock supplies today, against which the periods are matched by
 * day and month alone. Periods are addressed by their position in date order, while their ids tell
 * in which order they were added.
 */
#include "model/objects/attribute.h"

#include "support/files.h"
#include "support/test_clock.h"

#include <gtest/gtest.h>

namespace {

std::vector<Id> PeriodIds(const CAttribute& attributes)
{
    std::vector<Id> ids;
    for (const CAttributeDates& period : attributes.GetPeriods())
        ids.push_back(period.GetId());
    return ids;
}

} // namespace

TEST(Attribute, IsActiveInsideItsPeriodsOfAnyYearUnlessDisabled)
{
    CTestClock clock;
    CAttribute attributes;
    EXPECT_TRUE(attributes.IsActiveToday());
    // Without the year this period would end in February before it starts in November, so it is
    // refused.
    EXPECT_FALSE(attributes.AddPeriod(CDate(1, 11, 2000), CDate(28, 2, 2001)));
    ASSERT_TRUE(attributes.AddPeriod(CDate(1, 5, 2000), CDate(30, 9, 2000)));
    ASSERT_TRUE(attributes.AddPeriod(CDate(15, 3, 2000), CDate(15, 3, 2000)));

    const std::pair<CDate, bool> cases[] = {{CDate(14, 3, 2026), false}, {CDate(15, 3, 2026), true},
                                            {CDate(30, 4, 2026), false}, {CDate(1, 10, 2026), false},
                                            {CDate(1, 5, 2026), true},   {CDate(30, 9, 2026), true}};
    for (const auto& [today, active] : cases) {
        clock.SetToday(today);
        EXPECT_EQ(attributes.GetFlag(AttributeFlag::ActiveToday), active) << today.Format("%d %b");
    }
    // The clock still stands on 30 September, an active day, so only the flag can make the answer
    // false.
    attributes.SetFlag(true, AttributeFlag::Disabled);
    EXPECT_FALSE(attributes.IsActiveToday());
}

TEST(Attribute, KeepsItsPeriodsInOrderAndACopyRenumbersThem)
{
    CAttribute attributes;
    for (const int month : {6, 2, 9})
        attributes.AddPeriod(CDate(1, month, 2000), CDate(9, month, 2000));
    EXPECT_EQ(PeriodIds(attributes), (std::vector<Id>{2, 1, 3}));

    EXPECT_FALSE(attributes.UpdatePeriod(0, CDate(9, 12, 2000), CDate(1, 12, 2000)));
    // Moves the February period, id 2, to December and thereby to the end: 1, 3, 2. Removing
    // position 0 then takes out id 1, and position 2 no longer exists.
    EXPECT_TRUE(attributes.UpdatePeriod(0, CDate(1, 12, 2000), CDate(9, 12, 2000)));
    EXPECT_TRUE(attributes.RemovePeriod(0));
    EXPECT_FALSE(attributes.RemovePeriod(2));
    EXPECT_EQ(PeriodIds(attributes), (std::vector<Id>{3, 2}));
    EXPECT_EQ(PeriodIds(CAttribute(attributes)), (std::vector<Id>{1, 2}));
}

TEST(AttributeList, HoldsOneTemplatePerKindAndSportAndReadsThemBackUnchanged)
{
    CTestClock clock;
    CAttributeList list;
    for (const Sport sport : kSports) {
        ASSERT_TRUE(list.AddIfNew({ObjectKind::Trail, sport}));
        CDefaultAttribute& added = *list.Find(ObjectKind::Trail, sport);
        added.AddPeriod(CDate(1, 6, 2000), CDate(9, 6, 2000));
        added.AddPeriod(CDate(1, 2, 2000), CDate(9, 2, 2000));
        added.Touch();
    }
    EXPECT_FALSE(list.AddIfNew({ObjectKind::Trail, Sport::Ski}));
    EXPECT_EQ(list.Find(ObjectKind::Bike, Sport::Ski), nullptr);

    // Reading on a later day must not stamp the templates anew, or the stored bytes would differ.
    clock.SetToday(CDate(1, 1, 2030));
    CAttributeList read;
    Load(read, Stored(list));
    EXPECT_EQ(read.size(), kSports.size());
    EXPECT_EQ(Stored(read), Stored(list));
}
