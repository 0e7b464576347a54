/*
 * Paints each series from its data to finished marks: the drawable points are mapped to the canvas
 * in unbroken runs, and each run is drawn as sticks, area, curve or symbols according to the
 * chart's type and style. Means and trend lines are worked out from the same points but held back
 * until the last series is done, so that no series covers them. The clip set at the start is still
 * on the painter afterwards.
 */
#include "ui/chart/chart_lines.h"

#include "ui/chart/chart_data.h"
#include "ui/chart/chart_marks.h"
#include "util/regression.h"

namespace {

/// The points on the canvas, in stretches that each make one unbroken line.
std::vector<Points> MapToRuns(const Chart& chart, const CChartFrame& frame, const std::vector<DataPoint>& data)
{
    // Begins with one empty run, so that `back()` is valid from the first point on.
    std::vector<Points> runs(1);
    for (const DataPoint& point : data) {
        // Only values that a logarithmic axis cannot show break the line: 5, 0, 0, 7 gives two
        // runs, as the second zero finds the new run still empty. Missing values are already gone
        // from the data, and the line passes over them.
        if (chart.type != ChartType::LogLine || point.y > 0.0)
            runs.back().push_back(frame.Map(point.x, point.y));
        else if (!runs.back().empty())
            runs.emplace_back();
    }
    // Without this, data that is empty or ends in a break would leave a run without points, and
    // painting reads the first and last point of a run.
    if (runs.back().empty())
        runs.pop_back();
    return runs;
}

/// A thicket of a line steps back behind the symbols or the statistic that are to be read from it.
QPen CurvePen(const CChartCanvas& canvas, const Chart& chart, QPen pen, const Points& run)
{
    if (IsCrowd(run) && (chart.lineStyle == LineStyle::LinesAndSymbols || chart.statistic != LineStatistic::None))
        pen.setColor(Blend(pen.color(), canvas.Background(), 0.6));
    return pen;
}

void PaintRun(CChartCanvas& canvas, const Chart& chart, const CChartFrame& frame, std::size_t series, const Points& run)
{
    const QPen pen = canvas.SeriesPen(chart, series);
    // Only the height is used, so the position passed as x does not matter.
    const qreal baseline = frame.Map(0, frame.Baseline()).y();
    const LineStyle style = chart.type == ChartType::Scatter ? LineStyle::Symbols
                            : chart.type == ChartType::Area  ? LineStyle::Lines
                                                             : chart.lineStyle;
    if (style == LineStyle::Sticks) {
        // Half the space of a point, within 1 to 3: at a width of 600, 200 points get sticks of
        // 1.5, and 50 points get 3 instead of 6.
        const qreal spacing = frame.Area().width() / static_cast<qreal>(chart.PointCount());
        PaintSticks(canvas, run, baseline, std::clamp(spacing / 2, 1.0, 3.0), pen.color());
        return;
    }
    if (chart.type == ChartType::Area)
        PaintArea(canvas, run, baseline, pen.color());
    if (style != LineStyle::Symbols)
        PaintCurve(canvas, run, CurvePen(canvas, chart, pen, run));
    // A run of one point has no line to show, so it gets a symbol even in a style without them.
    if (style != LineStyle::Lines || run.size() == 1)
        PaintSymbols(canvas, run, frame.Area(), series, pen.color());
}

std::optional<QLineF> StatisticLine(const Chart& chart, const CChartFrame& frame, const std::vector<DataPoint>& data)
{
    if (chart.statistic == LineStatistic::None || data.empty())
        return std::nullopt;
    CRegression fit;
    Extent positions;
    for (const DataPoint& point : data) {
        fit.Add(point.x, point.y);
        positions.Add(point.x);
    }
    if (chart.statistic == LineStatistic::Mean) {
        // A level line across the whole plot. Any position would do here, as only the height is
        // taken.
        const qreal y = frame.Map(positions.min, fit.GetMean(Axis::Y)).y();
        return QLineF(frame.Area().left(), y, frame.Area().right(), y);
    }
    // Points at a single position determine no slope, and a straight trend would be a curve on a
    // logarithmic axis, which two end points cannot describe.
    if (positions.min == positions.max || chart.type == ChartType::LogLine)
        return std::nullopt;
    const auto at = [&](double x) { return frame.Map(x, fit.GetYForX(x)); };
    return QLineF(at(positions.min), at(positions.max));
}

/// On a pale band, which sets it off from the densest data.
void PaintStatistic(CChartCanvas& canvas, const QLineF& line, const QColor& seriesColour)
{
    QPainter& painter = canvas.Painter();
    QColor band = canvas.Background();
    band.setAlphaF(0.7f);
    // At 4 wide, the band shows by 1 on either side of the dashed line of 2, and through its gaps.
    painter.setPen(QPen(band, 4, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
    painter.setPen(QPen(Blend(seriesColour, canvas.Ink(1), 0.4), 2, Qt::DashLine, Qt::FlatCap));
    painter.drawLine(line);
}

} // namespace

void PaintLines(CChartCanvas& canvas, const Chart& chart, const CChartFrame& frame)
{
    // Room for a symbol that sits on the edge.
    constexpr qreal kBleed = 5;
    // Clipping also cuts off lines that lead to values beyond the ends of a fixed axis.
    canvas.Painter().setClipRect(frame.Area().adjusted(-kBleed, -kBleed, kBleed, kBleed).toAlignedRect());

    std::vector<std::pair<QLineF, QColor>> statistics;
    for (std::size_t series = 0; series < chart.series.size(); ++series) {
        const std::vector<DataPoint> data = DrawablePoints(chart, chart.series[series]);
        for (const Points& run : MapToRuns(chart, frame, data))
            PaintRun(canvas, chart, frame, series, run);
        if (const auto line = StatisticLine(chart, frame, data))
            statistics.emplace_back(*line, canvas.SeriesColour(chart, series));
    }
    for (const auto& [line, colour] : statistics)
        PaintStatistic(canvas, line, colour);
}
