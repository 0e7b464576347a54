/*
 * Plays a user at a window: finds controls by name, sends them key and mouse events, and lets
 * scripts work the dialogs that open. The scripts wait in one queue, which outlives each driver.
 * The watcher filters the application's events; a dialog being shown takes the front script and
 * runs it from its own event loop, so that even a dialog that blocks its caller can be worked. A
 * step that cannot be done throws, and the runner of the script turns this into a test failure.
 */
#include "support/ui/driver.h"

#include "platform/seam.h"
#include "support/ui/screenshots.h"
#include "ui/dialog/dialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QThread>
#include <QTimer>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

#include <gtest/gtest.h>

namespace {

/// What is left of a 1366 x 768 screen by a task bar and the window's frame.
constexpr QSize kSmallScreen(1346, 700);

// The next dialog takes the front one. Expected scripts join at the back; one given with a click
// goes in front, as its dialog opens first.
std::deque<Driver::Script> scripts;

QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), std::ssize(text));
}

// Passes over the buttons of other windows, as findChildren reaches into dialogs that the parent
// owns. A button on a page out of sight does not count as hidden here; Usable rejects it later.
QAbstractButton* FindButtonByText(const QWidget& parent, std::string_view text)
{
    for (auto* button : parent.findChildren<QAbstractButton*>())
        if (button->window() == parent.window() && !button->isHidden() &&
            NameOfButton(button->text().toStdString()) == text)
            return button;
    return nullptr;
}

void Activate(QWidget& window)
{
    if (!window.isVisible())
        throw std::logic_error("the window has closed");
    if (!window.isActiveWindow()) {
        window.activateWindow();
        QApplication::processEvents();
    }
}

QWidget& Focused(QWidget& window)
{
    Activate(window);
    return window.focusWidget() ? *window.focusWidget() : window;
}

// Scrolls first, since a click needs a position inside the viewport. A row out of range gives an
// invalid index and throws.
QPoint CentreOfRow(QAbstractItemView& view, int row)
{
    const QModelIndex index = view.model()->index(row, 0);
    if (!index.isValid())
        throw std::logic_error("no such row");
    view.scrollTo(index);
    return view.visualRect(index).center();
}

/// The program's own dialogs, and those of Qt that it opens without a seam.
bool IsDriven(const QObject& window)
{
    constexpr std::array kStandard = {"QFontDialog", "QPageSetupDialog", "QPrintDialog", "QPrintPreviewDialog"};
    return dynamic_cast<const CDialog*>(&window) ||
           std::ranges::any_of(kStandard, [&window](const char* name) { return window.inherits(name); });
}

// Runs inside the dialog's event loop, and Qt supports no exceptions passing through that, so they
// end here as test failures. A dialog left open is rejected, as its loop would otherwise keep the
// test waiting.
void RunScript(QDialog& dialog, const Driver::Script& script)
{
    const std::string title = dialog.windowTitle().toStdString();
    SCOPED_TRACE("in the dialog " + title);
    try {
        if (!script)
            throw std::logic_error("no dialog was expected");
        // The smaller of each side is taken, so both sizes agree just when the dialog fits: 1400 x
        // 600 becomes 1346 x 600 and fails.
        const QSize needed = dialog.minimumSizeHint();
        EXPECT_EQ(needed.boundedTo(kSmallScreen), needed)
            << "too large: " << needed.width() << " x " << needed.height();
        Activate(dialog);
        OfferScreenshot(dialog);
        Driver driver(dialog);
        script(driver);
        EXPECT_FALSE(dialog.isVisible()) << "the script left it open";
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    if (dialog.isVisible())
        dialog.done(QDialog::Rejected);
}

} // namespace

CDialogWatcher::CDialogWatcher()
{
    qApp->installEventFilter(this);
}

// The queue outlives the watcher, so scripts left over are dropped here, or dialogs of the next
// test would take them.
CDialogWatcher::~CDialogWatcher()
{
    EXPECT_EQ(scripts.size(), 0U) << "an expected dialog never opened";
    scripts.clear();
}

// Spontaneous show events come from the window system, as when a minimised window returns, and
// must not take another script. Returning false lets the dialog handle the event itself.
bool CDialogWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || event->spontaneous() || !IsDriven(*watched))
        return false;
    auto* dialog = static_cast<QDialog*>(watched);
    // A script in the seam takes the dialogs that have none of their own.
    Driver::Script none;
    Driver::Script script = Seam<Driver::Script>::Or(none);
    if (!scripts.empty()) {
        script = std::move(scripts.front());
        scripts.pop_front();
    }
    // A dialog may open others as soon as it appears: its own script waits until they have closed.
    auto* timer = new QTimer(dialog);
    // Without an interval the timer fires on each pass of the event loop. For a dialog shown at
    // loop level 0, its own loop is level 1; at level 2 another dialog is open above it and the
    // script waits.
    connect(timer, &QTimer::timeout, dialog, [timer, dialog, script, outside = thread()->loopLevel()] {
        if (dialog->thread()->loopLevel() != outside + 1)
            return;
        // Stopped before the script runs: an event loop inside the script would start it again,
        // and the handler of finished would put it back in the queue.
        timer->stop();
        RunScript(*dialog, script);
    });
    // One that closes itself before anybody can use it takes no script.
    connect(dialog, &QDialog::finished, timer, [timer, script] {
        if (timer->isActive() && script)
            scripts.push_front(script);
        timer->stop();
    });
    timer->start();
    return false;
}

void Driver::ExpectDialog(Script script)
{
    scripts.push_back(std::move(script));
}

QWidget& Driver::FindControl(std::string_view name) const
{
    for (QWidget* control : m_window.findChildren<QWidget*>(Utf8(name)))
        if (control->window() == m_window.window())
            return *control;
    if (QAbstractButton* button = FindButtonByText(m_window, name))
        return *button;
    throw std::logic_error("no control is named " + std::string(name));
}

QWidget& Driver::Usable(std::string_view name) const
{
    Activate(m_window);
    QWidget& control = FindControl(name);
    if (!control.isEnabled() || !control.isVisible())
        throw std::logic_error(std::string(name) + " is greyed or hidden");
    return control;
}

Driver& Driver::Settle()
{
    QApplication::processEvents();
    QApplication::sendPostedEvents();
    return *this;
}

Driver& Driver::MoveTo(std::string_view control)
{
    Usable(control).setFocus(Qt::TabFocusReason);
    return Settle();
}

// Ctrl+A selects the old text and the first character typed replaces it. An empty text types
// nothing, so Delete clears the field.
Driver& Driver::Type(std::string_view field, std::string_view text)
{
    MoveTo(field).Press(Qt::Key_A, Qt::ControlModifier);
    return text.empty() ? Press(Qt::Key_Delete) : Keys(text);
}

// Looks up the focus for each character, so text after a tab goes to the next field.
Driver& Driver::Keys(std::string_view text)
{
    for (const char32_t character : Utf8(text).toUcs4()) {
        if (character == U'\t' || character == U'\n') {
            Press(character == U'\t' ? Qt::Key_Tab : Qt::Key_Return);
        } else {
            // Qt's codes for ASCII letters are those of the capitals: 'a' (0x61) becomes Key_A
            // (0x41), with "a" as its text. Other characters count by their text alone.
            const auto key = character < 0x80 ? Qt::Key(QChar::toUpper(character)) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, &Focused(m_window), key, QString::fromUcs4(&character, 1), {});
        }
    }
    return Settle();
}

Driver& Driver::Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Return)
        OfferScreenshot(m_window);
    QTest::keyClick(&Focused(m_window), key, modifiers);
    return Settle();
}

// Checks for a greyed button itself, as Choose hands over radio buttons that have not passed
// through Usable.
Driver& Driver::ClickButton(QWidget& button)
{
    if (!button.isEnabled())
        throw std::logic_error("the button is greyed");
    if (qobject_cast<QPushButton*>(&button))
        OfferScreenshot(m_window);
    const QPoint spot(8, button.height() / 2); // a check box is only as wide as its text
    // Moves the focus before the press, so that the field left behind can finish its editing
    // first.
    if ((button.focusPolicy() & Qt::ClickFocus) != 0)
        button.setFocus(Qt::MouseFocusReason);
    QTest::mousePress(&button, Qt::LeftButton, {}, spot);
    Settle();
    QTest::mouseRelease(&button, Qt::LeftButton, {}, spot);
    return Settle();
}

Driver& Driver::Click(std::string_view button)
{
    return ClickButton(Usable(button));
}

Driver& Driver::Click(std::string_view button, Script script)
{
    scripts.push_front(std::move(script));
    return Click(button);
}

// A box already as wished is not clicked, and may even be greyed.
Driver& Driver::Check(std::string_view box, bool checked)
{
    return IsChecked(box) == checked ? *this : Click(box);
}

Driver& Driver::Choose(std::string_view field, std::string_view text)
{
    QWidget& control = Usable(field);
    if (QAbstractButton* radio = FindButtonByText(control, text))
        return ClickButton(*radio);

    auto* combo = qobject_cast<QComboBox*>(&control);
    const int index = combo ? combo->findText(Utf8(text)) : -1;
    if (index < 0)
        throw std::logic_error(std::string(field) + " does not offer " + std::string(text));
    MoveTo(field);
    // As its popup does; the arrow keys would choose every item on the way.
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for choices by the user, so handlers
    // of that signal would miss this one.
    Q_EMIT combo->activated(index);
    return Settle();
}

int Driver::FindRow(std::string_view list, std::string_view cell) const
{
    const std::vector<Cells> rows = Rows(list);
    const auto found = std::ranges::find_if(rows, [&](const Cells& row) { return std::ranges::count(row, cell) > 0; });
    if (found == rows.end())
        throw std::logic_error(std::string(list) + " has no row of " + std::string(cell));
    return static_cast<int>(found - rows.begin());
}

Driver& Driver::Pick(std::string_view list, std::string_view cell, Qt::KeyboardModifiers modifiers)
{
    return PickRow(list, FindRow(list, cell), modifiers);
}

Driver& Driver::PickRow(std::string_view list, int row, Qt::KeyboardModifiers modifiers)
{
    auto& view = dynamic_cast<QAbstractItemView&>(Usable(list));
    view.setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, CentreOfRow(view, row));
    return Settle();
}

Driver& Driver::DoubleClick(std::string_view list, std::string_view cell, Script script)
{
    const int row = FindRow(list, cell);
    PickRow(list, row);
    // Queued after the single click, so a dialog opened by that click does not take it. An empty
    // script stays out, as it would count as an expected dialog that never opened.
    if (script)
        scripts.push_front(std::move(script));
    auto& view = Find<QAbstractItemView>(list);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, CentreOfRow(view, row));
    return Settle();
}

std::string Driver::Title() const
{
    return m_window.windowTitle().toStdString();
}

std::string Driver::Text(std::string_view control) const
{
    // The first property that the control has is taken: plainText of text edits, currentText of
    // combo boxes, text of line edits, labels and buttons, title of group boxes. An empty text is
    // still valid.
    for (const char* property : {"plainText", "currentText", "text", "title"})
        if (const QVariant text = FindControl(control).property(property); text.isValid())
            return text.toString().toStdString();
    throw std::logic_error(std::string(control) + " has no text");
}

bool Driver::IsChecked(std::string_view button) const
{
    return Find<QAbstractButton>(button).isChecked();
}

namespace {

/// Lists pad numbers with figure spaces, which a reader takes for spaces.
std::string AsRead(const QModelIndex& cell)
{
    return cell.data().toString().replace(QChar(0x2007), u' ').toStdString();
}

} // namespace

// Reads the model, so rows scrolled out of sight count too. A combo box is no item view, so its
// model is taken directly.
std::vector<Cells> Driver::Rows(std::string_view list) const
{
    auto* combo = qobject_cast<QComboBox*>(&FindControl(list));
    const QAbstractItemModel& model = combo ? *combo->model() : *Find<QAbstractItemView>(list).model();
    std::vector<Cells> rows(model.rowCount());
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column = 0; column < model.columnCount(); ++column)
            rows[row].push_back(AsRead(model.index(row, column)));
    return rows;
}

std::vector<std::string> Driver::Items(std::string_view control) const
{
    std::vector<std::string> items;
    for (const Cells& row : Rows(control))
        items.push_back(row.front());
    return items;
}

std::vector<std::string> Driver::SelectedItems(std::string_view list) const
{
    QModelIndexList rows = Find<QAbstractItemView>(list).selectionModel()->selectedRows();
    // The selection comes in no promised order; sorted indexes run down the list.
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> items;
    for (const QModelIndex& row : rows)
        items.push_back(AsRead(row));
    return items;
}

Driver& Driver::ExpectText(std::string_view control, std::string_view text)
{
    EXPECT_EQ(Text(control), text) << "in " << control;
    return *this;
}

// isAncestorOf is also true for the control itself, so a compound field passes when one of its
// parts has the focus.
Driver& Driver::ExpectFocus(std::string_view control)
{
    const QWidget& focused = Focused(m_window);
    EXPECT_TRUE(FindControl(control).isAncestorOf(&focused))
        << "the focus is on " << focused.objectName().toStdString() << ", not on " << control;
    return *this;
}

Driver& Driver::ExpectEnabled(Names controls)
{
    for (const std::string_view name : controls)
        EXPECT_TRUE(FindControl(name).isEnabled()) << name << " is greyed";
    return *this;
}

Driver& Driver::ExpectDisabled(Names controls)
{
    for (const std::string_view name : controls)
        EXPECT_FALSE(FindControl(name).isEnabled()) << name << " is enabled";
    return *this;
}

Driver& Driver::Screenshot(std::string_view name)
{
    SaveScreenshot(m_window, name);
    return *this;
}

void Accept(Driver& ui)
{
    ui.Click("OK");
}

void Cancel(Driver& ui)
{
    ui.Click("Cancel");
}

void Close(Driver& ui)
{
    ui.Click("Close");
}
