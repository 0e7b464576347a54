/*
 * Builds a fixed dialog with the icon, title, release date and an OK button that closes it.
 */
#include "app/dialogs/about_dlg.h"

#include "ui/icons.h"

namespace {

constexpr int kIconSize = 72;
constexpr DateParts kReleaseDate{2001, 4, 18};

std::string TitleAndVersion()
{
    std::string title(kProgramTitle);
    // The text goes in before the first digit, so "Diary 4" becomes "Diary (TM) version 4"; a
    // title without digits stays as it is.
    if (const std::size_t version = title.find_first_of("0123456789"); version != std::string::npos)
        title.insert(version, "(TM) version ");
    return title;
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : CDialog(parent, "About " + std::string(kProgramName))
{
    QLabel* icon = Label("icon");
    icon->setPixmap(LoadIcon("app").pixmap(QSize(kIconSize, kIconSize), devicePixelRatio()));
    QLabel* title = Label("title", TitleAndVersion());
    QFont large = font();
    large.setPointSizeF(large.pointSizeF() * 1.3);
    large.setBold(true);
    title->setFont(large);

    SetBody(Column{Row{icon, Gap(),
                       Column{title, "A training diary for endurance athletes",
                              Row{"Release date:", Label("releaseDate", FormatDate(CDate(kReleaseDate))), Stretch()}}},
                   Gap(), Row{Stretch(), Button("OK", [this] { accept(); })}});
    // Has to follow SetBody, whose argument creates the button.
    Find<QPushButton>("OK").setDefault(true);
}
