#include "ui/dialog/text_fields.h"

#include "ui/desktop.h"
#include "ui/qt_text.h"
#include "util/date_style.h"
#include "util/number_text.h"
#include "util/text.h"

#include <QPainter>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

constexpr int kNumberWidth = 8;
constexpr int kTimeWidth = 8;
constexpr int kFrameWidth = 16;
/// The characters of a path beyond which a field shows only the path's end.
constexpr int kWidestPath = 80;
/// What marks an end of a text that is out of view.
constexpr QChar kEllipsis = u'\u2026';
/// The pixels that a line edit leaves between its frame and the start of its text, which a mark leaves too.
constexpr int kTextInset = 2;
/// Each mark that is given room or gives it up moves the text, once the start's and once the end's.
constexpr int kMostRedraws = 2;
/// From a pixel's edge to its middle.
constexpr qreal kHalfPixel = 0.5;

/// The shortest decimal text that reads back as the same number.
template <class Number>
std::string ShortestText(Number value)
{
    std::array<char, 400> buffer;
    return {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed).ptr};
}

class CTextField : public CLineField
{
public:
    CTextField(const std::string& name, std::string& text) : CLineField(name), m_text(text) {}

private:
    QString FormatValue() const override { return ToQt(m_text); }
    void StoreValue() override { m_text = GetText(); }

    std::string& m_text;
};

class CPathField : public CLineField
{
public:
    CPathField(const std::string& name, QString& path) : CLineField(name), m_path(path) {}
    std::optional<Message> FindFault() const override { return std::nullopt; }

    /// Wide enough for the whole path, unless it is very long. A field that lacks a few pixels for it shows its end,
    /// where the cursor is, and that looks like a whole path but for its first "/".
    QSize sizeHint() const override
    {
        const QSize least = CLineField::sizeHint();
        const int widest = fontMetrics().horizontalAdvance(u'0') * kWidestPath + kFrameWidth;
        const int path = fontMetrics().horizontalAdvance(text()) + kFrameWidth;
        return {std::clamp(path, least.width(), std::max(least.width(), widest)), least.height()};
    }
    /// A longer path that is typed or chosen does not widen the dialog.
    QSize minimumSizeHint() const override { return CLineField::sizeHint(); }

private:
    QString FormatValue() const override { return m_path; }
    void StoreValue() override { m_path = text(); }
    /// The end names the file or the folder.
    bool ShowsEnd() const override { return true; }

    QString& m_path;
};

class CTimeTextField : public CTextField
{
public:
    CTimeTextField(const std::string& name, std::string& text, const CDuration& format, TimeWriter write)
        : CTextField(name, text), m_text(text), m_format(format), m_write(std::move(write))
    {}

    void Tidy() override
    {
        CDuration time = m_format;
        time.Parse(m_text);
        if (IsEdited() && !IsEmpty() && time.IsValid())
            setText(ToQt(m_text = m_write ? m_write(time.GetValue()) : time.Format()));
    }

private:
    std::string& m_text;
    const CDuration& m_format;
    TimeWriter m_write;
};

class CDurationField : public CLineField
{
public:
    CDurationField(const std::string& name, float& seconds, std::string_view format, std::string noun)
        : CLineField(name), m_seconds(seconds), m_format(format), m_noun(std::move(noun))
    {}

    std::optional<Message> FindFault() const override
    {
        if (IsEdited() && !Parse())
            return Message(Msg::ErrorReadingTime, m_noun);
        return std::nullopt;
    }

    void Tidy() override
    {
        if (IsEdited() && !IsEmpty() && Parse())
            setText(FormatValue());
    }

private:
    QString FormatValue() const override { return ToQt(CDuration(m_seconds, m_format).Format()); }
    void StoreValue() override { m_seconds = Parse().value_or(0.0f); }

    std::optional<float> Parse() const
    {
        CDuration time(0.0f, m_format);
        time.Parse(Trim(GetText()));
        return time.IsValid() ? std::optional(time.GetValue()) : std::nullopt;
    }

    float& m_seconds;
    std::string m_format;
    std::string m_noun;
};

class CNotesField : public QPlainTextEdit, public CField
{
public:
    CNotesField(const std::string& name, std::string& text, int lines, int maxLength)
        : m_text(text), m_lines(lines), m_maxLength(maxLength)
    {
        setObjectName(ToQt(name));
        setTabChangesFocus(true);
        connect(this, &QPlainTextEdit::textChanged, this, [this] {
            m_text = FromQt(Typed());
            NotifyChange();
        });
    }

    void ShowValue() override
    {
        const QSignalBlocker quiet(this);
        setPlainText(ToQt(m_text));
    }

    std::optional<Message> FindFault() const override
    {
        if (m_maxLength > 0 && std::ssize(m_text) > m_maxLength)
            return Printf("Please enter no more than %d characters.", m_maxLength);
        return FindForeignCharacterFault(Typed());
    }

    QSize sizeHint() const override
    {
        return {fontMetrics().averageCharWidth() * 30, fontMetrics().lineSpacing() * m_lines + kFrameWidth};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    /// Unlike `toPlainText`, it keeps no-break spaces.
    QString Typed() const
    {
        return document()->toRawText().replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    }

    std::string& m_text;
    int m_lines;
    int m_maxLength;
};

CLineField* AsTime(CLineField* field)
{
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return field->Width(kTimeWidth);
}

} // namespace

std::optional<Message> FindForeignCharacterFault(const QString& text)
{
    const std::optional<QString> character = FindForeignCharacter(text);
    if (!character)
        return std::nullopt;
    // A font may have no glyph for it, so the code says which it is.
    const QString code = QString::number(character->toUcs4().constFirst(), 16).toUpper().rightJustified(4, u'0');
    return Displayed("The character \"" + *character + "\" (U+" + code +
                     ") cannot be stored in a diary.\nPlease replace it.");
}

CLineField::CLineField(const std::string& name)
{
    setObjectName(ToQt(name));
    connect(this, &QLineEdit::textEdited, this, [this] {
        m_edited = true;
        StoreValue();
        NotifyChange();
    });
}

std::string CLineField::GetText() const
{
    return FromQt(text());
}

CLineField* CLineField::Width(int characters)
{
    m_characters = characters;
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return this;
}

QSize CLineField::sizeHint() const
{
    return {fontMetrics().horizontalAdvance(u'0') * m_characters + kFrameWidth, QLineEdit::sizeHint().height()};
}

void CLineField::ShowValue()
{
    m_shownText = FormatValue();
    m_edited = false;
    setMaxLength(std::max(maxLength(), static_cast<int>(m_shownText.size()))); // a limit never cuts what is stored
    setText(m_shownText);
    if (hasFocus())
        selectAll();
    else
        setCursorPosition(ShowsEnd() ? static_cast<int>(m_shownText.size()) : 0);
}

/// The text laid out in one line as the line edit lays it out, to tell where each character lies.
class CLineField::CTextLine
{
public:
    CTextLine(const QString& text, const QFont& font) : m_layout(text, font)
    {
        QTextOption option = m_layout.textOption();
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        m_layout.setTextOption(option);
        m_layout.beginLayout();
        m_line = m_layout.createLine();
        m_layout.endLayout();
    }

    /// From the text's start to the cursor at that position.
    qreal X(int position) const { return m_line.cursorToX(position); }
    /// The character that this far from the text's start is drawn on.
    int CharacterAt(qreal x) const { return m_line.xToCursor(x, QTextLine::CursorOnCharacter); }
    qreal Width() const { return m_line.naturalTextWidth(); }
    qreal Height() const { return m_line.height(); }

private:
    QTextLayout m_layout;
    QTextLine m_line;
};

void CLineField::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (!ShowsEnd())
        return;
    // The line edit scrolls its text as it draws it, so only the drawn field tells which ends are out of view. A mark
    // takes room of its own beside the text, where neither the text nor the caret can run under it, and only while
    // that end is out of view.
    for (int redraw = 0; redraw < kMostRedraws; ++redraw) {
        const HiddenEnds hides = FindHiddenEnds(CTextLine(displayText(), font()));
        if (hides == m_hides)
            break;
        m_hides = hides;
        const int room = kTextInset + static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(kEllipsis)));
        setTextMargins(hides.start ? room : 0, 0, hides.end ? room : 0, 0);
        QLineEdit::paintEvent(event);
    }
    DrawMarks();
}

QRect CLineField::TextArea() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
}

qreal CLineField::CaretX() const
{
    // The cursor's rectangle is centred on the caret.
    return QRectF(cursorRect()).center().x();
}

CLineField::HiddenEnds CLineField::FindHiddenEnds(const CTextLine& line) const
{
    // A text that the field holds whole once the marks give up their room shows whole, for the line edit then scrolls
    // back to its start: what it showed before, while the text was longer, does not matter.
    const QRect whole = TextArea().marginsAdded(textMargins());
    if (qRound(line.Width()) + 1 <= whole.width() - 2 * kTextInset)
        return {};
    const QRectF area = TextArea();
    const qreal start = CaretX() - line.X(cursorPosition());
    return {.start = (start < area.left()), .end = (start + line.Width() > area.right())};
}

void CLineField::DrawMarks()
{
    if (!m_hides.start && !m_hides.end)
        return;
    const CTextLine line(displayText(), font());
    const QRect area = TextArea();
    const int caret = qFloor(CaretX());
    const int caretWidth = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    const qreal start = CaretX() - line.X(cursorPosition());
    // The pixels that a cut character touches at all go with it, so that none of it is left beside a mark.
    const auto leftEdgeOf = [&](int position) { return qFloor(start + line.X(position)); };
    const auto rightEdgeOf = [&](int position) { return qCeil(start + line.X(position)); };
    QStyleOptionFrame option;
    initStyleOption(&option);

    QPainter painter(this);
    // A character that the edge cuts off goes too, with its selection, so that a mark stands beside whole ones, as
    // in a text shortened to fit. The field's ground is drawn again in its place, but never over the caret.
    const auto hide = [&](const QRect& piece) {
        if (piece.isEmpty())
            return;
        painter.save();
        painter.setClipRect(piece);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
        painter.restore();
    };
    int first = area.left();
    int last = area.right() + 1;
    if (m_hides.start) {
        const int cut = line.CharacterAt(area.left() + kHalfPixel - start);
        if (leftEdgeOf(cut) < first)
            first = std::max(first, std::min(rightEdgeOf(cut + 1), caret));
        hide(QRect(QPoint(area.left(), area.top()), QPoint(first - 1, area.bottom())));
    }
    if (m_hides.end) {
        const int cut = line.CharacterAt(area.right() + kHalfPixel - start);
        if (rightEdgeOf(cut + 1) > last)
            last = std::min(last, std::max(leftEdgeOf(cut), caret + caretWidth));
        hide(QRect(QPoint(last, area.top()), area.bottomRight()));
    }

    // On the text's baseline, whose line shares its top with the cursor's rectangle.
    const int baseline = cursorRect().top() + fontMetrics().ascent();
    painter.setPen(palette().color(QPalette::Text));
    if (m_hides.start)
        painter.drawText(QPointF(first - QFontMetricsF(font()).horizontalAdvance(kEllipsis), baseline), kEllipsis);
    if (m_hides.end)
        painter.drawText(QPoint(last, baseline), kEllipsis);
}

void CLineField::Revert()
{
    if (!m_edited)
        return;
    setText(m_shownText);
    StoreValue();
}

std::optional<Message> CLineField::FindFault() const
{
    return FindForeignCharacterFault(text());
}

CDateField::CDateField(const std::string& name, CDate& date, DateFields fields)
    : CLineField(name), m_date(date), m_fields(fields)
{
    const CDate longest(22, 9, 1922);
    Width(static_cast<int>(FormatDateForField(longest, fields).size()));
    if (fields == DateFields::All)
        setPlaceholderText(ToQt(DateStyle().GetDatePicture()));
}

CDateField* CDateField::Optional()
{
    m_optional = true;
    return this;
}

CDateField* CDateField::CompletedBy(CDate rest)
{
    m_rest = rest;
    return this;
}

QString CDateField::FormatValue() const
{
    return ToQt(FormatDateForField(m_date, m_fields, m_rest));
}

void CDateField::StoreValue()
{
    m_date = ParseDate(GetText(), m_fields, m_rest).value_or(CDate());
}

std::optional<Message> CDateField::FindFault() const
{
    if (m_date.IsSet() || (m_optional && IsEmpty()))
        return std::nullopt;
    return Msg::ErrorReadingDate;
}

void CDateField::Tidy()
{
    if (m_date.IsSet())
        setText(FormatValue());
}

CNumberField::CNumberField(const std::string& name, Kind kind, Binding<double> value, double lowest, double highest)
    : CLineField(name), m_kind(kind), m_value(std::move(value)), m_lowest(lowest), m_highest(highest)
{
    Width(kNumberWidth);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

CNumberField* CNumberField::AllowComma(bool allowed)
{
    m_allowComma = allowed;
    return this;
}

CNumberField* CNumberField::Decimals(int decimals)
{
    m_decimals = decimals;
    return this;
}

std::string CNumberField::Format(double value) const
{
    if (!std::isfinite(value))
        return {};
    return m_kind == Kind::Float ? ShortestText(static_cast<float>(value)) : ShortestText(value);
}

QString CNumberField::FormatValue() const
{
    if (m_decimals && *m_decimals < 0 && std::isfinite(m_value.Get()))
        return ToQt(FormatNumber(m_value.Get(), *m_decimals));
    const double scale = std::pow(10.0, m_decimals.value_or(0));
    return ToQt(Format(m_decimals ? std::round(m_value.Get() * scale) / scale : m_value.Get()));
}

std::optional<double> CNumberField::Parse() const
{
    std::string typed = GetText();
    if (m_allowComma && m_kind != Kind::Integer)
        std::ranges::replace(typed, ',', '.');
    const std::optional<double> number = ParseNumber(typed);
    if (!number || std::abs(*number) > std::numeric_limits<float>::max())
        return std::nullopt;
    if (m_kind == Kind::Integer && *number != std::trunc(*number))
        return std::nullopt;
    return m_kind == Kind::Float ? static_cast<float>(*number) : *number;
}

void CNumberField::StoreValue()
{
    const double number = Parse().value_or(0.0);
    // An integer beyond its limits may not fit its variable.
    m_value.Set(m_kind == Kind::Integer ? std::clamp(number, std::min(m_lowest, 0.0), m_highest) : number);
}

std::optional<Message> CNumberField::FindFault() const
{
    const std::optional<double> number = Parse();
    if (number && *number >= m_lowest && *number <= m_highest)
        return std::nullopt;

    const std::string request = m_kind == Kind::Integer ? "Please enter an integer" : "Please enter a number";
    if (!number)
        return request + ".";
    if (m_highest >= std::numeric_limits<float>::max())
        return request + " of at least " + Format(m_lowest) + ".";
    return request + " between " + Format(m_lowest) + " and " + Format(m_highest) + ".";
}

void CNumberField::Tidy()
{
    if (text().contains(u',') && Parse())
        setText(text().replace(u',', u'.'));
}

CLineField* TextField(const std::string& name, std::string& text, int maxLength)
{
    auto* field = new CTextField(name, text);
    if (maxLength > 0)
        field->setMaxLength(maxLength);
    return field;
}

CLineField* NumberTextField(const std::string& name, std::string& text, int characters)
{
    CLineField* field = TextField(name, text)->Width(characters);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return field;
}

CLineField* PathField(const std::string& name, QString& path)
{
    return new CPathField(name, path);
}

QPlainTextEdit* NotesField(const std::string& name, std::string& text, int lines, int maxLength)
{
    return new CNotesField(name, text, lines, maxLength);
}

QPlainTextEdit* NotesView(const std::string& name, std::string& text, int lines)
{
    QPlainTextEdit* view = NotesField(name, text, lines);
    view->setReadOnly(true);
    return view;
}

CDateField* DateField(const std::string& name, CDate& date, DateFields fields)
{
    return new CDateField(name, date, fields);
}

CLineField* DurationField(const std::string& name, float& seconds, std::string_view format, std::string noun)
{
    return AsTime(new CDurationField(name, seconds, format, std::move(noun)));
}

CLineField* TimeTextField(const std::string& name, std::string& text, const CDuration& format, TimeWriter write)
{
    return AsTime(new CTimeTextField(name, text, format, std::move(write)));
}
