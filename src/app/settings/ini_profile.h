#pragma once

#include "platform/profile.h"

#include <QLocale>
#include <QSettings>

/// The profile in an INI file. The currency of section "intl" is the locale's unless the file names another.
class CIniProfile : public CProfile
{
public:
    explicit CIniProfile(const QString& path, const QLocale& locale = QLocale::system());

    /// "kadenzo/kadenzo.ini" in the user's folder for settings.
    static QString GetUserPath();

    std::optional<std::string> Find(std::string_view section, std::string_view key) const override;
    void WriteString(std::string_view section, std::string_view key, std::string_view value) override;

private:
    QSettings m_settings;
    CMemoryProfile m_defaults;
};
