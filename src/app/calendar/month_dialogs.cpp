/*
 * Offers a year and a month within the diary's entry range, either to go to or to print from.
 * `CMonthChoiceDlg` holds the choice and refills the months whenever the year changes. The two
 * dialogs derived from it add their layout and, for printing, the extent.
 */
#include "app/calendar/month_dialogs.h"

#include "util/text.h"

namespace {

constexpr int kMostPages = 999;

} // namespace

CMonthChoiceDlg::CMonthChoiceDlg(QWidget* parent, const std::string& title, const EntryDateRange& entries, CDate shown)
    : CDialog(parent, title), m_entries(entries), m_shown(shown), m_year(shown.GetYear()), m_month(shown.GetMonth())
{}

QWidget* CMonthChoiceDlg::YearField()
{
    Choices years;
    for (int year = m_entries.first.GetYear(); year <= m_entries.last.GetYear(); ++year)
        years.emplace_back(std::to_string(year), year);
    return ChoiceField("year", m_year, years);
}

QWidget* CMonthChoiceDlg::MonthField()
{
    return ChoiceField("month", m_month);
}

void CMonthChoiceDlg::SetMonth(CDate date)
{
    m_year = date.GetYear();
    m_month = date.GetMonth();
    // Which months are on offer depends on the year, so the list has to follow it.
    FillMonths();
}

void CMonthChoiceDlg::OnInitDialog()
{
    FillMonths();
    OnChange({"year"}, [this] {
        // A month picked for the old year may not exist in the new one, so the choice goes back to
        // the shown date's month before the list is rebuilt.
        m_month = m_shown.GetMonth();
        FillMonths();
    });
}

void CMonthChoiceDlg::FillMonths()
{
    // Only the first and last years are cut short. With entries from March 2020 to May 2022, 2020
    // offers March to December, 2021 all months and 2022 January to May. If both ends lie in one
    // year, both limits apply.
    const int from = m_year == m_entries.first.GetYear() ? m_entries.first.GetMonth() : 1;
    const int to = m_year == m_entries.last.GetYear() ? m_entries.last.GetMonth() : kMonthsPerYear;
    Choices months;
    for (int month = from; month <= to; ++month)
        months.emplace_back(GetMonthName(month), month);
    Find<CChoiceField>("month").SetChoices(months);
}

CGotoDlg::CGotoDlg(QWidget* parent, const EntryDateRange& entries, CDate shown)
    : CMonthChoiceDlg(parent, "Goto", entries, shown)
{
    SetBody(Column{Form{{"&Year:", YearField()}, {"&Month:", MonthField()}}, OkCancel()});
}

CPrintOptionsDlg::CPrintOptionsDlg(QWidget* parent, const EntryDateRange& entries, CDate shown)
    : CMonthChoiceDlg(parent, "Print options", entries, shown)
{
    CRadioField* extent = RadioField("extent", m_extent,
                                     {{Printf("&All (%d pages)", entries.CountMonths()), Extent::All},
                                      {"&Current page", Extent::CurrentPage},
                                      {"&Range:", Extent::Range}});
    SetBody(Column{Group{"Print range", extent,
                         Form{{"From year:", YearField()},
                              {"From month:", MonthField()},
                              {"Pages:", IntField("pages", m_pages, 1, kMostPages)}}},
                   OkCancel(HelpTopic::Printing)});
    extent->ButtonOf(Extent::All).setEnabled(!entries.IsEmpty());
    EnableWhen({"year", "month", "pages"}, [this] { return m_extent == Extent::Range; });
}

// Turns "All" and "Current page" into the range they stand for, so `GetRange` needs to know only a
// first month and a number of pages.
bool CPrintOptionsDlg::BeforeFieldChecks()
{
    if (m_extent == Extent::Range)
        return true;
    // `m_extent` is still read here and in the next statement, so it may be overwritten only after
    // both.
    SetMonth(m_extent == Extent::All ? m_entries.first : m_shown);
    m_pages = m_extent == Extent::All ? m_entries.CountMonths() : 1;
    // As a range, too many pages are refused in a field where the user can correct them.
    m_extent = Extent::Range;
    // Brings the new extent and page count from the members into the fields.
    ShowValues();
    return true;
}
