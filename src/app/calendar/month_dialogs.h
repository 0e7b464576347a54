#pragma once

#include "app/calendar/month_printer.h"
#include "stats/calendar/months.h"
#include "ui/dialog/dialog.h"

/// A dialog that offers the years and months in which the diary has trainings.
class CMonthChoiceDlg : public CDialog
{
public:
    /// The first day of the chosen month. A year or month that was not chosen is that of the shown date.
    CDate GetMonth() const { return {1, m_month, m_year}; }

protected:
    CMonthChoiceDlg(QWidget* parent, const std::string& title, const EntryDateRange& entries, CDate shown);

    QWidget* YearField();
    QWidget* MonthField();
    void SetMonth(CDate date);

    const EntryDateRange m_entries;
    const CDate m_shown;

private:
    void OnInitDialog() override;
    void FillMonths();

    int m_year;
    int m_month;
};

class CGotoDlg : public CMonthChoiceDlg
{
public:
    CGotoDlg(QWidget* parent, const EntryDateRange& entries, CDate shown);
};

class CPrintOptionsDlg : public CMonthChoiceDlg
{
public:
    CPrintOptionsDlg(QWidget* parent, const EntryDateRange& entries, CDate shown);

    PrintRange GetRange() const { return {GetMonth(), m_pages}; }

private:
    enum class Extent { All, CurrentPage, Range };

    bool BeforeFieldChecks() override;

    Extent m_extent = Extent::CurrentPage;
    int m_pages = 1;
};
