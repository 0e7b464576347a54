#pragma once

#include <QComboBox>

#include <cstdint>
#include <span>

/// Offers the fifteen colours that a sport can have in the calendar. Colours are 0x00BBGGRR, as a diary stores them.
class CColorComboBox : public QComboBox
{
public:
    /// Filled, with nothing selected.
    explicit CColorComboBox(QWidget* parent = nullptr);

    /// Adds the colours unless they are there.
    void Fill();
    /// Black when nothing is selected.
    std::uint32_t GetSelectedColor() const;
    /// A colour that is not offered selects nothing.
    void SelectColor(std::uint32_t color);
};

/// Offers pictures for a goal's marker in the calendar, by the ids that a goal stores.
class CBitmapComboBox : public QComboBox
{
public:
    explicit CBitmapComboBox(QWidget* parent = nullptr);

    /// Adds the markers up to the first 0, if any, and selects none. Only the first call fills.
    void Fill(std::span<const std::uint16_t> markers);
    /// 0 when nothing is selected.
    std::uint16_t GetSelectedBitmap() const;
    /// A marker that is not offered selects nothing.
    void SelectBitmap(std::uint16_t marker);
};
