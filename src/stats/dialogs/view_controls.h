#pragma once

#include "stats/periods.h"
#include "stats/quantity.h"
#include "stats/view_settings.h"
#include "ui/dialog/choice_fields.h"
#include "ui/dialog/layout.h"

#include <span>

class QPushButton;

// The controls that several statistics views have.

/// The field "quantity". The views differ in what they call the total time, and one in the order of the buttons.
CRadioField* QuantityField(Quantity& quantity, const std::string& totalTime = "Total time",
                           std::span<const Quantity> order = kQuantities);

/// The field "sport", with the sports that have entries. It keeps `quantities` to those that the sport measures.
QWidget* SportField(const CDiary& diary, Sport& sport, CRadioField& quantities, Quantity& quantity);

/// The fields "graphType" and "mean".
Item GraphTypeGroup(GraphType& type, bool& showMean, const std::string& meanText);

/// The field "year": buttons that move among the years that have entries.
class CYearField : public QWidget, public CField
{
public:
    /// Without texts for the two steps there is only the "Goto year" button.
    CYearField(int& year, std::function<YearSpan()> years, const std::string& previous = {},
               const std::string& next = {});

    void ShowValue() override;

private:
    void MoveTo(int year);
    void AskForYear();

    int& m_year;
    std::function<YearSpan()> m_years;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_goto;
};

/// Keeps a control as narrow as its contents.
QWidget* Compact(QWidget* control);

/// The items of a list whose texts name the year.
Choices ChoicesForYear(TextList list, int year);
