#pragma once

#include "ui/dialog/field.h"
#include "util/string_table.h"

#include <QCheckBox>
#include <QComboBox>

class QButtonGroup;

// The fields that are picked from. Their variables are of any integer or enum type, and must outlive the dialog's run.

/// A text on offer, and the number, enum value or record id that it stands for.
struct Choice
{
    template <class Value>
    Choice(std::string text, Value value) : text(std::move(text)), value(static_cast<int>(value))
    {}

    std::string text;
    int value;
};

using Choices = std::vector<Choice>;

/// The texts, standing for `firstValue` and the numbers after it.
Choices ChoicesOf(const std::vector<std::string>& texts, int firstValue = 0);
Choices ChoicesOf(TextList list, int firstValue = 0);
/// In the order of the texts, ignoring case.
Choices SortedByText(Choices choices);

/// The names of the records that pass the test, standing for their ids.
template <class List, class Predicate>
Choices NamesOf(const List& records, Predicate isOffered)
{
    Choices choices;
    for (const auto& record : records)
        if (isOffered(record))
            choices.emplace_back(record.GetName(), record.GetId());
    return choices;
}

template <class List>
Choices NamesOf(const List& records)
{
    return NamesOf(records, [](const auto&) { return true; });
}

/// A drop-down list. While the variable holds none of its values, nothing is chosen and the variable is left alone.
class CChoiceField : public QComboBox, public CField
{
public:
    CChoiceField(const std::string& name, Binding<int> value, const Choices& choices);

    void SetChoices(const Choices& choices);
    void ShowValue() override;

private:
    Binding<int> m_value;
};

/// Radio buttons of which one is on. Their texts have mnemonics.
class CRadioField : public QWidget, public CField
{
public:
    CRadioField(const std::string& name, Binding<int> value, const Choices& choices, Qt::Orientation direction);

    template <class Value>
    QAbstractButton& ButtonOf(Value value) const
    {
        return GetButton(static_cast<int>(value));
    }
    void ShowValue() override;

private:
    QAbstractButton& GetButton(int value) const;

    Binding<int> m_value;
    QButtonGroup* m_buttons;
};

CChoiceField* ChoiceField(const std::string& name, Binding<int> value, const Choices& choices = {});
CRadioField* RadioField(const std::string& name, Binding<int> value, const Choices& choices,
                        Qt::Orientation direction = Qt::Vertical);
QCheckBox* CheckField(const std::string& name, const std::string& text, Binding<bool> checked);
/// A check box whose variable is 0 when it is clear, 1 when it is checked and 2 when it is grey.
QCheckBox* ThreeStateField(const std::string& name, const std::string& text, Binding<int> state);
