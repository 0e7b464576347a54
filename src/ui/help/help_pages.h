#pragma once

#include <QString>
#include <QStringList>

#include <vector>

/// A page of help. Every Markdown file in res/help is one, and says itself where it belongs in the contents:
///
///     <!-- Training, 410 -->
///     # Entering a ride
///
/// Pages are listed by their number, under their section; sections come in the order of their first pages. A link to
/// another page names its file: `[goals](goals.md)`. An icon is shown by its name: `![icon](icon:save)`.
struct HelpPage
{
    QString path;
    QString section;
    int order = 0;
    QString title;
    /// The page from its title on.
    QString markdown;
};

/// Where the program carries the file `fileName` of res/help.
QString HelpPagePath(const QString& fileName);

/// A file that cannot be read gives a page that says so.
HelpPage ReadHelpPage(const QString& path);

/// The program's own pages, in the order of the contents.
const std::vector<HelpPage>& HelpPages();

/// The pages that hold all the words, in any case; first those that hold them in their title.
std::vector<const HelpPage*> SearchHelp(const QStringList& words);
