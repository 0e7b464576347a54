/*
 * Checks that DatePicture reads a format text into the choices it can offer and writes them back,
 * where the nearest choice may differ from the text: "MM/dd/yy" becomes "MMM/ dd/ yy", and
 * underscores are dropped.
 */
#include "app/settings/date_picture.h"

#include <gtest/gtest.h>

TEST(DatePicture, ReadsTheNearestChoices)
{
    const std::pair<const char*, const char*> cases[] = {{"dd. MMMM yyyy", "dd. MMMM yyyy"},
                                                         {"yy- M- d", "yy- M- d"},
                                                         {"MM/dd/yy", "MMM/ dd/ yy"},
                                                         {"d_M_yyyy", "dMyyyy"},
                                                         {"", "d M yy"}};
    for (const auto& [picture, rebuilt] : cases)
        EXPECT_EQ(DatePicture(picture).GetText(), rebuilt) << picture;
}
