/*
 * Writes reports to the file set up for them and checks the name, the launch and the heading, then
 * tries to write one over the open diary.
 */
#include "app/app_test.h"
#include "support/files.h"

#include <QFile>

using ReportCommands = CAppTest;

TEST_F(ReportCommands, WriteToTheDefaultFileButNeverOverAnOpenDiary)
{
    const CKadzDoc& doc = OpenDiary([](CDiary& diary) { CDiaryBuilder(diary).Ride(); });
    Run(CommandId::SetReportFiles, [&](Driver& ui) {
        ui.Pick("reports", "Weekly report").Type("fileName", "weeks.txt");
        ui.Type("directory", TempPath().toStdString()).Click("OK");
    });
    Menu("Report/Periods/Weekly report", Accept);
    ASSERT_EQ(desktop.launches.size(), 1U);
    // The name typed as weeks.txt is expected in capitals.
    EXPECT_EQ(desktop.launches[0].file, TempPath("WEEKS.TXT"));
    const Bytes report = ReadBytes(TempPath("WEEKS.TXT").toStdString());
    EXPECT_THAT(std::string(report.begin(), report.end()), testing::HasSubstr("** Report: Weekly report - DIARY.KDZ"));
    EXPECT_FALSE(doc.IsModified());

    const Bytes diaryFile = ReadBytes(doc.GetPathName().toStdString());
    // The link's name differs from the diary's, so comparing names would not reveal that the
    // report would land in the diary itself.
    ASSERT_TRUE(QFile::link(doc.GetPathName(), TempPath("link.txt")));
    ExpectMessage(Msg::ErrorOpeningReportFile);
    Run(CommandId::MonthlyReport, [](Driver& ui) { ui.Type("fileName", "link.txt").Click("OK"); });
    EXPECT_EQ(ReadBytes(doc.GetPathName().toStdString()), diaryFile);
}
