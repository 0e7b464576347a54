/*
 * Reads the Markdown help pages from the program's resources and searches them. The parsed pages
 * are kept for the whole run, and searches return pointers into that list.
 */
#include "ui/help/help_pages.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace {

bool HoldsAll(const QString& text, const QStringList& words)
{
    // Words match as parts of longer ones, and an empty list matches any text.
    return std::ranges::all_of(words, [&](const QString& word) { return text.contains(word, Qt::CaseInsensitive); });
}

QString WithoutLinkTargets(QString markdown)
{
    // "[goals](goals.md)" becomes "[goals", so a search does not hit the names of linked files.
    static const QRegularExpression kTarget(R"(\]\([^)]*\))");
    return markdown.remove(kTarget);
}

} // namespace

QString HelpPagePath(const QString& fileName)
{
    return ":/help/" + fileName;
}

HelpPage ReadHelpPage(const QString& path)
{
    // "<!-- Training, 410 -->" gives section "Training" and order 410. Without such a first line
    // the section is empty, the order 0 and the text kept whole.
    static const QRegularExpression kPlace(R"(\A<!-- (.+), (\d+) -->\n)");
    static const QRegularExpression kTitle("^# (.+)", QRegularExpression::MultilineOption);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {.path = path, .markdown = "This help page could not be read."};
    const QString text = QString::fromUtf8(file.readAll());
    const QRegularExpressionMatch place = kPlace.match(text);
    return {.path = path,
            .section = place.captured(1),
            .order = place.captured(2).toInt(),
            .title = kTitle.match(text).captured(1),
            .markdown = text.mid(place.capturedLength())};
}

const std::vector<HelpPage>& HelpPages()
{
    static const std::vector<HelpPage> kPages = [] {
        std::vector<HelpPage> pages;
        for (const QString& fileName : QDir(HelpPagePath({})).entryList({"*.md"}, QDir::Files, QDir::Name))
            pages.push_back(ReadHelpPage(HelpPagePath(fileName)));
        // Pages with equal numbers stay in the order of their file names.
        std::ranges::stable_sort(pages, {}, &HelpPage::order);
        return pages;
    }();
    return kPages;
}

std::vector<const HelpPage*> SearchHelp(const QStringList& words)
{
    std::vector<const HelpPage*> found;
    for (const HelpPage& page : HelpPages()) {
        if (HoldsAll(WithoutLinkTargets(page.markdown), words))
            found.push_back(&page);
    }
    // Moves title hits to the front, with both groups still in contents order.
    std::stable_partition(found.begin(), found.end(),
                          [&](const HelpPage* page) { return HoldsAll(page->title, words); });
    return found;
}
