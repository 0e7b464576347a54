#pragma once

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

/// The least and the greatest of the values added.
struct Extent
{
    double min = std::numeric_limits<double>::infinity();
    double max = -std::numeric_limits<double>::infinity();

    bool IsEmpty() const { return !(min <= max); }
    void Add(double value)
    {
        min = std::min(min, value);
        max = std::max(max, value);
    }
};

/// The smallest of 1, 2 or 5 times a power of ten that is not below `step`, which must be positive.
double RoundStep(double step);

/// A scale of numbers with round ticks. It always has a length, however few or alike the values are.
class CAxisScale
{
public:
    /// Ends on ticks, just outside the values.
    static CAxisScale Around(Extent values, int maxSteps, double minStep = 0.0);
    /// Ends where it is told to; the ticks are the round numbers between.
    static CAxisScale Between(Extent ends, int maxSteps, double minStep = 0.0);
    /// Ends where it is told to, with so many steps of equal length between.
    static CAxisScale Divided(Extent ends, int steps);
    /// Whole decades around positive values.
    static CAxisScale Logarithmic(Extent values, int maxSteps);

    double Min() const { return m_ends.min; }
    double Max() const { return m_ends.max; }
    const std::vector<double>& Ticks() const { return m_ticks; }
    std::string TickText(double tick) const;
    /// 0 at the start of the scale, 1 at its end.
    double Fraction(double value) const;

private:
    CAxisScale(Extent ends, double step);
    CAxisScale() = default;

    Extent m_ends;
    double m_step = 0.0;
    bool m_logarithmic = false;
    std::vector<double> m_ticks;
};
