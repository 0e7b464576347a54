#pragma once

#include "ui/dialog/text_fields.h"

/// An amount of money. What is typed is rounded to the currency's decimals when the user moves on.
class CAmountField : public CNumberField
{
public:
    /// `decimals` are those of `FormatNumber`: negative for exactly so many.
    CAmountField(const std::string& name, float& amount, int decimals);

    void Tidy() override;

private:
    QString FormatValue() const override;
    std::string FormatAmount() const;

    float& m_amount;
    int m_decimals;
};
