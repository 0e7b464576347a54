/*
 * Compares and blends colours, so that a colour can be moved towards another just until it is
 * readable on its ground.
 */
#include "ui/colours.h"

#include <algorithm>
#include <cmath>

double Contrast(const QColor& a, const QColor& b)
{
    const auto brightness = [](const QColor& color) {
        constexpr double kGamma = 2.2;
        // The flare keeps black above zero, so the ratio below never divides by zero; white to
        // black gives 1.05 / 0.05 = 21.
        constexpr double kFlare = 0.05;
        return kFlare + 0.2126 * std::pow(color.redF(), kGamma) + 0.7152 * std::pow(color.greenF(), kGamma) +
               0.0722 * std::pow(color.blueF(), kGamma);
    };
    const double ratio = brightness(a) / brightness(b);
    return std::max(ratio, 1 / ratio);
}

QColor Mix(const QColor& from, const QColor& to, float share)
{
    // The result is opaque, whatever the alpha of the two.
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), share), std::lerp(from.greenF(), to.greenF(), share),
                            std::lerp(from.blueF(), to.blueF(), share));
}

QColor MixUntilContrast(const QColor& from, const QColor& to, const QColor& ground, double contrast)
{
    constexpr int kSteps = 40;
    QColor color = from;
    // A `from` with enough contrast comes back unchanged. Each step mixes afresh from `from`, and
    // the fortieth has a share of 1, which is `to` itself.
    for (int step = 1; step <= kSteps && Contrast(color, ground) < contrast; ++step)
        color = Mix(from, to, static_cast<float>(step) / kSteps);
    return color;
}
