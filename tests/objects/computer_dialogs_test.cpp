/*
 * Checks the correction of a cyclo-computer's setting, the panel that attaches computers to bikes,
 * and the editor in which setting, factor and circumference depend on each other. Dialog tests run
 * a script of user actions, and a message is announced before the action that brings it up.
 * Afterwards the tests look at the bikes or the computer to see what was really stored.
 */
#include "objects/dialogs/equipment/computer_dialogs.h"

#include "objects/equipment_fixture.h"

using testing::ElementsAre;

using ComputerDialogs = CEquipmentTest;

TEST(CorrectedSetting, IsRoundedUpButNotForAHair)
{
    EXPECT_EQ(CorrectSetting(2100, 10.0, 10.5)->setting, 2000);
    // The setting is multiplied by measured and divided by displayed distance: 2100 * 10.1 / 10.5
    // = 2020, which a tiny rounding error must not lift to 2021. With 10.001 the result is 2000.2
    // and goes up to 2001.
    EXPECT_EQ(CorrectSetting(2100, 10.1, 10.5)->setting, 2020);
    EXPECT_EQ(CorrectSetting(2100, 10.001, 10.5)->setting, 2001);
    // This would give 420000, and there is no result instead.
    EXPECT_FALSE(CorrectSetting(2100, 10.0, 0.05));
}

TEST_F(ComputerDialogs, ThePanelHasARowForEachBikeAndDeletingClearsThemAll)
{
    build.ComputerOn("Racer", "Mate").SetUsedBy(race.GetId(), true);
    build.ComputerOn("Tourer", "Old one");
    Drive(CComputerPanelDlg(nullptr, host), [&](Driver& ui) {
        // Tourer already has a computer, so attaching another asks first. Yes replaces it, which
        // leaves "Old one" without a bike.
        ExpectMessage({Msg::BikeHasComputer, "Tourer"}, Answer::Yes);
        ui.Pick("list", "Mate").Click("Attach to bike", [](Driver& bikes) {
            bikes.Pick("list", "Tourer").Click("OK");
        });
        EXPECT_THAT(ui.Rows("list"), ElementsAre(Cells{"Mate", "", "Racer", "1"}, Cells{"", "\\", "Tourer", "0"},
                                                 Cells{"Old one", "", "(not connected)", ""}));
        ui.Screenshot("computers").Pick("list", "Old one").ExpectDisabled({"Clear attachment"});
        ui.Pick("list", "Racer").Click("Clear attachment");
        EXPECT_EQ(racer.GetComputerId(), 0);
        ExpectMessage({Msg::ConfirmDeleteSelected, "cyclo-computer"}, Answer::Yes);
        // The row of Tourer stands for the same computer as the first row, so deleting there
        // removes "Mate" and leaves one computer.
        ui.Pick("list", "Tourer").Click("Delete").ExpectText("count", "1 computer in list").Click("Close");
    });
    EXPECT_EQ(tourer.GetComputerId(), 0);
}

TEST_F(ComputerDialogs, SettingFactorAndCircumferenceFollowEachOther)
{
    build.Monitor("Vantage").SetBrand("Pulsar");
    CComputer computer("Mate");
    computer.SetMaxOdo(12000.0f);
    EXPECT_TRUE(Drive(CComputerInfoDlg(nullptr, diary, computer), [&](Driver& ui) {
        ExpectMessage(Msg::ComputerCircumferenceZero, Answer::No);
        ui.ExpectDisabled({"factor", "Correction", "Distance"}).Click("OK").ExpectFocus("setting");
        ExpectMessage(Msg::InvalidValue);
        ui.Type("setting", "1000").Type("factor", "0").Keys("\t").ExpectFocus("factor");
        // Circumference is setting times factor: 1000 * 2 = 2000. Typing 4200 works backwards,
        // 4200 / 2 = 2100.
        ui.Type("factor", "2").Keys("\t").ExpectText("circumference", "2000");
        ui.Type("circumference", "4200").Keys("\t").ExpectText("setting", "2100");
        ui.Click("Correction", [](Driver& correction) {
            correction.ExpectText("measured", "1.0").ExpectText("displayed", "1.0");
            // The error is taken from the displayed distance: 0.5 / 10.5 is 4.8 %. The corrected
            // setting is 2100 * 10 / 10.5 = 2000.
            correction.Type("measured", "10").Type("displayed", "10,5").Keys("\t").ExpectText("error", "4.8");
            correction.ExpectText("measured", "10").ExpectText("displayed", "10.5");
            // A distance that allows no correction leaves the last corrected value standing, and
            // OK uses it.
            correction.Type("displayed", "0.05").Keys("\t").ExpectText("corrected", "2000").Click("OK");
        });
        ui.Click("Attach heart rate monitor", [](Driver& choice) { choice.DoubleClick("monitors", "Vantage"); });
        ExpectMessage(Msg::CircumferenceCorrectionSet);
        ui.ExpectText("circumference", "4000").ExpectText("monitor", "Pulsar: Vantage").Check("Altimeter").Click("OK");
    }));
    EXPECT_EQ(computer.GetSetting(), 2000.0f);
    EXPECT_EQ(computer.GetMaxOdo(), 12000.0f);
    EXPECT_TRUE(computer.HasFunction(ComputerFunction::Altimeter));

    // With a factor of 0 nothing can be divided, so the setting keeps its 2000.
    computer.SetConvFactor(0.0f);
    ComputerForm form(computer);
    form.circumference = 2150.0f;
    form.UpdateSetting();
    EXPECT_EQ(form.setting, 2000.0f);
}
