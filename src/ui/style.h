#pragma once

#include <QProxyStyle>

/// The desktop's style, with what it leaves too faint in a dark palette drawn to be seen: the outline of a check box or
/// a radio button stands out from the window by at least 3:1, so that an unchecked one shows where it is, and the grey
/// of hints and placeholders by 4.5:1 (a theme that names no such grey leaves Qt's, meant for a light window). A
/// toolbar looks as the style draws it, but is drawn a piece at a time.
class CKadzStyle : public QProxyStyle
{
public:
    /// Over the style that the application has chosen.
    CKadzStyle();

    using QProxyStyle::polish;
    void polish(QPalette& palette) override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

    /// The outline of a check box, or of a radio button when `round`, on that palette's window, or nothing where the
    /// style's own will do.
    static std::optional<QColor> IndicatorOutline(const QPalette& palette, bool enabled, bool round = false);
    /// The grey of hints on that palette's window, or nothing where the palette's own will do.
    static std::optional<QColor> HintGrey(const QPalette& palette, QPalette::ColorGroup group);
};
