/*
 * Edits a date range and a value range in an `AccountFilter` made from the diary, and applies it
 * to the diary only after the checks have passed. The dates are checked in `BeforeFieldChecks`,
 * the amounts in `OnOK`.
 */
#include "records/dialogs/accounting/account_filter_dlg.h"

#include "records/dialogs/accounting/amount_field.h"
#include "util/currency.h"

CAccountFilterDlg::CAccountFilterDlg(QWidget* parent, CDiary& diary)
    : CDialog(parent, "Account filter"), m_diary(diary), m_filter(diary)
{
    // The currency label takes its name from the field: "low" gives "lowCurrency".
    const auto limit = [](const char* label, const std::string& name, float& amount) {
        return Form::Line{label, new CAmountField(name, amount, GetCurrencyDigits()),
                          Label(name + "Currency", GetCurrencySymbol())};
    };
    SetBody(Column{Group{"Date range", Form{{"&From date:", DateField("from", m_filter.from)},
                                            {"&To date:", DateField("to", m_filter.to)},
                                            {"", CheckField("allDates", "Include all", m_filter.allDates)}}},
                   Group{"Value range", Form{limit("&Low value limit:", "low", m_filter.amounts.low),
                                             limit("&High value limit:", "high", m_filter.amounts.high),
                                             {"", CheckField("allAmounts", "Include all", m_filter.allAmounts)}}},
                   OkCancel(HelpTopic::Accounting)});
    TieLimitsTo("allDates", m_filter.allDates, "from", "to");
    TieLimitsTo("allAmounts", m_filter.allAmounts, "low", "high");
}

// The handlers outlive this call. `includeAll` is captured by reference and must be a member of
// `m_filter`, so that they read its present value; `first` is kept as a view and must point to
// lasting text, such as the literals passed by the constructor.
void CAccountFilterDlg::TieLimitsTo(std::string_view box, const bool& includeAll, std::string_view first,
                                    std::string_view second)
{
    EnableWhen({first, second}, [&includeAll] { return !includeAll; });
    OnChange({box}, [this, &includeAll, first] {
        if (!includeAll)
            FocusControl(first);
    });
}

bool CAccountFilterDlg::OnOK()
{
    if (!Passes(CheckFilterAmounts(m_filter)))
        return false;
    m_filter.ApplyTo(m_diary);
    return true;
}
