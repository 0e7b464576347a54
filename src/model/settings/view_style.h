#pragma once

#include "model/fixed_text.h"
#include "platform/export_writer.h"

/// A font of the calendar, as a diary describes it.
struct ViewFont
{
    static constexpr std::int16_t kNormal = 400;
    static constexpr std::int16_t kBold = 700;

    using FaceName = CFixedText<32>;

    /// In pixels: of the characters when negative, of the whole line when positive.
    std::int16_t height = 0;
    std::int16_t width = 0;
    std::int16_t escapement = 0;
    std::int16_t orientation = 0;
    std::int16_t weight = kNormal;
    // Any value but 0 is on; files hold 255 as well as 1, and get it back.
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t characterSet = 1;
    std::uint8_t outputPrecision = 0;
    std::uint8_t clipPrecision = 1;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    FaceName faceName;

    bool operator==(const ViewFont&) const = default;

    void Serialize(CArchive& ar)
    {
        ar(height, width, escapement, orientation, weight, italic, underline, strikeOut, characterSet, outputPrecision,
           clipPrecision, quality, pitchAndFamily, faceName);
    }
};

/// A text colour of the calendar.
struct ViewColor
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t reserved = 0;

    bool operator==(const ViewColor&) const = default;

    void Serialize(CArchive& ar) { ar(red, green, blue, reserved); }
    void Export(CExportWriter& out) const { out(red, green, blue, reserved); }
};
