#pragma once

#include "model/sport.h"
#include "ui/dialog/field.h"

#include <QWidget>

class QToolButton;

/// A button for each sport, of which the chosen one is pressed. They are named as `GetSportName` names the sports.
/// The arrow keys move among the buttons that can be chosen, and Space chooses one.
class CSportBar : public QWidget, public CField
{
public:
    CSportBar(const std::string& name, Sport& sport);

    void EnableSport(Sport sport, bool enabled);
    void ShowValue() override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void FocusNeighbour(int index, int step);

    Sport& m_sport;
    PerSport<QToolButton*> m_buttons;
};

CSportBar* SportBar(const std::string& name, Sport& sport);
