#pragma once

#include "app/document/kadz_doc.h"
#include "app/frame/main_frame.h"
#include "app/kadz_app.h"
#include "support/diary_builder.h"
#include "support/ui/ui_test.h"

/// The fixture for the whole program: the real main window, with no document open at first.
///
/// A command is named by its menu path without mnemonics and dots ("Report/Periods/Yearly report"), or by its id.
class CAppTest : public CUiTest
{
protected:
    CAppTest();
    ~CAppTest() override;

    /// Ends the program without a question, and starts it with the profile as it is now.
    void Restart(const QStringList& files = {});

    /// Copies a diary of tests/data to the test's folder, and returns its path there.
    QString CopySample(const QString& name);
    /// Opens a copy of a diary of tests/data. Expect the reminders that it gives first.
    CKadzDoc& OpenSample(const QString& name);
    /// Opens "DIARY.KDZ", written with the built-in maintenance types and whatever the function adds.
    CKadzDoc& OpenDiary(const std::function<void(CDiary&)>& fill = {});
    /// Null when the file does not open.
    CKadzDoc* Open(const QString& path);

    /// Chooses the item, which must be enabled. The script is for the dialog that it opens.
    void Menu(std::string_view path, Driver::Script script = {});
    void Run(CommandId id, Driver::Script script = {});
    /// Presses keys such as "Ctrl+F8" in the main window.
    void Press(const char* keys, Driver::Script script = {});
    /// Both first let the window catch up with what the test has changed in the document.
    bool IsEnabled(std::string_view path);
    bool IsEnabled(CommandId id);
    /// The names in a menu, or for an empty path in the menu bar.
    std::vector<std::string> MenuItems(std::string_view path);

    CMainFrame& Frame() const { return app->GetMainFrame(); }
    /// The active document and its view, which must exist.
    CKadzDoc& Doc() const;
    CKadzView& View() const;

    std::unique_ptr<CKadzApp> app;

private:
    QList<QAction*> OpenMenu(const QStringList& path);
    QAction& FindItem(std::string_view path);
};
