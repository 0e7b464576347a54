/*
 * Asks for two dates in the order and with the separators of the user's date picture, cut down to
 * the fields that the caller wants. The constructor turns the picture into a format and a hint,
 * then fills both fields from a preset text or a date. The getters and the range check see the
 * dates only through `Complete`.
 */
#include "ui/common/select_on_date_dlg.h"

#include "util/date_range.h"
#include "util/date_style.h"
#include "util/text.h"

#include <array>

namespace {

constexpr int kFieldWidth = 18;

/// The user's date picture with the month and the year spelled out.
struct DateForm
{
    std::string format;
    std::string hint;
};

// Walks through the picture run by run and looks at the first character of each, so "d" and "dd"
// give the same. For day and month alone, "d MMMM yyyy" becomes "%D %B" with the hint "(d m)": the
// year is skipped and the blank before it is trimmed.
DateForm MakeDateForm(DateFields fields)
{
    struct Part
    {
        char letter;
        DateFields field;
        const char* format;
        char hint;
    };
    constexpr std::array kParts = {Part{'d', DateFields::Day, "%D", 'd'}, Part{'M', DateFields::Month, "%B", 'm'},
                                   Part{'y', DateFields::Year, "%Y", 'y'}};
    constexpr std::string_view kBeforeBlank = "dmy,-./:;";

    DateForm form;
    for (const std::string_view run : SplitIntoRuns(DateStyle().GetDatePicture())) {
        if (const auto part = std::ranges::find(kParts, run.front(), &Part::letter); part != kParts.end()) {
            if (static_cast<int>(fields) & static_cast<int>(part->field)) {
                form.format += part->format;
                form.hint += part->hint;
            }
        } else if (run.front() != ' ') {
            form.format += run;
            // A blank is taken only after a field letter or a separator, so the blanks around a
            // skipped field do not double. Without the year, "d yyyy M" gives "%D %B".
            form.hint += run;
        } else if (!form.hint.empty() && kBeforeBlank.find(form.hint.back()) != std::string_view::npos) {
            form.format += ' ';
            form.hint += ' ';
        }
    }
    return {std::string(Trim(form.format)), "(" + std::string(Trim(form.hint)) + ")"};
}

} // namespace

CSelectOnDateDlg::CSelectOnDateDlg(QWidget* parent, const Options& options)
    : CDialog(parent, options.title), m_fields(options.fields), m_from(options.from), m_to(options.to)
{
    const DateForm form = MakeDateForm(m_fields);
    const CDate rest(1, 1, kLeapYear);
    CLineField* from = DateField("from", m_from, m_fields)->CompletedBy(rest)->Width(kFieldWidth);
    CLineField* to = DateField("to", m_to, m_fields)->CompletedBy(rest)->Width(kFieldWidth);
    SetBody(
        Column{Form{{"&From date:", from, Hint("fromHint", form.hint)}, {"&To date:", to, Hint("toHint", form.hint)}},
               OkCancel()});

    // A preset is shown just as it is written, and its parsed value replaces the date. One that
    // cannot be parsed leaves the date unset while its text still stands in the field.
    const auto offer = [&](CLineField& field, CDate& date, const std::string& preset) {
        if (!preset.empty())
            date = ParseDate(preset, m_fields, rest).value_or(CDate());
        field.setText(ToQt(preset.empty() ? date.Format(form.format) : preset));
    };
    offer(*from, m_from, options.fromText);
    offer(*to, m_to, options.toText);
}

// Puts dates of day and month alone into one year, so that they compare without their own years: 5
// March 2024 comes before 2 April 2023. An unset date stays unset.
CDate CSelectOnDateDlg::Complete(CDate date) const
{
    return date.IsSet() && m_fields == DateFields::DayMonth ? CDate(date.GetDay(), date.GetMonth(), kLeapYear) : date;
}

bool CSelectOnDateDlg::BeforeFieldChecks()
{
    return Passes(CheckDateRange(GetFrom(), GetTo()));
}
