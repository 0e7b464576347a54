/*
 * Runs the program's commands one after another on a given diary, with CExplorer answering
 * whatever comes up. After each command the written reports are searched for non-numbers, and the
 * changed documents must survive being saved and read again. The tests differ in the diary they
 * supply: empty, full or damaged. A last one opens the print preview with fonts that have no name.
 */
#include "app/app_test.h"
#include "app/frame/child_frame.h"
#include "journeys/explorer.h"
#include "reports/dialogs/report_paths.h"
#include "support/samples.h"
#include "support/spoil_diary.h"

#include <QDirIterator>

#include <sstream>

namespace {

/// Runs every enabled command, each on a fresh copy of a diary.
class Sweep : public CAppTest
{
protected:
    void RunEveryCommand(const Bytes& file)
    {
        // This copy is what the explorer offers to commands that ask for an existing file, such as
        // a merge.
        WriteBytes(TempPath("OTHER.KDZ").toStdString(), file);
        CExplorer explorer(TempPath(), TempPath("OTHER.KDZ"));
        // Reports must land in the folder that CheckReports searches.
        SetReportDirectory(TempPath());
        for (const CommandGroup& group : CommandTable()) {
            for (const Command& command : group.commands) {
                // These two leave the main window closed, or waiting for a click.
                if (command.id == CommandId::Exit || command.id == CommandId::ContextHelp)
                    continue;
                SCOPED_TRACE(command.text);
                explorer.BeginCommand();
                OpenAfresh(file);
                if (IsEnabled(command.id))
                    Run(command.id);
                CheckReports();
                CheckDocuments();
                // Its setup guide has shown many dialogs, but not on this diary.
                if (command.id == CommandId::FileNew)
                    explorer.ForgetDialogs();
            }
        }
    }

private:
    void OpenAfresh(const Bytes& file)
    {
        const std::vector<CKadzDoc*> documents = Frame().GetDocuments();
        // A command that changed nothing leaves the diary fit for the next one, which saves
        // reopening it.
        if (documents.size() == 1 && documents.front()->Store() == m_asOpened)
            return;
        for (CChildFrame* window : Frame().GetWindows())
            window->Discard();
        // Qt keeps deferred deletions for an event loop to handle, so they are sent here;
        // otherwise the old windows would still be there when the file is opened.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        WriteBytes(TempPath("DIARY.KDZ").toStdString(), file);
        ASSERT_TRUE(Open(TempPath("DIARY.KDZ")));
        // Kept as the program stores it, not as the file was given, since a damaged file may be
        // stored differently.
        m_asOpened = Doc().Store();
    }

    void CheckReports() const
    {
        for (QDirIterator reports(TempPath(), {"*.TXT"}); reports.hasNext();) {
            const QString path = reports.next();
            std::istringstream report(ReadBytes(path.toStdString()));
            for (std::string line; std::getline(report, line);)
                EXPECT_FALSE(ShowsNonNumber(line)) << line;
            // Removed so that the next command does not answer for this report.
            QFile::remove(path);
        }
    }

    void CheckDocuments() const
    {
        for (CKadzDoc* doc : Frame().GetDocuments()) {
            const Bytes saved = doc->Store();
            if (saved == m_asOpened)
                continue;
            CDiary reopened;
            ASSERT_NO_THROW(reopened.Load(saved));
            // Storing, reading and storing again must give the same bytes.
            EXPECT_TRUE(reopened.Store() == saved);
        }
    }

    Bytes m_asOpened;
};

TEST_F(Sweep, AnEmptyDiary)
{
    CDiary diary;
    diary.CreateBuiltinMaintTypes();
    RunEveryCommand(diary.Store());
}

TEST_F(Sweep, AFullDiary)
{
    RunEveryCommand(ReadBytes(TestDataPath("small.KDZ")));
}

/// `--gtest_shuffle --gtest_repeat=N` tries other damage each time.
TEST_F(Sweep, ADiaryOfDanglingIdsAndAbsurdNumbers)
{
    // Without shuffling the seed is 1, so a failure can be repeated.
    std::minstd_rand random(GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 1);
    CDiary diary;
    LoadSample(diary, "small.KDZ");
    DropRecords(diary, random, 4);
    SpoilSettings(diary.settings, random);
    RunEveryCommand(StoreSpoilt(std::move(diary), random, 1));
}

TEST_F(Sweep, AFontWithoutANameCanBePreviewed)
{
    OpenDiary([](CDiary& diary) { diary.viewOptions.GetDefaultViewOption()->SetFonts({}); });
    Run(CommandId::PrintPreview, [](Driver& ui) { ui.Window().close(); });
}

} // namespace
