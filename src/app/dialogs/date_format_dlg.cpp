/*
 * Lets the user edit a date style through working copies. The constructor takes the date picture
 * and the week start from the style and hands those copies to the fields. A change of order
 * refreshes the three letters shown around the separator fields, and OnOK alone writes the copies
 * back, so the style keeps its old values until then.
 */
#include "app/dialogs/date_format_dlg.h"

#include "platform/code_page.h"

namespace {

QWidget* SeparatorField(const std::string& name, int& separator)
{
    const auto& texts = DatePicture::kSeparators;
    // The field is given the caller's int by reference, here an element of m_picture.separators,
    // not a copy of it.
    CChoiceField* field = ChoiceField(name, separator, ChoicesOf({texts.begin(), texts.end()}));
    field->setMinimumContentsLength(3);
    return field;
}

} // namespace

CDateFormatDlg::CDateFormatDlg(QWidget* parent, CDateStyle& style)
    : CDialog(parent, "Date format"), m_style(style), m_picture(style.GetDatePicture()),
      m_weekStart(style.GetWeekType())
{
    using Order = DatePicture::Order;
    using Month = DatePicture::Month;
    SetBody(Column{
        Row{Group{"Date &order", RadioField("order", m_picture.order,
                                            {{"MDY", Order::Mdy}, {"DMY", Order::Dmy}, {"YMD", Order::Ymd}})},
            Group{"&Month format", RadioField("month", m_picture.month,
                                              {{"Full month name", Month::FullName},
                                               {"Abbreviated name", Month::AbbreviatedName},
                                               {"Month number", Month::Number}})}},
        Group{"&Separators", Row{Label("firstLetter"), SeparatorField("firstSeparator", m_picture.separators[0]),
                                 Label("secondLetter"), SeparatorField("secondSeparator", m_picture.separators[1]),
                                 Label("thirdLetter")}},
        CheckField("leadingZero", "&Day leading zero (07 vs. 7)", m_picture.leadingZero),
        CheckField("century", "&Century (1990 vs. 90)", m_picture.century),
        Group{"&Week start on",
              RadioField("weekStart", m_weekStart, {{"Monday", WeekStart::Monday}, {"Sunday", WeekStart::Sunday}},
                         Qt::Horizontal)},
        OkCancel(HelpTopic::GuideDateFormat)});
    OnChange({"order"}, [this] { ShowLetters(); });
    // Fills the labels for the order the dialog opens with, before the user changes anything.
    ShowLetters();
}

void CDateFormatDlg::ShowLetters()
{
    // The order DMY gives "D", "M" and "Y", one for each label. At least two letters are needed,
    // since substr(2, 1) throws when its start lies past the end.
    const std::string letters = ToUpper(m_picture.GetLetters());
    SetText("firstLetter", letters.substr(0, 1));
    SetText("secondLetter", letters.substr(1, 1));
    SetText("thirdLetter", letters.substr(2, 1));
}

bool CDateFormatDlg::OnOK()
{
    m_style.SetDatePicture(m_picture.GetText());
    m_style.SetWeekType(m_weekStart);
    return true;
}
