/*
 * Compares the pixels that icons draw, whatever files they come from. The tests that depend on
 * colours replace the application's palette, which is shared by the whole process, and put the
 * usual one back at their end. Sports and goal markers are checked only for having an icon or
 * none.
 */
#include "ui/icons.h"

#include "model/records/goal.h"

#include <QApplication>
#include <QDir>
#include <QPixmapCache>

#include <gmock/gmock.h>

namespace {

QImage Picture(const QIcon& icon)
{
    return icon.pixmap(16).toImage();
}

bool IsBlank(const QImage& image)
{
    // A copy keeps the size and format, so the comparison depends on the pixels alone.
    QImage blank = image;
    blank.fill(Qt::transparent);
    return image == blank;
}

TEST(Icons, EveryFileDrawsAPictureOfItsOwn)
{
    QList<QImage> seen;
    // The resource folder serves as the list, so a new icon is covered as soon as it is added.
    for (const QFileInfo& file : QDir(":/icons").entryInfoList()) {
        const QImage picture = Picture(LoadIcon(file.baseName().toStdString()));
        EXPECT_FALSE(IsBlank(picture) || seen.contains(picture)) << qPrintable(file.fileName());
        seen.append(picture);
    }
    // Without this, an empty folder would pass the test.
    EXPECT_FALSE(seen.isEmpty());
}

TEST(Icons, EachModeDrawsTheSameWhicheverIsAskedFirst)
{
    // A palette whose highlighted text has another ink than the window's text, which a dark palette need not have.
    const QPalette usual = QApplication::palette();
    QApplication::setPalette(QPalette(Qt::white));
    const QIcon icon = LoadIcon("save");
    const auto picture = [&](QIcon::Mode mode) { return icon.pixmap(24, mode).toImage(); };
    // An emptied cache makes the next picture be drawn anew. Disabled is drawn first here, and
    // after the second clearing it follows Normal; both orders must give the same picture.
    QPixmapCache::clear();
    const QImage disabledAlone = picture(QIcon::Disabled);
    QPixmapCache::clear();
    const QImage normal = picture(QIcon::Normal);
    EXPECT_EQ(picture(QIcon::Disabled), disabledAlone);
    EXPECT_NE(disabledAlone, normal);
    EXPECT_EQ(picture(QIcon::Active), normal);
    EXPECT_NE(picture(QIcon::Selected), normal); // in the highlighted text's ink
    QApplication::setPalette(usual);
}

TEST(Icons, SportsAndMarkersHaveIconsAndStrangersNone)
{
    for (const Sport sport : kSports)
        EXPECT_FALSE(SportIcon(sport).isNull());
    for (const std::uint16_t marker : kGoalMarkers)
        EXPECT_FALSE(GoalMarkerIcon(marker).isNull()) << marker;
    EXPECT_TRUE(SportIcon(Sport::None).isNull());
    EXPECT_TRUE(GoalMarkerIcon(393).isNull());
    EXPECT_TRUE(LoadIcon("unicycle").isNull());
}

TEST(Icons, OutlinesFollowThePaletteAndCalendarMarksDoNot)
{
    const QPalette usual = QApplication::palette();
    QApplication::setPalette(QPalette(Qt::white));
    const QImage save = Picture(LoadIcon("save"));
    const QImage note = Picture(LoadIcon("mark-note"));
    QApplication::setPalette(QPalette(Qt::black));
    EXPECT_NE(Picture(LoadIcon("save")), save);
    EXPECT_EQ(Picture(LoadIcon("mark-note")), note);
    QApplication::setPalette(usual);
}

} // namespace
