#pragma once

#include "ui/dialog/dialog.h"

/// Asks for the first and the last day of a period.
class CSelectOnDateDlg : public CDialog
{
public:
    /// The year of the dates that are chosen by day and month alone. It has a 29 February.
    static constexpr int kLeapYear = 1980;

    struct Options
    {
        std::string title = "Select on date";
        DateFields fields = DateFields::All;
        CDate from; ///< A missing date leaves the field empty.
        CDate to = CDate::Today();
        /// When given, these are offered in place of the dates.
        std::string fromText;
        std::string toText;
    };

    CSelectOnDateDlg(QWidget* parent, const Options& options);

    CDate GetFrom() const { return Complete(m_from); }
    CDate GetTo() const { return Complete(m_to); }

private:
    CDate Complete(CDate date) const;
    bool BeforeFieldChecks() override;

    DateFields m_fields;
    CDate m_from;
    CDate m_to;
};
