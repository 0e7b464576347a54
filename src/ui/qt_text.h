#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

/// A diary's text (Windows-1252, CR LF) for a widget.
QString ToQt(std::string_view text);

/// A widget's text for the diary. Characters outside the code page become "?": ask `FindForeignCharacter` first.
std::string FromQt(const QString& text);
/// The first character that a diary cannot hold.
std::optional<QString> FindForeignCharacter(const QString& text);
