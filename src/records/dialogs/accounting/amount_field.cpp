/*
 * Formats an amount for its field and, when the field is tidied, reads that text back, so that the
 * stored float agrees with what is shown.
 */
#include "records/dialogs/accounting/amount_field.h"

#include "ui/qt_text.h"
#include "util/number_text.h"
#include "util/text.h"

namespace {

constexpr int kCharacters = 11;
constexpr float kLargest = std::numeric_limits<float>::max();
/// From here on `FormatNumber` drops digits for an exponent.
constexpr float kHuge = 1.0e8f;

} // namespace

CAmountField::CAmountField(const std::string& name, float& amount, int decimals)
    : CNumberField(name, Kind::Float, amount, -kLargest, kLargest), m_amount(amount), m_decimals(decimals)
{
    Width(kCharacters);
}

void CAmountField::Tidy()
{
    if (!IsEdited() || FindFault())
        return;
    // With two decimals, a typed 12.346 becomes "12.35" and is stored as 12.35. Text that does not
    // parse leaves the amount alone.
    m_amount = static_cast<float>(ParseNumber(FormatAmount()).value_or(m_amount));
    ShowValue();
}

QString CAmountField::FormatValue() const
{
    return ToQt(FormatAmount());
}

std::string CAmountField::FormatAmount() const
{
    // 250 million is written as "250000000", without decimals. Infinity and NaN go to
    // `FormatNumber`.
    const bool isHuge = std::isfinite(m_amount) && std::abs(m_amount) >= kHuge;
    return isHuge ? Printf("%.0f", m_amount) : FormatNumber(m_amount, m_decimals);
}
