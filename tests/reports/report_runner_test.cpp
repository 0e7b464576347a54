#include "reports/dialogs/report_runner.h"

#include "reports/dialogs/report_file_setup_dlg.h"
#include "reports/dialogs/report_paths.h"
#include "reports/dialogs/report_progress_dlg.h"
#include "reports/frame/report_header.h"
#include "reports/report_test.h"
#include "support/file_size_limit.h"
#include "support/files.h"
#include "support/ui/feature_test.h"
#include "ui/dialog/text_fields.h"

#include <QDir>

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Sends reports to the test's own folder and starts with two rides, one of them deselected, so a
// report on all rides counts 2 and one on the selection counts 1.
class ReportRunner : public CFeatureTest
{
protected:
    ReportRunner()
    {
        SetReportDirectory(TempPath());
        build.Ride({.date = CDate(2, 3, 2026)});
        build.Ride({.date = CDate(9, 11, 2026), .selected = false});
    }

    // Registers the script before RunReport, which shows the dialog while it runs. Dialogs that
    // come earlier in the sequence must be registered before this call.
    void Run(Report report, Driver::Script script)
    {
        ExpectDialog(std::move(script));
        RunReport(host, report);
    }

    // The bytes go through Readable, so an expected text with raw line ends has to go through it
    // as well before the two are compared.
    static std::string Read(const QString& path)
    {
        const Bytes bytes = ReadBytes(path.toStdString());
        return Readable({bytes.data(), bytes.size()});
    }

    // The name proposed for a report that has no file name of its own.
    const QString defaultFile = TempPath("KADZ.TXT");
};

/// Many pieces of a file's worth of text, each a line of its own.
void AddLongRides(CDiaryBuilder& build, int count)
{
    // Gives one ride a day: a count of 600 runs from 1 January 2025 to 23 August 2026.
    for (int day = 0; day < count; ++day)
        build.Ride({.date = CDate(1, 1, 2025) + day})
            .SetText("A long ride along the coast,\r\nwith a head wind on the way home.");
}

} // namespace

TEST_F(ReportRunner, WritesThenAppendsAndLeavesTheSelectionAsItWas)
{
    // The clock stands at midnight of 26 December 2026 before this, so the header shows 14:05:09.
    clock.Advance(14h + 5min + 9s);
    Run(Report::Weekday, [&](Driver& ui) {
        // Nothing can be appended yet, as the file does not exist.
        ui.ExpectText("fileName", defaultFile.toStdString()).ExpectDisabled({"append"});
        ui.Check("selectAll").ExpectDisabled({"select"}).Click("OK");
    });
    const std::string first = Read(defaultFile);
    EXPECT_THAT('\n' + first, StartsWith(R"(
*********************** Kadenzo 3.5.2 Report Generator ***********************
**
** Document information not defined.                                        **
** Report: Weekday cycling report - TRAINING.KDZ                            **
** Based on 2 selected training entries                                     **
** which cover the periode from 02. March 2026 to 09. November 2026.        **
** Report created 26. December 2026 14:05:09.                               **
******************************************************************************

Weekday )"));
    // The report covered both rides through selectAll, yet the diary is back to its one selected
    // ride.
    EXPECT_EQ(diary.bikeEntries.CountSelected(), 1);
    ASSERT_EQ(desktop.launches.size(), 1U);
    EXPECT_EQ(desktop.launches[0].file, defaultFile);

    diary.docInfo.emplace().SetOwner("S\xF8ren");
    diary.docInfo->SetTitle("Road years");
    // The same moment now prints as 02:05:09 PM.
    diary.setup.SetOption(false, Option::Clock24Hour);
    // The host's selection leaves no ride, so the second header counts 0 entries and has no line
    // for the period. That choice holds for the one report: afterwards one ride is selected again.
    EXPECT_CALL(host, SelectEntries(Sport::Bicycle, CDiaryHost::Sports::OnlyThis)).WillOnce([&] {
        diary.bikeEntries.SetAllSelected(false);
        return true;
    });
    Run(Report::Weekday, [](Driver& ui) { ui.Check("append").Check("view", false).Click("select").Click("OK"); });
    // Starting with the first report shows that appending kept it. The raw string is interrupted
    // for the owner's second letter because escapes are not read inside raw strings.
    EXPECT_THAT(Read(defaultFile), StartsWith(first + R"(

..............................................................................

*********************** Kadenzo 3.5.2 Report Generator ***********************
**
** Document information:                                                    **
**      owner : S)"
                                                      "\xF8"
                                                      R"(ren                                                       **
**      title : Road years                                                  **
** Report: Weekday cycling report - TRAINING.KDZ                            **
** Based on 0 selected training entries                                     **
** Report created 26. December 2026 02:05:09 PM.                            **
******************************************************************************
)"));
    EXPECT_EQ(diary.bikeEntries.CountSelected(), 1);
    // Still the launch from the first run, since view was unchecked for the second.
    EXPECT_EQ(desktop.launches.size(), 1U);
}

TEST_F(ReportRunner, AppendingFollowsTheFileName)
{
    // Creates KADZ.TXT, which the next run needs as a file that can be appended to.
    Run(Report::Weekday, Accept);
    desktop.ExpectPicker(TempPath("new.txt"));
    Run(Report::Weekday, [](Driver& ui) {
        // The append box follows whether the named file exists: off for other.txt, available for
        // KADZ.TXT, and off again once Browse has put in new.txt, even though it had been checked.
        ui.Type("fileName", "other.txt").ExpectDisabled({"append"}).Type("fileName", "KADZ.TXT").Check("append");
        ui.Click("Browse").ExpectFocus("fileName").ExpectDisabled({"append"}).Click("OK");
    });
    // The file begins with the header and not with the separator that goes before an appended
    // report.
    EXPECT_THAT(Read(TempPath("new.txt")), StartsWith("****"));
}

TEST_F(ReportRunner, AFileThatCannotOrMustNotBeWrittenIsReportedAndNotShown)
{
    host.diaryFile = TempPath("TRAINING.KDZ");
    const auto run = [&](const QString& path, const std::string& message) {
        ExpectMessage(Displayed(QString::fromStdString(message)));
        Run(Report::Weekday, [&](Driver& ui) { ui.Type("fileName", path.toStdString()).Click("OK"); });
    };
    const std::string missing = TempPath("missing/a.txt").toStdString();
    run(TempPath("missing/a.txt"), "Error opening report file " + missing + ".\nNo such file or directory.");
    // On Linux this device can be opened but refuses what is written to it, so the failure comes
    // at the write and not at the opening.
    run("/dev/full", "Could not write /dev/full.\nNo space left on device.");
    // The diary's own file is refused as a target. No system error lies behind that, so the
    // message ends without a reason.
    run(host.diaryFile, "Error opening report file " + host.diaryFile.toStdString() + ".");
    EXPECT_FALSE(QFile::exists(host.diaryFile));
    EXPECT_TRUE(desktop.launches.empty());

    SetReportDirectory(TempPath("missing"));
    // A missing report directory ends the run before the file dialog, hence the direct call to
    // RunReport without a script.
    ExpectMessage({Msg::PathDoesNotExist, Displayed(TempPath("missing"))});
    RunReport(host, Report::Weekday);
}

TEST_F(ReportRunner, ALongReportReachesTheFileAsTheWholeTextWouldHave)
{
    AddLongRides(build, 600);
    const ReportKind& kind = GetReportKind(Report::BikeEntryFull);
    // Both ways of writing share this body, so a difference can come only from how the text gets
    // to the file.
    const auto writeBody = [&](CReportText& out) { kind.body(out, diary, {}); };
    CReportText whole;
    WriteReportSeparator(whole);
    WriteReportHeader(whole, diary, host.GetDocumentTitle(), kind.title, Sport::Bicycle);
    writeBody(whole);
    // The text has to exceed 256 KiB, or 262,144 bytes; a short one would show little about text
    // that reaches the file in pieces.
    ASSERT_GT(whole.GetText().size(), std::size_t{256} << 10);

    // The file must already hold something, as the expected text is this x followed by separator,
    // header and body.
    WriteBytes(defaultFile.toStdString(), "x");
    EXPECT_TRUE(WriteReportFile(host, {.path = defaultFile, .append = true}, kind.title, Sport::Bicycle, writeBody));
    EXPECT_EQ(Read(defaultFile), Readable("x" + whole.GetText()));
}

TEST_F(ReportRunner, AReportThatDoesNotFitLeavesTheEarlierFileAsItWas)
{
    AddLongRides(build, 600);
    const std::string earlier = "An earlier report\r\n";
    WriteBytes(defaultFile.toStdString(), earlier);
    // The same 600 rides gave more than 256 KiB in the test before, over four times this limit, so
    // the write fails part of the way through.
    const CFileSizeLimit fullDisk(std::size_t{64} << 10);
    // Overwriting must spare the earlier file just as appending does, so the old text may not be
    // given up before the new one is complete.
    for (const bool append : {false, true}) {
        ExpectMessage(Displayed("Could not write " + defaultFile +
                                ".\nFile too large.\n\nAn earlier file of that name is left as it was."));
        Run(Report::BikeEntryFull, [&](Driver& ui) { ui.Check("append", append).Click("OK"); });
        EXPECT_EQ(Read(defaultFile), Readable(earlier)) << append;
    }
    // With no earlier file of that name, the message drops its last sentence.
    ExpectMessage(Displayed("Could not write " + TempPath("new.txt") + ".\nFile too large."));
    Run(Report::BikeEntryFull, [&](Driver& ui) { ui.Type("fileName", "new.txt").Click("OK"); });
    // Hidden files are listed too, so a partial file left behind under a temporary name would fail
    // here.
    EXPECT_EQ(QDir(TempPath()).entryList(QDir::Files | QDir::Hidden), QStringList{"KADZ.TXT"});
    EXPECT_TRUE(desktop.launches.empty());
}

TEST_F(ReportRunner, TheNextReportToTheNameRemovesWhatOneThatWasCutShortLeftAndNothingElse)
{
    // A report that is killed leaves its file under the name that it has while it is written.
    QStringList whileWriting;
    const ReportKind& kind = GetReportKind(Report::Weekday);
    // The body runs while the report is being written, which makes it the place to see the
    // temporary name. The one file found is not KADZ.TXT, which appears under its own name later.
    ASSERT_TRUE(WriteReportFile(host, {.path = defaultFile}, kind.title, Sport::Bicycle, [&](CReportText&) {
        whileWriting = QDir(TempPath()).entryList(QDir::Files | QDir::Hidden);
    }));
    ASSERT_EQ(whileWriting.size(), 1);
    const QString leftover = whileWriting.front();
    EXPECT_THAT(leftover.toStdString(), StartsWith(".KADZ.TXT."));

    // Near misses that must survive: a tail of seven characters instead of six, the name of
    // another report, and a name without the leading dot and the marker in the middle.
    const QStringList others = {".KADZ.TXT.kadenzo-Ab3xY9z", ".OTHER.TXT.kadenzo-Ab3xY9", "KADZ.TXT.Ab3xY9"};
    for (const bool append : {false, true}) {
        // The leftover is written anew in each round because the run before has removed it.
        for (const QString& name : others + QStringList{leftover})
            WriteBytes(TempPath(name).toStdString(), "cut short");
        Run(Report::Weekday, [&](Driver& ui) { ui.Check("append", append).Click("OK"); });
        EXPECT_THAT(QDir(TempPath()).entryList(QDir::Files | QDir::Hidden),
                    testing::UnorderedElementsAreArray(others + QStringList{"KADZ.TXT"}))
            << append;
    }
    // The first round replaced the file and the second appended to it, so two reports stand there
    // with the row of 78 dots between them.
    EXPECT_THAT(Read(defaultFile), testing::ContainsRegex("Weekday.*\\.{78}.*Weekday"));
}

TEST_F(ReportRunner, TheDialogShowsWhatEachReportOffers)
{
    // A summary has no use for an order, so checking it disables that choice.
    Run(Report::WheelUsage,
        [](Driver& ui) { ui.Screenshot("report-wheels").Check("summary").ExpectDisabled({"order"}).Click("Cancel"); });
    Run(Report::Objects, [](Driver& ui) { ui.Screenshot("report-objects").Check("printNotes").Click("Cancel"); });

    build.Equipment("Lamp", "Lights");
    EXPECT_CALL(host, SelectEquipment());
    Run(Report::EquipmentUsage, [](Driver& ui) {
        // The button for choosing equipment works only while selectAll is off.
        ui.ExpectDisabled({"select"}).Check("selectAll", false).ExpectText("select", "S&elect equipment...");
        ui.Click("select").Click("Cancel");
    });
    EXPECT_EQ(diary.equipment.CountSelected(), 0);
    EXPECT_FALSE(QFile::exists(defaultFile));
}

TEST_F(ReportRunner, TheOptionsReachTheReport)
{
    build.Run({.date = CDate(1, 6, 2026)});
    // One of the two runs is deselected, so the count of 2 in the header proves selectAll, and
    // July before June proves the descending order.
    build.Run({.date = CDate(1, 7, 2026), .selected = false});
    Run(Report::RunningEntryShort, [](Driver& ui) {
        ui.Check("selectAll").Check("monthly").Choose("order", "Descending").Screenshot("report-short").Click("OK");
    });
    EXPECT_THAT(Read(defaultFile), testing::ContainsRegex("Based on 2 .*July 2026:.*June 2026:"));
    EXPECT_EQ(diary.runningEntries.CountSelected(), 1);
}

TEST_F(ReportRunner, TheYearlyReportAsksForItsReferenceYearBeforeTouchingTheFile)
{
    // The ride in 2024 gives the year list a year before 2026, and the dialog comes up with that
    // year selected.
    build.Ride({.date = CDate(1, 6, 2024), .distance = 40});
    // Two dialogs follow each other: the file dialog, which is accepted, and then the one for the
    // year, which gets the script. Scripts are used in the order of their registration.
    const auto runYearly = [this](Driver::Script yearDialog) {
        ExpectDialog(Accept);
        Run(Report::Yearly, std::move(yearDialog));
    };
    runYearly([](Driver& ui) {
        EXPECT_THAT(ui.SelectedItems("years"), testing::ElementsAre("2024"));
        ui.Click("Cancel");
    });
    // Cancelling at the year must not have created the file, although the file dialog was already
    // accepted.
    EXPECT_FALSE(QFile::exists(defaultFile));
    runYearly([](Driver& ui) { ui.Pick("years", "2026").Click("OK"); });
    const std::string report = Read(defaultFile);
    EXPECT_THAT(report, HasSubstr("400.0"));

    // With no ride selected the report stops at a message, and the earlier report stays in the
    // file unchanged.
    diary.bikeEntries.SetAllSelected(false);
    ExpectMessage(Msg::NoEntriesInReferenceYear);
    Run(Report::Yearly, Accept);
    EXPECT_EQ(Read(defaultFile), report);
}

TEST_F(ReportRunner, TheMaintenanceDialogRefusesAnEmptyChoiceAndCoversTheKindsThatWereShown)
{
    profile.WriteString("intl", "sCurrency", "kr");
    build.Service(CDate(1, 3, 2026), "Racer", "Chain");
    build.Service(CDate(2, 3, 2026), "Tourer", "Chain");
    // Moves the third entry from the bike to a wheel, which makes three objects: Racer, Tourer and
    // Deep rim.
    CMaintEntry& truing = build.Service(CDate(3, 3, 2026), "Racer", "Truing");
    truing.SetObjectType(MaintObjectType::Wheel);
    truing.SetObjectId(build.Wheel("Deep rim").GetId());
    const QString longName = TempPath(QString(80, 'm'));

    Run(Report::Maintenance, [&](Driver& ui) {
        ui.ExpectText("from", "01. March 2026").ExpectText("to", "03. March 2026").ExpectDisabled({"typesAll"});
        ui.ExpectText("objectsCount", "3 objects").Screenshot("report-maintenance");
        // Each refusal leaves the dialog open with the focus on the field at fault, so one script
        // can go through them all. The message is registered before the click that causes it.
        ExpectMessage(Msg::ErrorReadingDate);
        ui.Type("to", "soon").Click("OK").ExpectFocus("to");
        ExpectMessage(Msg::FromToDateMismatch);
        // 1 February lies before the from date of 1 March, and the focus goes to from, not to the
        // field just typed in.
        ui.Type("to", "1.2.2026").Click("OK").ExpectFocus("from").Type("to", "3.3.2026");
        ExpectMessage(Msg::MustSelectMaintenanceTypes);
        // The second pick, with Control held, takes Chain out again and leaves no type chosen.
        ui.Pick("types", "Chain").Pick("types", "Chain", Qt::ControlModifier).Click("OK").ExpectFocus("types");
        ExpectMessage({Msg::MustSelectAtLeastOne, "object"});
        // No entry concerns tires, so that kind offers no object to choose.
        ui.Click("typesAll").Choose("kind", "Tires").Click("OK").ExpectFocus("objects");
        ui.Choose("kind", "Bikes").Type("fileName", longName.toStdString()).Click("OK");
    });
    EXPECT_THAT(Read(longName), testing::ContainsRegex("Tourer.*0.00 kr.*Racer.*2 maintenance entries"));

    Run(Report::Maintenance, [&](Driver& ui) {
        // Going to Wheels and back keeps the choice of Racer alone, which is why objectsAll stays
        // enabled. Having been shown, the wheels are covered as well: Racer's chain and Deep rim's
        // truing make the 2 entries.
        ui.Pick("objects", "Racer").Choose("kind", "Wheels").Choose("kind", "Bikes").ExpectEnabled({"objectsAll"});
        ui.Choose("order", "Ascendig").Type("fileName", longName.toStdString()).Check("append").Click("OK");
    });
    EXPECT_THAT(Read(longName), testing::ContainsRegex("written.*Racer.*Deep rim.*2 maintenance entries"));
}

TEST_F(ReportRunner, TheScheduleReportChecksWhatIsDueFirst)
{
    // The test never asks for the schedule to be checked, so the status in the file has to come
    // from the run itself.
    build.Schedule("Chain", "Own", ScheduleType::AtDistance, CDate(1, 1, 2026), 15);
    Run(Report::ScheduleMaintenance, [](Driver& ui) {
        EXPECT_EQ(ui.Title(), "Schedule maintenance report file");
        ui.Choose("contents", "Print status").Screenshot("report-schedules").Click("OK");
    });
    EXPECT_THAT(Read(defaultFile), HasSubstr("Not done"));
}

TEST_F(ReportRunner, TheAccountClassesAreChosenForOneReport)
{
    build.Account(CDate(1, 3, 2026), "Fees", 35);
    build.Account(CDate(2, 3, 2026), "Parts", 120);
    build.AccountClass("Parts").SetSelected(false);
    // Holds Fees alone, as Parts was just deselected; both runs below must leave it so.
    const std::vector<Id> before = diary.accountClasses.CollectSelectedIds();
    Run(Report::Accounting,
        [](Driver& ui) { ui.ExpectDisabled({"Filter"}).Screenshot("report-accounts").Click("OK"); });
    // With selectAll on, the deselected class counts too: 35 + 120 = 155.00.
    EXPECT_THAT(Read(defaultFile), testing::ContainsRegex("Parts.*Fees.*155.00"));

    // Inverting swaps Fees for Parts. The lambda returns true to stand for a choice that was
    // confirmed.
    EXPECT_CALL(host, SelectAccountClasses()).WillOnce([&] { return diary.accountClasses.InvertSelection() > 0; });
    Run(Report::Accounting,
        [](Driver& ui) { ui.Check("selectAll", false).Click("Filter").Check("sortByClass").Click("OK"); });
    EXPECT_THAT(Read(defaultFile), testing::AllOf(HasSubstr("\"Parts\""), testing::Not(HasSubstr("Fees"))));
    EXPECT_EQ(diary.accountClasses.CollectSelectedIds(), before);
}

TEST_F(ReportRunner, WithoutSelectedEquipmentTheFileIsLeftAlone)
{
    build.Equipment("Lamp", "Lights");
    // The second element is the word that goes into the message. The check follows OK but comes
    // before the file is opened.
    ExpectMessage({Msg::MustSelectAtLeastOne, "equipment"});
    Run(Report::EquipmentUsage, [](Driver& ui) { ui.Check("selectAll", false).Click("OK"); });
    EXPECT_FALSE(QFile::exists(defaultFile));
}

TEST_F(ReportRunner, TheProgressWindowShowsTheTimeTaken)
{
    CReportProgressDlg progress(defaultFile);
    progress.Start();
    // The text object reports to the window through this pointer, so the window is declared first
    // and outlives it.
    CReportText out(&progress);
    // 127 seconds are 2 minutes and 7 seconds. The clock must move after Start, from which the
    // time is counted.
    clock.Advance(127s);
    out.SetStatus("Creating report");
    out.Line();
    Driver(progress).ExpectText("elapsed", "02:07").ExpectText("status", "Creating report").Screenshot("progress");
}

TEST_F(ReportRunner, APathTooLongForItsFieldShowsItsEnd)
{
    // Six times 26 characters make 156, and the race report's name below has 30 times 5 plus 9, or
    // 159.
    const QString folder = TempPath(QString("a-folder-with-a-long-name/").repeated(6));
    QDir().mkpath(folder);
    SetReportDirectory(folder);
    SetReportFileName(Report::Race, QString("club/").repeated(30) + "RACES.TXT");
    const auto expectEnd = [](Driver& ui, std::string_view field) {
        SCOPED_TRACE(field);
        const auto& line = ui.Find<QLineEdit>(field);
        // The text must be wider than the field; in a field that shows it whole, the cursor
        // position would say nothing about what is in view.
        ASSERT_GT(line.fontMetrics().horizontalAdvance(line.text()), line.width());
        EXPECT_EQ(line.cursorPosition(), line.text().size());
    };

    desktop.ExpectPicker(folder + "CHOSEN.TXT");
    Run(Report::Weekday, [&](Driver& ui) {
        expectEnd(ui, "fileName");
        expectEnd(ui.Click("Browse"), "fileName");
        ui.Click("Cancel");
    });
    Drive(CReportFileSetupDlg(nullptr), [&](Driver& ui) {
        expectEnd(ui, "directory");
        expectEnd(ui.Pick("reports", "Race report"), "fileName");
        ui.Click("Cancel");
    });
}

TEST_F(ReportRunner, AnEllipsisMarksTheEndOfAPathThatIsOutOfView)
{
    Run(Report::Weekday, [&](Driver& ui) {
        auto& line = ui.Find<CLineField>("fileName");
        const auto expectHidden = [&line](bool start, bool end) {
            // Paints at once instead of waiting for the event loop, so that the two flags are
            // asked for after the field has been drawn with its present text and cursor.
            line.repaint();
            EXPECT_EQ(std::pair(line.HidesStart(), line.HidesEnd()), std::pair(start, end)) << line.cursorPosition();
        };
        expectHidden(false, false);

        // Cut by no more than its first few characters, it would look whole.
        QString path = TempPath();
        // Adds two characters at a time and stops at the first path that is too wide, so only a
        // little of it is out of view.
        while (line.fontMetrics().horizontalAdvance(path + "KADZ.TXT") <= line.width())
            path += "h/";
        ui.Type("fileName", (path + "KADZ.TXT").toStdString());
        expectHidden(true, false);
        ui.Press(Qt::Key_Home);
        expectHidden(false, true);
        ui.Press(Qt::Key_End);
        expectHidden(true, false);

        // Once it fits again, it shows whole, though the mark had taken room of its own.
        ui.Press(Qt::Key_Backspace);
        // Goes on deleting until the text fits with 8 pixels to spare. After that, neither end may
        // be marked, wherever the cursor stands.
        while (line.fontMetrics().horizontalAdvance(line.text()) + 8 > line.contentsRect().width())
            ui.Press(Qt::Key_Backspace);
        expectHidden(false, false);
        ui.Press(Qt::Key_Home);
        expectHidden(false, false);
        ui.Click("Cancel");
    });
}

TEST_F(ReportRunner, TheSetupStoresNamesInCapitalsAndOnlyAtOk)
{
    // Returns the driver so that each use can go on with its own ending.
    const auto rename = [](Driver& ui) -> Driver& {
        return ui.Pick("reports", "Race report").Type("fileName", "Club/races.txt");
    };
    Drive(CReportFileSetupDlg(nullptr), [&](Driver& ui) { rename(ui).Click("Cancel"); });
    // The reset undoes the new name before OK, so KADZ.TXT is what counts afterwards.
    Drive(CReportFileSetupDlg(nullptr),
          [&](Driver& ui) { rename(ui).Click("Reset filenames").ExpectText("fileName", "KADZ.TXT").Click("OK"); });
    EXPECT_EQ(GetReportFileName(Report::Race), "KADZ.TXT");

    // An empty file at this path gives the directory field something that exists but is no
    // directory.
    WriteBytes(defaultFile.toStdString(), {});
    QDir(TempPath()).mkdir("Reports");
    Drive(CReportFileSetupDlg(nullptr), [&](Driver& ui) {
        // The list shows the name as typed; the capitals come when OK stores it.
        EXPECT_THAT(rename(ui).Rows("reports"), testing::Contains(Cells{"Race report", "Club/races.txt"}));
        ui.Screenshot("report-setup");
        ExpectMessage(Msg::EmptyTextNotAllowed);
        ui.Type("directory", "").Click("OK").ExpectFocus("directory");
        ExpectMessage({Msg::PathNotDirectory, Displayed(defaultFile)});
        ui.Type("directory", defaultFile.toStdString()).Click("OK").ExpectFocus("directory");
        ui.Type("directory", TempPath("Reports").toStdString()).Click("OK");
    });
    // Only the file's name is put in capitals, while the folder Club keeps its spelling. The
    // directory is stored with a slash at its end, though it was typed without one.
    EXPECT_EQ(profile.GetString("Report files", "Race-report"), "Club/RACES.TXT");
    EXPECT_EQ(profile.GetString("Report files", "Report-Directory"), TempPath("Reports/").toStdString());

    Drive(CReportFileSetupDlg(nullptr), [](Driver& ui) {
        // An empty name is accepted and brings the report back to the default file.
        ui.Pick("reports", "Race report").Type("fileName", "").ExpectText("fileName", "").Click("OK");
    });
    EXPECT_EQ(GetReportFileName(Report::Race), "KADZ.TXT");
}
