/*
 * Pins how CDuration and CClockTime turn text into seconds and back. A pattern such as "hms" names
 * the fields that Parse fills and Format writes. Parse also leaves its outcome in the object, so
 * the tests ask IsValid or format the object afterwards. CClockTime adds the bounds of a single
 * day and a 12-hour mode.
 */
#include "util/duration.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Case
{
    const char* pattern;
    const char* text;
    float seconds = 0;
};

TEST(Duration, FillsItsFieldsFromTheRightUnlessUnitsAreTyped)
{
    // Without units the last number belongs to the pattern's last field: "5:30" under hms is 5 *
    // 60 + 30 = 330. The first field of a pattern may pass 59, as in "75:10", and a surplus
    // leading 0 is accepted. Typed units override the pattern, so "2h" works under ms. Under s0
    // the seconds are cut to tens: 1:39 becomes 90.
    for (const Case& c : std::vector<Case>{{"hms", "1:05:30", 3930},
                                           {"hms", "5:30", 330},
                                           {"hms", "", 0},
                                           {"ms", "75:10", 4510},
                                           {"hm", " 0:1.30 ", 5400},
                                           {"ms", "2h", 7200},
                                           {"hms", "1d 2H", 93600},
                                           {"hms", "90min", 5400},
                                           {"mm:s0", "1:39", 90},
                                           {"mm:s0", "39s", 30}}) {
        // Starting from 1 shows that an empty text yields 0 instead of keeping the old value.
        CDuration duration(1, c.pattern);
        EXPECT_EQ(duration.Parse(c.text), c.seconds) << c.text;
        EXPECT_TRUE(duration.IsValid()) << c.text;
    }
}

TEST(Duration, RefusesNumbersThatAreTooLargeOrTooManyAndTextsWithoutAny)
{
    // "90" fails under hms because seconds are not its first field, though "90min" passes above.
    // In "1h30" the 30 has no unit while the 1 has one.
    for (const Case& c : std::vector<Case>{{"hms", "abc"},
                                           {"hm", " h "},
                                           {"hms", "90"},
                                           {"hms", "1:75:00"},
                                           {"hm", "1:30:00"},
                                           {"hms", "1h30"},
                                           {"dhms", "1:2:3:4:5"},
                                           {"hm", "99999999999:00"}}) {
        CDuration duration(0, c.pattern);
        duration.Parse(c.text);
        EXPECT_FALSE(duration.IsValid()) << c.text;
        // A failed text must not stick: the next good one makes the object valid again.
        duration.Parse("1");
        EXPECT_TRUE(duration.IsValid());
    }
}

TEST(Duration, WritesItsFieldsAndDropsTheRest)
{
    // Fields outside the pattern are cut, not rounded, so 45 seconds under hm give 00:00. The
    // first field grows as needed: 365400 seconds are 101 hours and 30 minutes.
    for (const Case& c : std::vector<Case>{{"hh:mm:ss", "01:02:03", 3723},
                                           {"hm", "00:00", 45},
                                           {"hm", "-101:30", -365400},
                                           {"ms", "75:10", 4510},
                                           {"DHM", "01:02:00", 93600},
                                           {"hms", "#Error", NAN}})
        EXPECT_EQ(CDuration(c.seconds, c.pattern).Format(), c.text);
}

TEST(Duration, PacksAndNamesItsFormat)
{
    CDuration duration;
    // The first field sits in the lowest hex digit: 2, 3 and 4 here are hh, mm and ss, and below 1
    // is dd and 5 is s0.
    EXPECT_EQ(duration.GetPackedFormat(), 0x0432);
    EXPECT_EQ(duration.GetFormatText(), "hh:mm:ss");

    EXPECT_TRUE(duration.SetFormat("dd hh:mm:s0"));
    EXPECT_EQ(duration.GetPackedFormat(), 0x5321);
    EXPECT_EQ(duration.GetFormatText(), "dd:hh:mm:s0");

    // The 0 after 3 and 4 ends the fields, so the F above it has no effect.
    duration.SetPackedFormat(0xF043);
    EXPECT_EQ(duration.GetFormatText(), "mmm:ss");
    EXPECT_FALSE(duration.SetFormat("hh:mm:hh"));
}

TEST(ClockTime, ShowsAndReadsBothHalvesOfTheDay)
{
    for (const auto& [seconds, text] : std::vector<std::pair<float, std::string>>{
             {0, "12:00 AM"}, {1800, "12:30 AM"}, {3600, "01:00 AM"}, {43200, "12:00 PM"}, {46800, "01:00 PM"}}) {
        CClockTime time(seconds, "hm");
        time.Set24HourMode(false);
        EXPECT_EQ(time.FormatWithAmPm(), text);
        EXPECT_EQ(time.Parse(time.Format()), seconds);

        time.SetAm(!time.IsAm());
        // Changing the half of the day moves the time forward from AM and back from PM, hence the
        // absolute difference.
        EXPECT_EQ(std::abs(time.GetValue() - seconds), 12 * kSecondsPerHour);
    }
}

TEST(ClockTime, RefusesWhatIsNoTimeOfDay)
{
    CClockTime time(0, "hm");
    time.Parse("23:59");
    EXPECT_EQ(time.FormatWithAmPm(), "23:59");

    for (const bool use24Hours : {true, false}) {
        time.Set24HourMode(use24Hours);
        for (const char* text : {"24:00", "7:75", "7:15:00"}) {
            time.Parse(text);
            EXPECT_EQ(time.FormatWithAmPm(), "#Error") << text;
        }
        // A CDuration may be negative, but a time of day may not.
        time.SetValue(-1);
        EXPECT_FALSE(time.IsValid());
    }
}

} // namespace
