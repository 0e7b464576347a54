#pragma once

#include <string>
#include <string_view>

// The user's currency, as the profile names it.

/// As a diary's text.
std::string GetCurrencySymbol(std::string_view fallback = {});
/// The number of decimals of an amount.
int GetCurrencyDigits();
