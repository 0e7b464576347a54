#pragma once

#include "util/chart.h"

#include <QImage>
#include <QWidget>

/// Shows a `Chart` in the widget's own font and palette.
class CChartView : public QWidget
{
public:
    explicit CChartView(QWidget* parent = nullptr);

    void SetChart(Chart chart);
    const Chart& GetChart() const { return m_chart; }

    /// The chart as it is laid out on the screen, with `scale` pixels to each of the widget's.
    QImage ToImage(qreal scale) const;
    void CopyToClipboard() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Chart m_chart;
};
