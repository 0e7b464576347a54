/*
 * Checks three tools built on bikes, wheels and rides: the gearing chart, the spoke length
 * calculator and the trail search. Calculated results are compared with values worked out by hand,
 * and the dialogs are driven by scripts to see what they write back to the diary and its settings.
 * All three use the bikes, wheels and tires of CEquipmentTest; the gearing tests add teeth and a
 * wheel size to them. Messages have to be queued before the click or choice that raises them.
 */
#include "objects/dialogs/tools/gearing_chart_dlg.h"
#include "objects/dialogs/tools/spoke_length_dlg.h"
#include "objects/dialogs/tools/trailseek_dlg.h"
#include "objects/equipment_fixture.h"
#include "objects/tools/spoke_length.h"
#include "ui/chart/chart_data.h"
#include "ui/chart/chart_view.h"

using testing::Each;
using testing::ElementsAre;

namespace {

class GearingChart : public CEquipmentTest
{
protected:
    GearingChart()
    {
        racer.SetChainwheelCount(2);
        racer.SetChainwheelTeeth(0, 39);
        racer.SetChainwheelTeeth(1, 53);
        back.SetWheelSize(2.1f);
        back.SetCogCount(7);
        // Gives the seven cogs 13, 15, 17 and so on up to 25 teeth.
        for (int cog = 0; cog < back.GetCogCount(); ++cog)
            back.SetCogTeeth(cog, 13 + 2 * cog);
    }

    static void ChangeFirstTeeth(Driver& ui) { ui.Type("teeth1", "12").Click("OK"); }
};

using SpokeLength = CEquipmentTest;
using Trailseek = CEquipmentTest;

} // namespace

TEST_F(GearingChart, GearsAgreeWithValuesWorkedByHand)
{
    const Table table = MakeGearTable(racer, back);
    EXPECT_EQ(table.columns[1].title, " 53");
    // A gear is the wheel size times chainwheel over cog: 2.1 * 53 / 13 = 8.56 and 2.1 * 39 / 13 =
    // 6.3. The larger chainwheel takes the first column after the cogs.
    EXPECT_THAT(table.rows.front(), ElementsAre(" 13", "  8.6", "  6.3"));
    // The end of the axis is rounded up to two significant digits: 8.47 gives 8.5 and 123.4 gives
    // 130, while 1.1 already has two and stays.
    EXPECT_DOUBLE_EQ(GetGearAxisEnd(8.47), 8.5);
    EXPECT_DOUBLE_EQ(GetGearAxisEnd(1.1), 1.1);
    EXPECT_DOUBLE_EQ(GetGearAxisEnd(123.4), 130.0);
    const CAxisScale axis = ValueScale(MakeGearChart(racer, back, "Racer", GraphOptions(diary.settings)), 4);
    EXPECT_EQ(axis.Ticks().size(), 11U) << "ten steps, however little room there is";
    EXPECT_DOUBLE_EQ(axis.Max(), 8.6);

    // Without a wheel size no gear can be worked out, and the cells are then left empty, the cog
    // column included.
    back.SetWheelSize(0.0f);
    EXPECT_THAT(MakeGearTable(racer, back).rows, Each(Each("")));
}

TEST_F(GearingChart, OnlyWhatWasChangedIsWrittenBackAndLogged)
{
    // Exactly one entry is expected, for the wheel. A change to the bike, or a second write, would
    // break this.
    EXPECT_CALL(host, AddAutomaticMaintenanceEntry(MaintObjectType::Wheel, back.GetId()));
    Drive(CGearingChartDlg(nullptr, host), [&](Driver& ui) {
        ui.Choose("bike", "Racer").ExpectDisabled({"Update bike/wheel"}).Click("Configure wheel", ChangeFirstTeeth);
        // The new tooth count lives only in the dialog until it is updated, so the wheel still has
        // 13.
        EXPECT_EQ(back.GetCogTeeth(0), 13);
        ui.Screenshot("gearing").Click("Graph options", [](Driver& options) {
            options.Choose("type", "Line").ExpectDisabled({"bars"}).Check("save").Click("OK");
        });
        // Leaving Racer with a change pending asks first. Yes writes the 12 teeth to the wheel,
        // and only then does Tourer report its missing back wheel.
        ExpectMessage(Msg::UpdateBikeOrWheelFirst, Answer::Yes);
        ExpectMessage({Msg::BikeHasNoBackWheel, "Tourer"});
        ui.Choose("bike", "Tourer").ExpectText("status", "Missing data").Screenshot("gearing-missing");
        ui.Choose("bike", "Racer").Click("Close");
    });
    EXPECT_EQ(back.GetCogTeeth(0), 12);

    // On a protected bike the configuration can be opened and confirmed, but it leaves nothing to
    // update.
    racer.GetAttributes().SetFlag(true, AttributeFlag::Protected);
    Drive(CGearingChartDlg(nullptr, host), [](Driver& ui) {
        EXPECT_EQ(ui.Find<CChartView>("chart").GetChart().type, ChartType::Line);
        ui.Click("Configure bike", ChangeFirstTeeth).ExpectDisabled({"Update bike/wheel"}).Click("Close");
    });
}

TEST_F(SpokeLength, UpdateStoresTheMeasuresAndNothingElse)
{
    Drive(CSpokeLengthDlg(nullptr, diary), [&](Driver& ui) {
        ui.Pick("wheels", "Aero back").Click("Select").ExpectFocus("rim").ExpectDisabled({"Select"});
        // 36 spokes crossed 3 times put the two ends 720 * 3 / 36 = 60 degrees apart, so the
        // radial part is 301 - 19 * cos 60 and the tangential part 19 * sin 60. The hole is typed
        // with a decimal comma on purpose, which must read as 2.6.
        for (const char* measure : {"602", "38", "38", "35", "20", "2,6", "3", "36"})
            ui.Keys(measure).Keys("\t");
        // 291.5 radial, 16.45 tangential and 35 or 20 axial, less half the hole
        ui.ExpectText("left", "292.8 mm").ExpectText("right", "291.3 mm");
        for (const char* field : {"rim", "leftHub", "leftFlange", "hole", "cross", "spokes"})
            ui.MoveTo(field).Screenshot(std::string("spoke-") + field);
        ui.Click("Wheel information", [](Driver& info) { info.Type("circumference", "2105").Click("OK"); });
        ui.Type("rim", "612");
        ui.Find<QPushButton>("Select").click(); // as its shortcut does, without leaving the field
        // The 612 counts although its field was never left: the radial part grows from 291.5 to
        // 296.5, and the left spoke from 292.8 to 297.7 mm.
        ui.ExpectText("left", "297.7 mm").Type("rim", "602").Click("Update");

        ExpectMessage(Msg::CrossPatternMismatch);
        // Three spokes cannot be crossed three times, so the message comes and the last valid
        // length stays on display. The warning goes once 36 is back.
        ui.Type("spokes", "3").Keys("\t").ExpectText("left", "292.8 mm");
        ui.Type("hole", "3").Keys("\t").ExpectText("warning", "No wheel has these measures.");
        ui.Type("spokes", "36").Keys("\t").ExpectText("warning", "");
        // Half of this hole, 450 mm, is more than the whole spoke, so there is no length to show.
        ui.Type("hole", "900").Keys("\t").ExpectText("left", "-").ExpectText("warning", "No wheel has these measures.");
        ExpectMessage({Msg::DeleteAttachedWheel, "Racer"}, Answer::Yes);
        ui.Pick("wheels", "Aero front").Click("Delete").Click("Close");
    });
    EXPECT_EQ(back.GetGeometry().spokeCount, 36.0);
    EXPECT_EQ(back.GetCircumference(), 2105.0f);
    EXPECT_EQ(back.GetTireId(), grip.GetId());
    EXPECT_EQ(racer.GetFrontWheelId(), 0);
    EXPECT_EQ(FormatSpokeLength({.rimDiameter = std::nan(""), .spokeCount = 32}, WheelSide::Left), "-");
}

TEST_F(Trailseek, FindsTheTrailsOfFittingRidesAndKeepsItsLimits)
{
    build.Ride({.distance = 30.0f, .gear = "Racer"});
    build.Ride({.distance = 41.0f, .gear = "Racer"});
    // This ride has an elapsed time of 9000 s, or 2:30:00, and is not selected, so it drops out of
    // two of the searches below.
    build.Ride({.distance = 35.0f, .totalTime = 9000.0f, .gear = "Racer", .trail = "Hills", .selected = false});
    Drive(CTrailseekDlg(nullptr, host), [&](Driver& ui) {
        ui.ExpectText("minTime", "0:00:00").ExpectText("maxTime", "0:00:00");
        ExpectMessage(Msg::MustSelectBikes);
        ui.Click("Search").Pick("bikes", "Racer").Type("maxTime", "2:00:00").Type("maxDistance", "40").Click("Search");
        // The ride of 41 km is over the limit of 40 and does not count, so the longest for Home
        // loop is 40.0.
        EXPECT_THAT(ui.Rows("trails"), ElementsAre(Cells{"Hills", " 35.0", " 35.0", " 35.0"},
                                                   Cells{"Home loop", " 30.0", " 35.0", " 40.0"}));
        ui.Screenshot("trailseek").DoubleClick("trails", "Hills", [](Driver& trail) { trail.Press(Qt::Key_Return); });
        // By elapsed time the Hills ride exceeds 2:00:00, and in the next search it fails because
        // only selected rides are used; each time one trail is left.
        ui.Choose("time", "Use elapsed time").Click("Search").ExpectText("count", "1 trail found");
        ui.Choose("time", "Use exercise time").Check("selectedOnly").Click("Search");
        ui.ExpectText("count", "1 trail found").ExpectText("maxTime", "2:00:00");
        ui.Type("minTime", "30:00\t").ExpectText("minTime", "0:30:00").Screenshot("trailseek-times").Click("Close");
    });
    const TrailseekCriteria saved(diary.settings);
    EXPECT_EQ(saved.seconds.max, 7200.0f);
    EXPECT_EQ(saved.distance.max, 40.0f);
    EXPECT_TRUE(saved.selectedOnly);
    EXPECT_EQ(diary.settings.GetData({SettingsGroup::Miscellaneous, 1})->at(8), 9); // the highest skill
}

TEST_F(Trailseek, RefusesLimitsThatNoRideCouldFit)
{
    const std::vector<std::tuple<const char*, const char*, Message>> cases{
        {"minTime", "", {Msg::ErrorReadingTime, "minimum"}},
        {"maxTime", " ", {Msg::ErrorReadingTime, "maximum"}},
        {"maxTime", "abc", {Msg::ErrorReadingTime, "maximum"}},
        {"minTime", "1:00", "Max/Min time mismatch."},
        {"minSkill", "10", "Maximum/Minimum skill level mismatch."},
        {"minSkill", "0", "Minimum skill level out of range."},
        {"maxSkill", "10", "Maximum skill level out of range."},
        {"minAltitude", "1", "Maximum/Minimum accumulated altitude mismatch."},
        {"minDistance", "1", "Maximum/Minimum distance mismatch."}};
    Drive(CTrailseekDlg(nullptr, host), [&](Driver& ui) {
        // A bike has to be picked, or the search would stop at the message about missing bikes
        // before it looked at the limits.
        ui.Pick("bikes", "Racer");
        for (const auto& [field, text, message] : cases) {
            // The old text is put back after each case, so every row breaks just one limit and
            // gets its own message.
            const std::string before = ui.Text(field);
            ExpectMessage(message);
            ui.Type(field, text).Click("Search").ExpectFocus(field).Type(field, before);
        }
        ui.Click("Close");
    });
}
