#include <QApplication>

#include <gmock/gmock.h>

#include <clocale>

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    return RUN_ALL_TESTS();
}
