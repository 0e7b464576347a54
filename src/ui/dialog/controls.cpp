/*
 * Builds the buttons and labels that dialogs are put together from. Each gets an object name, the
 * key by which a dialog finds it later. The label makers start from `Label` and then change its
 * font, colour, width or wrapping. What has to react later, a hint's colour or a weekday, is
 * attached to the label and ends with it.
 */
#include "ui/dialog/controls.h"

#include "ui/desktop.h"
#include "ui/dialog/text_fields.h"
#include "ui/qt_text.h"

#include <QEvent>

namespace {

/// Palettes have no greyed form of the placeholders' colour, so a greyed hint takes that of other texts.
class CHintGreyer : public QObject
{
public:
    // The label is its parent and deletes it, so nobody has to keep the pointer.
    explicit CHintGreyer(QLabel& hint) : QObject(&hint), m_hint(hint) { hint.installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::EnabledChange)
            m_hint.setForegroundRole(m_hint.isEnabled() ? QPalette::PlaceholderText : QPalette::WindowText);
        return false;
    }

private:
    QLabel& m_hint;
};

} // namespace

std::string NameOfButton(std::string_view text)
{
    std::string name;
    // Whatever follows an "&" is taken as it is: "A && B" gives "A & B", and a single "&" at the
    // very end is dropped.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != '&' || (++i < text.size()))
            name += text[i];
    return name.ends_with("...") ? name.substr(0, name.size() - 3) : name;
}

QPushButton* Button(const std::string& text, std::function<void()> action)
{
    return Button(NameOfButton(text), text, std::move(action));
}

QPushButton* Button(const std::string& name, const std::string& text, std::function<void()> action)
{
    auto* button = new QPushButton(ToQt(text));
    button->setObjectName(ToQt(name));
    QObject::connect(button, &QPushButton::clicked, button, [action = std::move(action)] { RunUserAction(action); });
    return button;
}

QLabel* Label(const std::string& name, const std::string& text)
{
    auto* label = new QLabel;
    label->setObjectName(ToQt(name));
    // Without this Qt would guess, and show a text that contains tags as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(ToQt(text));
    return label;
}

QLabel* NameLabel(const std::string& name, const std::string& text)
{
    QLabel* label = Label(name, text);
    // `Item` reads this policy as a wish to grow sideways; the least width still holds.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    SetLeastWidth(*label, 22);
    return label;
}

QLabel* Figure(const std::string& name, const std::string& text)
{
    QLabel* label = Label(name, text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLabel* Hint(const std::string& name, const std::string& text)
{
    QLabel* label = Label(name, text);
    label->setForegroundRole(QPalette::PlaceholderText);
    new CHintGreyer(*label);
    return label;
}

QLabel* Paragraph(const std::string& name, const std::string& text)
{
    QLabel* label = Label(name, text);
    label->setWordWrap(true);
    SetLeastWidth(*label, 48);
    return label;
}

QLabel* WeekdayLabel(const std::string& name, CDateField& field)
{
    QLabel* label = Hint(name);
    // Room kept from the start, so that the controls beside it stay put when a weekday appears.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance("Wednesday "));
    // `textChanged` also hears of texts that the program sets, which `textEdited` would not.
    QObject::connect(&field, &QLineEdit::textChanged, label, [label, &field] {
        const std::optional<CDate> date = ParseDate(field.GetText());
        label->setText(date ? ToQt(GetWeekdayName(*date)) : QString());
    });
    return label;
}

int WidthOf(const QWidget& widget, int characters)
{
    return widget.fontMetrics().averageCharWidth() * characters;
}

void SetLeastWidth(QWidget& widget, int characters)
{
    widget.setMinimumWidth(WidthOf(widget, characters));
}
