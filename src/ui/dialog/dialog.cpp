/*
 * Runs modal dialogs whose controls are found by object name. `SetBody` must come before handlers
 * and rules are registered, because looking up a name that is not in the dialog yet throws. The
 * user's focus moves pass through `eventFilter` into the queue `m_pendingHandlers`, which is
 * emptied from the event loop, before a key press and before OK. `accept` asks `MayAccept`, which
 * runs what is waiting and then the checks, and `m_closed` keeps anything still queued from
 * running in a closed dialog.
 */
#include "ui/dialog/dialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>

namespace {

constexpr int kMargin = 12;
constexpr int kSpacing = 8;
constexpr int kRoomAboveFoot = 6;
// Added to the width of the title's text, to leave room for the window's own buttons.
constexpr int kTitleBarButtonsWidth = 130;

/// Focus also comes and goes with other windows, popups and `FocusControl`.
bool IsUsersMove(const QEvent& event)
{
    const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

/// The control that has the focus when the dialog opens.
QWidget* FindFirstFocus(QWidget& dialog)
{
    if (dialog.focusWidget())
        return dialog.focusWidget();
    // The dialog is not on the screen yet, so visibility is asked relative to it; `isVisible`
    // would be false for every control.
    for (QWidget* widget = dialog.nextInFocusChain(); widget != &dialog; widget = widget->nextInFocusChain())
        if (widget->focusPolicy() & Qt::TabFocus && widget->isEnabled() && widget->isVisibleTo(&dialog))
            return widget;
    return nullptr;
}

/// A column in which nothing can grow keeps its spare room at its end, which would be below the buttons.
void KeepFootAtBottom(QLayout& body)
{
    // With form, foot and spacer, `last` is 2: the spacer goes, and a stretch at index 1 gives
    // form, stretch, foot.
    auto* column = qobject_cast<QBoxLayout*>(&body);
    const int last = body.count() - 1;
    if (column && column->direction() == QBoxLayout::TopToBottom && body.itemAt(last)->spacerItem()) {
        delete column->takeAt(last);
        column->insertStretch(last - 1, 1);
    }
}

bool SharesMnemonic(const QPushButton& button)
{
    const auto clashes = [&button](const QWidget* other) {
        const QString text = other->property(qobject_cast<const QGroupBox*>(other) ? "title" : "text").toString();
        // The `text` of a line edit is its content, in which an "&" marks no mnemonic.
        const bool hasMnemonic = !qobject_cast<const QLineEdit*>(other);
        return other != &button && hasMnemonic && QKeySequence::mnemonic(text) == QKeySequence::mnemonic(button.text());
    };
    return std::ranges::any_of(button.window()->findChildren<QWidget*>(), clashes);
}

CField* AsField(QObject* object)
{
    // `CField` is not a `QObject`, so this casts across the widget's bases; the result is null for
    // a control that is not a field.
    return dynamic_cast<CField*>(object);
}

} // namespace

CDialog::CDialog(QWidget* parent, const std::string& title) : QDialog(parent ? parent : TopWindow())
{
    SetTitle(title);
}

void CDialog::SetTitle(const std::string& title)
{
    // Qt takes "[*]" for the place of a modified mark, unless it is doubled.
    setWindowTitle(ToQt(title).replace("[*]", "[*][*]"));
}

void CDialog::SetBody(const Item& body)
{
    // Makes the widgets children of the dialog, so that they can be found by name from here on.
    setLayout(body.ToLayout());
    layout()->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    // Nested layouts without a spacing of their own take this one.
    layout()->setSpacing(kSpacing);
    KeepFootAtBottom(*layout());
    if (m_ok)
        m_ok->setDefault(true); // only now that it has a dialog to tell
    if (auto* help = findChild<QPushButton*>("Help"); help && SharesMnemonic(*help))
        help->setText("Help"); // it still has F1
    for (QWidget* field : GetFieldsInTabOrder()) {
        field->installEventFilter(this);
        AsField(field)->OnChange([this] { ApplyEnableRules(); });
    }
    ShowValues();
}

Item CDialog::OkCancel(std::optional<HelpTopic> help, const std::vector<Item>& extras)
{
    QPushButton* cancel = Button("Cancel", [this] { reject(); });
    cancel->setFocusPolicy(Qt::TabFocus); // a click on it leaves no field, and so sets off no check
    return MakeFoot(Button("OK", [this] { accept(); }), cancel, help, extras);
}

Item CDialog::CloseButton(std::optional<HelpTopic> help, const std::vector<Item>& extras)
{
    return MakeFoot(Button("Close", [this] { accept(); }), nullptr, help, extras);
}

Item CDialog::MakeFoot(QPushButton* ok, QPushButton* cancel, std::optional<HelpTopic> help, std::vector<Item> extras)
{
    auto* box = new QDialogButtonBox;
    box->addButton(ok, QDialogButtonBox::AcceptRole);
    m_ok = ok;
    if (cancel)
        box->addButton(cancel, QDialogButtonBox::RejectRole);
    if ((m_help = help)) {
        QPushButton* button = Button("&Help", [this] { ShowHelp(*m_help); });
        button->setFocusPolicy(Qt::TabFocus);
        box->addButton(button, QDialogButtonBox::HelpRole);
    }
    // Must precede the making of the `Item`, which reads the policy to learn that the box can use
    // the row's spare width.
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    extras.emplace_back(box);
    Item foot = Row(extras);
    foot.ToLayout()->setContentsMargins(0, kRoomAboveFoot, 0, 0);
    return foot;
}

bool CDialog::Run()
{
    // While this is set `RunSoon` drops what it is given, so a second run has to clear it first.
    m_closed = false;
    OnInitDialog();
    ApplyEnableRules();
    // A size that was set earlier, by a previous run or in `OnInitDialog`, is kept.
    if (!testAttribute(Qt::WA_Resized)) {
        ensurePolished();
        const QSize room = screen()->availableSize() - QSize(20, 60); // for the window's frame
        const QSize titleBar(fontMetrics().horizontalAdvance(windowTitle()) + kTitleBarButtonsWidth, 0);
        // The widest wish wins and the screen caps it: a hint of 300 and a title of 250 + 130 give
        // 380, if `WidestWidth` asks for no more.
        resize(sizeHint().expandedTo(titleBar).expandedTo({WidestWidth(), 0}).boundedTo(room));
    }
    // What is typed at once replaces the first field's text, as it would after Tab.
    if (auto* line = qobject_cast<QLineEdit*>(FindFirstFocus(*this)))
        line->selectAll();
    // Queued now, it runs in the event loop of `exec`, when the dialog is shown.
    RunSoon([this] { OnOpened(); });
    return exec() == Accepted;
}

bool CDialog::RunNested(CDialog& dialog)
{
    const bool accepted = dialog.Run();
    m_changed |= dialog.HasChanged();
    return accepted;
}

bool CDialog::MayAccept()
{
    // Handlers return nothing, so a refusal shows in the counter: 3 before and 4 after stops the
    // OK.
    const int refusals = m_refusals;
    RunPendingHandlers();
    // Enter does not move the focus, so no event has reported that the user is done with this
    // control. After a refusal it is left out, as it could bring a second message.
    if (QWidget* focused = focusWidget(); focused && m_refusals == refusals)
        Leave(focused);
    return m_refusals == refusals && BeforeFieldChecks() && CheckFields() && OnOK();
}

void CDialog::accept()
{
    RunUserAction([this] {
        // Set before the dialog hides, so that handlers queued while it closes are dropped.
        if ((m_closed = MayAccept()))
            QDialog::accept();
    });
}

void CDialog::reject()
{
    // Leave handlers that still wait must not complain about input that is being given up.
    m_pendingHandlers.clear();
    if ((m_closed = OnCancel()))
        QDialog::reject();
}

bool CDialog::Refuse(const Refusal& refusal)
{
    ++m_refusals;
    // Those still waiting could show a second message or take the focus away from the refused
    // field.
    m_pendingHandlers.clear();
    if (refusal.message)
        ShowMessageBox(*refusal.message, refusal.icon);
    if (!refusal.field.empty())
        FocusControl(refusal.field);
    return false;
}

bool CDialog::CheckFields()
{
    for (QWidget* widget : GetFieldsInTabOrder()) {
        const std::optional<Message> fault = AsField(widget)->FindFault();
        // Stops at the first fault that the user can correct; unreachable fields earlier in the
        // tab order have been reverted by then.
        if (fault && widget->isEnabled() && widget->isVisibleTo(this))
            return Refuse({FromQt(widget->objectName()), fault});
        if (fault)
            AsField(widget)->Revert();
    }
    return true;
}

void CDialog::OnChange(Names fields, const Handler& handler)
{
    for (const std::string_view name : fields)
        Find<CField>(name).OnChange([this, handler] {
            handler();
            // The look at the rules that `SetBody` registered came before this handler, so what
            // the handler changed needs another.
            ApplyEnableRules();
        });
}

void CDialog::OnLeave(Names fields, const Handler& handler)
{
    for (const std::string_view name : fields) {
        // Installing the filter again only moves it, so events still arrive once.
        Find(name).installEventFilter(this);
        // A multimap keeps equal keys in the order of insertion, so several handlers of one
        // control run as they were registered.
        m_leaveHandlers.emplace(&Find(name), handler);
    }
}

void CDialog::OnEnter(Names controls, const Handler& handler)
{
    for (const std::string_view name : controls) {
        Find(name).installEventFilter(this);
        m_enterHandlers.emplace(&Find(name), handler);
    }
}

void CDialog::EnableWhen(Names controls, std::function<bool()> condition)
{
    std::vector<QWidget*> widgets;
    for (const std::string_view name : controls)
        widgets.push_back(&Find(name));
    // The widgets are held as plain pointers and must stay as long as the rules do. Where two
    // rules name one control, the later one decides.
    m_enableRules.emplace_back([this, widgets, condition = std::move(condition)] {
        const bool enabled = condition();
        for (QWidget* widget : widgets) {
            // Qt would hand a greyed button's focus, and with it the next Enter, to the button beside it.
            if (!enabled && widget == focusWidget() && qobject_cast<QPushButton*>(widget))
                setFocus();
            widget->setEnabled(enabled);
        }
    });
}

void CDialog::ApplyEnableRules()
{
    for (const Handler& rule : m_enableRules)
        rule();
}

bool CDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && IsUsersMove(*event)) {
        // Copied out, since the event is gone by the time the handler runs.
        const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
        RunSoon([this, watched, reason] {
            // Holds the reason just while the leave handlers run, which is when `IsLeftByTab` is
            // asked.
            const QScopedValueRollback leaving(m_leftBy, reason);
            Leave(static_cast<QWidget*>(watched));
        });
    } else if (event->type() == QEvent::FocusIn && IsUsersMove(*event)) {
        // The old control loses the focus before the new one gets it, so its leave handlers are
        // queued ahead of these.
        for (auto [handler, end] = m_enterHandlers.equal_range(watched); handler != end; ++handler)
            RunSoon(handler->second);
    } else if (event->type() == QEvent::KeyPress) {
        RunPendingHandlers(); // keys that were typed ahead must not overtake a proposal, which would replace them
    }
    return QDialog::eventFilter(watched, event);
}

void CDialog::Leave(QWidget* control)
{
    // Comes first, so that the leave handlers meet the tidied text.
    if (CField* field = AsField(control))
        field->Tidy();
    for (auto [handler, end] = m_leaveHandlers.equal_range(control); handler != end; ++handler)
        handler->second();
}

// A message box opened inside a focus event confuses Qt about where the focus is, so handlers wait for its end.
void CDialog::RunSoon(Handler handler)
{
    if (m_closed)
        return;
    m_pendingHandlers.push_back(std::move(handler));
    // Each handler posts a call, but the first call to run empties the queue and the others find
    // nothing to do.
    QMetaObject::invokeMethod(
        this, [this] { RunPendingHandlers(); }, Qt::QueuedConnection);
}

void CDialog::RunPendingHandlers()
{
    // A handler that shows a message spins the event loop: those behind it still wait their turn.
    if (m_runningHandlers)
        return;
    const QScopedValueRollback running(m_runningHandlers, true);
    while (!m_closed && !m_pendingHandlers.empty()) {
        // Taken out before it runs, since `Refuse` and `reject` clear the queue from inside a
        // handler.
        const Handler handler = std::move(m_pendingHandlers.front());
        m_pendingHandlers.pop_front();
        RunUserAction(handler);
        ApplyEnableRules();
    }
}

void CDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1 && m_help)
        ShowHelp(*m_help);
    else
        QDialog::keyPressEvent(event);
}

void CDialog::ShowValues(Names fields)
{
    for (const std::string_view name : fields)
        Find<CField>(name).ShowValue();
    if (fields.size() == 0)
        for (QWidget* field : GetFieldsInTabOrder())
            AsField(field)->ShowValue();
    ApplyEnableRules();
}

void CDialog::Enable(Names controls, bool enabled)
{
    for (const std::string_view name : controls)
        Find(name).setEnabled(enabled);
}

void CDialog::SetShown(Names controls, bool shown)
{
    for (const std::string_view name : controls) {
        QWidget& widget = Find(name);
        // Noted once, however often it comes and goes; the `QPointer` turns null if the widget is
        // deleted.
        if (std::ranges::none_of(m_comingAndGoing, [&](const QPointer<QWidget>& known) { return known == &widget; }))
            m_comingAndGoing.emplace_back(&widget);
        widget.setVisible(shown);
    }
}

void CDialog::InvalidateLayouts()
{
    for (QLayout* layout : findChildren<QLayout*>())
        layout->invalidate();
}

int CDialog::WidestWidth()
{
    std::vector<QWidget*> hidden;
    for (QWidget* widget : m_comingAndGoing)
        if (widget && widget->isHidden())
            hidden.push_back(widget);
    // Layouts of a dialog that is not open yet take no notice of what comes and goes in them.
    const auto invalidate = [&hidden, this] {
        for (QWidget* widget : hidden)
            for (QWidget* inner = widget; inner && inner != this; inner = inner->parentWidget())
                inner->updateGeometry();
        InvalidateLayouts();
    };
    // Zero leaves the width in `Run` to its other measures.
    if (hidden.empty())
        return 0;
    // Texts that follow these widgets appear with them, and so are measured too.
    for (QWidget* widget : hidden)
        widget->setVisible(true);
    invalidate();
    const int width = sizeHint().width();
    for (QWidget* widget : hidden)
        widget->setVisible(false);
    invalidate();
    return width;
}

void CDialog::SetText(std::string_view control, const std::string& text)
{
    QWidget& widget = Find(control);
    widget.setProperty(qobject_cast<QGroupBox*>(&widget) ? "title" : "text", ToQt(text));
    auto* label = qobject_cast<QLabel*>(&widget);
    if (label && isVisible() && layout() && !label->wordWrap()) {
        InvalidateLayouts();
        // If the dialog is 400 wide and its contents now need 430, the label wraps, and it keeps
        // wrapping for later, shorter texts.
        if (layout()->totalMinimumSize().width() > width())
            label->setWordWrap(true);
    }
}

void CDialog::SetLabelOf(std::string_view field, const std::string& text)
{
    // The buddy is set where the layout ties a label to its field.
    for (QLabel* label : findChildren<QLabel*>())
        if (label->buddy() == &Find(field))
            label->setText(ToQt(text));
}

void CDialog::FocusControl(std::string_view control)
{
    QWidget* widget = &Find(control);
    // Radio buttons take the focus at the one that is on, or at the first one found if none is.
    if (auto* radio = widget->findChild<QRadioButton*>())
        widget = radio->group()->checkedButton() ? radio->group()->checkedButton() : radio;
    // `IsUsersMove` does not count this reason, so no leave or enter handler is queued.
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        line->selectAll();
}

QWidget& CDialog::FindControl(std::string_view name) const
{
    // A dialog that runs on top of this one is a child of it too.
    for (QWidget* control : findChildren<QWidget*>(ToQt(name)))
        if (control->window() == this)
            return *control;
    throw std::logic_error("no control is named " + std::string(name));
}

std::vector<QWidget*> CDialog::GetFieldsInTabOrder() const
{
    std::vector<QWidget*> fields;
    // The focus chain is a ring that leads back to the dialog. It also passes greyed and hidden
    // fields, so callers must test for those.
    for (QWidget* widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain())
        if (AsField(widget))
            fields.push_back(widget);
    return fields;
}
