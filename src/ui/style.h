#pragma once

#include <QProxyStyle>

/// The desktop's style, with what it leaves too faint drawn to be seen: in a dark palette the outline of a check box or
/// a radio button stands out from the window by at least 3:1, so that an unchecked one shows where it is; in any
/// palette the grey of hints and placeholders stands out by 4.5:1 from the window, the inside of a group box and the
/// fields. Qt's own grey, half of the text's colour, reaches only 3.8:1 on a light window, and a dark theme that names
/// no grey of its own leaves Qt's. A toolbar looks as the style draws it, but is drawn a piece at a time.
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

private:
    /// The grey of hints on that palette's window, inside a group box and in its fields, or nothing where the
    /// palette's own will do.
    std::optional<QColor> HintGrey(const QPalette& palette, QPalette::ColorGroup group) const;
    /// The inside of a group box on that window, which the style may shade.
    QColor GroupBoxGround(const QColor& window) const;
};
