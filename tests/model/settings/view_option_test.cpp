/*
 * Checks how view options are read from older and shorter records, and how a list of them chooses
 * its current option and clears select groups. The reading tests assemble a record field by field
 * and load it at a given version, so the order and the width of the values must match what that
 * version reads. The list tests keep ids, which still identify an option after the list has been
 * sorted or loaded again.
 */
#include "model/settings/view_option.h"

#include "support/files.h"

#include <gmock/gmock.h>

namespace {

using Word = std::uint16_t;

// The explicit type matters: the value is written into a record, where its width decides where the
// next field begins.
constexpr std::uint32_t kNoFlags = 0;
constexpr std::array kShowFlags = {true, false, true, true, false};
constexpr std::array<Id, 5> kGroupIds = {11, 12, 13, 14, 15};

CViewOption& Add(CViewOptionList& options, const char* name)
{
    return options.AddSorted(std::make_unique<CViewOption>(name));
}

} // namespace

TEST(ViewOptions, TheOldestFormHasOneDataKindAndDefaultsForTheRest)
{
    CViewOption option;
    // Version 17 starts with an additional word that the record for version 18 below does not
    // have. Its single data kind is given to every sport, and the five group ids follow their
    // count, so weight gets the last one, 15.
    Load(option,
         StoredRecord<CBaseName>(Word{0xABCD}, kNoFlags, CDate(1, 2, 1995), kShowFlags, ViewDataKind::Distance, Word{5},
                                 kGroupIds),
         17);

    EXPECT_FALSE(option.TestFlag(ViewFlag::RedHolidays));
    EXPECT_EQ(option.GetViewDate(), CDate(1, 2, 1995));
    EXPECT_FALSE(option.ShowsFitness());
    EXPECT_EQ(option.GetSelectGroupId(Sport::Weight), 15);
    for (const Sport sport : kSports)
        EXPECT_EQ(option.GetViewDataKind(sport), ViewDataKind::Distance);
    EXPECT_TRUE(option.ShowsEvents() && option.ShowsNotes() && option.ShowsGoals());
    EXPECT_EQ(option.GetFont(ViewArea::Dates).faceName.GetText(), "Ariel");
    EXPECT_EQ(option.GetColor(Sport::Bicycle), (ViewColor{0, 0, 255}));
    EXPECT_EQ(option.GetDurationFormat(Sport::Ski).GetFormatText(), "hh:mm:ss");
}

TEST(ViewOptions, FewerSportsAndFontsLeaveTheOthersAtTheirDefaults)
{
    const ViewFont font{.height = -30, .faceName = ViewFont::FaceName("Courier")};
    CViewOption option;
    // Here the counts are 1 and 1: one group id, for bicycle, and one font, for header and footer.
    // The closing false is the stored choice for events, which would be true by default.
    Load(option,
         StoredRecord<CBaseName>(kNoFlags, CDate(), kShowFlags, ViewDataKind::None, Word{1}, Id{11}, Word{1}, font,
                                 false),
         18);

    EXPECT_EQ(option.GetSelectGroupId(Sport::Bicycle), 11);
    EXPECT_EQ(option.GetSelectGroupId(Sport::Running), 0);
    EXPECT_EQ(option.GetFont(ViewArea::HeaderAndFooter), font);
    EXPECT_EQ(option.GetFont(ViewArea::DayNames).weight, ViewFont::kBold);
    EXPECT_FALSE(option.ShowsEvents());
}

TEST(ViewOptions, TooManySportsOrFontsAreRefused)
{
    // Enough zero bytes follow the counts that a load cannot fail for want of data; the exception
    // must come from the count itself. Five sports and four fonts are the largest counts accepted.
    const std::array<char, 500> plenty{};
    CViewOption option;
    EXPECT_THROW(Load(option, StoredRecord<CBaseName>(kNoFlags, CDate(), kShowFlags, Word{6}, plenty)), CArchiveError);
    EXPECT_THROW(Load(option, StoredRecord<CBaseName>(kNoFlags, CDate(), kShowFlags, Word{0}, Word{5}, plenty)),
                 CArchiveError);
    EXPECT_NO_THROW(Load(option, StoredRecord<CBaseName>(kNoFlags, CDate(), kShowFlags, Word{0}, Word{4}, plenty)));
}

TEST(ViewOptions, TheCurrentOptionFallsBackToTheDefaultAndThenToTheFirst)
{
    CViewOptionList options;
    EXPECT_EQ(options.GetCurrentOption(), nullptr);
    const Id printer = Add(options, "printer").GetId();
    const Id view = Add(options, "view").GetId();
    // Added last but sorted first, so it shows that the final fallback goes by position in the
    // list and not by age.
    const Id first = Add(options, "Appointments").GetId();
    options.SetDefaultPrintId(printer);
    options.SetDefaultViewId(view);
    EXPECT_EQ(options.GetCurrentId(), view);

    options.SetCurrentId(printer);
    const Bytes bytes = Stored(options);
    EXPECT_EQ(options.GetCurrentId(), printer);

    options.SetCurrentId(0);
    options.RemoveOption(*options.GetDefaultViewOption());
    EXPECT_EQ(options.GetCurrentId(), first);
    EXPECT_EQ(options.GetDefaultPrintId(), printer);

    // Loading must drop this choice: the current option is not restored from the bytes, although
    // it was the printer when they were written, and the default view counts again.
    options.SetCurrentId(printer);
    Load(options, bytes);
    EXPECT_EQ(options.GetCurrentId(), view);
}

TEST(ViewOptions, ASelectGroupIsClearedForItsSportAlone)
{
    CViewOptionList options;
    CViewOption& option = Add(options, "default");
    option.SetSelectGroupId(Sport::Bicycle, 3);
    option.SetSelectGroupId(Sport::Running, 3);
    Add(options, "printer").SetSelectGroupId(Sport::Running, 4);

    // Group ids belong to a sport, so group 3 of bicycle is a different group and stays. The
    // result, 1, is the number of options changed.
    EXPECT_EQ(options.ClearSelectGroup(3, Sport::Running), 1);
    EXPECT_EQ(options.CountUsingSelectGroup(3, Sport::Running), 0);
    EXPECT_EQ(options.CountUsingSelectGroup(3, Sport::Bicycle), 1);
    EXPECT_EQ(options.CountUsingSelectGroup(4, Sport::Running), 1);
}
