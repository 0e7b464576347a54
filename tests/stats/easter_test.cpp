/*
 * Compares computed Easter Sundays with known ones, among them the earliest and latest possible,
 * 22 March and 25 April; 1581 gives an unset date.
 */
#include "stats/calendar/easter.h"

#include <gtest/gtest.h>

TEST(Easter, FallsOnItsKnownDatesSinceTheGregorianCalendar)
{
    for (const CDate sunday : {CDate(18, 4, 1582), CDate(22, 3, 1818), CDate(18, 4, 1954), CDate(19, 4, 1981),
                               CDate(15, 4, 2001), CDate(31, 3, 2024), CDate(20, 4, 2025), CDate(25, 4, 2038)})
        EXPECT_EQ(CEaster(sunday.GetYear()).GetDate(), sunday) << sunday.GetYear();
    EXPECT_FALSE(CEaster(1581).GetDate().IsSet());
}
