#include "app/kadz_app.h"
#include "app/settings/ini_profile.h"
#include "platform/seam.h"
#include "ui/qt_services.h"
#include "ui/style.h"

#include <QApplication>

#include <clocale>

int main(int argc, char* argv[])
{
    const QApplication qt(argc, argv);
    // Qt has just taken the C locale from the environment, but numbers always have a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setDesktopFileName("kadenzo");
    QApplication::setStyle(new CKadzStyle);

    CIniProfile profile(CIniProfile::GetUserPath());
    CRepaintingClock clock;
    CQtMessageBoxes messageBoxes;
    const Seam<CProfile>::Override profileInForce(profile);
    const Seam<CClock>::Override clockInForce(clock);
    const Seam<CMessageBoxes>::Override messageBoxesInForce(messageBoxes);

    CKadzApp app;
    app.InitInstance(QApplication::arguments().mid(1));
    const int status = QApplication::exec();
    app.ExitInstance();
    return status;
}
