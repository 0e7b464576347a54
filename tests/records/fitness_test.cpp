/*
 * Runs the fitness panel and the editor it opens over three records of 80, 78 and 76 kg, each with
 * one further value of its own. The panel lists the newest record first, whereas the diary keeps
 * them by ascending date, so a row number and an index into diary.fitness count from opposite
 * ends.
 */
#include "records/dialogs/fitness/fitness_panel_dlg.h"
#include "support/ui/feature_test.h"

using testing::ElementsAre;

namespace {

class FitnessPanel : public CFeatureTest
{
protected:
    FitnessPanel()
    {
        build.Fitness(CDate(1, 3, 2026), 80.0f).SetWidth(BodyPart::LeftCalf, 38.5f);
        build.Fitness(CDate(1, 6, 2026), 78.0f).SetRestingRate(52);
        build.Fitness(CDate(1, 9, 2026), 76.0f).SetVO2Max(58.25f);
    }

    // This is built before the constructor's body adds the records, so the panel has to take its
    // list from the diary later, when it is driven.
    CFitnessPanelDlg panel{nullptr, diary};
};

} // namespace

TEST_F(FitnessPanel, ANewRecordHasTheDiarysUnitsAndACopyThoseOfItsSource)
{
    diary.setup.SetAllUnits(Unit::Imperial);
    Drive(panel, [&](Driver& ui) {
        // The list converts 80 kg to 176.4 pounds, but the copy opens in the unit its source was
        // stored in.
        ui.Pick("list", "176.4").Click("Copy", [&](Driver& data) {
            data.ExpectText("weight", "80").ExpectText("weightUnit", "kg").Type("date", "31.4.2026");
            ExpectMessage(Msg::ErrorReadingDate);
            data.Click("OK").ExpectFocus("date").Type("date", "2.3.2026").Type("weight", "2000.1");
            ExpectMessage("Please enter a number between 0 and 2000.");
            data.Click("OK").Type("weight", "79,5").Click("OK");
        });
        ui.Click("Create", [&](Driver& data) {
            data.ExpectText("weightUnit", "pound").Type("weight", "165").Type("rightThigh", "22");
            // The 27th counts as the future and the 26th does not, so the test's today is 26
            // December 2026.
            ExpectMessage(Msg::DateInFuture, Answer::No);
            data.Type("date", "27.12.2026").Click("OK").Type("date", "26.12.2026").Click("OK");
        });
        EXPECT_THAT(ui.Rows("list")[0], ElementsAre("26. December 2026", "165.0", "0", "0", "0.0"));
        ui.ExpectText("count", "5 records").Click("Close");
    });
    // 2 March lies between the records of 1 March and 1 June, hence index 1.
    EXPECT_EQ(diary.fitness[1].GetWeightInUnit(Unit::Metric), 79.5f);
    EXPECT_EQ(diary.fitness.back().GetWidthInUnit(BodyPart::RightThigh, Unit::Imperial), 22.0f);
}

TEST_F(FitnessPanel, TheOptionsGreyWhatARecordDoesNotHold)
{
    Drive(panel, [&](Driver& ui) {
        ui.Click("Options", [](Driver& options) { options.Pick("types", "Body width data").Click("OK"); });
        ui.Click("Create", [](Driver& data) { data.ExpectDisabled({"chest"}).ExpectEnabled({"hdl"}).Click("Cancel"); });
        // This record holds a calf width, so the width fields stay open for it, chest included,
        // although the option is off.
        ui.DoubleClick("list", "80.0", [](Driver& data) { data.ExpectEnabled({"chest"}).Click("Cancel"); });
        ui.Click("Close");
    });
    EXPECT_THAT(diary.fitnessOptions, ElementsAre(1, 1, 1, 1, 1, 0, 1, 1));
    EXPECT_TRUE(panel.HasChanged());
}

TEST_F(FitnessPanel, ARecordStoredBeforeTheDuplicateWarningMovesToItsPlaceEvenAfterCancel)
{
    Drive(panel, [&](Driver& ui) {
        // One click on Edit leads to two warnings and two editors. Cancel at the first warning
        // brings the editor back, and it already shows 1 September, so the date was stored before
        // the warning. Cancel in that editor does not undo it.
        ExpectMessage({Msg::DuplicateFitnessRecords, "01.09 26"}, Answer::Cancel);
        ExpectMessage(Msg::DuplicateFitnessRecords, Answer::Ok);
        ExpectDialog([](Driver& data) { data.Type("date", "1.9.2026").Click("OK"); });
        ExpectDialog([](Driver& data) { data.ExpectText("date", "01. September 2026").Click("Cancel"); });
        ui.Pick("list", "80.0").Click("Edit").Click("Close");
    });
    // Without a new sort the record moved to September would still stand ahead of the one of June.
    EXPECT_TRUE(std::ranges::is_sorted(diary.fitness, {}, &CFitness::GetDate));
    EXPECT_TRUE(panel.HasChanged());
}

TEST_F(FitnessPanel, DeletesSeveralRecordsAtOnce)
{
    Drive(panel, [&](Driver& ui) {
        // Rows 0 and 2 are the newest and the oldest, so the 78 kg record in the middle is left.
        // Copy and Edit need a single record.
        ui.PickRow("list", 0).PickRow("list", 2, Qt::ControlModifier).ExpectDisabled({"Copy", "Edit"});
        ExpectMessage({Msg::ConfirmDeleteSelected, "fitness records"}, Answer::Yes);
        ui.Click("Delete").ExpectText("count", "1 record").Click("Close");
    });
    EXPECT_EQ(diary.fitness.front().GetWeight(), 78.0f);
}
