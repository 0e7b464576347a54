/*
 * Checks where settings come from and when they are stored: the profile file with its locale, the
 * window's place, and the option dialogs that change the open diary. Profile values are written
 * before Restart(), because the program reads them as it starts. For the dialogs, the tests look
 * at both the stored values and the modified flag, since an OK without a real change must not mark
 * the diary. Scripts type into a dialog, and the messages they cause are announced beforehand in
 * the order in which they appear.
 */
#include "app/app_test.h"
#include "app/settings/ini_profile.h"
#include "support/files.h"

#include <QApplication>

class Settings : public CAppTest
{};

TEST_F(Settings, TheProfileFileKeepsCommasAndTakesItsCurrencyFromTheLocale)
{
    const QString path = TempPath("kadenzo.ini");
    WriteBytes(path.toStdString(), "[GraphData]\nMonthlyColor=3,5,12\n[Report files]\nEmpty=\n");
    // Adds a section to an existing file. The reads below show that the other sections survive and
    // that the commas do not split a value into a list.
    CIniProfile(path).WriteString("Kadz", "Date-format", "MMMM d, yyyy");

    const CIniProfile german(path, QLocale("de_DE"));
    EXPECT_EQ(german.Find("GraphData", "MonthlyColor"), "3,5,12");
    EXPECT_EQ(german.Find("Kadz", "Date-format"), "MMMM d, yyyy");
    // An empty value is found as an empty text, whereas a missing key gives no value at all.
    EXPECT_EQ(german.Find("Report files", "Empty"), "");
    EXPECT_EQ(german.Find("Kadz", "Missing"), std::nullopt);
    // The file has no section "intl"; these values are answered from the locale passed to the
    // constructor.
    EXPECT_EQ(german.Find("intl", "sCurrency"), "€");
    EXPECT_EQ(german.Find("intl", "iCurrDigits"), "2");

    const CIniProfile korean(path, QLocale("ko_KR"));
    EXPECT_EQ(korean.Find("intl", "sCurrency"), "KRW");
    // The won is used without decimals, so a fixed 2 would be wrong here.
    EXPECT_EQ(korean.Find("intl", "iCurrDigits"), "0");
}

TEST_F(Settings, TheStartReadsTheProfileAndNamesWhatIsInvalid)
{
    // Shows that the FAQ can be opened before its path is changed, so that the disabled command at
    // the end is due to the missing file.
    EXPECT_TRUE(IsEnabled("Help/FAQ"));
    profile.WriteString("Options", "DrawMode", "bitmap");
    profile.WriteInt("Options", "AutoEventMode", 3);
    profile.WriteInt("Kadz", "Weektype", 2);
    profile.WriteString("Kadz", "Date-format", "MM/dd/yy");
    profile.WriteString("Kadz", "FAQ-Path", "missing.md");
    for (const char* setting : {"Draw mode", "AutoEventMode", "Weektype"})
        ExpectMessage({Msg::InvalidProfileArgument, setting});
    Restart();
    EXPECT_EQ(DateStyle().GetDatePicture(), "MM/dd/yy");
    // The invalid 2 is reported and Monday is used, so a bad profile does not stop the start.
    EXPECT_EQ(DateStyle().GetWeekType(), WeekStart::Monday);
    EXPECT_FALSE(IsEnabled("Help/FAQ"));
}

TEST_F(Settings, TheWindowsPlaceIsStoredOnlyAfterAChangeAndWhenWanted)
{
    const auto positionAfterExit = [this] {
        // Waiting move and resize events have to reach the window before the exit decides whether
        // its place has changed.
        QApplication::processEvents();
        app->ExitInstance();
        return profile.GetString("Kadz", "Position");
    };
    profile.WriteString("Kadz", "Position", "10,20, 600,400");
    Restart();
    EXPECT_EQ(QRect(Frame().pos(), Frame().size()), QRect(10, 20, 600, 400));
    // The spaces are the proof: a place written anew has none, as the next expectation shows, so
    // the old text was left untouched.
    EXPECT_EQ(positionAfterExit(), "10,20, 600,400");
    Frame().resize(700, 500);
    EXPECT_EQ(positionAfterExit(), "10,20,700,500");
    profile.WriteString("Options", "Reposition", "0");
    Frame().resize(800, 500);
    // With "Reposition" at 0 the width of 800 is not stored, and the earlier 700 stays.
    EXPECT_EQ(positionAfterExit(), "10,20,700,500");
}

TEST_F(Settings, PersonalInformationIsCreatedCheckedClearedAndDeleted)
{
    // Puts the day first, so that "31.4.1945" below is read as 31 April.
    DateStyle().SetDatePicture("dd.M.yy");
    const CKadzDoc& doc = OpenDiary();
    Menu("File/Personal information", [](Driver& ui) { ui.Type("name", "Nobody").Click("Cancel"); });
    EXPECT_FALSE(doc.personal || doc.IsModified());

    ExpectMessage(Msg::ErrorReadingDate);
    Menu("File/Personal information", [](Driver& ui) {
        ui.Type("name", "Ingrid Åsen").Type("address1", "Bakken 12").Choose("sex", "Female");
        // April has 30 days, so OK is refused, the dialog stays open and the focus goes back to
        // the date.
        ui.Type("birthDate", "31.4.1945").Click("OK").ExpectFocus("birthDate");
        ui.Type("birthDate", "30.4.1945\t").Click("OK");
    });
    EXPECT_EQ(doc.personal->GetBirthDate(), CDate(30, 4, 1945));
    EXPECT_FALSE(doc.personal->IsMale());
    EXPECT_TRUE(doc.IsModified());

    // An empty date is no error but removes the birth date; the address below shows that the rest
    // is kept.
    Menu("File/Personal information", [](Driver& ui) { ui.Type("birthDate", "").Click("OK"); });
    EXPECT_FALSE(doc.personal->GetBirthDate().IsSet());
    EXPECT_EQ(doc.personal->GetAddress()[0], "Bakken 12");

    ExpectMessage({Msg::ConfirmDelete, "personal information?"}, Answer::Yes);
    Menu("File/Personal information", [](Driver& ui) { ui.Click("Delete"); });
    EXPECT_FALSE(doc.personal);
}

TEST_F(Settings, GeneralOptionsAreCheckedAndCountOnlyWhenChanged)
{
    const CKadzDoc& doc = OpenDiary([](CDiary& diary) { diary.setup.SetBackupLevel(42); });
    // The 42 in the file is shown as the highest level, 9. Pressing OK on this corrected display
    // does not count as a change.
    Menu("Options/General options", [](Driver& ui) { ui.ExpectText("backupLevel", "9").Click("OK"); });
    EXPECT_FALSE(doc.IsModified());

    // The messages come in this order: for 0 minutes, for level 10, and at the last OK for the
    // list checks that are all switched off.
    ExpectMessage(Msg::SaveIntervalTooShort);
    ExpectMessage("Please enter an integer between 0 and 9.");
    ExpectMessage(Msg::SchedulesNotChecked);
    Menu("Options/General options", [](Driver& ui) {
        ui.Type("minutes", "0").Click("OK").ExpectFocus("minutes").Type("minutes", "90");
        ui.Type("backupLevel", "10").Click("OK").ExpectFocus("backupLevel").Type("backupLevel", "3");
        // The level typed before is kept although its field is now disabled, so it is there when
        // backups are switched on again.
        ui.Check("Backup mode on", false).ExpectDisabled({"backupLevel"});
        for (const char* box : {"Check list on load", "Check list on add", "Check list on save"})
            ui.Check(box, false);
        ui.Click("OK");
    });
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.setup.GetBackupLevel(), 3);
    EXPECT_EQ(doc.setup.GetAutoSaveMinutes(), 90);
    EXPECT_FALSE(doc.setup.IsOptionSet(Option::BackupMode));
}

TEST_F(Settings, MeasuringConvertsOnlyWhatIsOfferedAndTicked)
{
    const CKadzDoc& doc = OpenDiary([](CDiary& diary) {
        CDiaryBuilder build(diary);
        // 16.09344 km are exactly 10 miles, the length expected after the conversion.
        build.Trail("Hills").SetLength(16.09344f);
        build.Fitness(CDate::Today());
        build.Exercise("Squat");
    });
    Menu("Options/Measuring", [](Driver& ui) {
        // Each quantity offers only the kinds of data that contain it, and a temperature occurs in
        // none of these four.
        ui.Choose("temperature", "deg. F").ExpectDisabled({"goals", "trails", "fitness", "exercises"});
        // Going back to kilograms undoes the change of weight, so the two ticks have nothing left
        // to convert.
        ui.Choose("weight", "pound").Check("fitness").Check("exercises").Choose("weight", "kg.");
        ui.Choose("distance", "Miles").ExpectDisabled({"goals", "fitness"}).Check("trails");
        // The width changes for the setup alone: with the tick removed, the stored fitness entry
        // stays metric.
        ui.Choose("width", "inch").ExpectEnabled({"fitness"}).Check("fitness", false).Click("OK");
    });
    EXPECT_NEAR(doc.trails.front().GetLength(), 10.0f, 0.001f);
    EXPECT_EQ(doc.fitness.front().GetUnit(UnitKind::Width), Unit::Metric);
    EXPECT_EQ(doc.setup.GetUnit(UnitKind::Temperature), Unit::Imperial);
    // Speed has a unit of its own and does not follow the distance to miles.
    EXPECT_EQ(doc.setup.GetUnit(UnitKind::Speed), Unit::Metric);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(Settings, ResourceSettingsAreClearedOnlyAfterAYes)
{
    const CKadzDoc& doc = OpenDiary();
    ExpectMessage({Msg::ConfirmDelete, "resource settings"}, Answer::No);
    Menu("Options/Clear resource settings");
    EXPECT_FALSE(doc.IsModified());
    ExpectMessage(Msg::ConfirmDelete, Answer::Yes);
    ExpectMessage(Msg::ResourceSettingsCleared);
    Menu("Options/Clear resource settings");
    EXPECT_TRUE(doc.IsModified());
}
