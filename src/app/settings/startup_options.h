#pragma once

#include <QRect>

#include <optional>

/// Puts the profile's date style in force, and tells the user of each setting that makes no sense.
void ReadStartupOptions();

/// Where the main window was left; none before it has been moved.
std::optional<QRect> ReadWindowPosition();
void WriteWindowPosition(const QRect& rect);
