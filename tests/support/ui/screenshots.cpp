/*
 * Writes pictures of windows as PNG files, under a given name or the name of the window's class,
 * and does nothing while no folder is set.
 */
#include "support/ui/screenshots.h"

#include <QBuffer>
#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <QWidget>

#include <cxxabi.h>

namespace {

QString Folder()
{
    return qEnvironmentVariable("KADENZO_SCREENSHOTS");
}

QString PathOf(const QString& name)
{
    QDir().mkpath(Folder());
    return Folder() + "/" + name + ".png";
}

QString ClassNameOf(const QWidget& window)
{
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(window).name(), nullptr, nullptr, nullptr), std::free);
    // Drops namespaces and signs: "(anonymous namespace)::CFoo" becomes "CFoo".
    return QString(name.get()).remove(QRegularExpression(".*::|\\W"));
}

} // namespace

void SaveScreenshot(QWidget& window, std::string_view name)
{
    if (!Folder().isEmpty())
        window.grab().save(PathOf(QString::fromUtf8(name.data(), std::ssize(name))));
}

void OfferScreenshot(QWidget& window)
{
    if (Folder().isEmpty())
        return;
    QBuffer picture;
    window.grab().save(&picture, "PNG");

    // A picture that compresses worse has more in it.
    QSaveFile file(PathOf(ClassNameOf(window)));
    // A file that does not exist has size 0, so the first picture counts as larger; one from an
    // earlier run is compared as well.
    if (picture.size() > QFileInfo(file.fileName()).size() && file.open(QIODevice::WriteOnly)) {
        file.write(picture.data());
        file.commit();
    }
}
