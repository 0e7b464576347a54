/*
 * Two combo boxes that keep a number as the data of each picture, so that a choice is read and set
 * by number and not by position. They fill themselves only while empty and then select nothing. A
 * number that is not found gives index -1, which clears the choice, and without a choice the
 * number read is 0.
 */
#include "ui/pickers.h"

#include "ui/icons.h"

#include <QPainter>

namespace {

struct NamedColor
{
    const char* name;
    QColor color;
};

constexpr NamedColor kPalette[] = {{"Black", {0, 0, 0}},     {"Maroon", {128, 0, 0}},     {"Green", {0, 128, 0}},
                                   {"Olive", {128, 128, 0}}, {"Navy", {0, 0, 128}},       {"Purple", {128, 0, 128}},
                                   {"Teal", {0, 128, 128}},  {"Silver", {192, 192, 192}}, {"Grey", {128, 128, 128}},
                                   {"Red", {255, 0, 0}},     {"Lime", {0, 255, 0}},       {"Yellow", {255, 255, 0}},
                                   {"Blue", {0, 0, 255}},    {"Magenta", {255, 0, 255}},  {"Cyan", {0, 255, 255}}};

constexpr QSize kSwatchSize(28, 14);
constexpr QSize kMarkerSize(14, 14);
constexpr QSize kMarkerItemSize(22, 22);

std::uint32_t StoredColor(const QColor& color)
{
    // Red is the lowest byte: Maroon {128, 0, 0} becomes 0x000080 and Navy {0, 0, 128} becomes
    // 0x800000.
    return static_cast<std::uint32_t>(color.red() | color.green() << 8 | color.blue() << 16);
}

QIcon Swatch(const QColor& color, qreal pixelRatio)
{
    // At a ratio of 2 the pixmap has 56 by 28 pixels, while the painter below still counts in 28
    // by 14.
    QPixmap pixmap(kSwatchSize * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::black);
    // Leaves a rim of the black ground, one unit wide, as a frame.
    QPainter(&pixmap).fillRect(QRect({}, kSwatchSize).adjusted(1, 1, -1, -1), color);
    QIcon icon(pixmap);
    icon.addPixmap(pixmap, QIcon::Selected); // or the highlight would tint it
    return icon;
}

} // namespace

CColorComboBox::CColorComboBox(QWidget* parent) : QComboBox(parent)
{
    setIconSize(kSwatchSize);
    Fill();
}

void CColorComboBox::Fill()
{
    if (count() > 0)
        return;
    for (const auto& [name, color] : kPalette)
        addItem(Swatch(color, devicePixelRatio()), name, StoredColor(color));
    setMaxVisibleItems(count());
    setCurrentIndex(-1);
}

std::uint32_t CColorComboBox::GetSelectedColor() const
{
    return currentData().toUInt();
}

void CColorComboBox::SelectColor(std::uint32_t color)
{
    setCurrentIndex(findData(color));
}

CBitmapComboBox::CBitmapComboBox(QWidget* parent) : QComboBox(parent)
{
    setIconSize(kMarkerSize);
}

void CBitmapComboBox::Fill(std::span<const std::uint16_t> markers)
{
    // Looks at the items, so a call that added none leaves the next one free to fill.
    if (count() > 0)
        return;
    for (const unsigned marker : markers) {
        if (marker == 0)
            break;
        // Taken before addItem, the count is the new item's index. The item has no text, so a
        // screen reader gets a name counted from 1.
        const int item = count();
        addItem(GoalMarkerIcon(marker), QString(), marker);
        setItemData(item, kMarkerItemSize, Qt::SizeHintRole);
        setItemData(item, QString("Marker %1").arg(item + 1), Qt::AccessibleTextRole);
    }
    setCurrentIndex(-1);
}

std::uint16_t CBitmapComboBox::GetSelectedBitmap() const
{
    return static_cast<std::uint16_t>(currentData().toUInt());
}

void CBitmapComboBox::SelectBitmap(std::uint16_t marker)
{
    setCurrentIndex(findData(unsigned{marker}));
}
