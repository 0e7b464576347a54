/*
 * Ties check boxes, combo boxes and radio buttons to values of the caller through a `Binding`. A
 * user's action stores the new value first and then calls `NotifyChange`, so listeners already
 * read the new one. `ShowValue` goes the other way, and the signals used here are not sent when
 * code sets a state, so it causes no notice. The combo box shows its value from the start, while
 * the others wait for the first `ShowValue`.
 */
#include "ui/dialog/choice_fields.h"

#include "platform/code_page.h"
#include "ui/qt_text.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QRadioButton>

namespace {

constexpr int kComboCharacters = 14;

void SetUp(QComboBox& combo, const std::string& name)
{
    combo.setObjectName(ToQt(name));
    // A long name must not widen the dialog.
    combo.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo.setMinimumContentsLength(kComboCharacters);
    combo.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    combo.setMaxVisibleItems(20);
}

class CCheckField : public QCheckBox, public CField
{
public:
    CCheckField(const std::string& name, const std::string& text, Binding<bool> checked)
        : QCheckBox(ToQt(text)), m_checked(std::move(checked))
    {
        setObjectName(ToQt(name));
        connect(this, &QCheckBox::clicked, this, [this](bool on) {
            m_checked.Set(on);
            NotifyChange();
        });
    }

    void ShowValue() override { setChecked(m_checked.Get()); }

private:
    Binding<bool> m_checked;
};

class CThreeStateField : public QCheckBox, public CField
{
public:
    CThreeStateField(const std::string& name, const std::string& text, Binding<int> state)
        : QCheckBox(ToQt(text)), m_state(std::move(state))
    {
        setObjectName(ToQt(name));
        setTristate();
        // Qt calls `nextCheckState` before it sends this signal, so the value is already stored
        // and only the notice is left to do.
        connect(this, &QCheckBox::clicked, this, [this] { NotifyChange(); });
    }

    void ShowValue() override { setCheckState(kStates[std::clamp(m_state.Get(), 0, 2)]); }

private:
    // Indexed by the stored value: 0 is off, 1 is on and 2 is partial. Qt numbers the last two the
    // other way round, so a cast would mix them up.
    static constexpr std::array kStates = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};

    // Replaces Qt's own cycle with 0, 1, 2 and back to 0. It steps from the stored value, not from
    // what the box shows, and a value out of range is clamped first: 7 counts as 2 and goes on to
    // 0.
    void nextCheckState() override
    {
        m_state.Set((std::clamp(m_state.Get(), 0, 2) + 1) % 3);
        ShowValue();
    }

    Binding<int> m_state;
};

} // namespace

// Numbers the texts in their order: three texts with a first value of 1 get 1, 2 and 3.
Choices ChoicesOf(const std::vector<std::string>& texts, int firstValue)
{
    Choices choices;
    for (const std::string& text : texts)
        choices.emplace_back(text, firstValue++);
    return choices;
}

Choices ChoicesOf(TextList list, int firstValue)
{
    return ChoicesOf(ListItems(list), firstValue);
}

// Each value travels with its text, so a choice's place in the result no longer tells its value.
// Texts that differ only in case keep their order.
Choices SortedByText(Choices choices)
{
    std::ranges::stable_sort(choices, LessIgnoringCase, &Choice::text);
    return choices;
}

CChoiceField::CChoiceField(const std::string& name, Binding<int> value, const Choices& choices)
    : m_value(std::move(value))
{
    SetUp(*this, name);
    SetChoices(choices);
    // The box grows to its longest text within bounds: a longest text of 10 leaves it at 14
    // characters, 20 gives 20 and 50 gives 32. Choices set later do not change this width.
    constexpr std::size_t kWidestFitted = 32;
    for (const Choice& choice : choices)
        setMinimumContentsLength(std::max<int>(minimumContentsLength(), std::min(choice.text.size(), kWidestFitted)));
    connect(this, &QComboBox::activated, this, [this] {
        // The signal also comes when the user picks the entry that is already current, which is no
        // change.
        if (currentData().toInt() == m_value.Get())
            return;
        m_value.Set(currentData().toInt());
        NotifyChange();
    });
}

// The bound value stays as it is, even when the new choices lack it.
void CChoiceField::SetChoices(const Choices& choices)
{
    clear();
    for (const Choice& choice : choices)
        addItem(ToQt(choice.text), choice.value);
    // Adding to an empty combo box makes the first item current, so the bound value must be shown
    // again.
    CChoiceField::ShowValue();
}

void CChoiceField::ShowValue()
{
    // A value that is not among the choices gives the index -1, which shows no entry.
    setCurrentIndex(findData(m_value.Get()));
}

CRadioField::CRadioField(const std::string& name, Binding<int> value, const Choices& choices, Qt::Orientation direction)
    : m_value(std::move(value)), m_buttons(new QButtonGroup(this))
{
    setObjectName(ToQt(name));
    auto* box = new QBoxLayout(direction == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    box->setContentsMargins({});
    for (const Choice& choice : choices) {
        auto* button = new QRadioButton(ToQt(choice.text));
        // The choice's value serves as the button's id, so it must not be -1, for which Qt assigns
        // an id of its own.
        m_buttons->addButton(button, choice.value);
        box->addWidget(button);
    }
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    connect(m_buttons, &QButtonGroup::idClicked, this, [this](int clicked) {
        // A click on the button that is already on sends the signal too.
        if (clicked == m_value.Get())
            return;
        m_value.Set(clicked);
        NotifyChange();
    });
}

// The value must be one of the choices, since the group has no button for another.
QAbstractButton& CRadioField::GetButton(int value) const
{
    return *m_buttons->button(value);
}

void CRadioField::ShowValue()
{
    // Only a group that is not exclusive lets all its buttons be off.
    m_buttons->setExclusive(false);
    // A value that matches no id turns all the buttons off.
    for (QAbstractButton* button : m_buttons->buttons())
        button->setChecked(m_buttons->id(button) == m_value.Get());
    m_buttons->setExclusive(true);
}

// The new field has no parent yet; it gets one when it is placed in a dialog's layout.
CChoiceField* ChoiceField(const std::string& name, Binding<int> value, const Choices& choices)
{
    return new CChoiceField(name, std::move(value), choices);
}

CRadioField* RadioField(const std::string& name, Binding<int> value, const Choices& choices, Qt::Orientation direction)
{
    return new CRadioField(name, std::move(value), choices, direction);
}

QCheckBox* CheckField(const std::string& name, const std::string& text, Binding<bool> checked)
{
    return new CCheckField(name, text, std::move(checked));
}

QCheckBox* ThreeStateField(const std::string& name, const std::string& text, Binding<int> state)
{
    return new CThreeStateField(name, text, std::move(state));
}
