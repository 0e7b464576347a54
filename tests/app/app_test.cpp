/*
 * Drives the whole program from a test through its real menus, commands and keys. Restart builds
 * the program afresh, and the methods that act on a window use the one it made. Menu and Run first
 * check that the command is enabled, then queue the script for its dialog, trigger it, and process
 * the events that it leaves behind. OpenMenu walks down from the menu bar for both FindItem and
 * MenuItems.
 */
#include "app/app_test.h"

#include "support/files.h"

#include <QMenuBar>
#include <QTest>

namespace {

QStringList Split(std::string_view path)
{
    // "Define/edit goals" is one name: a level begins with a capital or a digit.
    return QString::fromUtf8(path).split(QRegularExpression("/(?![a-z])"), Qt::SkipEmptyParts);
}

QString NameOf(const QAction& action)
{
    // The shortcut after the tab is cut off first. A temporary action then lets Qt derive the icon
    // text, which has neither mnemonic nor dots: "&Open...\tCtrl+O" gives "Open".
    return QAction(action.text().section(u'\t', 0, 0)).iconText();
}

QAction& FindByName(const QList<QAction*>& actions, const QString& name)
{
    for (QAction* action : actions)
        if (NameOf(*action) == name)
            return *action;
    throw std::invalid_argument("no menu item " + name.toStdString());
}

void Expect(Driver::Script script)
{
    if (script)
        Driver::ExpectDialog(std::move(script));
}

} // namespace

CAppTest::CAppTest()
{
    Restart();
}

CAppTest::~CAppTest() = default;

void CAppTest::Restart(const QStringList& files)
{
    // The old program must be gone before the new one is built; assigning directly would have both
    // alive at once.
    app.reset();
    app = std::make_unique<CKadzApp>();
    app->InitInstance(files);
    QApplication::processEvents();
}

QString CAppTest::CopySample(const QString& name)
{
    WriteBytes(TempPath(name).toStdString(), ReadBytes(TestDataPath(name.toStdString())));
    return TempPath(name);
}

CKadzDoc& CAppTest::OpenSample(const QString& name)
{
    Open(CopySample(name));
    return Doc();
}

CKadzDoc& CAppTest::OpenDiary(const std::function<void(CDiary&)>& fill)
{
    CDiary diary;
    diary.CreateBuiltinMaintTypes();
    if (fill)
        fill(diary);
    const QString path = TempPath("DIARY.KDZ");
    WriteBytes(path.toStdString(), diary.Store());
    Open(path);
    return Doc();
}

CKadzDoc* CAppTest::Open(const QString& path)
{
    CKadzDoc* doc = nullptr;
    Frame().Perform([&] { doc = app->OpenDocumentFile(path); });
    QApplication::processEvents();
    return doc;
}

void CAppTest::Menu(std::string_view path, Driver::Script script)
{
    // A failed assertion leaves only this method, before the script is queued, and the test itself
    // goes on.
    ASSERT_TRUE(IsEnabled(path)) << path;
    Expect(std::move(script));
    FindItem(path).trigger();
    QApplication::processEvents();
}

void CAppTest::Run(CommandId id, Driver::Script script)
{
    ASSERT_TRUE(IsEnabled(id)) << FindCommand(id).text;
    Expect(std::move(script));
    Frame().RunCommand(id);
    QApplication::processEvents();
}

void CAppTest::Press(const char* keys, Driver::Script script)
{
    // An empty action lets the window catch up with what the test changed in the document, before
    // the keys arrive.
    Frame().Perform([] {});
    Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    Expect(std::move(script));
    const QKeyCombination key = QKeySequence(keys)[0];
    QTest::keyClick(Frame().windowHandle(), key.key(), key.keyboardModifiers());
    QApplication::processEvents();
}

bool CAppTest::IsEnabled(std::string_view path)
{
    Frame().Perform([] {});
    return FindItem(path).isEnabled();
}

bool CAppTest::IsEnabled(CommandId id)
{
    Frame().Perform([] {});
    return Frame().IsEnabled(id);
}

std::vector<std::string> CAppTest::MenuItems(std::string_view path)
{
    std::vector<std::string> names;
    for (const QAction* action : OpenMenu(Split(path)))
        if (!action->isSeparator())
            names.push_back(NameOf(*action).toStdString());
    return names;
}

CKadzDoc& CAppTest::Doc() const
{
    if (CKadzDoc* doc = Frame().GetTarget().doc)
        return *doc;
    throw std::logic_error("no document is open");
}

CKadzView& CAppTest::View() const
{
    // Throws when nothing is open, before the view is dereferenced.
    Doc();
    return *Frame().GetTarget().view;
}

QList<QAction*> CAppTest::OpenMenu(const QStringList& path)
{
    QList<QAction*> actions = Frame().menuBar()->actions();
    for (const QString& name : path) {
        QMenu* menu = QMenu::menuInAction(&FindByName(actions, name));
        // The menu is not popped up here, so the signal is sent by hand for slots that prepare the
        // items on showing.
        Q_EMIT menu->aboutToShow();
        actions = menu->actions();
    }
    return actions;
}

QAction& CAppTest::FindItem(std::string_view path)
{
    QStringList names = Split(path);
    const QString last = names.takeLast();
    return FindByName(OpenMenu(names), last);
}
