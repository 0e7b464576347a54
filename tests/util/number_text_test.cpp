/*
 * Checks the conversions between numbers and text: decimals, percentages, ordinals, seconds
 * written like a clock, and a comparison with a tolerance. Formatters answer "Err" for a value
 * they cannot show. Of the readers, ParseNumber returns nullopt for bad text, but ParseSeconds
 * returns 0, which looks the same as a real zero.
 */
#include "util/number_text.h"

#include "util/text.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(NumberText, DropsTrailingZerosOnlyForAPositiveCountOfDecimals)
{
    // Zero is the exception: it keeps its decimals even for a positive count, and loses a minus
    // sign. 99999999 is still written in full, while 123456789 switches to an exponent.
    for (const auto& [value, decimals, text] : std::vector<std::tuple<double, int, const char*>>{
             {12.5, 2, "12.5"},
             {12.5, -2, "12.50"},
             {100.0, 2, "100"},
             {100.0, 0, "100"},
             {-0.25, 3, "-0.25"},
             {0.0, 2, "0.00"},
             {-0.0, -1, "0.0"},
             {99999999.0, 1, "99999999"},
             {123456789.0, 2, "1.23E+08"},
             {1.5e10, 1, "1.5E+10"},
         })
        EXPECT_EQ(FormatNumber(value, decimals), text);
}

TEST(NumberText, RoundsAsPrintfDoesAtEveryCountOfDecimals)
{
    // Halves that a double holds exactly go to the even digit; those that it holds a little off go the way it is off.
    const double values[] = {0.5,          1.5,   2.5,      0.125,  0.375,   2.675,          1.005,          0.045,
                             -0.25,        -1e-9, 5e-324,   0.1f,   1e-5,    99999999.99995, 12345678.12345, 0.00005,
                             7.0000500001, -2.5,  65535.25, 3.4e7f, 1.0 / 3, 0.95,           9.995,          99.99999};
    for (const double value : values) {
        // The count is negated because only then do trailing zeros stay, as printf leaves them.
        // Unlike a true negative zero, -1e-9 keeps its sign and gives "-0.00" at two decimals.
        for (int decimals = 0; decimals <= 6; ++decimals)
            EXPECT_EQ(FormatNumber(value, -decimals), Printf("%.*f", decimals, value)) << value << ", " << decimals;
    }
}

TEST(NumberText, GivesAPercentageThatFitsItsWidth)
{
    EXPECT_EQ(FormatPercent(1, 4, 5, 1), " 25.0");
    EXPECT_EQ(FormatPercent(0, -4, 5, 1), "  0.0");
    EXPECT_EQ(FormatPercent(999, 100, 5, 1), "999.0");
    // 1000.0 needs six characters and the width is five; 999.0 above just fits.
    EXPECT_EQ(FormatPercent(10, 1, 5, 1), "Err");
    // "-25.0" would fit, so this is refused for being negative, not for its length.
    EXPECT_EQ(FormatPercent(-1, 4, 5, 1), "Err");
    EXPECT_EQ(FormatPercent(1, 0, 5, 1), "n/a");
}

TEST(NumberText, GivesOrdinals)
{
    // std::stoi stops at the letters, so one text serves as both input and expected result.
    for (const char* text : {"1st", "2nd", "3rd", "4th", "10th", "11th", "12th", "13th", "21st", "101st", "112th"})
        EXPECT_EQ(FormatOrdinal(std::stoi(text)), text);
}

TEST(NumberText, WritesAndReadsSeconds)
{
    EXPECT_EQ(FormatSeconds(3723.9f), "1:02:03");
    EXPECT_EQ(FormatSeconds(123), "2:03");
    EXPECT_EQ(FormatSeconds(123, true), "0:02:03");
    EXPECT_EQ(FormatSeconds(-123), "-2:03");

    EXPECT_EQ(ParseSeconds("1:02:03"), 3723);
    // The point separates like a colon and the seconds may pass 59: 2 * 60 + 75 = 195.
    EXPECT_EQ(ParseSeconds("2.75"), 195);
    EXPECT_EQ(ParseSeconds("75"), 75);
    for (const std::string& text : std::vector<std::string>{"", "1:2:3:4", "1 2", std::string(50, '9')})
        EXPECT_EQ(ParseSeconds(text), 0) << text;
}

TEST(NumberText, SurvivesAnyFloatFromAFile)
{
    for (const float wild : {NAN, INFINITY, -INFINITY}) {
        EXPECT_EQ(FormatNumber(wild, 1), "Err");
        EXPECT_EQ(FormatPercent(wild, 1, 5, 1), "Err");
        EXPECT_EQ(FormatSeconds(wild), "Err");
    }
    // Written out, the hours alone would take 35 digits, so the value has to be limited first.
    EXPECT_EQ(FormatSeconds(3e38f).size(), 11U);
}

TEST(NumberText, ReadsOnlyAWholeFiniteDecimalNumber)
{
    EXPECT_EQ(ParseNumber(" 12.5\t"), 12.5);
    EXPECT_EQ(ParseNumber("+3."), 3.0);
    EXPECT_EQ(ParseNumber("-.5"), -0.5);
    EXPECT_EQ(ParseNumber("1.5E+10"), 1.5e10);
    // The C library's strtod would accept "inf", "nan" and "0x10"; here they are refused, as is
    // 1e999, which no double can hold.
    for (const char* text : {"", " ", ".", "+", "+-1", "1,5", "1 2", "12km", "inf", "nan", "0x10", "1e999"})
        EXPECT_EQ(ParseNumber(text), std::nullopt) << text;
}

TEST(NumberText, ComparesRelativeToTheFirstValue)
{
    // The tolerance is half of the first value: 50 for -100, which covers the difference of 50,
    // but only 25 for -50.
    EXPECT_EQ(CompareFloats(-100, -50, 0.5), 0);
    EXPECT_EQ(CompareFloats(-50, -100, 0.5), 1);
}
