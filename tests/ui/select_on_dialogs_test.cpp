/*
 * Drives two selection dialogs as a user would, by typing, clicking and picking, and reads the
 * result from the dialog object once Drive has returned. A message that a click will raise is
 * announced with ExpectMessage before that click. After a refusal the dialog stays open with the
 * focus on the field at fault, so the steps of one test build on each other.
 */
#include "support/ui/feature_test.h"
#include "ui/common/select_on_date_dlg.h"
#include "ui/common/select_on_object_dlg.h"

using testing::ElementsAre;

using SelectOnDate = CUiTest;
using SelectOnObject = CFeatureTest;

TEST_F(SelectOnDate, RefusesUnreadableAndReversedDates)
{
    CSelectOnDateDlg dialog(nullptr, {});
    EXPECT_TRUE(Drive(dialog, [&](Driver& ui) {
        ui.ExpectText("from", "").ExpectText("to", "26. December 2026").ExpectText("toHint", "(d. m y)");
        // The empty "from" field is refused first, although "to" holds a readable date.
        ExpectMessage(Msg::ErrorReadingDate);
        ui.Click("OK").ExpectFocus("from").Type("from", "5.3.26").Type("to", "31.4.26");
        // April has 30 days, so "31.4.26" is refused although its form is right.
        ExpectMessage(Msg::ErrorReadingDate);
        ui.Click("OK").ExpectFocus("to").Type("to", "4.3.26");
        // Both dates can be read now, but 5 March comes after 4 March. Setting both to 5 March is
        // then accepted, as a range may be a single day.
        ExpectMessage(Msg::FromToDateMismatch);
        ui.Click("OK").ExpectFocus("from").ExpectText("from", "05. March 2026").Type("to", "5.3.26").Click("OK");
    }));
    EXPECT_EQ(dialog.GetFrom(), CDate(5, 3, 2026));
    EXPECT_EQ(dialog.GetTo(), CDate(5, 3, 2026));
}

TEST_F(SelectOnDate, DayAndMonthAloneAllowTheLeapDayInAnyYear)
{
    // Without a year, "29.2" is valid only if it is read in a leap year, so both results carry
    // kLeapYear.
    CSelectOnDateDlg dialog(nullptr, {.title = "Date range", .fields = DateFields::DayMonth, .toText = "1. May"});
    Drive(dialog, [](Driver& ui) { ui.ExpectText("toHint", "(d. m)").Type("from", "29.2").Click("OK"); });
    EXPECT_EQ(dialog.GetFrom(), CDate(29, 2, CSelectOnDateDlg::kLeapYear));
    EXPECT_EQ(dialog.GetTo(), CDate(1, 5, CSelectOnDateDlg::kLeapYear));
}

TEST_F(SelectOnObject, OffersOnlyWhatTheOptionsAndTheFilterAllow)
{
    const Id coast = build.Trail("coast road").GetId();
    build.Trail("Summer pass").GetAttributes().AddPeriod(CDate(1, 6, 2026), CDate(1, 9, 2026));
    // This trail fails the attribute that the dialog asks for, and "Unmarked" below fails
    // selectedOnly.
    build.Trail("Hidden").GetAttributes().SetFlag(false, AttributeFlag::Selectable);
    build.Trail("Unmarked").SetSelected(false);
    build.Trail("Park", Sport::Running);

    CSelectOnObjectDlg dialog(nullptr, diary.trails,
                              {.noun = "trail",
                               .attribute = AttributeFlag::Selectable,
                               .selectedOnly = true,
                               .undefinedLine = true,
                               .filter = false});
    EXPECT_TRUE(Drive(dialog, [](Driver& ui) {
        EXPECT_EQ(ui.Title(), "Select on trail");
        EXPECT_THAT(ui.Items("list"), ElementsAre("<Undefined ref.>", "coast road", "Summer pass"));
        // The double click picks the line and accepts the dialog at once, so no OK is needed.
        ui.Check("filter").ExpectText("count", "Defined trails: 2 objects").DoubleClick("list", "coast road");
    }));
    EXPECT_THAT(dialog.GetChosenIds(), ElementsAre(coast));
    EXPECT_TRUE(dialog.IsFiltered());
}

TEST_F(SelectOnObject, KeepsItsWidthWhenTheCountGrows)
{
    for (const char* name : {"Coast road along the northern shore", "Summer pass", "Park"})
        build.Trail(name);
    CSelectOnObjectDlg dialog(nullptr, diary.trails, {.noun = "training type", .filter = false});
    Drive(dialog, [](Driver& ui) {
        // Taken before the pick, which lengthens the count's text by ", 1 selected".
        const int width = ui.Window().width();
        ui.Pick("list", "Park").ExpectText("count", "Defined training types: 3 objects, 1 selected");
        // A resize caused by the longer text would come only with the pending events, so without
        // this the check could pass too early.
        QApplication::processEvents();
        EXPECT_EQ(ui.Window().width(), width);
        ui.Screenshot("select-on-object-count").Click("Cancel");
    });
}
