#pragma once

#include "ui/dialog/field.h"
#include "util/date_text.h"
#include "util/duration.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>
#include <limits>

// The fields that are typed into. Each variable must outlive the dialog's run.

/// A field of one line.
class CLineField : public QLineEdit, public CField
{
public:
    /// What the field holds now, as a diary's text.
    std::string GetText() const;
    bool IsEmpty() const { return text().trimmed().isEmpty(); }
    /// Whether the user has typed in it since its value was last shown.
    bool IsEdited() const { return m_edited; }
    /// Makes the field this many characters wide, no more and no less.
    CLineField* Width(int characters);

    void ShowValue() final;
    void Revert() final;
    std::optional<Message> FindFault() const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    /// Whether the start of the text lies out of view, as the field was last drawn.
    bool HidesStart() const { return m_hides.start; }
    /// Whether the end of the text lies out of view, as the field was last drawn.
    bool HidesEnd() const { return m_hides.end; }

protected:
    explicit CLineField(const std::string& name);
    void paintEvent(QPaintEvent* event) override;

    virtual QString FormatValue() const = 0;
    /// Stores what the text says, or the type's "nothing" when it cannot be read.
    virtual void StoreValue() = 0;
    /// Whether a text too long for the field is shown by its end rather than its start, once the program has set it.
    /// Such a field marks an end of its text that is out of view with an ellipsis, so that a cut text never looks
    /// whole.
    virtual bool ShowsEnd() const { return false; }

private:
    class CTextLine;
    struct HiddenEnds
    {
        bool start = false;
        bool end = false;
        bool operator==(const HiddenEnds&) const = default;
    };

    /// Where the text is drawn, and cut off.
    QRect TextArea() const;
    /// Where the caret is, or would be, drawn.
    qreal CaretX() const;
    HiddenEnds FindHiddenEnds(const CTextLine& line) const;
    void DrawMarks();

    int m_characters = 24;
    bool m_edited = false;
    QString m_shownText;
    HiddenEnds m_hides;
};

/// A date in the user's picture. An unreadable text gives a missing date, and is refused at OK.
class CDateField : public CLineField
{
public:
    CDateField(const std::string& name, CDate& date, DateFields fields);

    /// Accepts an empty field, as a missing date.
    CDateField* Optional();
    /// Takes the parts that the field does not ask for from this date instead of from today.
    CDateField* CompletedBy(CDate rest);
    std::optional<Message> FindFault() const override;
    void Tidy() override;

private:
    QString FormatValue() const override;
    void StoreValue() override;

    CDate& m_date;
    DateFields m_fields;
    CDate m_rest = CDate::Today();
    bool m_optional = false;
};

/// A number within limits, which are checked at OK. An unreadable text gives 0.
class CNumberField : public CLineField
{
public:
    enum class Kind { Integer, Float, Double };

    CNumberField(const std::string& name, Kind kind, Binding<double> value, double lowest, double highest);

    /// Whether a comma may stand for the decimal point, as it may unless this says otherwise.
    CNumberField* AllowComma(bool allowed);
    /// Shows at most so many decimals of a value that the program has worked out, or exactly so many for a negative
    /// count, as `FormatNumber` does.
    CNumberField* Decimals(int decimals);
    std::optional<Message> FindFault() const override;
    void Tidy() override;

private:
    QString FormatValue() const override;
    void StoreValue() override;
    std::optional<double> Parse() const;
    std::string Format(double value) const;

    Kind m_kind;
    Binding<double> m_value;
    double m_lowest;
    double m_highest;
    bool m_allowComma = true;
    std::optional<int> m_decimals;
};

/// `maxLength` 0 sets no limit.
CLineField* TextField(const std::string& name, std::string& text, int maxLength = 0);
/// A number that the dialog's rules parse and refuse themselves, in a field so many characters wide.
CLineField* NumberTextField(const std::string& name, std::string& text, int characters);
/// A file name, which may hold any character.
CLineField* PathField(const std::string& name, QString& path);
/// Several lines, about `lines` high. Tab moves on to the next field.
QPlainTextEdit* NotesField(const std::string& name, std::string& text, int lines = 4, int maxLength = 0);

/// As `NotesField`, for a text that can be scrolled and copied but not changed.
QPlainTextEdit* NotesView(const std::string& name, std::string& text, int lines = 4);
CDateField* DateField(const std::string& name, CDate& date, DateFields fields = DateFields::All);

/// A time span in a format such as "hms" or "hm". Empty is 0; an unreadable text is refused at OK with "Error reading
/// `noun` time."
CLineField* DurationField(const std::string& name, float& seconds, std::string_view format, std::string noun);
/// Writes seconds as a time field shows them.
using TimeWriter = std::function<std::string(float seconds)>;
/// A time that the dialog's rules parse and refuse themselves. The field only tidies it: as `write` writes it, so that
/// it looks as it did when the dialog opened, or else in the format then current.
CLineField* TimeTextField(const std::string& name, std::string& text, const CDuration& format, TimeWriter write = {});

template <std::integral T>
CNumberField* IntField(const std::string& name, T& value,
                       std::type_identity_t<T> lowest = std::numeric_limits<T>::min(),
                       std::type_identity_t<T> highest = std::numeric_limits<T>::max())
{
    return new CNumberField(name, CNumberField::Kind::Integer, value, lowest, highest);
}

template <std::floating_point T>
CNumberField* FloatField(const std::string& name, T& value,
                         std::type_identity_t<T> lowest = -std::numeric_limits<float>::max(),
                         std::type_identity_t<T> highest = std::numeric_limits<float>::max())
{
    using Kind = CNumberField::Kind;
    return new CNumberField(name, std::is_same_v<T, float> ? Kind::Float : Kind::Double, value, lowest, highest);
}

/// The message for a text that holds a character outside the diary's code page.
std::optional<Message> FindForeignCharacterFault(const QString& text);
