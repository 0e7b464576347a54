/*
 * Exercises the writing and reading of dates under a picture such as "dd.MM.yyyy". The fixture
 * sets today and the picture, and the functions under test take neither as an argument, so a test
 * changes them through the fixture before it calls. Most groups pin exact texts or dates; the last
 * one only demands that ParseDate gets back the date that FormatDateForField wrote.
 */
#include "util/date_text.h"

#include "model/base.h"
#include "support/test_clock.h"
#include "support/test_date_style.h"

#include <gtest/gtest.h>

namespace {

class DateText : public testing::Test
{
protected:
    CTestClock clock{CDate(20, 6, 2001)};
    CTestDateStyle style{"dd.MM.yyyy"};
    const CDate fifthOfMarch{5, 3, 2001};
};

TEST_F(DateText, FollowsThePictureInFullAndInCompactForm)
{
    CBaseDate record;
    record.SetDate(fifthOfMarch);
    // The compact form keeps the picture's field order, writes two digits per field and keeps only
    // the first character of a separator: ". " becomes "." and "--" becomes "-". In the full form
    // MM already gives the short month name; only a single M gives the number.
    for (const auto& [picture, full, compact] : std::vector<std::array<const char*, 3>>{
             {"dd. MMMM yyyy", "05. March 2001", "05.03 01"},
             {" dd.MM.yyyy", " 05.Mar.2001", "05.03.01"},
             {"d.M.yy", "5.3.01", "05.03.01"},
             {"yyy--MMM%d", "01--Mar%5", "01-03%05"},
         }) {
        style.SetDatePicture(picture);
        EXPECT_EQ(FormatDate(fifthOfMarch), full);
        EXPECT_EQ(record.GetDateText(), compact);
    }
}

TEST_F(DateText, PadsDaysAndYearsOfAnyLength)
{
    style.SetDatePicture("dd/d.M.yy yyyy");
    // A short year is filled with a zero under yy but with blanks under yyyy. 12345 gives its last
    // two digits, 45, and then all five.
    for (const auto& [year, text] : std::vector<std::pair<int, std::string>>{
             {2001, "07/7.3.01 2001"}, {5, "07/7.3.05    5"}, {-5, "07/7.3.-5   -5"}, {12345, "07/7.3.45 12345"}})
        EXPECT_EQ(FormatDateParts(year, 3, 7), text) << year;
}

TEST_F(DateText, LeavesOutFieldsAndNamesWhatIsNoDate)
{
    EXPECT_EQ(FormatDate(fifthOfMarch, DateFields::MonthYear), ".Mar.2001");
    EXPECT_EQ(FormatDateParts(2000, 2, 29), "29.Feb.2000");
    EXPECT_EQ(FormatDateParts(1900, 2, 29), "Invalid date");
    EXPECT_EQ(FormatDateParts(2001, 13, 1), "Invalid date");
    EXPECT_EQ(FormatDate(CDate()) + FormatDateForField(CDate()) + GetWeekdayName(CDate()), "");
    EXPECT_EQ(GetMonthName(13, NameLength::Abbreviated), "Err");
    EXPECT_EQ(GetWeekdayName(fifthOfMarch), "Monday");
}

TEST_F(DateText, ReadsNumbersAndMonthNamesInThePicturesOrder)
{
    // "ma" begins both March and May, and the earlier month wins. Text after a blank, such as "at
    // noon", is ignored, whereas an "x" touching the year makes the date invalid.
    for (const char* text : {"5.3.2001", "05-03-01", "5 march 2001", " 5/MAR/2001", "5. ma, 1", "5\\3;2001 at noon"})
        EXPECT_EQ(ParseDate(text), fifthOfMarch) << text;

    style.SetDatePicture("yy- M- d");
    EXPECT_EQ(ParseDate("01-3-5"), fifthOfMarch);
}

TEST_F(DateText, RefusesWhatIsNoWholeDate)
{
    // The CDate constructor carries surplus days into the next month, so 31.4. and 29.2.2001 have
    // to be refused before that happens.
    for (const char* text :
         {"", "5.3", "5.3.", ".3.2001", "5.3.xyz", "5.3.1900", "5.3.201", "5.3.20011", "31.4.2001", "29.2.2001",
          "0.3.2001", "5.13.2001", "5+3+2001", "5.3.2001x", "5 marx 2001", "5.3.99999999999"})
        EXPECT_EQ(ParseDate(text), std::nullopt) << text;
}

TEST_F(DateText, TakesFieldsNotAskedForFromToday)
{
    EXPECT_EQ(ParseDate("5.3", DateFields::DayMonth), fifthOfMarch);
    EXPECT_EQ(ParseDate("5.3.1999", DateFields::DayMonth), CDate(5, 3, 1999));
    // The day comes from today, the 20th; a field that was asked for, like the month in the last
    // case, is not filled in.
    EXPECT_EQ(ParseDate(".Mar.1999", DateFields::MonthYear), CDate(20, 3, 1999));
    EXPECT_EQ(ParseDate("5", DateFields::DayMonth), std::nullopt);
}

TEST_F(DateText, GivesATwoDigitYearItsCentury)
{
    // The hundred years to choose from move in steps of fifty: 1950 to 2049 while this year is
    // 2001 or 2049, and 2050 to 2149 once it is 2050.
    for (const auto& [thisYear, typed, year] : std::vector<std::tuple<int, std::string, int>>{
             {2001, "00", 2000}, {2001, "49", 2049}, {2049, "50", 1950}, {2050, "50", 2050}, {2050, "49", 2149}}) {
        clock.SetToday(CDate(1, 1, thisYear));
        EXPECT_EQ(ParseDate("5.3." + typed), CDate(5, 3, year)) << typed << " in " << thisYear;
    }
}

TEST_F(DateText, AFieldSaysMoreThanThePictureOnlyWhereItMust)
{
    style.SetDatePicture("d.M.yy");
    EXPECT_EQ(FormatDateForField(CDate(8, 5, 1975)), "8.5.75");
    // In 2001 a typed 45 means 2045, so 1945 needs all four digits to read back; 75 already means
    // 1975.
    EXPECT_EQ(FormatDateForField(CDate(8, 5, 1945)), "8.5.1945");
    EXPECT_EQ(FormatDateForField(CDate(8, 5, 1945), DateFields::DayMonth), "8.5.");
    // 2001 has no 29 February, so without its year this text could not be read back.
    EXPECT_EQ(FormatDateForField(CDate(29, 2, 2000), DateFields::DayMonth), "29.2.00");
}

TEST_F(DateText, AFieldReadsBackWhateverThePicture)
{
    for (const char* picture :
         {"dd. MMMM yyyy", "MM/dd/yy", "yy- M- d", "yyyyMMdd", "d M", "dd_MM_yy", "d d M y", ""}) {
        style.SetDatePicture(picture);
        for (CDate date(1, 1, 1901); date < CDate(1, 1, 2200); date += 997)
            ASSERT_EQ(ParseDate(FormatDateForField(date)), date) << picture << ": " << FormatDateForField(date);
    }
}

} // namespace
