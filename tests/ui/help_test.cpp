/*
 * Drives the help window from outside. The tests that show it open it through free functions, find
 * it again among the application's top-level widgets, and act on it with key presses, clicks and
 * triggered actions. The outcome is read back through ShownHelpTopic, the page's text and the
 * topic list. As the window is global state that no test owns, the fixture closes it after each
 * test. One test needs no window and checks the Markdown pages themselves.
 */
#include "ui/help/help.h"

#include "support/ui/screenshots.h"
#include "ui/help/help_pages.h"
#include "ui/icons.h"
#include "ui/qt_text.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

#include <gmock/gmock.h>

namespace {

class Help : public testing::Test
{
protected:
    void TearDown() override { CloseHelp(); }

    // Looks the window up afresh on each call, because a test may close and reopen it, and a
    // reference kept across that could dangle.
    static QWidget& Window()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == "help")
                return *window;
        }
        throw std::runtime_error("no help window");
    }

    static QTextBrowser& Page() { return *Window().findChild<QTextBrowser*>(); }
    static QTreeWidget& List() { return *Window().findChild<QTreeWidget*>(); }

    /// Clicks through the window system, which a modal dialog can block.
    static void ClickInList(const QString& title)
    {
        // value(0) gives null when no title matches. The assertion then leaves this helper only,
        // and the calling test goes on.
        QTreeWidgetItem* item = List().findItems(title, Qt::MatchRecursive).value(0);
        ASSERT_NE(item, nullptr);
        // An item scrolled out of view lies outside the viewport, where a click would miss it.
        List().scrollToItem(item);
        // The item's rectangle is in viewport coordinates, but the click goes to the native window
        // and needs window coordinates.
        const QPoint point = List().viewport()->mapTo(&Window(), List().visualItemRect(item).center());
        QTest::mouseClick(Window().windowHandle(), Qt::LeftButton, {}, point);
    }

    // A text that matches no action does nothing here, so a renamed action shows only in the
    // expectations that follow.
    static void Trigger(const QString& text)
    {
        for (QAction* action : Window().findChildren<QAction*>()) {
            if (action->text() == text)
                action->trigger();
        }
    }
};

TEST_F(Help, EveryTopicHasItsPage)
{
    // Unnamed numbers are skipped, so a new topic is covered without a change here as long as its
    // number is below 256.
    for (int number = 0; number < 256; ++number) {
        const auto topic = static_cast<HelpTopic>(number);
        if (HelpPageName(topic).empty())
            continue;
        EXPECT_TRUE(QFile::exists(HelpPagePath(ToQt(HelpPageName(topic)) + ".md"))) << HelpPageName(topic);
        ShowHelp(topic);
        EXPECT_EQ(ShownHelpTopic(), topic);
    }
    ShowHelp(HelpTopic::Entries);
    SaveScreenshot(Window(), "help");
}

TEST_F(Help, EveryPageHasItsPlaceAndEveryLinkItsTarget)
{
    // Matches the tail of a Markdown link or image. "](icon:save)" captures "icon:" and "save",
    // while "](goals.md)" leaves the first group uncaptured and puts "goals.md" in the second.
    const QRegularExpression link(R"(\]\((icon:)?([^)]*)\))");
    for (const HelpPage& page : HelpPages()) {
        SCOPED_TRACE(page.path.toStdString());
        EXPECT_FALSE(page.section.isEmpty() || page.title.isEmpty());
        for (const QRegularExpressionMatch& match : link.globalMatch(page.markdown)) {
            const std::string target = FromQt(match.captured(2));
            if (match.hasCaptured(1))
                EXPECT_FALSE(LoadIcon(target).isNull()) << target;
            else
                EXPECT_TRUE(QFile::exists(HelpPagePath(match.captured(2)))) << target;
        }
    }
}

TEST_F(Help, FollowsLinksAndRetracesThem)
{
    ShowHelpIndex();
    Page().setFocus();
    // With the focus in the page, Tab moves to its first link and Return follows it.
    QTest::keyClick(&Page(), Qt::Key_Tab);
    QTest::keyClick(&Page(), Qt::Key_Return);
    EXPECT_EQ(ShownHelpTopic(), HelpTopic::GuideStart);
    EXPECT_EQ(List().currentItem()->text(0), "The setup guide");

    // Only one link was followed, so the second step back has nowhere to go and must leave the
    // index shown.
    Trigger("Back");
    Trigger("Back");
    EXPECT_EQ(ShownHelpTopic(), HelpTopic::Index);
    Trigger("Forward");
    EXPECT_EQ(ShownHelpTopic(), HelpTopic::GuideStart);

    // Going to the index is a new step that drops whatever lay ahead, so Forward must change
    // nothing.
    Trigger("Index");
    Trigger("Forward");
    EXPECT_EQ(ShownHelpTopic(), HelpTopic::Index);

    Window().close();
    EXPECT_EQ(ShownHelpTopic(), std::nullopt);
}

TEST_F(Help, SearchPutsTitlesFirstAndNeedsEveryWord)
{
    ShowHelpSearch();
    QWidget* search = Window().focusWidget();
    QTest::keyClicks(search, "BACKUP");
    EXPECT_GT(List().topLevelItemCount(), 1);
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(ShownHelpTopic(), HelpTopic::Saving);
    EXPECT_FALSE(Page().extraSelections().isEmpty());

    // The field now holds "BACKUP unicycle". The first word still has matches, but the second has
    // none, so nothing is listed and Return keeps the page.
    QTest::keyClicks(search, " unicycle");
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(List().topLevelItem(0)->text(0), "Nothing found");
    EXPECT_EQ(ShownHelpTopic(), HelpTopic::Saving);
}

TEST_F(Help, StaysUsableBesideModalDialogsAndOutlivesThem)
{
    // Uses show() and not exec(), which would block the test. Modality has to be set before the
    // dialog is shown.
    const auto open = [](QDialog& dialog) {
        dialog.setModal(true);
        dialog.show();
        QApplication::processEvents();
    };
    ShowHelpIndex();
    QDialog outer;
    open(outer);
    ClickInList("Goals");
    EXPECT_EQ(ShownHelpTopic(), HelpTopic::Goals);
    {
        QDialog inner(&outer);
        open(inner);
        // The help is reopened while the inner dialog is up, and must still work once the block's
        // end has destroyed that dialog.
        CloseHelp();
        ShowFaq();
        ClickInList("Using help");
        EXPECT_EQ(ShownHelpTopic(), HelpTopic::UsingHelp);
    }
    QApplication::processEvents();
    ClickInList("Tools");
    EXPECT_EQ(ShownHelpTopic(), HelpTopic::Tools);
}

TEST_F(Help, ShowsTheBuiltInFaqOrTheUsersOwn)
{
    ShowFaq();
    EXPECT_EQ(ShownHelpTopic(), HelpTopic::Faq);

    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write("# Club rules\n");
    // Closing flushes the text to disk. The file itself stays until the object is destroyed.
    file.close();
    ShowFaq(file.fileName());
    EXPECT_EQ(Page().toPlainText(), "Club rules");
}

} // namespace
