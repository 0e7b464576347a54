/*
 * Judges the style by the pixels it draws. Buttons and hint texts are grabbed into images, and
 * their strongest contrast to the ground must reach 3 for outlines and 4.5 for text, in dark and
 * light palettes. Toolbars are painted twice, by this style and by plain Fusion, and the two
 * images must be identical.
 */
#include "ui/style.h"

#include "support/ui/ui_test.h"
#include "ui/colours.h"
#include "ui/dialog/controls.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>

namespace {

/// The dark palette of the tests, and one of a desktop's dark themes.
std::vector<QPalette> DarkPalettes()
{
    // The order of the two palettes matters, because other tests pick them with front() and
    // back().
    QPalette plain(QColor(0x3a3d41), QColor(0x2d2f32));
    plain.setColor(QPalette::Base, 0x1f2123);
    // Button and window have the same colour here, so an outline cannot rely on a difference
    // between the two.
    QPalette desktop(QColor(49, 54, 59), QColor(49, 54, 59));
    desktop.setColor(QPalette::Base, QColor(35, 38, 41));
    desktop.setColor(QPalette::WindowText, QColor(252, 252, 252));
    desktop.setColor(QPalette::Text, QColor(252, 252, 252));
    return {plain, desktop};
}

/// The strongest contrast to the window along a line through the button's indicator: across its middle, and aslant
/// from its top left corner, where an antialiased circle is faintest.
double OutlineContrast(QAbstractButton& button, const QPalette& palette, bool aslant = false)
{
    // The button stands alone without a layout, so it gets its palette and size here, before it is
    // grabbed and before initFrom copies its rectangle.
    button.setPalette(palette);
    button.resize(button.sizeHint());
    const QImage image = button.grab().toImage();
    QStyleOptionButton option;
    option.initFrom(&button);
    const bool round = qobject_cast<QRadioButton*>(&button);
    const QRect indicator =
        button.style()->subElementRect(round ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option);
    // A colour has a contrast of 1 to itself, so 1 means that nothing can be seen.
    double strongest = 1;
    for (int step = 0; step < indicator.width(); ++step) {
        // Widget coordinates serve as pixel coordinates, which holds at a device pixel ratio of 1.
        // The slanting line takes equal steps right and down, and so expects a square indicator.
        const QPoint at =
            aslant ? indicator.topLeft() + QPoint(step, step) : QPoint(indicator.left() + step, indicator.center().y());
        strongest = std::max(strongest, Contrast(image.pixelColor(at), palette.window().color()));
    }
    return strongest;
}

TEST(Style, AnUncheckedBoxOrRadioButtonShowsItsOutlineOnADarkWindow)
{
    for (const QPalette& palette : DarkPalettes()) {
        QCheckBox box;
        QRadioButton radio;
        EXPECT_GE(OutlineContrast(box, palette), 3.0);
        EXPECT_GE(OutlineContrast(radio, palette), 3.0);
        EXPECT_GE(OutlineContrast(radio, palette, true), 3.0);
    }
    // A light palette is expected to get no outline of its own.
    EXPECT_FALSE(CKadzStyle::IndicatorOutline(QPalette(Qt::white), true));
}

/// How far the text in that part of the picture stands out from its ground: its strongest pixel from its commonest.
double TextContrast(const QImage& picture)
{
    // Counts how often each colour occurs. The commonest is taken for the ground, which holds
    // while the text covers less than its background.
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y)];
    // The projection names the pair with a const key, as the map stores it. The picture must have
    // at least one pixel, or there is no element to read.
    const QColor ground = std::ranges::max_element(counts, {}, &std::pair<const QRgb, int>::second)->first;
    // Antialiasing blends most edges into the ground, so the strongest pixel stands for the ink.
    double strongest = 1;
    for (const auto& [pixel, count] : counts)
        strongest = std::max(strongest, Contrast(pixel, ground));
    return strongest;
}

TEST(Style, HintsStandOutFromTheWindowAndInALightPaletteFromAGroupBoxAndTheFields)
{
    QPalette themedDark = DarkPalettes().back();
    themedDark.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128)); // Qt's own, for a light window
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("fusion"));
    QPalette namedDark = DarkPalettes().front();
    namedDark.setColor(QPalette::PlaceholderText, 0x9a9da1);
    QPalette namedLight(Qt::white);
    namedLight.setColor(QPalette::PlaceholderText, 0x595959);
    // keepsItsGrey tells whether polishing must leave the placeholder colour alone: a grey that
    // the palette brings itself stays, while Qt's or the Fusion style's gives way to another.
    const struct
    {
        const char* name;
        QPalette palette;
        bool keepsItsGrey;
        bool dark;
    } cases[] = {{"dark, with Qt's grey", themedDark, false, true},
                 {"light, of the style", fusion->standardPalette(), false, false},
                 {"white", QPalette(Qt::white), false, false},
                 {"dark, with a grey of its own", namedDark, true, true},
                 {"light, with a grey of its own", namedLight, true, false}};

    CKadzStyle style;
    for (const auto& [name, original, keepsItsGrey, dark] : cases) {
        // polish changes the palette in place, so a copy is polished and the original stays for
        // comparison.
        QPalette palette = original;
        style.polish(palette);
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            EXPECT_EQ(palette.color(group, QPalette::PlaceholderText) ==
                          original.color(group, QPalette::PlaceholderText),
                      keepsItsGrey)
                << name;

        QWidget window;
        window.setPalette(palette);
        QLabel* onWindow = Hint("onWindow", "3 groups");
        QLabel* inGroup = Hint("inGroup", "3 groups");
        auto* field = new QLineEdit;
        field->setPlaceholderText("dd. MMMM yyyy");
        auto* group = new QGroupBox("Select groups");
        auto* groupLayout = new QVBoxLayout(group);
        groupLayout->addWidget(inGroup);
        groupLayout->addWidget(field);
        // Adding the widgets to the layouts makes them children of the window, which gives them
        // its palette and deletes them at the end of the round.
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(onWindow);
        layout->addWidget(group);
        // The labels' geometry, by which the pictures are cut out, is settled by the layouts when
        // the window is shown.
        window.show();
        // The field's border is cut off with one pixel to spare, or its dark line could count as
        // the strongest pixel of the text.
        const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 1;
        EXPECT_GE(TextContrast(window.grab(onWindow->geometry()).toImage()), 4.5) << name;
        if (dark) // whose grey is kept as it always was, measured against the window
            continue;
        EXPECT_GE(TextContrast(group->grab(inGroup->geometry()).toImage()), 4.5) << name;
        EXPECT_GE(TextContrast(field->grab(field->rect().adjusted(frame, frame, -frame, -frame)).toImage()), 4.5)
            << name;
    }
}

/// A toolbar of the window as the style draws it, on a screen of that pixel ratio.
QImage Toolbar(const QStyle& style, const QToolBar& toolbar, QStyleOptionToolBar option, double ratio)
{
    // The image is sized in device pixels: a toolbar of 20 by 37 at ratio 2 needs 40 by 74. With
    // the ratio set, the painter still works in logical units.
    QImage image(option.rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // Starting from transparent pixels makes a spot that only one of the styles paints show up as
    // a difference.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    style.drawControl(QStyle::CE_ToolBar, &option, &painter, &toolbar);
    return image;
}

TEST(Style, AToolbarDrawnAPieceAtATimeLooksAsTheStyleDrawsItWhole)
{
    QMainWindow window;
    QToolBar& toolbar = *window.addToolBar("Toolbar");
    CKadzStyle style;
    // The comparison makes sense only while this style rests on Fusion, so the test stops here
    // otherwise.
    ASSERT_EQ(style.baseStyle()->name(), "fusion");
    const std::unique_ptr<QStyle> whole(QStyleFactory::create("fusion"));
    for (const QPalette& palette : {QPalette(Qt::white), DarkPalettes().front()}) {
        for (const auto line : {QStyleOptionToolBar::Beginning, QStyleOptionToolBar::Middle, QStyleOptionToolBar::End,
                                QStyleOptionToolBar::OnlyOne}) {
            // An odd width such as 1367 leaves a remainder for pieces of even length, so a shorter
            // last piece is compared as well.
            for (const int width : {20, 64, 1367}) {
                QStyleOptionToolBar option;
                // Has to come first, as it overwrites the palette, state and rectangle that are
                // set below.
                option.initFrom(&toolbar);
                option.palette = palette;
                option.state |= QStyle::State_Horizontal;
                option.toolBarArea = Qt::TopToolBarArea;
                option.positionOfLine = line;
                option.rect = QRect(0, 0, width, 37);
                for (const double ratio : {1.0, 2.0})
                    EXPECT_EQ(Toolbar(style, toolbar, option, ratio), Toolbar(*whole, toolbar, option, ratio))
                        << "line " << line << ", " << width << " wide, at " << ratio;
            }
        }
    }
}

} // namespace
