/*
 * Runs the tests on Qt's offscreen platform, with a screen described by a test file and the
 * program's own style.
 */
#include "support/files.h"
#include "ui/style.h"

#include <QApplication>

#include <gmock/gmock.h>

#include <clocale>

namespace {

/// Qt's offscreen platform remarks on everything that it cannot do.
void PrintUnlessOffscreenNoise(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR"))
        std::cerr << text.toStdString() << '\n';
}

QPalette DarkPalette()
{
    QPalette palette(QColor(0x3a3d41), QColor(0x2d2f32));
    palette.setColor(QPalette::Base, 0x1f2123);
    palette.setColor(QPalette::AlternateBase, 0x27292c);
    palette.setColor(QPalette::Highlight, 0x3d7fc1);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, 0x7db7f0);
    palette.setColor(QPalette::PlaceholderText, 0x9a9da1);
    return palette;
}

} // namespace

// For screenshots: KADENZO_DARK=1 gives a dark palette, and QT_SCALE_FACTOR=2 a screen at 200 %.
int main(int argc, char* argv[])
{
    // Removes the test framework's own flags, so Qt does not see them.
    testing::InitGoogleMock(&argc, argv);
    qInstallMessageHandler(PrintUnlessOffscreenNoise);
    // Must come before QApplication, which picks its platform plugin when it is constructed.
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + TestDataPath("screen.json").string()).c_str());
    QApplication app(argc, argv);
    // QApplication takes the user's locale on Unix, so this comes after it: C number functions
    // then keep the decimal point.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setStyle(new CKadzStyle);
    if (qEnvironmentVariableIsSet("KADENZO_DARK"))
        QApplication::setPalette(DarkPalette());
    return RUN_ALL_TESTS();
}
