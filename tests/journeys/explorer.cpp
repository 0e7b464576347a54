/*
 * Takes whatever dialog comes up through a full trial. Visit reads the shown texts, tries the
 * choices and buttons when a dialog class is new, and then closes the window. A click may open a
 * further dialog, which enters Visit again through the installed script, while message boxes and
 * file pickers are answered by Show and PickFile. Both message texts and dialog classes are
 * counted in m_repeats, so that what returns too often is cancelled. Since a click can destroy
 * widgets, the trials hold them in guarded pointers and test them again before use.
 */
#include "journeys/explorer.h"

#include "support/spoil_diary.h"
#include "ui/dialog/dialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

// Within one command the same message or dialog is agreed to eight times; from the ninth on it is
// cancelled.
constexpr int kMostRepeats = 8;
// Of a combo box with 40 items, those at 12 down to 0 are tried.
constexpr int kMostItemsTried = 13;

/// Those of the window itself. Trying one may destroy others.
template <class Control>
std::vector<QPointer<Control>> ControlsOf(const Driver& ui)
{
    std::vector<QPointer<Control>> controls;
    // The search also descends into child windows, such as a dialog opened on top, so the owner is
    // compared.
    for (Control* control : ui.Window().findChildren<Control*>())
        if (control->window() == &ui.Window())
            controls.emplace_back(control);
    return controls;
}

bool IsUsable(const QWidget* control)
{
    // A QPointer turns null when its widget is destroyed, hence the null test first.
    return control && control->isVisible() && control->isEnabled();
}

std::string NameOf(const QAbstractButton& button)
{
    return NameOfButton(button.text().toStdString());
}

void ExpectNumbers(const QString& text)
{
    EXPECT_FALSE(ShowsNonNumber(text.toStdString())) << text.toStdString();
}

void CheckTexts(const Driver& ui)
{
    QString texts = ui.Window().windowTitle();
    for (const QWidget* control : ControlsOf<QWidget>(ui))
        for (const char* property : {"plainText", "currentText", "text", "title"})
            texts += u'|' + control->property(property).toString();
    for (const QAbstractItemView* list : ControlsOf<QAbstractItemView>(ui))
        for (int row = 0; row < list->model()->rowCount(); ++row)
            for (int column = 0; column < list->model()->columnCount(); ++column)
                texts += u'|' + list->model()->index(row, column).data().toString();
    // A property that a widget lacks reads as an empty string, which leaves an empty part here and
    // is skipped.
    for (const QString& text : texts.split(u'|', Qt::SkipEmptyParts))
        ExpectNumbers(text);
}

/// Lets the window paint what has changed.
void Look(const Driver& ui)
{
    QApplication::processEvents();
    CheckTexts(ui);
}

/// Selects a row in each list, another one from turn to turn.
void PickRows(const Driver& ui, int turn)
{
    // With three rows, turns 0 to 4 pick rows 0, 1, 2, 0 and 1. A table's headers are item views
    // too and must be left out.
    for (const auto& list : ControlsOf<QAbstractItemView>(ui))
        if (IsUsable(list) && list->model()->rowCount() > 0 && !list->inherits("QHeaderView"))
            list->selectionModel()->setCurrentIndex(list->model()->index(turn % list->model()->rowCount(), 0),
                                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ClickIfUsable(const Driver& ui, std::string_view name)
{
    for (const auto& button : ControlsOf<QPushButton>(ui)) {
        if (IsUsable(button) && NameOf(*button) == name) {
            button->click();
            return;
        }
    }
}

} // namespace

Answer CExplorer::Show(const Message& message, const BoxType& type)
{
    const QString text = QString::fromStdU16String(message.text.characters);
    ExpectNumbers(text);
    // The text is the key, so the same question about another file name is counted apart.
    if (++m_repeats[text.toStdString()] > kMostRepeats)
        return CMessageBoxes::Show(message, type);
    return type.buttons == BoxButtons::Ok || type.buttons == BoxButtons::OkCancel ? Answer::Ok : Answer::Yes;
}

std::optional<QString> CExplorer::PickFile(const FileRequest& request)
{
    switch (request.kind) {
    case FileRequest::Kind::Open: return m_fileToOpen;
    case FileRequest::Kind::Directory: return m_folder.path();
    case FileRequest::Kind::Save: return m_folder.filePath("PICKED." + request.defaultSuffix);
    case FileRequest::Kind::Name: break;
    }
    return m_folder.filePath("PICKED.TXT");
}

void CExplorer::Visit(Driver& ui)
{
    QWidget& window = ui.Window();
    if (!dynamic_cast<CDialog*>(&window)) {
        window.close(); // one of Qt's own, which might reach a real printer
        return;
    }
    const std::string kind = typeid(window).name();
    CheckTexts(ui);
    for (QLineEdit* field : ControlsOf<QLineEdit>(ui))
        if (field->objectName() == "name" && IsUsable(field) && field->text().isEmpty())
            ui.Type("name", "New");
    // The class is noted before the trial starts, so a dialog that can open another of its own
    // class does not explore without end.
    if (m_explored.insert(kind).second) {
        TryChoices(ui);
        TryButtons(ui);
    }
    Close(ui, ++m_repeats[kind] <= kMostRepeats);
}

/// In a panel, each choice may list another kind of record, with an editor of its own.
void CExplorer::TryChoices(Driver& ui)
{
    int turn = 0;
    const auto lookAtChoice = [&] {
        PickRows(ui, turn++);
        Look(ui);
        ClickIfUsable(ui, "Edit");
    };
    for (const auto& combo : ControlsOf<QComboBox>(ui)) {
        // Backwards, to end on the first item, which is the commonest choice.
        for (int item = kMostItemsTried - 1; item >= 0 && IsUsable(combo); --item) {
            if (item < combo->count()) {
                combo->setCurrentIndex(item);
                // Qt emits this signal when a user chooses, not on setCurrentIndex, so handlers
                // that wait for it need it sent by hand.
                Q_EMIT combo->activated(item);
                lookAtChoice();
            }
        }
    }
    auto buttons = ControlsOf<QAbstractButton>(ui);
    // Reversed for the same reason as the items: the first radio button of a group is clicked last
    // and stays chosen.
    std::ranges::reverse(buttons);
    for (const auto& button : buttons) {
        if (IsUsable(button) && button->isCheckable()) {
            button->click();
            lookAtChoice();
            // A check box gets a second click to restore it; a radio button stays as it is.
            if (IsUsable(button) && button->inherits("QCheckBox"))
                button->click();
        }
    }
}

void CExplorer::TryButtons(Driver& ui)
{
    static const std::set<std::string> kLeaving = {"OK", "Cancel", "Close", "Help"};
    int turn = 0;
    for (const auto& button : ControlsOf<QAbstractButton>(ui)) {
        if (!button || button->isCheckable() || kLeaving.contains(NameOf(*button)))
            continue;
        // Rows are picked before the button is tested, as a selection may be what enables it.
        PickRows(ui, turn++);
        if (IsUsable(button)) {
            SCOPED_TRACE("after the button " + NameOf(*button));
            button->click();
            Look(ui);
        }
    }
}

void CExplorer::Close(Driver& ui, bool withOk)
{
    auto& dialog = static_cast<QDialog&>(ui.Window());
    if (dialog.isVisible() && withOk) {
        PickRows(ui, 0);
        dialog.accept();
    }
    // It may keep coming back because it insists on a choice.
    for (const auto& box : ControlsOf<QCheckBox>(ui))
        if (!withOk && IsUsable(box) && !box->isChecked())
            box->click();
    // Still open here means that OK was refused or not tried. If an override of reject keeps the
    // dialog open as well, done ends it.
    if (dialog.isVisible())
        dialog.reject();
    if (dialog.isVisible())
        dialog.done(QDialog::Rejected);
}
