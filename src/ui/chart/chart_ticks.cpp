/*
 * Turns a scale into ticks, each a fraction along the axis with its text, for plain numbers, for
 * dates or for the points of a chart. Dates are placed on calendar steps chosen from the span and
 * the space, and fall back to numbers when they cannot be dates. Points are thinned out by a
 * stride over their indices.
 */
#include "ui/chart/chart_ticks.h"

#include "ui/qt_text.h"
#include "util/numbers.h"

#include <QDate>
#include <QLocale>

#include <cmath>

namespace {

constexpr double kDaysPerMonth = 30.44;
constexpr double kMaxCalendarDays = 3e6;

struct CalendarStep
{
    int days;
    int months;
    const char* format;
};

// The finest step of at least `minDays`, with either `days` or `months` zero. For 10 days it is 14
// days, for 45 it is two months, and above half a year it is a whole number of years.
CalendarStep CalendarStepOf(double minDays)
{
    for (const int days : {1, 2, 7, 14})
        if (minDays <= days)
            return {days, 0, "d MMM"};
    for (const int months : {1, 2, 3, 6})
        if (minDays <= months * kDaysPerMonth)
            return {0, months, "MMM yyyy"};
    return {0, 12 * Truncate(RoundStep(std::max(1.0, minDays / (12 * kDaysPerMonth)))), "yyyy"};
}

/// The last date on a step that is not after `date`.
QDate StepBefore(QDate date, const CalendarStep& step)
{
    // Julian days count from a Monday.
    if (step.days > 0)
        return date.addDays(-(date.toJulianDay() % step.days));
    // Counting from a fixed month makes the steps fall on the same months whatever the range: with
    // three months, May 2023 is number 24280, one past a multiple of three, and goes back to 1
    // April. Starting from the first of a month also keeps addMonths from shortening the day.
    const int monthsSinceYearZero = 12 * date.year() + date.month() - 1;
    return QDate(date.year(), date.month(), 1).addMonths(-(monthsSinceYearZero % step.months));
}

} // namespace

Ticks NumberTicks(const CAxisScale& scale, const QString& suffix)
{
    Ticks ticks;
    for (const double tick : scale.Ticks())
        ticks.push_back({scale.Fraction(tick), ToQt(scale.TickText(tick)) + suffix});
    return ticks;
}

Ticks CalendarTicks(const CAxisScale& scale, const CDate& origin, int maxCount)
{
    const QDate zero(origin.GetYear(), origin.GetMonth(), origin.GetDay());
    // The limit holds on both sides of the origin and comes before the scale's ends are turned
    // into whole days.
    if (!zero.isValid() || std::max(-scale.Min(), scale.Max()) > kMaxCalendarDays)
        return NumberTicks(scale);

    // A scale of 365 days with room for six ticks needs steps of at least 60.8 days, so it gets
    // two months.
    const CalendarStep step = CalendarStepOf((scale.Max() - scale.Min()) / std::max(maxCount, 2));
    const QDate first = zero.addDays(Truncate(std::ceil(scale.Min())));
    const QDate last = zero.addDays(Truncate(std::floor(scale.Max())));
    Ticks ticks;
    // StepBefore may start ahead of the scale, so dates before `first` are stepped over, not
    // drawn. One of the two additions is zero.
    for (QDate date = StepBefore(first, step); date.isValid() && date <= last;
         date = date.addDays(step.days).addMonths(step.months))
        if (date >= first)
            ticks.push_back(
                {scale.Fraction(static_cast<double>(zero.daysTo(date))), QLocale::c().toString(date, step.format)});
    return ticks;
}

Ticks PointTicks(const Chart& chart, const CAxisScale& scale, int maxCount)
{
    // Horizontal bars without labels take the texts of the point legend instead.
    const auto& labels = chart.labels.empty() && chart.HasHorizontalBars() ? chart.pointLegend : chart.labels;
    const bool isNumbered = labels.empty();
    // Where a legend already names the points, numbering them as well is left out.
    if (isNumbered && !chart.pointLegend.empty())
        return {};
    const std::size_t count = isNumbered ? chart.PointCount() : labels.size();
    const auto every = static_cast<std::size_t>(std::max(chart.labelEvery, 1));
    // The stride is a multiple of `labelEvery`, and the added 1 keeps it above zero.
    const std::size_t stride = every * (1 + count / every / static_cast<std::size_t>(std::max(maxCount, 1) + 1));

    Ticks ticks;
    for (std::size_t point = 0; point < count; point += stride) {
        // Numbers start at 1 though the points start at 0. A blank label leaves its place without
        // a tick.
        const QString text = isNumbered ? QString::number(point + 1) : ToQt(labels[point]).trimmed();
        if (!text.isEmpty())
            ticks.push_back({scale.Fraction(static_cast<double>(point)), text});
    }
    return ticks;
}
