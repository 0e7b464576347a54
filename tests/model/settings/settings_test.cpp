/*
 * Checks the program's settings objects: units and options, a keyed value list, entry options for
 * each sport, and the owner's personal data. The tests change a value through its setter,
 * sometimes pass the object through a file, and then look at defaults, revision numbers or the
 * dirty state.
 */
#include "model/settings/entry_options.h"
#include "model/settings/personal.h"
#include "model/settings/setup.h"
#include "model/settings/value_list.h"
#include "support/files.h"
#include "support/test_clock.h"

#include <gmock/gmock.h>

namespace {

constexpr SettingKey kKey{SettingsGroup::YearlyView, 4};

TEST(Setup, KeepsEachUnitApartAndIsNotTouchedByNamingOne)
{
    CSetup setup;
    setup.SetUnit(Unit::Imperial, UnitKind::Distance);
    EXPECT_EQ(setup.GetUnitName(UnitKind::DistanceTitle), "Miles");
    EXPECT_EQ(setup.GetUnitName(UnitKind::Speed), "km/h");
    EXPECT_EQ(setup.GetRevision(), 1u);
}

TEST(Setup, TurnsThe24HourClockOnForFilesThatHadNoSuchOption)
{
    CSetup saved;
    saved.SetOption(false, Option::Clock24Hour);
    saved.SetAutoSaveMinutes(90);
    // The saved file says false and 90. Versions before 22 still give a 24-hour clock, and those
    // before 19 give 10 minutes, since these values are not taken from such files.
    for (const int version : {18, 19, 21, 22}) {
        CSetup read;
        Load(read, Stored(saved), version);
        EXPECT_EQ(read.IsOptionSet(Option::Clock24Hour), version < 22) << version;
        EXPECT_EQ(read.GetAutoSaveMinutes(), version < 19 ? 10 : 90) << version;
    }
}

TEST(ValueList, IsDirtyOnlyAfterAChange)
{
    CValueList settings;
    EXPECT_EQ(settings.GetInt(kKey, 366), 366);
    EXPECT_FALSE(settings.HasValue(kKey) || settings.IsDirty());

    settings.SetInt(kKey, 0);
    EXPECT_TRUE(settings.IsDirty());
    // Called for its side effect: storing clears the dirty state, so that setting the same 0 again
    // can be seen to leave it clear.
    Stored(settings);
    settings.SetInt(kKey, 0);
    EXPECT_FALSE(settings.IsDirty());
    settings.SetInt(kKey, 1);
    EXPECT_TRUE(settings.IsDirty());
}

TEST(ValueList, SharesTheBytesOfAKeyBetweenTypes)
{
    CValueList settings;
    settings.SetWord(kKey, 0xFFFF);
    // The two bytes FF FF are read back as a signed number, hence -1.
    EXPECT_EQ(settings.GetInt(kKey, 0), -1);
    settings.SetString(kKey, std::string(40, 'x'));
    // A string is cut to 31 characters.
    EXPECT_EQ(settings.GetString(kKey), std::string(31, 'x'));
    settings.SetString(kKey, "short");
    EXPECT_EQ(settings.GetString(kKey), "short");
    EXPECT_EQ(settings.size(), 1u);
}

TEST(EntryOptions, ASportWithoutOptionsHasItsDefaultsUntilSomeAreSet)
{
    CEntryOptionList list;
    EXPECT_TRUE(list.Get(Sport::Bicycle).checkFutureDate);
    CEntryOptions running = list.Get(Sport::Running);
    EXPECT_FALSE(running.checkFutureDate);

    running.odoMode = OdoMode::Estimate;
    list.Set(running);
    // Passing None brings the list to five entries, and the options already set for running
    // survive.
    list.EnsureSport(Sport::None);
    EXPECT_EQ(list.Get(Sport::Running).odoMode, OdoMode::Estimate);
    EXPECT_EQ(list.size(), 5u);
    EXPECT_EQ(list.GetLastId(), 0);
}

TEST(Personal, HasNoAgeWithoutABirthDate)
{
    const CTestClock clock(CDate(1, 2, 2026));
    CPersonal person;
    EXPECT_EQ(person.GetAge(), std::nullopt);
    person.SetBirthDate(CDate(29, 11, 1940));
    person.SetBirthDateText(person.GetBirthDateText());
    // The age is the difference of the years alone, 2026 - 1940 = 86; day and month do not enter
    // into it.
    EXPECT_EQ(person.GetAge(), 86);
    person.SetBirthDateText("");
    EXPECT_EQ(person.GetAge(), std::nullopt);
}

} // namespace
