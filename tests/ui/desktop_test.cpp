/*
 * Covers the handing of files to the desktop and the size of the file picker. The ViewReport tests
 * decide through `desktop.launchesSucceed` whether a program starts, then look at the recorded
 * launches, the status bar and any dialog. The FilePicker tests open Qt's own dialog over a
 * prepared folder and follow its size through the profile entry "FileDialogSize".
 */
#include "ui/desktop.h"

#include "support/files.h"
#include "support/ui/ui_test.h"
#include "util/app_options.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QMainWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTreeView>
#include <QtTest/qtestsystem.h>

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class ViewReport : public CUiTest
{
protected:
    // The first call of statusBar() creates the bar, so it is in place before a test reads
    // messages from it.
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
        // One fixture serves all the cases, so the launches and the message of the case before
        // must go, or the checks below would count them again.
        desktop.launches.clear();
        desktop.launchesSucceed = test.starts;
        frame.statusBar()->clearMessage();
        // The dialog has to be announced before the call that opens it. Its text shows plain line
        // feeds although the file has "\r\n".
        if (test.why)
            ExpectDialog([](Driver& ui) {
                EXPECT_EQ(ui.Title(), "View KADZ.TXT");
                ui.ExpectText("text", "Weekday report\nMonday   1\n").Screenshot("view-report").Click("Close");
            });

        ViewReportFile(report);

        // Stops the test here unless there is exactly one launch, as the next lines read the first
        // entry.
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
    // With launches failing, a file that was wrongly passed on would leave a trace both in the
    // launches and in the status bar.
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
    // An existing file that no program opens and a path that leads nowhere give different
    // messages, each announced before its call.
    ExpectMessage({Msg::NoAssociatedProgram, Displayed(report)});
    EXPECT_FALSE(OpenAttachedFile(report));
    ExpectMessage({Msg::PathDoesNotExist, Displayed(TempPath("gone.jpg"))});
    EXPECT_FALSE(OpenAttachedFile(TempPath("gone.jpg")));
}

/// Qt's own picker, over a folder whose texts are wide in each column.
class FilePicker : public CUiTest
{
protected:
    FilePicker()
    {
        // Qt's picker keeps its columns in a settings file of Qt's own, which must not be the user's.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, TempPath("qt"));
        // This subfolder and the two files make up the three rows that Open waits for.
        QDir().mkpath(TempPath("files/season"));
        const std::pair<const char*, std::size_t> files[] = {{"three-years.KDZ", 179'928}, {"KADZ.TXT", 1'023}};
        for (const auto& [name, size] : files) {
            const QString path = TempPath("files/") + name;
            WriteBytes(path.toStdString(), std::string(size, 'x'));
            QFile file(path);
            // The file must be open for its time to be set, and ReadWrite keeps the contents,
            // where WriteOnly would empty it and change the size shown.
            file.open(QIODevice::ReadWrite);
            file.setFileTime(QDateTime(QDate(2026, 9, 28), QTime(23, 58, 58)), QFileDevice::FileModificationTime);
        }
    }

    ~FilePicker() override
    {
        // The path holds for the whole process, so without this later tests would still use the
        // folder of this one.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }

    /// Shown, as `PickFile` shows it, once it lists the folder.
    std::unique_ptr<QFileDialog> Open()
    {
        auto picker = std::make_unique<QFileDialog>(nullptr, "Save As", TempPath("files"));
        // A native dialog would have no Qt widgets inside, and View would find no tree.
        picker->setOption(QFileDialog::DontUseNativeDialog);
        KeepFilePickerSize(*picker);
        picker->show();
        const QTreeView& view = View(*picker);
        // Qt's file model reads the folder in the background, so the rows arrive some time after
        // show().
        EXPECT_TRUE(QTest::qWaitFor([&view] { return view.model()->rowCount(view.rootIndex()) == 3; }));
        return picker;
    }

    static QTreeView& View(const QFileDialog& picker) { return *picker.findChild<QTreeView*>("treeView"); }

    static void ExpectColumnsWhole(const QFileDialog& picker)
    {
        const QTreeView& view = View(picker);
        // Column 0, the file name, may be cut; the others may not. The cast is needed because
        // QTreeView makes sizeHintForColumn protected, while its base class has it public.
        for (int column = 1; column < view.header()->count(); ++column)
            EXPECT_LE(static_cast<const QAbstractItemView&>(view).sizeHintForColumn(column),
                      view.header()->sectionSize(column))
                << "column " << column;
        // The columns together fit, so nothing has to be scrolled sideways.
        EXPECT_LE(view.header()->length(), view.viewport()->width());
    }
};

TEST_F(FilePicker, OpensWithEveryColumnWholeAndAtTheSizeThatTheUserLastGaveIt)
{
    const auto picker = Open();
    ExpectColumnsWhole(*picker);
    const QSize least = picker->size();
    picker->resize(least + QSize(200, 100));
    // Hiding is enough for the size to be stored, as "width,height"; the picker is not destroyed
    // before the entry is read.
    picker->hide();
    EXPECT_EQ(profile.GetString(Section::kProgram, "FileDialogSize"),
              std::to_string(least.width() + 200) + "," + std::to_string(least.height() + 100));
    EXPECT_EQ(Open()->size(), least + QSize(200, 100));

    // Smaller than its columns need, or larger than the screen, it is not.
    profile.WriteString(Section::kProgram, "FileDialogSize", "300,200");
    // 300 by 200 is too small for the columns, so the picker opens at its first size again.
    const auto small = Open();
    ExpectColumnsWhole(*small);
    EXPECT_EQ(small->size(), least);
    profile.WriteString(Section::kProgram, "FileDialogSize", "9000,9000");
    const QSize screen = small->screen()->availableSize();
    const QSize large = Open()->size();
    EXPECT_LT(large.width(), screen.width());
    EXPECT_LT(large.height(), screen.height());
}

} // namespace
