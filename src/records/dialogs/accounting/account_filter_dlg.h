#pragma once

#include "records/accounting/account_filter.h"
#include "ui/dialog/dialog.h"

class CAccountFilterDlg : public CDialog
{
public:
    CAccountFilterDlg(QWidget* parent, CDiary& diary);

private:
    bool BeforeFieldChecks() override { return Passes(CheckFilterDates(m_filter)); }
    bool OnOK() override;

    /// Greys the two limits while the box is ticked, and goes to the first when it is cleared.
    void TieLimitsTo(std::string_view box, const bool& includeAll, std::string_view first, std::string_view second);

    CDiary& m_diary;
    AccountFilter m_filter;
};
