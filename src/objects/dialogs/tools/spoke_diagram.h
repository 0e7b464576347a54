#pragma once

#include <QWidget>

enum class SpokeMeasure { RimDiameter, HubDiameter, FlangeSpacing, SpokeHole, CrossPattern, SpokeCount };

/// Shows where on a wheel a measure is taken, in the colours of the widget's palette.
class CSpokeDiagram : public QWidget
{
public:
    CSpokeDiagram();

    void SetMeasure(SpokeMeasure measure);

private:
    void paintEvent(QPaintEvent* event) override;

    SpokeMeasure m_measure = SpokeMeasure::RimDiameter;
};
