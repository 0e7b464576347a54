#include "ui/icons.h"

#include "model/records/goal.h"
#include "ui/qt_text.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <algorithm>
#include <map>
#include <string>

namespace {

/// Renders an SVG file on demand. Qt's own engine for that is a plugin, which may be missing and knows no palette.
///
/// The window manager asks for the program's icon in several sizes, and the toolbar for each icon disabled and enabled:
/// a disabled icon is the greyed enabled one, and each drawing is kept in the pixmap cache. Only the file parsed last
/// is kept, for the sizes that are asked for one after the other: the shapes of a file and the paths that drawing them
/// prepared take more than parsing its few lines again for a size not yet drawn.
class CSvgIconEngine : public QIconEngine
{
public:
    explicit CSvgIconEngine(QString path) : m_path(std::move(path)) {}

    QIconEngine* clone() const override { return new CSvgIconEngine(m_path); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        if (mode == QIcon::Active)
            mode = QIcon::Normal; // drawn in the same ink
        const auto role = mode == QIcon::Selected ? QPalette::HighlightedText : QPalette::WindowText;
        const QString ink = QApplication::palette().color(QPalette::Active, role).name();
        const QString key = QString("%1 %2 %3x%4 %5").arg(m_path, ink).arg(size.width()).arg(size.height()).arg(mode);
        QPixmap result;
        if (!size.isEmpty() && !QPixmapCache::find(key, &result)) {
            result = mode == QIcon::Disabled ? Greyed(pixmap(size, QIcon::Normal, state)) : Render(size, ink);
            QPixmapCache::insert(key, result);
        }
        return result;
    }

private:
    QPixmap Render(const QSize& size, const QString& ink) const
    {
        // A child of the application, to go with it before the fonts that it holds.
        static QPointer<QSvgRenderer> last;
        static QString lastParsed;
        const QString parsed = m_path + ' ' + ink;
        if (!last || lastParsed != parsed) {
            QFile file(m_path);
            if (!file.open(QIODevice::ReadOnly))
                return {};
            delete last;
            last = new QSvgRenderer(file.readAll().replace("currentColor", ink.toLatin1()), qApp);
            last->setAspectRatioMode(Qt::KeepAspectRatio);
            lastParsed = parsed;
        }
        QPixmap result(size);
        result.fill(Qt::transparent);
        QPainter painter(&result);
        last->render(&painter);
        return result;
    }

    /// The style's grey alone leaves the light outlines of a dark theme nearly as bright as they were.
    static QPixmap Greyed(const QPixmap& pixmap)
    {
        constexpr double kOpacity = 0.55;
        QStyleOption option;
        option.palette = QApplication::palette();
        QPixmap result(pixmap.size());
        result.fill(Qt::transparent);
        QPainter painter(&result);
        painter.setOpacity(kOpacity);
        painter.drawPixmap(0, 0, QApplication::style()->generatedIconPixmap(QIcon::Disabled, pixmap, &option));
        return result;
    }

    QString m_path;
};

} // namespace

QIcon LoadIcon(std::string_view name)
{
    static std::map<std::string, QIcon, std::less<>> icons;
    if (const auto known = icons.find(name); known != icons.end())
        return known->second;
    const QString path = ":/icons/" + ToQt(name) + ".svg";
    return icons[std::string(name)] = QFile::exists(path) ? QIcon(new CSvgIconEngine(path)) : QIcon();
}

QIcon SportIcon(Sport sport)
{
    static constexpr PerSport<std::string_view> kNames{
        {"sport-bicycle", "sport-running", "sport-ski", "sport-swimming", "sport-weight"}};
    return IsSport(sport) ? LoadIcon(kNames[sport]) : QIcon();
}

QIcon GoalMarkerIcon(std::uint16_t marker)
{
    static constexpr std::array<std::string_view, kGoalMarkers.size()> kNames = {
        "goal-target", "goal-star", "goal-check", "goal-cup", "goal-medal", "goal-diamond", "goal-bolt"};
    const auto found = std::ranges::find(kGoalMarkers, marker);
    return found == kGoalMarkers.end() ? QIcon() : LoadIcon(kNames[found - kGoalMarkers.begin()]);
}
