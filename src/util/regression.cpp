/*
 * Keeps a count and running sums of x, y, their squares and their products instead of the points,
 * and works out means, deviations and the line from these when asked. Ratio gives 0 for a zero
 * divisor, as with no points or equal x. Dates become x as days from the reference date.
 */
#include "util/regression.h"

#include "util/numbers.h"

void CRegression::SetReferenceDate(CDate date)
{
    // Points already added keep their distance from the earlier date, so set this before adding.
    m_reference = date;
    m_hasReference = true;
}

void CRegression::Add(double x, double y)
{
    ++m_count;
    m_x.values += x;
    m_x.squares += x * x;
    m_y.values += y;
    m_y.squares += y * y;
    m_products += x * y;
}

void CRegression::AddDate(CDate date, double y)
{
    if (m_hasReference)
        Add(date - m_reference, y);
}

double CRegression::GetMean(Axis axis) const
{
    return Ratio(SumsOf(axis).values, m_count);
}

double CRegression::GetStdDev(Axis axis) const
{
    // Spread is n squared times the variance, so dividing by n(n - 1) gives the sample variance.
    return std::sqrt(Ratio(Spread(axis), m_count * (m_count - 1.0)));
}

double CRegression::GetPopStdDev(Axis axis) const
{
    return Ratio(std::sqrt(Spread(axis)), m_count);
}

double CRegression::GetCorrelation() const
{
    return Ratio(JointSpread(), std::sqrt(Spread(Axis::X) * Spread(Axis::Y)));
}

double CRegression::GetSlope() const
{
    return Ratio(JointSpread(), Spread(Axis::X));
}

double CRegression::GetIntercept() const
{
    return Ratio(m_y.values - GetSlope() * m_x.values, m_count);
}

double CRegression::GetYForX(double x) const
{
    return GetSlope() * x + GetIntercept();
}

double CRegression::GetXForY(double y) const
{
    return Ratio(y - GetIntercept(), GetSlope());
}

double CRegression::GetYForDate(CDate date) const
{
    return m_hasReference ? GetYForX(date - m_reference) : 0.0;
}

CDate CRegression::GetDateForY(double y) const
{
    // Truncate caps a huge distance at the int limits, and the 64-bit sum below cannot overflow.
    const int days = m_hasReference ? Truncate(GetXForY(y)) : 0;
    if (days == 0)
        return m_reference;
    // A line that is nearly level arrives later than day numbers reach.
    const std::int64_t dayNumber =
        std::clamp<std::int64_t>(std::int64_t{m_reference.GetDayNumber()} + days, CDate(1, 1, 1).GetDayNumber(),
                                 CDate(31, 12, 9999).GetDayNumber());
    return CDate(static_cast<std::uint32_t>(dayNumber));
}

double CRegression::Spread(Axis axis) const
{
    // Rounding can leave equal values with a spread just below 0.
    const Sums& sums = SumsOf(axis);
    return std::max(m_count * sums.squares - sums.values * sums.values, 0.0);
}

double CRegression::JointSpread() const
{
    // For (0,0) and (2,4) this is 2 * 8 - 2 * 4 = 8; with an x spread of 4, the slope is 2.
    return m_count * m_products - m_x.values * m_y.values;
}
