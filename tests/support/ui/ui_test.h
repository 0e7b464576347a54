#pragma once

#include "platform/profile.h"
#include "support/message_queue.h"
#include "support/test_clock.h"
#include "support/ui/driver.h"
#include "ui/desktop.h"
#include "util/date_style.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

/// Answers file pickers from a queue, and notes the programs that would have been started.
class CTestDesktop : public CDesktop
{
public:
    struct Launch
    {
        QString program; ///< Empty for the one that the desktop associates with the file.
        QString file;
    };

    ~CTestDesktop() override;

    /// The next picker gets this answer; none is Cancel.
    void ExpectPicker(std::optional<QString> answer) { m_answers.push_back(std::move(answer)); }

    std::optional<QString> PickFile(const FileRequest& request) override;
    bool StartProgram(const QString& program, const QString& file) override;
    bool OpenFile(const QString& file) override { return StartProgram({}, file); }

    FileRequest lastRequest;
    std::vector<Launch> launches;
    bool launchesSucceed = true;

private:
    std::deque<std::optional<QString>> m_answers;
    Seam<CDesktop>::Override m_override{*this};
};

/// The fixture of every test that opens a window: a fixed clock (26 December 2026), an empty profile, the default date
/// style, a folder of its own, and no message box, file picker or dialog that the test did not expect.
class CUiTest : public testing::Test, protected CMessageQueue
{
protected:
    ~CUiTest() override;

    /// Runs the dialog under the script; true when it closed with OK.
    template <class Dialog>
    static bool Drive(Dialog&& dialog, Driver::Script script)
    {
        ExpectDialog(std::move(script));
        return dialog.Run();
    }

    /// Scripts go to dialogs in the order in which these open.
    static void ExpectDialog(Driver::Script script) { Driver::ExpectDialog(std::move(script)); }
    QString TempPath(const QString& name = {}) const { return m_folder.filePath(name); }

    CTestClock clock;
    CMemoryProfile profile;
    CTestDesktop desktop;

private:
    QTemporaryDir m_folder;
    CDateStyle m_dateStyle;
    CDialogWatcher m_watcher;
    Seam<CProfile>::Override m_profileOverride{profile};
    Seam<CDateStyle>::Override m_dateStyleOverride{m_dateStyle};
};

void PrintTo(const QString& text, std::ostream* out);
