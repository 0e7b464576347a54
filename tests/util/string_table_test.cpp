/*
 * Checks the lookup of texts by list and position, and of a message by its id.
 */
#include "util/string_table.h"

#include "util/messages.h"

#include <gtest/gtest.h>

TEST(StringTable, GivesListItemsByPositionAndNothingOutOfRange)
{
    const CStringTableList weekdays(TextList::Weekdays);
    EXPECT_EQ(weekdays.GetCount(), 7);
    EXPECT_EQ(weekdays.GetItem(0), "Monday");
    EXPECT_EQ(weekdays.GetItem(6), "Sunday");
    EXPECT_EQ(weekdays.GetItem(7), "");
    EXPECT_EQ(weekdays.GetItem(-1), "");

    // Positions start at 0, so 12 is just past December; ListItem answers "Error" where
    // CStringTableList gives an empty text.
    EXPECT_EQ(ListItem(TextList::Months, 12), "Error");
    EXPECT_EQ(ListItems(TextList::AttachKinds), (std::vector<std::string>{"bike", "wheel", "tire"}));
}

TEST(StringTable, GivesAMessageWithItsLineFeedsAndPlaceholders)
{
    EXPECT_EQ(LoadString(Msg::ConfirmDeleteSelected), "Do you want to delete\nthe selected %1?");
}
