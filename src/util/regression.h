#pragma once

#include "util/date.h"

enum class Axis { X, Y };

/// Fits a least-squares line to points. Whatever cannot be worked out from the points so far is 0.
class CRegression
{
public:
    void Reset() { *this = {}; }
    /// The day on which x is 0. Dated points are ignored until it is set.
    void SetReferenceDate(CDate date);

    void Add(double x, double y);
    void AddDate(CDate date, double y);

    double GetMean(Axis axis) const;
    /// Of a sample.
    double GetStdDev(Axis axis) const;
    /// Of a whole population.
    double GetPopStdDev(Axis axis) const;
    double GetCorrelation() const;
    double GetSlope() const;
    double GetIntercept() const;

    double GetYForX(double x) const;
    double GetXForY(double y) const;
    double GetYForDate(CDate date) const;
    /// When the line reaches `y`, within the years 1 to 9999; the reference date (today without one) if it never does.
    CDate GetDateForY(double y) const;

private:
    struct Sums
    {
        double values = 0.0;
        double squares = 0.0;
    };

    const Sums& SumsOf(Axis axis) const { return axis == Axis::X ? m_x : m_y; }
    /// The variance and the covariance, each times the square of the count.
    double Spread(Axis axis) const;
    double JointSpread() const;

    CDate m_reference = CDate::Today();
    bool m_hasReference = false;
    double m_count = 0.0;
    Sums m_x;
    Sums m_y;
    double m_products = 0.0;
};
