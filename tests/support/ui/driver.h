#pragma once

#include "util/table.h"

#include <QWidget>

#include <functional>

/// Uses a window as a person does, with real key and mouse events. Controls are found by name, buttons also by their
/// text without mnemonic and dots. Using a control that is greyed or hidden fails the test. Texts are UTF-8.
class Driver
{
public:
    using Script = std::function<void(Driver&)>;
    using Names = std::initializer_list<std::string_view>;

    explicit Driver(QWidget& window) : m_window(window) {}

    /// Has the next dialog that opens driven by the script, which must close it. Any other dialog fails the test.
    static void ExpectDialog(Script script);

    /// Moves to the field and types over what it holds.
    Driver& Type(std::string_view field, std::string_view text);
    /// Types wherever the focus is; "\t" is Tab and "\n" Enter.
    Driver& Keys(std::string_view text);
    Driver& Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    Driver& MoveTo(std::string_view control);

    /// A button, check box or radio button.
    Driver& Click(std::string_view button);
    /// A button that opens a dialog.
    Driver& Click(std::string_view button, Script script);
    Driver& Check(std::string_view box, bool checked = true);
    /// An item of a drop-down list, or one of a field's radio buttons.
    Driver& Choose(std::string_view field, std::string_view text);

    /// Clicks the first row of a list or grid that has a cell of this text.
    Driver& Pick(std::string_view list, std::string_view cell, Qt::KeyboardModifiers modifiers = {});
    Driver& PickRow(std::string_view list, int row, Qt::KeyboardModifiers modifiers = {});
    /// The script is for the dialog that the double click opens, if it does.
    Driver& DoubleClick(std::string_view list, std::string_view cell, Script script = {});

    std::string Title() const;
    /// What a field, label, button or group shows.
    std::string Text(std::string_view control) const;
    bool IsChecked(std::string_view button) const;
    /// The texts on offer in a drop-down list, or the first column of a list.
    std::vector<std::string> Items(std::string_view control) const;
    std::vector<Cells> Rows(std::string_view list) const;
    /// The first column of the selected rows.
    std::vector<std::string> SelectedItems(std::string_view list) const;

    Driver& ExpectText(std::string_view control, std::string_view text);
    Driver& ExpectFocus(std::string_view control);
    Driver& ExpectEnabled(Names controls);
    Driver& ExpectDisabled(Names controls);

    /// Saves the window as it is now under a name of its own, when screenshots are being taken.
    Driver& Screenshot(std::string_view name);

    QWidget& Window() const { return m_window; }

    template <class Control = QWidget>
    Control& Find(std::string_view name) const
    {
        return dynamic_cast<Control&>(FindControl(name));
    }

private:
    QWidget& FindControl(std::string_view name) const;
    QWidget& Usable(std::string_view name) const;
    int FindRow(std::string_view list, std::string_view cell) const;
    Driver& ClickButton(QWidget& button);
    Driver& Settle();

    QWidget& m_window;
};

/// Hands each dialog that opens to its script, and fails on those without one. `CUiTest` has one.
class CDialogWatcher : public QObject
{
public:
    CDialogWatcher();
    ~CDialogWatcher() override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Scripts for a dialog that is only passed through.
void Accept(Driver& ui);
void Cancel(Driver& ui);
void Close(Driver& ui);
