/*
 * Checks that the Help button of a message box opens the page for that message, while the box
 * stays open for its answer.
 */
#include "support/ui/ui_test.h"
#include "ui/help/help.h"
#include "ui/qt_services.h"

#include <QMessageBox>
#include <QTimer>

using MessageBoxes = CUiTest;

TEST_F(MessageBoxes, HelpOpensItsPageAndLeavesTheQuestionOpen)
{
    // Show blocks until the box is answered, so the clicks are queued beforehand and run in the
    // box's own event loop.
    QTimer::singleShot(0, [] {
        auto& box = dynamic_cast<QMessageBox&>(*QApplication::activeModalWidget());
        box.button(QMessageBox::Help)->click();
        EXPECT_TRUE(box.isVisible());
        box.button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(CQtMessageBoxes().Show(Msg::AverageSpeedVeryHigh, {BoxIcon::Exclamation, BoxButtons::YesNo}),
              Answer::Yes);
    EXPECT_EQ(ShownHelpTopic(), HelpTopic::HighAverageSpeed);
    CloseHelp();
}
