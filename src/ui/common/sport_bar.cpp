/*
 * Shows a row of buttons over a `Sport` variable that belongs to the caller and must outlive the
 * bar. A click stores the sport, sets the pressed states again from the variable and reports only
 * a real change. Arrow keys take another path, through the event filter on the buttons, and move
 * the focus without choosing. No button is pressed until `ShowValue` runs.
 */
#include "ui/common/sport_bar.h"

#include "ui/icons.h"
#include "ui/qt_text.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QToolButton>

CSportBar::CSportBar(const std::string& name, Sport& sport) : m_sport(sport)
{
    setObjectName(ToQt(name));
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(6);
    for (const Sport offered : kSports) {
        QToolButton* button = m_buttons[offered] = new QToolButton;
        button->setObjectName(ToQt(GetSportName(offered)));
        button->setText(button->objectName());
        button->setAccessibleName(button->objectName());
        button->installEventFilter(this);
        button->setIcon(SportIcon(offered));
        button->setIconSize({24, 24});
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setCheckable(true);
        button->setAutoRaise(true);
        row->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, offered] {
            const bool changed = std::exchange(m_sport, offered) != offered;
            // Needed even when the sport is the same: Qt has already toggled the button, so a
            // click on the chosen one would leave it unpressed.
            ShowValue();
            if (changed)
                NotifyChange();
        });
    }
}

// Leaves the chosen sport alone, so a disabled button can still be the pressed one.
void CSportBar::EnableSport(Sport sport, bool enabled)
{
    m_buttons[sport]->setEnabled(enabled);
}

void CSportBar::ShowValue()
{
    for (const Sport sport : kSports)
        m_buttons[sport]->setChecked(sport == m_sport);
}

bool CSportBar::eventFilter(QObject* watched, QEvent* event)
{
    // Arrows on the number pad carry the keypad modifier and count as plain ones. With Shift, Ctrl
    // or Alt the key goes on to the button.
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->modifiers() & ~Qt::KeypadModifier)
        return false;
    int step = 0;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: step = -1; break;
    case Qt::Key_Right:
    case Qt::Key_Down: step = 1; break;
    default: return false;
    }
    // The filter is installed on the buttons alone, so the search finds its object.
    const auto at = std::ranges::find(m_buttons.values, watched);
    FocusNeighbour(static_cast<int>(at - m_buttons.values.begin()), step);
    // Stops the event here, or the button would move the focus a second time by Qt's own rules.
    return true;
}

/// The next button in that direction that can be chosen, the first one coming after the last.
void CSportBar::FocusNeighbour(int index, int step)
{
    const auto count = static_cast<int>(m_buttons.values.size());
    for (int tried = 1; tried < count; ++tried) {
        // Adding `count` keeps the sum positive, as `tried` stays below it: from button 0 of 4, a
        // step of -1 gives (0 - 1 + 4) % 4 = 3. The loop ends before it is back at the start, so
        // the focus stays put when no other button is enabled.
        QToolButton* button = m_buttons.values.at(static_cast<std::size_t>((index + tried * step + count) % count));
        if (button->isEnabled()) {
            button->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

CSportBar* SportBar(const std::string& name, Sport& sport)
{
    return new CSportBar(name, sport);
}
