/*
 * Checks which changes in the view options dialog and the dialogs below it last, and when they
 * mark the diary as modified. Some edits are held until OK or until the user confirms a switch to
 * another option, while colours, formats, fonts and names go into the diary at once and outlast
 * Cancel. The tests therefore leave the outer dialog with Cancel and then look at the diary
 * itself.
 */
#include "app/app_test.h"
#include "app/calendar/calendar_style.h"

#include <QFontDialog>

using testing::ElementsAre;

namespace {

class ViewOptions : public CAppTest
{
protected:
    ViewOptions()
    {
        // The group has to exist before the dialog opens, as the choice of groups is offered from
        // the diary.
        OpenDiary([](CDiary& diary) { CDiaryBuilder(diary).Group("Races", {}); });
    }

    // The option has to exist, since the result of the search is dereferenced unchecked.
    CViewOption& Named(const char* name) const { return *Doc().viewOptions.FindByName(name); }

    void InNames(const Driver::Script& script)
    {
        // Cancel on the outer dialog makes sure that what remains afterwards was stored by the
        // names dialog itself.
        Run(CommandId::ViewOptions, [&](Driver& ui) { ui.Click("Names", script).Click("Cancel"); });
    }
};

} // namespace

TEST_F(ViewOptions, SwitchingAsksOnlyAfterAChangeAndOkMakesTheOptionCurrent)
{
    Run(CommandId::ViewOptions, [&](Driver& ui) {
        // Switching to "printer" and back before any edit brings no question; an unannounced
        // message would fail the test.
        ui.ExpectDisabled({"groupBike"}).Choose("option", "printer").Choose("option", "default");
        ui.Check("selectedOnly").Choose("groupBike", "Races");
        EXPECT_THAT(ui.Items("groupRunning"), ElementsAre("(use current selection)"));
        // Yes stores the edits in "default" before the dialog goes on to "printer", whose own
        // group choice is then shown.
        ExpectMessage(Msg::UpdateViewOptionFirst, Answer::Yes);
        ui.Choose("option", "printer").ExpectText("groupBike", "(use current selection)");
        ui.Check("trainings", false).ExpectDisabled({"selectedOnly", "viewSki"}).Click("OK");
    });
    EXPECT_EQ(Named("default").GetSelectGroupId(Sport::Bicycle), 1);
    // The option shown when OK is pressed becomes the current one.
    EXPECT_EQ(Doc().viewOptions.GetCurrentOption(), &Named("printer"));
    EXPECT_FALSE(Named("printer").ShowsTrainings());
}

TEST_F(ViewOptions, CancelKeepsAColourAndAFormatAsAChangeButNotTheKind)
{
    // The counterpart to the next part: a plain tick is dropped by Cancel and leaves no change.
    Run(CommandId::ViewOptions, [](Driver& ui) { ui.Check("notes", false).Click("Cancel"); });
    EXPECT_FALSE(Doc().IsModified());

    Run(CommandId::ViewOptions, [](Driver& ui) {
        ui.Click("viewSwimming", [](Driver& data) {
            EXPECT_EQ(data.Title(), "View data: Swimming");
            EXPECT_THAT(data.Items("format"), ElementsAre("hh:mm:ss", "hh:mm", "mmm"));
            // The format belongs to durations, so it has to be chosen before the kind becomes a
            // distance, which disables it.
            data.Choose("format", "mmm").Choose("color", "Teal").Choose("kind", "Distance");
            data.ExpectDisabled({"format"}).Click("OK");
        });
        ui.ExpectText("kindSwimming", "Distance").Click("Cancel");
    });
    EXPECT_EQ(Named("default").GetColor(Sport::Swimming), (ViewColor{0, 128, 128}));
    EXPECT_EQ(Named("default").GetDurationFormat(Sport::Swimming).GetFormatText(), "mmm");
    // Unlike the colour and the format, the kind was held by the outer dialog and went with its
    // Cancel.
    EXPECT_EQ(Named("default").GetViewDataKind(Sport::Swimming), ViewDataKind::ExerciseTime);
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(ViewOptions, AChosenFontOutlastsCancelAndIsDrawn)
{
    Run(CommandId::ViewOptions, [](Driver& ui) {
        ui.Click("Fonts", [](Driver& fonts) {
            fonts.ExpectText("face", "Times New Roman").DoubleClick("areas", "Dates", [](Driver& picker) {
                // The cast to a reference throws if another window than the font picker has
                // opened.
                auto& dialog = dynamic_cast<QFontDialog&>(picker.Window());
                QFont font(dialog.currentFont().family(), 18);
                font.setUnderline(true);
                dialog.setCurrentFont(font);
                dialog.accept();
            });
            fonts.Click("Close");
        });
        ui.Click("Cancel");
    });
    const QFont drawn = CalendarStyle(Doc(), Medium::Screen).dateFont;
    // 18 points at 96 dots per inch: 18 * 96 / 72 = 24 pixels.
    EXPECT_EQ(drawn.pixelSize(), 24);
    EXPECT_TRUE(drawn.underline());
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(ViewOptions, AddingANameIsAChange)
{
    InNames([](Driver& ui) {
        // A name that exists cannot be added, and a new one cannot be deleted or described until
        // it has been added.
        ui.ExpectDisabled({"Add", "Delete"}).Type("name", "Races").ExpectDisabled({"description", "Delete"});
        ui.Click("Add").ExpectDisabled({"Add"}).ExpectEnabled({"Delete"});
        // Capitals sort before small letters, so "Races" comes before "default".
        EXPECT_THAT(ui.Items("options"), ElementsAre("Races", "default", "printer"));
        ui.Click("Close");
    });
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(ViewOptions, TheNamesOpenAgainUntilBothDefaultsExist)
{
    InNames([&](Driver& ui) {
        ExpectMessage({Msg::ConfirmDeleteSelected, "view option"}, Answer::Yes);
        ui.Pick("options", "printer").Click("Delete");
        // Deleting "printer" leaves no option for printing. The dialog reports that on closing and
        // opens again, where the second script makes "default" serve for both.
        ExpectMessage(Msg::NoDefaultPrinterViewOption);
        ExpectDialog([](Driver& again) { again.Check("defaultPrint").Click("Close"); });
        ui.Click("Close");
    });
    EXPECT_EQ(Doc().viewOptions.size(), 1u);
    EXPECT_EQ(Doc().viewOptions.GetDefaultPrintOption(), &Named("default"));
}

TEST_F(ViewOptions, TypingAnExistingNameLeavesEachDescriptionWithItsOption)
{
    Named("printer").SetDescription("For the wall");
    InNames([](Driver& ui) {
        // Typing the name of another option switches to it. The description typed so far has to go
        // to "default" first, or it would overwrite that of "printer".
        ui.Type("description", "Every day").Type("name", "printer").ExpectText("description", "For the wall");
        EXPECT_TRUE(ui.IsChecked("defaultPrint"));
        ui.Click("Close");
    });
    EXPECT_EQ(Named("default").GetDescription(), "Every day");
    EXPECT_EQ(Named("printer").GetDescription(), "For the wall");
}

TEST_F(ViewOptions, AnotherDefaultDoesNotBecomeTheCurrentOptionOfANewDiary)
{
    ExpectMessage(Msg::OfferSetupGuide, Answer::No);
    Menu("File/New");
    InNames([](Driver& ui) { ui.Type("name", "printer").Check("defaultView").Click("Close"); });
    EXPECT_EQ(Doc().viewOptions.GetDefaultViewOption(), &Named("printer"));
    // The default for viewing is a stored preference; the option in use stays as it is until the
    // user switches.
    EXPECT_EQ(Doc().viewOptions.GetCurrentOption(), &Named("default"));
}
