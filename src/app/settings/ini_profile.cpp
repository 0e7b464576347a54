/*
 * Looks up a setting in the INI file first and then in a second profile in memory, which holds the
 * currency taken from the locale. The constructor fills those defaults once. Writing goes to the
 * file's settings alone, so the locale's currency does not get into the file by itself.
 */
#include "app/settings/ini_profile.h"

#include "ui/qt_text.h"
#include "util/app_options.h"

#include <QStandardPaths>

namespace {

QString PathOf(std::string_view section, std::string_view key)
{
    return QString::fromUtf8(section) + u'/' + QString::fromUtf8(key);
}

/// A sign that a diary cannot hold gives way to the currency's three letters.
QString CurrencySymbolOf(const QLocale& locale)
{
    const QString symbol = locale.currencySymbol();
    return FindForeignCharacter(symbol) ? locale.currencySymbol(QLocale::CurrencyIsoCode) : symbol;
}

int CurrencyDigitsOf(const QLocale& locale)
{
    // Counts the zeros in a formatted zero and takes off the one before the decimal point: "$0.00"
    // has three, which gives 2, and a currency without decimals gives 0. The locale's own zero
    // digit is counted, as it need not be '0'.
    return static_cast<int>(locale.toCurrencyString(0.0).count(locale.zeroDigit())) - 1;
}

} // namespace

CIniProfile::CIniProfile(const QString& path, const QLocale& locale) : m_settings(path, QSettings::IniFormat)
{
    // Without a symbol neither default is set, so that the number of digits does not stand there
    // without its currency.
    if (const QString symbol = CurrencySymbolOf(locale); !symbol.isEmpty()) {
        m_defaults.WriteString(Section::kInternational, "sCurrency", symbol.toStdString());
        m_defaults.WriteInt(Section::kInternational, "iCurrDigits", CurrencyDigitsOf(locale));
    }
}

QString CIniProfile::GetUserPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/kadenzo/kadenzo.ini";
}

std::optional<std::string> CIniProfile::Find(std::string_view section, std::string_view key) const
{
    const QVariant value = m_settings.value(PathOf(section, key));
    // A key that is in the file with an empty value is valid, and hides the default.
    if (!value.isValid())
        return m_defaults.Find(section, key);
    // Qt splits a value at the commas that are not in quotes.
    return value.toStringList().join(u',').toStdString();
}

void CIniProfile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    // QSettings keeps the change in memory and writes the file later, at the latest when it is
    // destroyed; Find sees the new value at once.
    m_settings.setValue(PathOf(section, key), QString::fromUtf8(value));
}
