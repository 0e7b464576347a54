/*
 * Turns the fonts stored in a view option into `QFont`s and back, and works out the colours and
 * letters for drawing a month. `CalendarFont` and `StoreFont` are the two directions of the font
 * conversion, and `InPoints` prepares a font for a dialog between them. The style's constructor
 * fixes the medium, the ground and the text colour first. The mixed colours come from those three
 * by way of `Tint` and `Legible`, so they can be set only afterwards.
 */
#include "app/calendar/calendar_style.h"

#include "platform/profile.h"
#include "ui/qt_text.h"
#include "util/app_options.h"

#include <QApplication>
#include <QFontInfo>

namespace {

// At 96 pixels and 72 points to the inch, 12 points are 16 pixels.
constexpr double kPixelsPerPoint = 96.0 / 72.0;
constexpr int kSmallestFont = 4;
constexpr int kLargestFont = 200;
/// The characters' share of a line's height.
constexpr double kCharacterShare = 0.85;

constexpr QColor kHeaderYellow(255, 214, 0);
constexpr QColor kOutsideBlue(166, 202, 240);
constexpr QColor kRed(224, 36, 36);

QFont StandardFont(ViewArea area)
{
    QFont font = QApplication::font();
    // `QFont::pixelSize` is -1 for a font that was sized in points, so the size is taken from the
    // resolved font.
    const int size = QFontInfo(font).pixelSize();
    switch (area) {
    // A desktop font of 16 pixels gives 28 here and 18 for the dates, as the division drops the
    // fraction.
    case ViewArea::HeaderAndFooter: font.setPixelSize(size * 7 / 4); break;
    case ViewArea::Dates: font.setPixelSize(size * 7 / 6); break;
    default: font.setPixelSize(size);
    }
    font.setWeight(area == ViewArea::HeaderAndFooter || area == ViewArea::DayNames ? QFont::DemiBold : QFont::Normal);
    return font;
}

QFont CreateFont(const CDiary& diary, ViewArea area)
{
    const CViewOption* option = diary.viewOptions.GetDefaultViewOption();
    return option ? CalendarFont(option->GetFont(area), area) : StandardFont(area);
}

PerSport<QString> ReadTrainingCodes()
{
    constexpr std::string_view kStandard = "BRSWL";
    const QString own = QString::fromStdString(Profile().GetString(Section::kView, "TrainingCodes", kStandard));
    // The user's letters come first and the standard ones fill the places left: "XY" becomes
    // "XYSWL". Without the filling, a short setting would be indexed past its end.
    const QString letters = own + ToQt(kStandard).mid(own.size());
    PerSport<QString> codes;
    for (const Sport sport : kSports)
        codes[sport] = letters[static_cast<int>(SportIndex(sport))];
    return codes;
}

} // namespace

bool IsStandardFont(const ViewFont& stored, ViewArea area)
{
    return stored == CViewOption().GetFont(area);
}

QFont CalendarFont(const ViewFont& stored, ViewArea area)
{
    if (IsStandardFont(stored, area))
        return StandardFont(area);
    // A font without any family crashes Qt's print preview.
    const QString face = ToQt(stored.faceName.GetText());
    QFont font(face.isEmpty() ? QApplication::font().family() : face);
    // A negative height is that of the characters and is taken as it is, while a positive one is
    // that of the line: -16 gives 16 pixels, 20 gives 17. Zero falls back on the area's standard
    // size.
    const int size = stored.height < 0 ? -stored.height : qRound(stored.height * kCharacterShare);
    font.setPixelSize(size == 0 ? StandardFont(area).pixelSize() : std::clamp(size, kSmallestFont, kLargestFont));
    font.setWeight(stored.weight <= 0 ? QFont::Normal : QFont::Weight(std::min<int>(stored.weight, QFont::Black)));
    font.setItalic(stored.italic);
    font.setUnderline(stored.underline);
    font.setStrikeOut(stored.strikeOut);
    return font;
}

void StoreFont(const QFont& font, ViewFont& stored)
{
    const int size = font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF() * kPixelsPerPoint);
    // Negative, so that `CalendarFont` reads the size back without taking the characters' share of
    // it again.
    stored.height = static_cast<std::int16_t>(-std::clamp(size, kSmallestFont, kLargestFont));
    stored.weight = static_cast<std::int16_t>(font.weight());
    stored.italic = font.italic();
    stored.underline = font.underline();
    stored.strikeOut = font.strikeOut();
    stored.faceName = ViewFont::FaceName(FromQt(font.family()));
}

QFont InPoints(QFont font)
{
    // Needs a font that is sized in pixels, as those from `CalendarFont` are.
    font.setPointSize(qRound(font.pixelSize() / kPixelsPerPoint));
    return font;
}

CalendarStyle::CalendarStyle(const CDiary& diary, Medium medium, const QPalette& palette)
    : medium(medium), headingFont(CreateFont(diary, ViewArea::HeaderAndFooter)),
      dayNameFont(CreateFont(diary, ViewArea::DayNames)), dateFont(CreateFont(diary, ViewArea::Dates)),
      dataFont(CreateFont(diary, ViewArea::TrainingData)), trainingCodes(ReadTrainingCodes()),
      cell(medium == Medium::Paper ? Qt::white : palette.color(QPalette::Active, QPalette::Base)),
      text(medium == Medium::Paper ? Qt::black : palette.color(QPalette::Active, QPalette::Text)),
      today(palette.color(QPalette::Active, QPalette::Highlight)),
      todayText(palette.color(QPalette::Active, QPalette::HighlightedText))
{
    // `IsDark` compares `cell` with `text`, which the initialisers have set by now.
    const bool dark = IsDark();
    quietText = Tint(text, 0.6f);
    lines = Tint(text, medium == Medium::Paper ? 0.4f : 0.15f);
    header = dark ? Tint(text, 0.07f) : Tint(kHeaderYellow, 0.11f); // a dark yellow is mud
    outside = Tint(kOutsideBlue, dark ? 0.07f : 0.2f);
    red = Legible(kRed);
}

QColor CalendarStyle::Legible(QColor color) const
{
    constexpr int kSteps = 40;
    // Light text on a dark ground looks thinner than the figure says.
    const double leastContrast = IsDark() ? 6.0 : 4.6;
    const QColor wanted = color;
    // Each step mixes anew from the wanted colour, so step 10 of 40 is a quarter of the way to the
    // text's colour. The line's fill is tinted with the colour under test and has to be worked out
    // again each time. The last step ends the search even if the contrast is still too low.
    for (int step = 1; step <= kSteps && Contrast(color, LineFill(color)) < leastContrast; ++step)
        color = Mix(wanted, text, static_cast<float>(step) / kSteps);
    return color;
}

QColor CalendarStyle::LineFill(const QColor& sportColor) const
{
    return Tint(sportColor, medium == Medium::Paper ? 0.06f : 0.1f);
}

QColor CalendarStyle::Tint(const QColor& color, float share) const
{
    return Mix(cell, color, share);
}
