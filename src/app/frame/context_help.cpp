/*
 * Answers F1 in a menu and clicks made while pointing with help on the command, so that the
 * command itself does not run. The filter sits on the whole application, because menus and buttons
 * get their events directly, and keeps to widgets below the window. The event's widget leads to an
 * action, and the action's data to a command and its topic. m_elsewhere is both the default topic
 * and the sign that pointing is on.
 */
#include "app/frame/context_help.h"

#include "app/commands/command.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QToolButton>

namespace {

std::optional<HelpTopic> TopicOf(const QAction* action)
{
    // Without data toInt() would give 0, which would pass for a command number.
    if (!action || !action->data().isValid())
        return std::nullopt;
    return FindCommand(static_cast<CommandId>(action->data().toInt())).help;
}

bool BelongsTo(const QObject* object, const QWidget& window)
{
    while (object && object != &window)
        object = object->parent();
    return object != nullptr;
}

} // namespace

CContextHelp::CContextHelp(QWidget& window) : m_window(window)
{
    qApp->installEventFilter(this);
}

CContextHelp::~CContextHelp()
{
    StopPointing();
}

void CContextHelp::StartPointing(HelpTopic elsewhere)
{
    // Override cursors stack up, so a second call while pointing only replaces the topic.
    // StopPointing then has exactly one cursor to take back.
    if (!std::exchange(m_elsewhere, elsewhere))
        QApplication::setOverrideCursor(Qt::WhatsThisCursor);
}

void CContextHelp::Explain(HelpTopic topic)
{
    StopPointing();
    while (QWidget* menu = QApplication::activePopupWidget())
        menu->close();
    ShowHelp(topic);
}

bool CContextHelp::eventFilter(QObject* watched, QEvent* event)
{
    const bool isKey = event->type() == QEvent::KeyPress;
    const bool isClick = event->type() == QEvent::MouseButtonPress && IsPointing();
    if (!(isKey || isClick) || !watched->isWidgetType() || !BelongsTo(watched, m_window))
        return false;
    auto& widget = static_cast<QWidget&>(*watched);
    return isKey ? OnKey(widget, static_cast<QKeyEvent*>(event)->key())
                 : OnClick(widget, static_cast<QMouseEvent*>(event)->position().toPoint());
}

bool CContextHelp::OnKey(QWidget& widget, int key)
{
    // Esc is not swallowed, so it still does its usual work in the widget, such as closing a menu.
    if (key == Qt::Key_Escape)
        StopPointing();
    const auto* menu = qobject_cast<QMenu*>(&widget);
    const std::optional<HelpTopic> topic = menu && key == Qt::Key_F1 ? TopicOf(menu->activeAction()) : std::nullopt;
    if (topic)
        Explain(*topic);
    return topic.has_value();
}

bool CContextHelp::OnClick(QWidget& widget, QPoint position)
{
    std::optional<HelpTopic> topic = m_elsewhere;
    // The menu bar gets its click, so that a menu opens and the pointing goes on to its items.
    if (qobject_cast<QMenuBar*>(&widget))
        topic.reset();
    else if (const auto* menu = qobject_cast<QMenu*>(&widget))
        topic = TopicOf(menu->actionAt(position));
    else if (const auto* button = qobject_cast<QToolButton*>(&widget))
        topic = TopicOf(button->defaultAction());
    if (topic)
        Explain(*topic);
    return topic.has_value();
}

void CContextHelp::StopPointing()
{
    if (std::exchange(m_elsewhere, std::nullopt))
        QApplication::restoreOverrideCursor();
}
