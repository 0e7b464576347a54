#pragma once

#include "ui/desktop.h"
#include "ui/dialog/choice_fields.h"
#include "ui/dialog/controls.h"
#include "ui/dialog/layout.h"
#include "ui/dialog/text_fields.h"
#include "ui/help/help.h"
#include "ui/qt_text.h"

#include <QDialog>
#include <QPointer>

#include <deque>
#include <map>

/// The base of every modal dialog. A dialog lives on its caller's stack, and knows its controls by name.
///
/// OK (or Close, or Enter) first lets the focused field finish, and then stops at the first refusal of
/// `BeforeFieldChecks`, of the fields' own checks in tab order, or of `OnOK`. Cancel and Esc check nothing.
class CDialog : public QDialog
{
public:
    /// Shows the dialog until it is closed; true for OK.
    bool Run();
    /// Whether the diary was changed from inside the dialog, whichever button closed it.
    bool HasChanged() const { return m_changed; }

    void accept() final;
    void reject() final;

protected:
    using Handler = std::function<void()>;
    using Names = std::initializer_list<std::string_view>;

    /// Without a parent the dialog belongs to the window on top.
    CDialog(QWidget* parent, const std::string& title);

    void SetTitle(const std::string& title);
    /// Lays the dialog out and shows every field's value.
    void SetBody(const Item& body);
    /// The row of buttons at the foot, with `extras` on its left. With a topic it has a Help button, which F1 presses.
    Item OkCancel(std::optional<HelpTopic> help = {}, const std::vector<Item>& extras = {});
    /// As `OkCancel`, with one button, "Close", that does what OK does.
    Item CloseButton(std::optional<HelpTopic> help = {}, const std::vector<Item>& extras = {});

    /// Runs before the dialog appears, when a derived class is complete.
    virtual void OnInitDialog() {}
    /// Runs once the dialog is on the screen: the place to ask or open something at once.
    virtual void OnOpened() {}
    virtual bool BeforeFieldChecks() { return true; }
    /// False keeps the dialog open.
    virtual bool OnOK() { return true; }
    /// False keeps the dialog open.
    virtual bool OnCancel() { return true; }

    /// Shows the message and focuses the field. Returns false, for `OnOK` to pass on.
    bool Refuse(const Refusal& refusal);
    /// True when the check found nothing; otherwise as `Refuse`.
    bool Passes(const Verdict& verdict) { return !verdict || Refuse(*verdict); }
    /// The fields' own checks, for a button other than OK that needs sound values. A field that is greyed or hidden
    /// cannot be corrected, so instead of being refused it goes back to its last value.
    bool CheckFields();

    void SetChanged() { m_changed = true; }
    /// Runs a dialog from this one, and takes over its changed flag.
    bool RunNested(CDialog& dialog);
    bool RunNested(CDialog&& dialog) { return RunNested(dialog); }

    /// The handler runs after every edit that the user makes.
    void OnChange(Names fields, const Handler& handler);
    /// The handler runs when the user has moved on from the field, to another control or with Enter to OK; never for
    /// Cancel, a popup or another window. It may show a message, and `Refuse` in it also stops an OK.
    void OnLeave(Names fields, const Handler& handler);
    /// In a leave handler: whether the user left the field with Tab, for the next control.
    bool IsLeftByTab() const { return m_leftBy == Qt::TabFocusReason; }
    /// The handler runs when the user has moved to the control.
    void OnEnter(Names controls, const Handler& handler);
    /// Keeps the controls enabled exactly while the condition holds, looking after every edit and every `ShowValues`.
    void EnableWhen(Names controls, std::function<bool()> condition);
    /// Looks at those conditions now, after something else has changed.
    void ApplyEnableRules();

    /// Brings the fields, or all of them, up to date after their variables were changed.
    void ShowValues(Names fields = {});
    void Enable(Names controls, bool enabled);
    /// The dialog opens as wide as it is with all of them shown, so that none widens it.
    void SetShown(Names controls, bool shown);
    /// The text of a label, a button or a group. A label that no longer fits takes another line, rather than make
    /// an open dialog wider.
    void SetText(std::string_view control, const std::string& text);
    /// The text of the label that stands before a field.
    void SetLabelOf(std::string_view field, const std::string& text);
    /// Focuses the control and selects its text, without any handler hearing of it.
    void FocusControl(std::string_view control);

    template <class Control = QWidget>
    Control& Find(std::string_view name) const
    {
        return dynamic_cast<Control&>(FindControl(name));
    }

    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& FindControl(std::string_view name) const;
    std::vector<QWidget*> GetFieldsInTabOrder() const;
    Item MakeFoot(QPushButton* ok, QPushButton* cancel, std::optional<HelpTopic> help, std::vector<Item> extras);
    void Leave(QWidget* control);
    void RunSoon(Handler handler);
    void RunPendingHandlers();
    bool MayAccept();
    /// As wide as the dialog is with every field shown that comes and goes.
    int WidestWidth();
    /// Nested layouts keep their sizes until the dialog lays itself out again.
    void InvalidateLayouts();

    bool m_changed = false;
    bool m_closed = false;
    bool m_runningHandlers = false;
    int m_refusals = 0;
    Qt::FocusReason m_leftBy = Qt::OtherFocusReason;
    QPushButton* m_ok = nullptr;
    std::optional<HelpTopic> m_help;
    std::multimap<const QObject*, Handler> m_leaveHandlers;
    std::multimap<const QObject*, Handler> m_enterHandlers;
    std::vector<Handler> m_enableRules;
    std::deque<Handler> m_pendingHandlers;
    std::vector<QPointer<QWidget>> m_comingAndGoing;
};
