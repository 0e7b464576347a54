/*
 * Reads the currency's symbol and number of decimals from the profile.
 */
#include "util/currency.h"

#include "platform/code_page.h"
#include "platform/profile.h"
#include "util/app_options.h"

#include <algorithm>

std::string GetCurrencySymbol(std::string_view fallback)
{
    return EncodeFromUtf8(Profile().GetString(Section::kInternational, "sCurrency", fallback));
}

int GetCurrencyDigits()
{
    constexpr int kUsualDigits = 2;
    constexpr int kMostDigits = 9;
    // A stray profile entry must not ask for a negative or huge number of decimals.
    return std::clamp(Profile().GetInt(Section::kInternational, "iCurrDigits", kUsualDigits), 0, kMostDigits);
}
