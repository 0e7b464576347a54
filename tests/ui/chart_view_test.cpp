/*
 * Checks painted charts from two sides. CTextRecorder is a paint device that keeps the wording and
 * box of each text, for tests of what is written and where. Picture renders a CChartView into an
 * image, in which ColouredPart finds the data by its colour, since axes and texts are grey. Most
 * charts come from ChartGallery or are built in the test for one special case.
 */
#include "chart_gallery.h"
#include "ui/chart/chart_painter.h"
#include "ui/chart/chart_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPaintEngine>

#include <gmock/gmock.h>

namespace {

/// A device that notes where texts are drawn on it, and ignores all else.
class CTextRecorder : public QPaintDevice, private QPaintEngine
{
public:
    struct Text
    {
        std::string text;
        QRectF box;
    };

    // Paints at once, so a finished recorder already holds its texts. `m_model` is not painted on:
    // it lends its size and resolution to the painter. AllFeatures keeps QPainter from emulating
    // features on the engine's behalf.
    CTextRecorder(const Chart& chart, QSize size) : QPaintEngine(AllFeatures), m_model(size, QImage::Format_RGB32)
    {
        QPainter painter(this);
        PaintChart(painter, m_model.rect(), chart, QPalette(), QFont());
    }

    const std::vector<Text>& Texts() const { return m_texts; }

private:
    // The recorder is its own engine. Qt asks for it through a const method but wants a pointer it
    // can draw through, hence the cast.
    QPaintEngine* paintEngine() const override { return const_cast<CTextRecorder*>(this); }
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_model.width();
        case PdmHeight: return m_model.height();
        case PdmDevicePixelRatio: return 1;
        // Qt wants this ratio in fixed point, multiplied by its own factor; a bare 1 would be read
        // as a ratio close to zero.
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        // Both directions get the same DPI, so texts are measured as on a device with square
        // pixels.
        default: return m_model.logicalDpiY();
        }
    }

    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        // `at` is the left end of the baseline, so the box starts one ascent above it: with y 100,
        // ascent 12 and descent 3 it runs from 88 to 103.
        const QRectF box(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        // Half a pixel comes off the top and the bottom, so that rounding between two stacked
        // lines does not count as an overlap.
        m_texts.push_back({item.text().toStdString(), box.adjusted(0, 0.5, 0, -0.5)});
    }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}

    QImage m_model;
    std::vector<Text> m_texts;
};

std::vector<std::string> TextsOf(const Chart& chart)
{
    const CTextRecorder recorder(chart, {640, 400});
    std::vector<std::string> texts;
    for (const auto& text : recorder.Texts())
        texts.push_back(text.text);
    return texts;
}

QImage Picture(const Chart& chart, const QPalette& palette = {}, qreal scale = 1)
{
    CChartView view;
    view.setPalette(palette);
    view.resize(640, 400);
    view.SetChart(chart);
    return view.ToImage(scale);
}

/// Axes and texts are grey: what has colour is data.
QRect ColouredPart(const QImage& image)
{
    // Starts out null, and uniting it with a pixel gives that pixel, so the result is the tight
    // bounds of the coloured pixels, or empty when there are none. Both limits must be passed:
    // saturation leaves out greys, value leaves out dark tints.
    QRect part;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).hsvSaturation() > 100 && image.pixelColor(x, y).value() > 150)
                part |= QRect(x, y, 1, 1);
    return part;
}

} // namespace

TEST(ChartView, PaintsTheGalleryInLightAndDark)
{
    QPalette dark;
    dark.setColor(QPalette::Base, 0x1e2126);
    dark.setColor(QPalette::Text, 0xe8eaed);
    // Names a folder that must exist already, as QImage does not create it; when unset or empty,
    // nothing is saved.
    const QString folder = qEnvironmentVariable("KADENZO_SCREENSHOTS");
    for (const auto& [name, chart] : ChartGallery()) {
        const QImage onLight = Picture(chart);
        const QImage onDark = Picture(chart, dark, 2);
        // Charts named "odd-" may lack colour, as some have nothing to draw; the others must show
        // some.
        EXPECT_TRUE(name.starts_with("odd-") || !onLight.allGray()) << name;
        EXPECT_EQ(onDark.pixelColor(0, 0), dark.color(QPalette::Base)) << name;
        if (!folder.isEmpty()) {
            const QString path = folder + "/chart-" + QString::fromStdString(name);
            EXPECT_TRUE(onLight.save(path + ".png") && onDark.save(path + "-dark.png"));
        }
    }
}

// A text without room has to be left out, since one that sticks out of the picture fails as well.
// Each pair is compared once, because the inner loop stops before the text itself.
TEST(ChartView, NoTextIsClippedOrOverlapsAnotherAtAnySize)
{
    for (const auto& [name, chart] : ChartGallery())
        for (const QSize size : {QSize(1100, 600), QSize(500, 320), QSize(270, 180), QSize(120, 90), QSize(5, 5)}) {
            SCOPED_TRACE(name + " at width " + std::to_string(size.width()));
            const CTextRecorder recorder(chart, size);
            const auto& texts = recorder.Texts();
            for (auto text = texts.begin(); text != texts.end(); ++text) {
                EXPECT_TRUE(QRectF({}, size).contains(text->box)) << text->text;
                for (auto other = texts.begin(); other != text; ++other)
                    EXPECT_FALSE(text->box.intersects(other->box)) << text->text << " and " << other->text;
            }
        }
}

TEST(ChartView, LabelsEveryNthPointOrTheCalendar)
{
    // The last label is a single byte, \xE9, and must come out as "é"; the ampersand in the series
    // name must survive too.
    Chart chart{.type = ChartType::Line, .series = {{"A & B", {}, {1, 2, 1}}}, .labels = {"a", "b", "\xE9"}};
    chart.labelEvery = 0;
    EXPECT_THAT(TextsOf(chart), testing::ElementsAre("A & B", "0", "1", "2", "a", "b", "é"));
    // Every second point keeps its label: the first and third, "a" and "é".
    chart.labelEvery = 2;
    EXPECT_THAT(TextsOf(chart), testing::ElementsAre("A & B", "0", "1", "2", "a", "é"));
    // Counted in days from 1 June 2001, the last point falls on 27 December 2007, so the axis has
    // to name years. The matcher leaves open which other texts stand beside them.
    chart.xPositions = {0, 400, 2400};
    chart.xOrigin = CDate(1, 6, 2001);
    EXPECT_THAT(TextsOf(chart), testing::IsSupersetOf({"2002", "2003", "2004", "2005"}));
}

TEST(ChartView, DoesNotDrawAPointThatIsNotSet)
{
    for (const ChartType type : {ChartType::Bars, ChartType::Line, ChartType::LogLine, ChartType::Scatter}) {
        const Chart chart{.type = type, .series = {{.values = {4, 5, std::nullopt, std::nan("")}}}};
        const QRect data = ColouredPart(Picture(chart));
        // Needed beside the next check, because an empty rectangle has its right edge at -1 and
        // would pass it.
        EXPECT_FALSE(data.isEmpty());
        // Four places share a width of 640 and the last two hold no value, so colour must end near
        // the middle.
        EXPECT_LT(data.right(), 340);
    }
}

TEST(ChartView, AChartWithoutDataSaysSoInPlaceOfItsAxes)
{
    // Three ways to have no data: no series at all, a series whose value is not set, and a pie
    // with no share above zero.
    const std::vector<Chart> empty{{.title = "T"},
                                   {.type = ChartType::Line, .title = "T", .series = {{.values = {std::nullopt}}}},
                                   {.type = ChartType::Pie, .title = "T", .series = {{.values = {0, -1}}}}};
    for (const Chart& chart : empty)
        EXPECT_THAT(TextsOf(chart), testing::ElementsAre("T", "No data to show"));
    // Zeros are data here, unlike in the pie above, so the axis with its "0" must stay.
    EXPECT_THAT(TextsOf({.title = "T", .series = {{.values = {0, 0}}}}), testing::Contains("0"));
}

TEST(ChartView, BarsOfASeriesWhoseColourIsTakenAreStriped)
{
    for (const ChartType type : {ChartType::Bars, ChartType::Bars3D}) {
        const Chart chart{
            .type = type, .series = {{"a", ChartColour::Red, {5}}, {"b", ChartColour::Red, {5}}}, .labels = {"x"}};
        // A strip through the middle of the picture, which both bars cross as they are equally
        // high. Its top row gives their left and right ends.
        const QImage band = Picture(chart).copy(0, 250, 640, 60);
        const QRect bars = ColouredPart(band.copy(0, 0, 640, 1));
        // One pixel in from the left end, to miss a blended edge, this is the plain colour of the
        // first bar.
        const QColor full = band.pixelColor(bars.left() + 1, 0);
        int fullInFirst = 0;
        int fullInSecond = 0;
        for (int y = 0; y < band.height(); ++y)
            for (int x = bars.left(); x <= bars.right(); ++x)
                (x < bars.center().x() ? fullInFirst : fullInSecond) += band.pixelColor(x, y) == full;
        // The middle of the coloured part divides the two bars. Stripes must leave the second with
        // less than half as many pixels of the plain colour.
        EXPECT_LT(fullInSecond, fullInFirst / 2);
    }
}

TEST(ChartView, ThinningOutKeepsALonePeak)
{
    for (const LineStyle style : {LineStyle::Lines, LineStyle::Sticks, LineStyle::Symbols}) {
        Chart chart{.type = ChartType::Line, .lineStyle = style, .series = {{}}};
        // Some 94 points fall on each pixel column of a 640 wide picture, so most must be dropped,
        // yet the single 100 among the ones has to reach the top 40 rows.
        chart.series[0].values.assign(60'000, 1.0);
        chart.series[0].values[31'234] = 100.0;
        EXPECT_LT(ColouredPart(Picture(chart)).top(), 40);
    }
}

TEST(ChartView, CopiesAPictureOfItself)
{
    CChartView view;
    view.resize(400, 300);
    view.SetChart({.series = {{.values = {1, 2}}}});
    view.CopyToClipboard();
    const QImage copy = QGuiApplication::clipboard()->image();
    // Twice the size of the view in each direction.
    EXPECT_EQ(copy.size(), QSize(800, 600));
    EXPECT_FALSE(ColouredPart(copy).isEmpty());
}
