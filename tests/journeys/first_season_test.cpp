// A new user's way through the whole program. Nothing is put into a diary, or read from one, but through a window.

#include "app/app_test.h"

#include "app/calendar/kadz_view.h"
#include "stats/view_test.h"
#include "support/files.h"
#include "ui/help/help.h"

#include <QDialog>
#include <QPrinter>

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

using Texts = std::vector<std::string>;

// The script keeps the pointer and not a copy of the text, so the name must outlive it, as a
// literal does.
Driver::Script Named(const char* name)
{
    return [name](Driver& ui) { ui.Type("name", name).Click("OK"); };
}

std::vector<std::optional<double>> BarsOf(const Driver& ui)
{
    // Reads the first series; at() throws when the chart has none.
    return ChartOf(ui).series.at(0).values;
}

// Gives the tests their user's habits as single calls. Scripts for dialogs, messages and pickers
// are queued before the command that brings them up, in the order in which they are to be taken.
class Journey : public CAppTest
{
protected:
    /// Takes every step of the guide, and ends with a bike, the 40 km "Lake loop" and a training type.
    void StartADiary(const char* title, const char* bike)
    {
        // From here to the last picker nothing happens yet: the guide's answers are lined up, and
        // File/New at the end sets it going.
        ExpectMessage(Msg::OfferSetupGuide, Answer::Yes);
        ExpectDialog([](Driver& ui) { ui.Check("ratings").Check("maintTypes").Check("monitor").Click("OK"); });
        ExpectStep(HelpTopic::GuideDateFormat, Accept);
        ExpectStep(HelpTopic::GuideDocumentInfo, [title](Driver& ui) { ui.Type("title", title).Click("OK"); });
        ExpectStep(HelpTopic::GuidePersonalInfo,
                   [](Driver& ui) { ui.Type("name", "Ingrid Åsen").Type("birthDate", "30.12.1985").Click("OK"); });
        ExpectStep(HelpTopic::GuideGeneralOptions,
                   [](Driver& ui) { ui.Check("Select new entries").Check("Select read entries").Click("OK"); });
        ExpectStep(HelpTopic::GuideEntryOptions, Accept);
        // The list already shows Pulse, which is typed in the editor queued after this script. So
        // the list's script is queued first, but looks only when that editor is done.
        ExpectStep(HelpTopic::GuideHeartRateMonitors, [](Driver& ui) {
            EXPECT_THAT(ui.Rows("list"), ElementsAre(Cells{"Pulse", "default"}));
            ui.Click("Close");
        });
        ExpectDialog([](Driver& ui) { ui.Type("name", "Pulse").Type("brand", "Acme").Click("OK"); });
        // The same holds here: the bike in the list comes from the editor queued next. The trail
        // and the training type follow in editors of their own.
        ExpectStep(HelpTopic::GuideObjects, [bike](Driver& ui) {
            EXPECT_THAT(ui.Items("list"), ElementsAre(bike));
            ui.Click("Close");
        });
        ExpectDialog(Named(bike));
        ExpectDialog([](Driver& ui) { ui.Type("name", "Lake loop").Type("length", "40").Click("OK"); });
        ExpectDialog(Named("Easy"));
        // The guide's last question is for the program that shows reports. ReadReport relies on
        // this answer when it checks what was launched.
        desktop.ExpectPicker("/usr/bin/viewer");
        Menu("File/New");
    }

    /// The distance is left as the trail proposes it.
    void RideTheLakeLoop(const char* date, const char* time, const char* bike = "Racer",
                         const Driver::Script& reminder = {})
    {
        // An empty reminder script means that none is expected. Otherwise it is queued while the
        // ride's own dialog is already open, so that it meets the dialog that OK brings up.
        Run(CommandId::AddBikeEntry, [=](Driver& ui) {
            if (reminder)
                ExpectDialog(reminder);
            ui.Type("date", date).Choose("bike", bike).Choose("trail", "Lake loop").Choose("trainingType", "Easy");
            // Moving to the distance without typing keeps the 40 km of the trail. The tab leaves
            // the time field before OK is clicked.
            ui.Choose("rating", "Good").MoveTo("distance").Type("exerciseTime", time).Keys("\t").Click("OK");
        });
    }

    void SaveAs(const QString& name)
    {
        // The picker's answer must be waiting before the command asks for it.
        desktop.ExpectPicker(TempPath(name));
        Menu("File/Save As");
    }

    void QuitAndReopen(const QString& name)
    {
        // A diary with unsaved changes asks before it closes, so the caller must queue the answer
        // to that question first.
        Menu("File/Exit");
        EXPECT_FALSE(Frame().isVisible());
        // From here on Frame() stands for the restarted program, with no diary open until the
        // picker's file is read.
        Restart();
        desktop.ExpectPicker(TempPath(name));
        Menu("File/Open");
    }

    /// What the viewer is given to show.
    std::string ReadReport(
        std::string_view command, const Driver::Script& choose = [](Driver&) {})
    {
        // Earlier launches are dropped, so that the entry at 0 belongs to this report. If nothing
        // is launched, at() throws and the test fails.
        desktop.launches.clear();
        Menu(command, [&](Driver& ui) {
            // The caller's choices come first, because the OK that follows the file name closes
            // the dialog.
            choose(ui);
            ui.Type("fileName", TempPath("REPORT.TXT").toStdString()).Click("OK");
        });
        EXPECT_EQ(desktop.launches.at(0).program, "/usr/bin/viewer");
        return Contents(desktop.launches.at(0).file);
    }

    static std::string Contents(const QString& path)
    {
        const Bytes bytes = ReadBytes(path.toStdString());
        return {bytes.begin(), bytes.end()};
    }

    Texts MonthTotals() const
    {
        Texts texts;
        for (const CMonthGrid::Total& total : View().GetMonth().GetTotals())
            texts.push_back(total.text);
        return texts;
    }

    // The day must have a cell in the month on show, since the result is dereferenced directly.
    const CDayCell& Day(int day) const { return *View().GetMonth().FindCellByDay(day); }
    std::string RideCountPane() const { return Driver(Frame()).Text("entryCount"); }

private:
    // Checks by its help topic which step is on show, so a guide that skips or swaps steps fails.
    // The script is copied, as it runs long after this call has returned.
    static void ExpectStep(HelpTopic topic, const Driver::Script& script)
    {
        ExpectDialog([=](Driver& ui) {
            EXPECT_EQ(ShownHelpTopic(), topic);
            script(ui);
        });
    }
};

} // namespace

TEST_F(Journey, AFirstWeekOfFiveSportsIsChartedReportedPrintedAndKept)
{
    StartADiary("Ingrid's training", "Racer");
    // The mark comes from the birth date 30.12.1985 typed in the guide; day and month count, not
    // the year.
    EXPECT_THAT(Day(30).GetMarks(), ElementsAre(DayMark::Birthday));
    // No entry exists yet, so there is nothing to show by week.
    EXPECT_FALSE(IsEnabled("View/Weekly"));

    // Ingrid rides twice.
    RideTheLakeLoop("14.12.2026", "1:20:00");
    RideTheLakeLoop("19.12.2026", "1:40:00");
    EXPECT_EQ(RideCountPane(), "2/2");

    // The other sports need objects of their own.
    Menu("Objects/Objects", [](Driver& ui) {
        ui.Choose("kind", "Running shoes").Click("Create", Named("Trainers"));
        ui.Choose("kind", "Skis").Click("Create", Named("Skaters"));
        ui.Choose("kind", "Trails");
        // A trail or training type belongs to one sport, so the same name is created once for each
        // sport that needs it.
        for (const char* sport : {"Running", "Ski"})
            ui.Choose("sport", sport).Click("Create", Named("Forest"));
        ui.Choose("kind", "Training types");
        for (const char* sport : {"Running", "Ski", "Swimming"})
            ui.Choose("sport", sport).Click("Create", Named("Steady"));
        // For weightlifting a training type is an exercise with limits, and its editor has other
        // fields than the name alone.
        ui.Choose("sport", "Weightlifting").Click("Create", [](Driver& exercise) {
            exercise.Type("name", "Squat").Check("weightsNotInUse", false).Type("maxWeight", "100");
            exercise.Type("maxRepetitions", "20").Click("OK");
        });
        ui.Click("Close");
    });

    // She runs, skis, swims and lifts.
    Menu("Entry/Training entries", [](Driver& ui) {
        // Fills in what three of the sports have in common. The caller makes the choices peculiar
        // to the sport first, and passes on the same dialog.
        const auto steady = [](Driver& entry, const char* date, const char* distance, const char* time) {
            entry.Type("date", date).Choose("trainingType", "Steady").Choose("rating", "Good");
            entry.Type("distance", distance).Type("exerciseTime", time).Keys("\t").Click("OK");
        };
        // The sport's button decides which editor Create opens.
        ui.Click("Running").Click("Create", [&](Driver& run) {
            steady(run.Choose("shoe", "Trainers").Choose("trail", "Forest"), "15.12.2026", "10", "50:00");
        });
        ui.Click("Ski").Click("Create", [&](Driver& tour) {
            steady(tour.Choose("ski", "Skaters").Choose("trail", "Forest"), "16.12.2026", "18", "1:15:00");
        });
        ui.Click("Swimming").Click("Create", [&](Driver& swim) { steady(swim, "17.12.2026", "1.5", "35:00"); });
        ui.Click("Weightlifting").Click("Create", [](Driver& gym) {
            gym.Type("date", "18.12.2026").Choose("trainingType", "Squat").Type("weight", "60");
            // Two clicks enter two equal sets of 12 repetitions at 60. The exercise time is typed
            // apart from the set time, and it is the 20 minutes that the month's total shows.
            gym.Type("repetitions", "12").Type("setTime", "1:30").Click("Add to end").Click("Add to end");
            gym.Choose("rating", "Good").Type("exerciseTime", "20:00").Keys("\t").Click("OK");
        });
        ui.Click("Close");
    });
    // Cycling adds up 1:20 and 1:40 to 3:00 in two rides; the other sports have one entry each.
    const Texts december = {"Cycling: 03:00:00 (2)", "Running: 00:50:00 (1)", "Skiing: 01:15:00 (1)",
                            "Swimming: 00:35:00 (1)", "Weight lifting: 00:20:00 (1)"};
    EXPECT_EQ(MonthTotals(), december);

    // She looks at the week in a chart and in reports.
    Menu("View/Weekday", [](Driver& ui) {
        // The bars start on Monday. The rides of 14 and 19 December 2026 fall on a Monday and a
        // Saturday, 40 km each.
        EXPECT_THAT(BarsOf(ui), ElementsAre(40, 0, 0, 0, 0, 40, 0));
        ui.Click("Close");
    });
    // The second ride gives this speed: 40 km in 1:40 is 24.0 km/h, while the first, in 1:20,
    // makes 30.0.
    EXPECT_THAT(ReadReport("Report/Training entries/Full bicycling report"),
                AllOf(HasSubstr("Ingrid's training"), HasSubstr("Lake loop"), HasSubstr("Average speed : 24.0 km/h")));
    EXPECT_THAT(ReadReport("Report/Training entries/Weight training report"), HasSubstr("Squat"));

    // The month goes on the kitchen wall.
    ExpectDialog(Accept);
    Menu("File/Print", [this](Driver& printing) {
        // With a file name set, Qt prints to that PDF file instead of a printer.
        app->GetPrinter().setOutputFileName(TempPath("december.pdf"));
        // The qualified call runs QDialog's own accept and passes over an override in the print
        // dialog.
        dynamic_cast<QDialog&>(printing.Window()).QDialog::accept();
    });
    // The page tree of a PDF gives its number of pages as /Count, and the month is to take up one.
    EXPECT_THAT(Contents(TempPath("december.pdf")), HasSubstr("/Count 1"));

    // Next time, all is as she left it.
    SaveAs("INGRID.KDZ");
    QuitAndReopen("INGRID.KDZ");
    EXPECT_THAT(Frame().windowTitle().toStdString(), HasSubstr("INGRID.KDZ"));
    EXPECT_EQ(MonthTotals(), december);
    EXPECT_EQ(RideCountPane(), "2/2");
    // Reading a diary must not by itself count as a change.
    EXPECT_FALSE(IsEnabled("File/Save"));
}

TEST_F(Journey, RidesWearAChainBringAReminderAndReachAGoal)
{
    StartADiary("Ingrid's training", "Racer");

    // Ingrid fits a chain, plans to replace it after 100 km, and aims for 120 km in December.
    Menu("Objects/Equipments", [](Driver& ui) {
        // An equipment needs a type, and a new diary has none, so Create waits until the type
        // Chain is made.
        ui.ExpectDisabled({"Create"});
        ui.Click("Types", [](Driver& types) { types.Click("Create", Named("Chain")).Click("Close"); });
        ui.Click("Create", [](Driver& item) { item.Type("name", "Gold chain").Choose("type", "Chain").Click("OK"); });
        ui.Click("Close");
    });
    Menu("Objects/Equipment attachments",
         [](Driver& ui) { ui.Pick("items", "Gold chain").Pick("carriers", "Racer").Click("Attach").Click("Close"); });
    // The plan below starts on 1.12.2026, which the program finds to be in the past. The question
    // is agreed to.
    ExpectMessage(Msg::DateInPast, Answer::Yes);
    Menu("Entry/Maintenance scheduling", [](Driver& ui) {
        ui.Click("Create", [](Driver& plan) {
            plan.Type("name", "New chain").Choose("bike", "Racer").Choose("maintType", "Replace chain");
            // With 40 km a ride, the total goes 40, 80, 120, so the interval of 100 is passed on
            // the third ride.
            plan.Choose("type", "At distance").Type("date", "1.12.2026").Type("interval", "100").Click("OK");
        });
        ui.Click("Close");
    });
    Menu("Goals/Define/edit goals", [](Driver& ui) {
        ui.Click("Create", [](Driver& goal) {
            // The target equals three rides exactly, which tests that reaching it is enough and
            // that it need not be exceeded.
            goal.Type("name", "Winter miles").Type("target", "120").Type("from", "1.12.2026").Type("to", "31.12.2026");
            goal.Pick("references", "Racer").Click("OK");
        });
        ui.Click("Close");
    });

    RideTheLakeLoop("5.12.2026", "1:30:00");
    RideTheLakeLoop("12.12.2026", "1:30:00");
    // Two rides make 80 of the 120 km.
    EXPECT_THAT(ReadReport("Goals/Analyse goals"), HasSubstr("0 goals reached and 1 goal not reached."));

    // The third ride makes the job due. She puts it off, and is reminded again when she next opens the diary.
    RideTheLakeLoop("19.12.2026", "1:30:00", "Racer", [](Driver& due) {
        EXPECT_THAT(due.Rows("schedules"), Contains(Contains("New chain")));
        due.Click("Cancel");
    });
    EXPECT_THAT(ReadReport("Goals/Analyse goals"), HasSubstr("1 goal reached and 0 goals not reached."));
    SaveAs("INGRID.KDZ");
    // Both scripts are for the reopening below. The space key marks the job in the list, and
    // addRecords has it entered as done; the dialog that follows is accepted as it stands.
    ExpectDialog([](Driver& due) { due.MoveTo("schedules").Press(Qt::Key_Space).Check("addRecords").Click("OK"); });
    ExpectDialog(Accept);
    QuitAndReopen("INGRID.KDZ");
    EXPECT_THAT(Day(26).GetMarks(), Contains(DayMark::Maintenance));

    // Once the job is done and saved, the diary opens in peace.
    Menu("File/Save");
    // No script for a reminder is queued this time, because the job now counts as done.
    QuitAndReopen("INGRID.KDZ");
    EXPECT_THAT(ReadReport("Report/Maintenance/General report"), HasSubstr("Replace chain"));
    // The selection applies once selectAll is cleared; the first row of the list is the chain.
    const auto pickTheChain = [](Driver& ui) {
        ui.Check("selectAll", false).Click("select", [](Driver& items) { items.PickRow("list", 0).Click("OK"); });
    };
    // Three rides of 40 km since the chain was attached make 120.0. The leading space keeps a
    // number such as 1120.0 from matching.
    EXPECT_THAT(ReadReport("Report/Objects/Equipment usage report", pickTheChain),
                AllOf(HasSubstr("Gold chain"), HasSubstr(" 120.0")));

    // The new chain goes into her accounts.
    Menu("Accounting/Add records", [](Driver& ui) {
        ui.Choose("class", "Spare parts").Type("amount", "39.5").Type("description", "Silver chain");
        // OK adds the record and leaves the dialog open for another, so Cancel merely closes it;
        // the report below still finds the 39.5.
        ui.Click("OK").Click("Cancel");
    });
    const auto takeAllClasses = [](Driver& ui) {
        ui.Check("selectAll", false).Click("Filter", [](Driver& classes) {
            // Emptying the filter and filling it again tries both buttons and ends with the
            // classes chosen.
            classes.Click("removeAll").Click("addAll").Click("OK");
        });
    };
    EXPECT_THAT(ReadReport("Report/Other records/Accounting report", takeAllClasses),
                AllOf(HasSubstr("Silver chain"), HasSubstr("39.5")));
}

TEST_F(Journey, ButtonsLeadFromOneFeatureIntoAnotherAndBack)
{
    StartADiary("Ingrid's training", "Racer");
    RideTheLakeLoop("14.12.2026", "1:20:00");

    // Halfway through entering a ride, Ingrid finds that the diary lacks its trail.
    Run(CommandId::AddBikeEntry, [](Driver& ride) {
        // The dialogs are nested: ride, objects, usage. Moving to the trail field first makes
        // Objects open on the trails, so no kind has to be chosen there.
        ride.Type("date", "19.12.2026").Choose("bike", "Racer").MoveTo("trail").Click("Objects", [](Driver& objects) {
            objects.Pick("list", "Lake loop").Click("View usage", [](Driver& usage) {
                // The 40.0 is the ride of 14 December, the one that has used this trail so far.
                EXPECT_THAT(usage.Rows("grid"), Contains(Contains(HasSubstr("40.0"))));
                usage.Click("Close");
            });
            objects.Click("Create", Named("Coast road")).Click("Close");
        });
        // What was typed before the detour must still be there, and the new trail must be on offer
        // without reopening the dialog.
        ride.ExpectText("bike", "Racer").Choose("trail", "Coast road").Choose("trainingType", "Easy");
        // Coast road was created without a length, so the distance is typed this time.
        ride.Choose("rating", "Good").Type("distance", "65").Type("exerciseTime", "2:30:00\t").Click("OK");
    });

    // She narrows a chart, and then a report, to the new trail. Neither touches her own selection.
    const auto onlyTheCoast = [](Driver& selection) {
        // Clear comes first, so that the trail is the sole criterion left.
        selection.Click("Clear").Click("Trail", [](Driver& trails) { trails.Pick("list", "Coast road").Click("OK"); });
        selection.Click("OK");
    };
    Menu("View/Weekday", [&](Driver& ui) {
        // Monday has the 40 km of Lake loop and Saturday the 65 km of Coast road. Narrowed to the
        // coast, Monday drops to 0.
        EXPECT_THAT(BarsOf(ui), ElementsAre(40, 0, 0, 0, 0, 65, 0));
        EXPECT_THAT(BarsOf(ui.Click("Select", onlyTheCoast)), ElementsAre(0, 0, 0, 0, 0, 65, 0));
        ui.Click("Close");
    });
    EXPECT_EQ(RideCountPane(), "2/2");
    EXPECT_THAT(ReadReport("Report/Periods/Summary report", [&](Driver& ui) { ui.Click("select", onlyTheCoast); }),
                AllOf(HasSubstr("Coast road"), Not(HasSubstr("Lake loop"))));
    EXPECT_EQ(RideCountPane(), "2/2");
}

TEST_F(Journey, AHolidayDiaryIsMergedAndExportedAndTheBackupUndoesIt)
{
    // On holiday Ingrid keeps a diary of its own.
    clock.SetToday(CDate(8, 12, 2026));
    StartADiary("Holiday", "Rented bike");
    // This diary gets a Lake loop and an Easy of its own, under the same names as those in the
    // diary it is merged into later.
    RideTheLakeLoop("8.12.2026", "2:00:00", "Rented bike");
    SaveAs("HOLIDAY.KDZ");
    Menu("File/Close");

    clock.SetToday(CDate(19, 12, 2026));
    StartADiary("Ingrid's training", "Racer");
    RideTheLakeLoop("19.12.2026", "1:30:00");
    SaveAs("INGRID.KDZ");
    // With a single bike there is nothing to compare.
    EXPECT_FALSE(IsEnabled("View/Summary by bike"));

    // At home she merges it into her own, and can compare the two bikes.
    desktop.ExpectPicker(TempPath("HOLIDAY.KDZ"));
    Menu("File/Merge document", Accept);
    // The ride of 8 December came from the other diary.
    EXPECT_THAT(Day(8).GetLines(), Not(IsEmpty()));
    // The merged ride must be part of the selection before the summary can show both bikes.
    Menu("Entry/Select entries", [](Driver& ui) { ui.Click("Select all").Click("OK"); });
    Menu("View/Summary by bike", [](Driver& ui) {
        EXPECT_THAT(ui.Rows("grid"), AllOf(Contains(Contains("Racer")), Contains(Contains("Rented bike"))));
        ui.Click("Close");
    });

    // The export asks for no name: INGRID.KDZ gives INGRID.DAT in the same folder.
    ExpectMessage(Displayed("Data exported to " + TempPath("INGRID.DAT")));
    Menu("File/Export data");
    EXPECT_THAT(Contents(TempPath("INGRID.DAT")), AllOf(HasSubstr("Racer"), HasSubstr("Rented bike")));

    // She forgets to save, and is asked.
    ExpectMessage("Save changes to INGRID.KDZ?", Answer::Yes);
    QuitAndReopen("INGRID.KDZ");
    EXPECT_EQ(RideCountPane(), "2/2");

    // The backup holds the diary as it was before the merge.
    desktop.ExpectPicker(TempPath("INGRID.KD1"));
    Menu("File/Open");
    EXPECT_EQ(RideCountPane(), "1/1");
    EXPECT_THAT(Day(8).GetLines(), IsEmpty());
}
