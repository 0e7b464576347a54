// The yardstick for the program's start: Qt's own cost of putting a window of the same size on the screen, either
// empty or as a plain shell of menus, a toolbar and a status bar (`--shell`). It runs until it is ended.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include <memory>

namespace {

constexpr QSize kSize(1100, 720);
constexpr int kMenus = 9;
constexpr int kItemsPerMenu = 12;
constexpr int kToolButtons = 28;

std::unique_ptr<QWidget> MakeShell()
{
    auto window = std::make_unique<QMainWindow>();
    for (int menu = 1; menu <= kMenus; ++menu) {
        QMenu* items = window->menuBar()->addMenu(QString("Menu &%1").arg(menu));
        for (int item = 1; item <= kItemsPerMenu; ++item)
            items->addAction(QString("Item %1").arg(item));
    }
    QToolBar* toolbar = window->addToolBar("Toolbar");
    for (int button = 1; button <= kToolButtons; ++button)
        toolbar->addAction(QString::number(button));
    window->statusBar()->showMessage("Ready");
    window->setCentralWidget(new QWidget);
    return window;
}

} // namespace

int main(int argc, char* argv[])
{
    const QApplication qt(argc, argv);
    const std::unique_ptr<QWidget> window =
        QApplication::arguments().contains("--shell") ? MakeShell() : std::make_unique<QWidget>();
    window->resize(kSize.boundedTo(window->screen()->availableSize() * 0.9));
    window->show();
    return QApplication::exec();
}
