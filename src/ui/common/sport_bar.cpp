#include "ui/common/sport_bar.h"

#include "ui/icons.h"
#include "ui/qt_text.h"

#include <QBoxLayout>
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
        button->setIcon(SportIcon(offered));
        button->setIconSize({24, 24});
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setCheckable(true);
        button->setAutoRaise(true);
        row->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, offered] {
            const bool changed = std::exchange(m_sport, offered) != offered;
            ShowValue();
            if (changed)
                NotifyChange();
        });
    }
}

void CSportBar::EnableSport(Sport sport, bool enabled)
{
    m_buttons[sport]->setEnabled(enabled);
}

void CSportBar::ShowValue()
{
    for (const Sport sport : kSports)
        m_buttons[sport]->setChecked(sport == m_sport);
}

CSportBar* SportBar(const std::string& name, Sport& sport)
{
    return new CSportBar(name, sport);
}
