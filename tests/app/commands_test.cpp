/*
 * Tests how commands are offered and reached: by menu, key and toolbar, and with help and a status
 * bar that follow the active document. Enabling is tested in two ways, through the window's menus
 * and by asking the rules of the command table directly. The second way lets a diary grow step by
 * step and compares the whole set of enabled commands after each step, so that a command enabled
 * too early, too late or not at all shows up.
 */
#include "app/app_test.h"
#include "app/commands/enabling_rules.h"
#include "support/ui/screenshots.h"
#include "ui/qt_text.h"

#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

using testing::ElementsAre;

class Commands : public CAppTest
{};

TEST_F(Commands, TheMenusFollowWhetherADocumentIsOpen)
{
    EXPECT_THAT(MenuItems(""), ElementsAre("File", "View", "Setup", "Help"));
    EXPECT_FALSE(IsEnabled(CommandId::HeartRateMonitors));
    OpenDiary();
    EXPECT_THAT(MenuItems(""), ElementsAre("File", "Objects", "Entry", "Accounting", "View", "Report", "Goals",
                                           "Options", "Tools", "Window", "Help"));
    Menu("File/Close");
    EXPECT_THAT(MenuItems("File"), testing::Not(testing::Contains("Close")));
}

TEST_F(Commands, TheMenuBarStaysOnTheScreenAndAtTheKeysWhenItsMenusChange)
{
    QMenuBar& bar = *Frame().menuBar();
    // A menu is no dialog, so no script is passed. The popup is closed again here, or it would
    // take the keys that follow.
    const auto pressOpens = [&](const char* keys, const QString& title) {
        Press(keys);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_TRUE(menu && menu->title() == title) << keys;
        if (menu)
            menu->close();
        QApplication::processEvents();
    };
    pressOpens("Alt+S", "&Setup");
    OpenDiary();
    EXPECT_TRUE(bar.isVisible());
    pressOpens("Alt+E", "&Entry");
    // Closing the last document swaps the menus a second time; the bar and its keys must outlive
    // both changes.
    Menu("File/Close");
    EXPECT_TRUE(bar.isVisible());
    pressOpens("Alt+S", "&Setup");
}

TEST_F(Commands, AreReachedByMenuAndByKey)
{
    const CKadzDoc& doc = OpenDiary([](CDiary& diary) { CDiaryBuilder(diary).Monitor("Pulse 3"); });
    // Looking at the list and leaving it is no change. The same list opened by F7 changes the
    // diary once a default is chosen.
    Menu("Objects/Heart rate monitors", [](Driver& ui) { ui.Press(Qt::Key_Escape); });
    EXPECT_FALSE(doc.IsModified());
    Press("F7", [](Driver& ui) { ui.PickRow("list", 0).Click("Use as default HRM").Click("Close"); });
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(Commands, AreEnabledByWhatTheDiaryHolds)
{
    using enum CommandId;
    // The built-in maintenance types that OpenDiary supplies are removed, so that the first set is
    // that of a diary without any.
    CKadzDoc& doc = OpenDiary([](CDiary& diary) { diary.maintTypes.DeleteAll(); });
    CDiaryBuilder build(doc);
    // Asks the rules themselves and not the menus, so commands in no menu are covered as well.
    const auto enabled = [&doc] {
        const CommandState state(&doc, true);
        std::set<CommandId> ids;
        for (const CommandGroup& group : CommandTable())
            for (const Command& command : group.commands)
                if (command.rule(state))
                    ids.insert(command.id);
        return ids;
    };
    std::set<CommandId> expected = enabled();
    const auto expectAlso = [&](std::initializer_list<CommandId> ids) {
        // The insertion fails for a command that is in the set already, which means that an
        // earlier step had enabled it. The comparison after the loop finds commands that are
        // missing or come unannounced.
        for (const CommandId id : ids)
            EXPECT_TRUE(expected.insert(id).second) << FindCommand(id).text << " was enabled too early";
        EXPECT_EQ(enabled(), expected) << "with " << FindCommand(*ids.begin()).text;
    };

    // The steps add up, and each brings as little as possible. An unselected entry without a
    // rating enables only what needs neither a selection nor a rating.
    build.Lift({.rating = "", .selected = false});
    expectAlso(
        {ExportData, MergeDocument, ViewTrainingTime, WeightTrainingReport, ObjectsReport, TrainingTypesDataReport});
    build.Fitness(CDate::Today());
    expectAlso({ViewFitnessData, FitnessReport});
    // No entry is added here: selecting the existing one is enough for these views.
    doc.weightEntries.SetAllSelected(true);
    expectAlso({ViewYearly, ViewMonthly, ViewWeekly, ViewWeekday, ViewTotal});
    build.Ride({.selected = false});
    expectAlso({SelectEntries, AddBikeEntry, DefineGoals, GearingChart, Trailseek, TrailDataReport, CheckpointReport,
                TrainingFitnessReport});
    build.Ride();
    expectAlso({ViewAverageSpeed, ViewRatings, ViewCorrelation, SummaryReport, MonthlyReport, WeeklyReport,
                WeekdayReport, BikeEntryFullReport, BikeEntryShortReport, BikeEntryTextReport});
    // Differs from the rides before it in both year and bike, which the two commands need for a
    // comparison.
    build.Ride({.date = CDate(1, 1, 2020), .gear = "Second bike"});
    expectAlso({YearlyReport, ViewSummaryByBike});
    build.Wheel("Front");
    expectAlso({Attachments, WheelUsageReport});
    build.Equipment("Lamp", "Lights");
    expectAlso({EquipmentAttachments, ViewEquipmentUsage, EquipmentUsageReport, EntryEquipmentReport});
    build.Account(CDate::Today(), "Parts", 10.0f);
    expectAlso({AccountBrowser, AccountFilter, AccountClassFilter, AccountingReport});
    doc.personal.emplace();
    expectAlso({HeartRateAdvisor});

    // A diary that is read only loses the commands that would change it, while its views and
    // reports stay enabled.
    doc.SetReadOnly(true);
    for (const CommandId id :
         {MergeDocument, Attachments, EquipmentAttachments, AddBikeEntry, AddAccountRecords, DefineGoals})
        expected.erase(id);
    EXPECT_EQ(enabled(), expected);
}

TEST_F(Commands, TheStatusBarDescribesTheActiveDocument)
{
    Driver ui(Frame());
    OpenDiary([](CDiary& diary) {
        CDiaryBuilder(diary).Ride();
        CDiaryBuilder(diary).Ride({.selected = false});
    });
    // The count reads entries, then selected ones: two rides, one of them selected, give "2/1".
    ui.ExpectText("entryCount", "2/1").ExpectText("readOnly", "RW").ExpectText("viewOption", "default");
    ExpectMessage(Msg::OfferSetupGuide, Answer::No);
    Press("Ctrl+N");
    ui.ExpectText("entryCount", "0/0");
    // Goes back to the first diary's window, and the panes must follow without any change to a
    // document.
    Press("Ctrl+F6");
    ui.ExpectText("entryCount", "2/1");
    Menu("File/Close");
    Menu("File/Close");
    ui.ExpectText("entryCount", "");
}

TEST_F(Commands, TheStatusBarsTextEndsBeforeItsPanesAtEveryWidth)
{
    OpenDiary();
    QStatusBar& bar = *Frame().statusBar();
    const auto* message = bar.findChild<QLabel*>("message");
    std::vector<const QLabel*> panes;
    // Listed from left to right, since the loop below compares each pane with its left neighbour.
    for (const char* name : {"viewOption", "readOnly", "entryCount"})
        panes.push_back(bar.findChild<QLabel*>(name));
    const QString prompt = ToQt(FindCommand(CommandId::FileOpen).prompt);
    bar.showMessage(prompt);
    EXPECT_EQ(message->text(), prompt);

    for (const int width : {1100, 480, 0}) { // 0: as narrow as the window lets itself be
        Frame().resize(width, 600);
        // The new geometry is valid only after the layout has handled the resize.
        QApplication::processEvents();
        SaveScreenshot(Frame(), "status-bar-" + std::to_string(width));
        EXPECT_LT(message->geometry().right(), panes.front()->geometry().left()) << width;
        for (std::size_t i = 1; i < panes.size(); ++i)
            EXPECT_LT(panes[i - 1]->geometry().right(), panes[i]->geometry().left()) << width;
        EXPECT_LE(panes.back()->geometry().right(), bar.width()) << width;
    }
    // With no prompt to show, the label goes back to its standing text.
    bar.clearMessage();
    EXPECT_EQ(message->text(), "Kadenzo 3.5.2. For Help, press F1");
}

TEST_F(Commands, TheHelpPointerExplainsEvenAGreyedButton)
{
    OpenDiary();
    const QToolBar* toolbar = Frame().findChild<QToolBar*>();
    const auto click = [toolbar](CommandId id) {
        for (QAction* action : toolbar->actions())
            if (action->data() == static_cast<int>(id))
                QTest::mouseClick(toolbar->widgetForAction(action), Qt::LeftButton);
    };
    Press("Shift+F1");
    // This diary has no accounts, so the button is grey, and still its help is shown.
    click(CommandId::AccountBrowser);
    EXPECT_EQ(ShownHelpTopic(), HelpTopic::Accounting);
    Press("Shift+F1");
    // With the help pointer on, the key explains its command instead of running it, so no dialog
    // script is needed.
    Press("F7");
    EXPECT_EQ(ShownHelpTopic(), HelpTopic::GuideHeartRateMonitors);
    // The pointer has served once and is off again: F1 gives the help of the calendar.
    Press("F1");
    EXPECT_EQ(ShownHelpTopic(), HelpTopic::Calendar);
}
