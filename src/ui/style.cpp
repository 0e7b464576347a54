#include "ui/style.h"

#include "ui/colours.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Above 3:1, for an antialiased line comes out fainter than its pen: a box's a little, a circle's most where it runs
// aslant.
constexpr double kLeastOutlineContrast = 3.6;
constexpr double kLeastRingContrast = 4.5;
// Hints are text, if quiet text.
constexpr double kLeastHintContrast = 4.5;
// Large enough for the inside of a group box to lie below its title.
constexpr int kGroundProbe = 96;
// Fewer pixels than a line that the raster engine shares out among threads to fill.
constexpr int kToolbarPiece = 64;

bool IsDark(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

} // namespace

CKadzStyle::CKadzStyle() : QProxyStyle(QApplication::style()->name()) {}

std::optional<QColor> CKadzStyle::IndicatorOutline(const QPalette& palette, bool enabled, bool round)
{
    if (!IsDark(palette))
        return std::nullopt;
    const QColor window = palette.color(QPalette::Window);
    const QColor outline = MixUntilContrast(window, palette.color(QPalette::WindowText), window,
                                            round ? kLeastRingContrast : kLeastOutlineContrast);
    // A greyed box needs no more than to be made out.
    return enabled ? outline : Mix(window, outline, 0.6f);
}

std::optional<QColor> CKadzStyle::HintGrey(const QPalette& palette, QPalette::ColorGroup group) const
{
    const QColor grey = palette.color(group, QPalette::PlaceholderText);
    const QColor window = palette.color(group, QPalette::Window);
    // Hints stand on the window or inside a group box, placeholders in the fields. A dark palette keeps the grey that
    // it has always had, which is measured against its window alone.
    std::vector<QColor> grounds{window};
    if (!IsDark(palette))
        grounds.insert(grounds.end(), {GroupBoxGround(window), palette.color(group, QPalette::Base)});
    // A translucent grey is seen mixed with what it is drawn on.
    const auto standsOutFrom = [&grey](const QColor& ground) {
        return Contrast(Mix(ground, grey, static_cast<float>(grey.alphaF())), ground) >= kLeastHintContrast;
    };
    if (std::ranges::all_of(grounds, standsOutFrom))
        return std::nullopt;
    // Of the greys on the way from the window to the text, the first that stands out from them all.
    QColor chosen = window;
    for (const QColor& ground : grounds) {
        const QColor enough =
            MixUntilContrast(window, palette.color(group, QPalette::WindowText), ground, kLeastHintContrast);
        if (Contrast(enough, window) > Contrast(chosen, window))
            chosen = enough;
    }
    return chosen;
}

QColor CKadzStyle::GroupBoxGround(const QColor& window) const
{
    QImage image(kGroundProbe, kGroundProbe, QImage::Format_RGB32);
    image.fill(window);
    QPainter painter(&image);
    QStyleOption option;
    option.rect = image.rect();
    option.palette.setColor(QPalette::Window, window);
    baseStyle()->drawPrimitive(PE_FrameGroupBox, &option, &painter);
    painter.end();
    return image.pixelColor(image.rect().center());
}

void CKadzStyle::polish(QPalette& palette)
{
    QProxyStyle::polish(palette);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        if (const std::optional<QColor> grey = HintGrey(palette, group))
            palette.setColor(group, QPalette::PlaceholderText, *grey);
}

void CKadzStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    const bool box = element == PE_IndicatorCheckBox;
    if (!box && element != PE_IndicatorRadioButton)
        return;
    // Other styles draw outlines of their own, and a focused one is already marked.
    const bool focusShown = option->state & State_HasFocus && option->state & State_KeyboardFocusChange;
    const auto outline = IndicatorOutline(option->palette, option->state & State_Enabled, !box);
    if (baseStyle()->name() != "fusion" || focusShown || !outline)
        return;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(*outline, 1));
    const QRectF edge = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    if (box)
        painter->drawRect(edge);
    else
        painter->drawEllipse(edge);
    painter->restore();
}

void CKadzStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    // The style's toolbar is a gradient from its top to its bottom under lines along it, the same in every column. A
    // line is filled a pixel at a time, and one across the window is so many pixels that the raster engine starts
    // threads to fill them: drawn a piece at a time, the toolbar takes the same pixels on this thread alone.
    const double ratio = painter->device()->devicePixelRatio();
    const auto* toolbar = qstyleoption_cast<const QStyleOptionToolBar*>(option);
    if (element != CE_ToolBar || !toolbar || baseStyle()->name() != "fusion" || !(option->state & State_Horizontal) ||
        ratio != std::round(ratio)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionToolBar piece = *toolbar;
    for (int left = option->rect.left(); left <= option->rect.right(); left += kToolbarPiece) {
        piece.rect = QRect(left, option->rect.top(), std::min(kToolbarPiece, option->rect.right() + 1 - left),
                           option->rect.height());
        QProxyStyle::drawControl(element, &piece, painter, widget);
    }
}
