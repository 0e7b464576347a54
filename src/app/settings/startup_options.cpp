/*
 * Reads the settings that matter at the start from the profile in force, and keeps the main
 * window's place there. A bad value leads to a message and does not stop the start. The draw mode
 * and the event mode are just checked here, while the date picture and the first day of the week
 * are put into the date style.
 */
#include "app/settings/startup_options.h"

#include "platform/profile.h"
#include "ui/qt_text.h"
#include "util/app_options.h"
#include "util/date_style.h"
#include "util/message_box.h"

#include <QStringList>

namespace {

constexpr int kLastAutoEventMode = 2;

void Check(bool isValid, const char* setting)
{
    if (!isValid)
        ShowMessageBox1(Msg::InvalidProfileArgument, setting);
}

} // namespace

void ReadStartupOptions()
{
    const std::string drawMode = Profile().GetString(Section::kOptions, "DrawMode");
    Check(drawMode.empty() || drawMode == "Metafile" || drawMode == "Bitmap", "Draw mode");

    const int autoEventMode = Profile().GetInt(Section::kOptions, "AutoEventMode", 0);
    Check(autoEventMode >= 0 && autoEventMode <= kLastAutoEventMode, "AutoEventMode");

    const std::string picture = FromQt(QString::fromStdString(Profile().GetString(Section::kProgram, "Date-format")));
    DateStyle().SetDatePicture(picture.empty() ? CDateStyle::kDefaultPicture : picture);

    const auto weekStart =
        static_cast<WeekStart>(Profile().GetInt(Section::kProgram, "Weektype", static_cast<int>(WeekStart::Monday)));
    // The cast lets any number through, so the value is checked after it; whatever is not Sunday
    // then becomes Monday.
    Check(weekStart == WeekStart::Sunday || weekStart == WeekStart::Monday, "Weektype");
    DateStyle().SetWeekType(weekStart == WeekStart::Sunday ? WeekStart::Sunday : WeekStart::Monday);
}

// "10,20,800,600" gives a window of 800 by 600 at (10, 20). A number that is missing, unreadable
// or too large for a short counts as 0, and a width or height of 0 makes the rectangle invalid,
// hence none.
std::optional<QRect> ReadWindowPosition()
{
    const QStringList numbers = QString::fromStdString(Profile().GetString(Section::kProgram, "Position")).split(u',');
    const auto number = [&numbers](int index) { return numbers.value(index).toShort(); };
    const QRect rect(number(0), number(1), number(2), number(3));
    return rect.isValid() ? std::optional(rect) : std::nullopt;
}

// The order x, y, width, height must match the places that ReadWindowPosition reads.
void WriteWindowPosition(const QRect& rect)
{
    const QString text = QString("%1,%2,%3,%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
    Profile().WriteString(Section::kProgram, "Position", text.toStdString());
}
