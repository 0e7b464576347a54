/*
 * Turns a range of values into an axis: its ends, its ticks, the text of a tick and the place of a
 * value along it. The linear factories first give the range a usable length, then settle on a
 * step, and the constructor puts ticks on the multiples of that step between the ends. The
 * logarithmic factory works in powers of ten and fills in its ticks itself.
 */
#include "util/chart_axis.h"

#include "util/text.h"

#include <cmath>

namespace {

/// Keeps 0.3 / 0.1 from being taken for less than 3.
constexpr double kTolerance = 1e-6;
constexpr double kNegligible = 1e-30;

double Floor(double value)
{
    return std::floor(value + kTolerance);
}

double Ceil(double value)
{
    return std::ceil(value - kTolerance);
}

// An empty, endless or all but zero range becomes 0 to 1. A single value is widened by a tenth of
// its size on both sides, so 5 gives 4.5 to 5.5 and no later division meets a length of 0.
Extent WithLength(Extent values)
{
    const double size = std::max(std::abs(values.min), std::abs(values.max));
    if (values.IsEmpty() || !std::isfinite(values.max - values.min) || size < kNegligible)
        return {0.0, 1.0};
    if (values.max - values.min > size * kTolerance)
        return values;
    return {values.min - size / 10, values.max + size / 10};
}

double StepOver(Extent values, int maxSteps, double minStep)
{
    return RoundStep(std::max((values.max - values.min) / std::max(maxSteps, 2), minStep));
}

/// The fewest decimals that write every multiple of the step exactly: 1 for 0.5, 2 for 0.85, none for 11.
int DecimalsOf(double step)
{
    constexpr int kMostDecimals = 7;
    int decimals = std::max(0, -static_cast<int>(Floor(std::log10(step))));
    for (double scaled = step * std::pow(10.0, decimals);
         decimals < kMostDecimals && std::abs(scaled - std::round(scaled)) > kTolerance * scaled; scaled *= 10)
        ++decimals;
    return decimals;
}

} // namespace

double RoundStep(double step)
{
    // For 0.3 the decade is 0.1 and the ratio 3, so the factor 5 gives 0.5. A ratio above 5, as
    // for 7, goes on to the next decade, 10.
    const double decade = std::pow(10.0, std::floor(std::log10(step)));
    for (const double factor : {1.0, 2.0, 5.0})
        if (step / decade <= factor + kTolerance)
            return factor * decade;
    return 10 * decade;
}

CAxisScale::CAxisScale(Extent ends, double step) : m_ends(ends), m_step(step)
{
    // Each tick is multiplied out from its index; adding the step again and again would pile up
    // rounding errors.
    const double first = Ceil(ends.min / step);
    for (int i = 0; first + i <= Floor(ends.max / step); ++i)
        m_ticks.push_back((first + i) * step);
}

CAxisScale CAxisScale::Around(Extent values, int maxSteps, double minStep)
{
    values = WithLength(values);
    const double step = StepOver(values, maxSteps, minStep);
    const double first = Floor(values.min / step);
    // 3 to 47 in at most 10 steps has a step of 5 and runs from 0 to 50. At least one step is
    // kept, even if the tolerance rounds both ends to the same tick.
    return {{first * step, std::max(Ceil(values.max / step), first + 1) * step}, step};
}

CAxisScale CAxisScale::Between(Extent ends, int maxSteps, double minStep)
{
    ends = WithLength(ends);
    return {ends, StepOver(ends, maxSteps, minStep)};
}

CAxisScale CAxisScale::Divided(Extent ends, int steps)
{
    ends = WithLength(ends);
    return {ends, (ends.max - ends.min) / std::max(steps, 1)};
}

CAxisScale CAxisScale::Logarithmic(Extent values, int maxSteps)
{
    if (values.IsEmpty() || values.min <= 0.0 || !std::isfinite(values.max))
        values = {1.0, 10.0};
    const int first = static_cast<int>(Floor(std::log10(std::max(values.min, kNegligible))));
    const int last = std::max(static_cast<int>(Ceil(std::log10(values.max))), first + 1);
    const int decades = last - first;
    // With more decades than steps, only some get a tick: 12 decades in 5 steps give a stride of
    // 3.
    const int stride = 1 + (decades - 1) / std::max(maxSteps, 1);
    const bool hasRoomWithinDecades = 3 * decades <= maxSteps;

    CAxisScale scale;
    scale.m_logarithmic = true;
    scale.m_ends = {std::pow(10.0, first), std::pow(10.0, last)};
    for (int exponent = first; exponent <= last; exponent += stride) {
        const double decade = std::pow(10.0, exponent);
        scale.m_ticks.push_back(decade);
        if (hasRoomWithinDecades && exponent < last)
            scale.m_ticks.insert(scale.m_ticks.end(), {2 * decade, 5 * decade});
    }
    return scale;
}

std::string CAxisScale::TickText(double tick) const
{
    // A logarithmic scale has no step, so each tick sets its own decimals: 0.02 gets two.
    const int decimals = m_logarithmic ? std::max(0, -static_cast<int>(Floor(std::log10(tick)))) : DecimalsOf(m_step);
    if (decimals > 6 || std::abs(tick) >= 1e9)
        return Printf("%.8g", tick);
    return Printf("%.*f", decimals, tick);
}

double CAxisScale::Fraction(double value) const
{
    // Zero and negative values have no logarithm; they are raised to a tiny number, which lands
    // far below the start of the scale.
    if (m_logarithmic)
        return std::log(std::max(value, kNegligible) / Min()) / std::log(Max() / Min());
    return (value - Min()) / (Max() - Min());
}
