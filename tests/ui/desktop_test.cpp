#include "ui/desktop.h"

#include "support/files.h"
#include "support/ui/ui_test.h"
#include "util/app_options.h"

#include <QMainWindow>
#include <QStatusBar>

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class ViewReport : public CUiTest
{
protected:
    ViewReport()
    {
        WriteBytes(report.toStdString(), "Weekday report\r\nMonday   1\r\n");
        frame.statusBar();
        frame.show();
    }

    std::string StatusText() const { return frame.statusBar()->currentMessage().toStdString(); }

    QMainWindow frame;
    const QString report = TempPath("KADZ.TXT");
};

TEST_F(ViewReport, GoesToTheViewerAndElseIntoAWindowOfItsOwnThatSaysWhy)
{
    const struct
    {
        const char* editor; ///< Empty leaves it to the desktop.
        bool starts;
        const char* why; ///< Null when the viewer shows it.
    } cases[] = {
        {"", true, nullptr},
        {"/usr/bin/viewer", true, nullptr},
        {"", false, "The desktop has no program for text files"},
        {"/usr/bin/viewer", false, "The view editor /usr/bin/viewer could not be started"},
    };
    for (const auto& test : cases) {
        profile.WriteString(Section::kProgram, "ViewEditor", test.editor);
        desktop.launches.clear();
        desktop.launchesSucceed = test.starts;
        frame.statusBar()->clearMessage();
        if (test.why)
            ExpectDialog([](Driver& ui) {
                EXPECT_EQ(ui.Title(), "View KADZ.TXT");
                ui.ExpectText("text", "Weekday report\nMonday   1\n").Screenshot("view-report").Click("Close");
            });

        ViewReportFile(report);

        ASSERT_EQ(desktop.launches.size(), 1U) << test.editor;
        EXPECT_EQ(desktop.launches[0].program, test.editor);
        EXPECT_EQ(desktop.launches[0].file, report);
        if (test.why)
            EXPECT_THAT(StatusText(), HasSubstr(test.why));
        else
            EXPECT_THAT(StatusText(), IsEmpty());
    }
}

TEST_F(ViewReport, AnEmptyOrMissingFileIsNotShownAnywhere)
{
    desktop.launchesSucceed = false;
    WriteBytes(TempPath("EMPTY.TXT").toStdString(), {});
    for (const char* name : {"EMPTY.TXT", "MISSING.TXT"})
        ViewReportFile(TempPath(name));
    EXPECT_THAT(desktop.launches, IsEmpty());
    EXPECT_THAT(StatusText(), IsEmpty());
}

TEST_F(ViewReport, AnAttachedFileThatCannotBeOpenedIsNamedWithoutAnErrorNumber)
{
    desktop.launchesSucceed = false;
    ExpectMessage({Msg::NoAssociatedProgram, Displayed(report)});
    EXPECT_FALSE(OpenAttachedFile(report));
    ExpectMessage({Msg::PathDoesNotExist, Displayed(TempPath("gone.jpg"))});
    EXPECT_FALSE(OpenAttachedFile(TempPath("gone.jpg")));
}

} // namespace
