#pragma once

#include "model/sport.h"
#include "ui/dialog/field.h"

#include <QWidget>

class QToolButton;

/// A button for each sport, of which the chosen one is pressed. They are named as `GetSportName` names the sports.
class CSportBar : public QWidget, public CField
{
public:
    CSportBar(const std::string& name, Sport& sport);

    void EnableSport(Sport sport, bool enabled);
    void ShowValue() override;

private:
    Sport& m_sport;
    PerSport<QToolButton*> m_buttons;
};

CSportBar* SportBar(const std::string& name, Sport& sport);
