#pragma once

#include <QColor>

/// From 1 for equally bright colours to 21 for black and white.
double Contrast(const QColor& a, const QColor& b);
/// The colour that far on the way from one to the other.
QColor Mix(const QColor& from, const QColor& to, float share);
/// The colour nearest `from` on the way to `to` that stands out from `ground` by that contrast, or `to`.
QColor MixUntilContrast(const QColor& from, const QColor& to, const QColor& ground, double contrast);
