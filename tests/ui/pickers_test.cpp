/*
 * Checks two combo boxes with a fixed choice, one of colours and one of markers, and what they
 * return after a value they do not offer was asked for.
 */
#include "ui/pickers.h"

#include <gmock/gmock.h>

namespace {

TEST(ColorComboBox, OffersItsPaletteOnceAsStoredColours)
{
    CColorComboBox box;
    box.Fill();
    EXPECT_EQ(box.count(), 15);

    box.SelectColor(0x00800000);
    EXPECT_EQ(box.currentIndex(), 4);
    EXPECT_EQ(box.GetSelectedColor(), 0x00800000u);

    box.SelectColor(0x00FFFFFF);
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(box.GetSelectedColor(), 0u);
}

TEST(BitmapComboBox, OffersItsMarkersOnceByTheirIds)
{
    constexpr std::uint16_t kMarkers[] = {392, 400, 401, 402, 403, 404, 405, 0};
    CBitmapComboBox box;
    box.Fill(kMarkers);
    // Filling again must not double the list. Eight numbers go in, but the closing 0 is no marker,
    // so seven entries remain.
    box.Fill(kMarkers);
    EXPECT_EQ(box.count(), 7);

    box.SelectBitmap(402);
    EXPECT_EQ(box.currentIndex(), 3);
    EXPECT_EQ(box.GetSelectedBitmap(), 402);

    box.SelectBitmap(7);
    EXPECT_EQ(box.GetSelectedBitmap(), 0);
}

} // namespace
