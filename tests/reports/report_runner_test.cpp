#include "reports/dialogs/report_runner.h"

#include "reports/dialogs/report_paths.h"
#include "reports/report_test.h"
#include "support/files.h"
#include "support/ui/feature_test.h"

#include <QFile>

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

class ReportRunner : public CFeatureTest
{
protected:
    ReportRunner()
    {
        SetReportDirectory(TempPath());
        build.Ride({.date = CDate(2, 3, 2026)});
        build.Ride({.date = CDate(9, 11, 2026), .selected = false});
    }

    void Run(Report report, Driver::Script script)
    {
        ExpectDialog(std::move(script));
        RunReport(host, report);
    }

    static std::string Read(const QString& path)
    {
        const Bytes bytes = ReadBytes(path.toStdString());
        return Readable({bytes.data(), bytes.size()});
    }

    CDiaryBuilder build{diary};
    const QString defaultFile = TempPath("KADZ.TXT");
};

} // namespace

TEST_F(ReportRunner, WritesThenAppendsAndLeavesTheSelectionAsItWas)
{
    clock.Advance(14h + 5min + 9s);
    Run(Report::Weekday, [&](Driver& ui) {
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
    EXPECT_EQ(diary.bikeEntries.CountSelected(), 1);
    ASSERT_EQ(desktop.launches.size(), 1U);
    EXPECT_EQ(desktop.launches[0].file, defaultFile);

    diary.docInfo.emplace().SetOwner("S\xF8ren");
    diary.docInfo->SetTitle("Road years");
    diary.setup.SetOption(false, Option::Clock24Hour);
    EXPECT_CALL(host, SelectEntries(Sport::Bicycle, CDiaryHost::Sports::OnlyThis)).WillOnce([&] {
        diary.bikeEntries.SetAllSelected(false);
        return true;
    });
    Run(Report::Weekday, [](Driver& ui) { ui.Check("append").Check("view", false).Click("select").Click("OK"); });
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
    EXPECT_EQ(desktop.launches.size(), 1U);
}

TEST_F(ReportRunner, AppendingFollowsTheFileName)
{
    Run(Report::Weekday, [](Driver& ui) { ui.Click("OK"); });
    desktop.ExpectPicker(TempPath("new.txt"));
    Run(Report::Weekday, [](Driver& ui) {
        ui.Type("fileName", "other.txt").ExpectDisabled({"append"}).Type("fileName", "KADZ.TXT").Check("append");
        ui.Click("Browse").ExpectFocus("fileName").ExpectDisabled({"append"}).Click("OK");
    });
    EXPECT_THAT(Read(TempPath("new.txt")), StartsWith("****"));
}

TEST_F(ReportRunner, AFileThatCannotOrMustNotBeWrittenIsReportedAndNotShown)
{
    host.diaryFile = TempPath("TRAINING.KDZ");
    for (const QString& path : {TempPath("missing/a.txt"), QString("/dev/full"), host.diaryFile}) {
        ExpectMessage({Msg::ErrorOpeningReportFile, Displayed(path)});
        Run(Report::Weekday, [&](Driver& ui) { ui.Type("fileName", path.toStdString()).Click("OK"); });
    }
    EXPECT_FALSE(QFile::exists(host.diaryFile));
    EXPECT_TRUE(desktop.launches.empty());

    SetReportDirectory(TempPath("missing"));
    ExpectMessage({Msg::PathDoesNotExist, Displayed(TempPath("missing"))});
    RunReport(host, Report::Weekday);
}

TEST_F(ReportRunner, TheDialogShowsWhatEachReportOffers)
{
    Run(Report::WheelUsage,
        [](Driver& ui) { ui.Screenshot("report-wheels").Check("summary").ExpectDisabled({"order"}).Click("Cancel"); });
    Run(Report::Objects, [](Driver& ui) { ui.Screenshot("report-objects").Check("printNotes").Click("Cancel"); });

    build.Equipment("Lamp", "Lights");
    EXPECT_CALL(host, SelectEquipment());
    Run(Report::EquipmentUsage, [](Driver& ui) {
        ui.ExpectDisabled({"select"}).Check("selectAll", false).ExpectText("select", "S&elect equipment...");
        ui.Click("select").Click("Cancel");
    });
    EXPECT_EQ(diary.equipment.CountSelected(), 0);
    EXPECT_FALSE(QFile::exists(defaultFile));
}
