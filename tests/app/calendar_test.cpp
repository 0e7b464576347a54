/*
 * Tests the calendar in the running program: which day the keys, the mouse and the popups select,
 * what the dialogs about months and dates do, and how a month is printed, laid out and painted.
 * OpenWinter supplies a small diary whose trainings lie years before the test clock's date, so
 * that jumps to a training and jumps to today end in different months. Popups are read by a timer
 * that is set before the click, dialogs by scripts. The layout and colour tests build style
 * objects of their own and measure them without painting.
 */
#include "app/app_test.h"
#include "app/calendar/kadz_view.h"
#include "app/calendar/month_layout.h"
#include "app/calendar/month_printer.h"
#include "stats/calendar/months.h"
#include "support/files.h"
#include "support/ui/screenshots.h"
#include "ui/qt_text.h"

#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QTest>
#include <QTimer>

using testing::ElementsAre;

namespace {

class Calendar : public CAppTest
{
protected:
    /// Trainings from November 2000 to February 2001.
    void OpenWinter()
    {
        // The tests count on two things here: four successive months have an entry, and the ride
        // of 5 December is the only unselected one.
        OpenDiary([](CDiary& diary) {
            CDiaryBuilder build(diary);
            build.Run({.date = CDate(20, 11, 2000)});
            build.Ride({.date = CDate(5, 12, 2000), .selected = false});
            build.Ride({.date = CDate(6, 12, 2000)});
            build.Ride({.date = CDate(31, 1, 2001)});
            build.Swim({.date = CDate(10, 2, 2001)});
        });
    }

    /// Has the next popup menu read, and the item of that text chosen.
    void ExpectPopup(const QString& choice = {})
    {
        // A list left from an earlier popup could pass for the new one. When no popup opens, the
        // list stays empty and value() yields an empty string.
        popupItems.clear();
        // Must be called before the key or click that opens the popup, since the timer fires as
        // soon as events are processed and finds the menu only while it is up.
        QTimer::singleShot(0, &View(), [this, choice] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_TRUE(menu);
            popupAt = menu->pos();
            menu->close();
            for (QAction* action : menu->actions()) {
                popupItems += action->text() + (action->isEnabled() ? "" : " (grey)");
                if (action->text() == choice)
                    action->trigger();
            }
        });
    }

    QStringList popupItems;
    QPoint popupAt;
};

} // namespace

TEST_F(Calendar, KeysMoveTheDayAndTheDocumentFollows)
{
    OpenWinter();
    // Each step starts from the date of the one before. F passes from 20 November to 6 December
    // because the ride of the 5th is unselected. Paging lands on the near edge of the other month:
    // PgDown from 31 January gives 1 February, PgUp from 1 March gives 28 February.
    const std::pair<const char*, CDate> steps[] = {
        {"Ctrl+F", {20, 11, 2000}}, {"F", {6, 12, 2000}},          {"Ctrl+L", {10, 2, 2001}}, {"Up", {3, 2, 2001}},
        {"Shift+L", {31, 1, 2001}}, {"Right", {1, 2, 2001}},       {"Left", {31, 1, 2001}},   {"PgDown", {1, 2, 2001}},
        {"N", {1, 3, 2001}},        {"PgUp", {28, 2, 2001}},       {"Down", {7, 3, 2001}},    {"X", {7, 3, 2001}},
        {"P", {28, 2, 2001}},       {"Ctrl+Home", {26, 12, 2026}}, {"Home", {2, 1, 2027}},    {"N", {1, 2, 2027}},
        {"T", {2, 1, 2027}}};
    // Set after the diary has opened, so that the day it opened on and today differ: Ctrl+Home
    // gives the first, 26 December 2026, while Home and T give the second.
    clock.SetToday(CDate(2, 1, 2027));
    for (const auto& [keys, date] : steps) {
        Press(keys);
        EXPECT_EQ(Doc().GetCurrentDate(), date) << keys;
        EXPECT_TRUE(View().GetMonth().Contains(date)) << keys;
    }
    // Moving about is no change to the diary, even though the current date belongs to the
    // document.
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(Calendar, TheMouseSelectsDaysAndOpensThePopups)
{
    OpenWinter();
    const QRect ninth = View().GetDayRect(9);
    // The left edge of a day's rectangle still counts as the cell before it, so this click selects
    // the 8th.
    QTest::mouseClick(&View(), Qt::LeftButton, {}, QPoint(ninth.left(), ninth.center().y()));
    EXPECT_EQ(Doc().GetCurrentDate(), CDate(8, 12, 2026));
    // The month begins on a Tuesday.
    QTest::mouseDClick(&View(), Qt::LeftButton, {}, View().GetDayRect(1).center() - QPoint(ninth.width(), 0));
    // One cell to the left of the 1st is a blank Monday. No popup is awaited for it, and the
    // selected day stays.
    EXPECT_EQ(Doc().GetCurrentDate(), CDate(8, 12, 2026));

    ExpectPopup();
    QTest::mouseDClick(&View(), Qt::LeftButton, {}, ninth.center());
    EXPECT_EQ(popupItems.value(0), "&Training entries...");
    EXPECT_EQ(Doc().GetCurrentDate(), CDate(9, 12, 2026));

    // The chosen item leads from the 9th to the last day of the month before, 30 November.
    ExpectPopup("&Previous month");
    QTest::mouseClick(&View(), Qt::RightButton, {}, ninth.center());
    EXPECT_EQ(popupItems.value(5), "Export to kadenzo 4.0 (grey)");
    EXPECT_EQ(Doc().GetCurrentDate(), CDate(30, 11, 2026));
}

TEST_F(Calendar, TheKeysOfTheDesktopOpenThePopupsAtTheSelectedDay)
{
    OpenWinter();
    Press("Ctrl+F");
    // Taken after the jump, because a day's rectangle depends on the month that is shown.
    const QRect day = View().GetDayRect(20);
    const std::pair<const char*, const char*> cases[] = {{"Return", "&Training entries..."},
                                                         {"Enter", "&Training entries..."},
                                                         {"Space", "&Training entries..."},
                                                         {"Menu", "&Next month"},
                                                         {"Shift+F10", "&Next month"}};
    // Return, Enter and Space give the popup of a double click, the other two keys that of a right
    // click. Its first item tells them apart.
    for (const auto& [keys, first] : cases) {
        const QKeyCombination key = QKeySequence(keys)[0];
        ExpectPopup();
        QTest::keyClick(&View(), key.key(), key.keyboardModifiers());
        EXPECT_EQ(popupItems.value(0), first) << keys;
        // The menu's position is in screen coordinates and the rectangle in those of the view.
        EXPECT_TRUE(day.contains(View().mapFromGlobal(popupAt))) << keys;
    }
    EXPECT_EQ(Doc().GetCurrentDate(), CDate(20, 11, 2000));
}

TEST_F(Calendar, HasTheKeyboardAsSoonAsADiaryOpens)
{
    CDiary diary;
    diary.CreateBuiltinMaintTypes();
    const QString rides = TempPath("RIDES.KDZ");
    WriteBytes(rides.toStdString(), diary.Store());
    // Added after RIDES.KDZ is written, so that only EVENT.KDZ holds an event, on the day after
    // the clock's, and gives a reminder.
    CDiaryBuilder(diary).Event(CDate(27, 12, 2026), "Race");
    const QString event = TempPath("EVENT.KDZ");
    WriteBytes(event.toStdString(), diary.Store());

    // Each comes after a window that took the keyboard and went: a progress window, a file chooser, a question, a
    // reminder, or another program's.
    const auto fromRecentFiles = [&] {
        // Relies on RIDES.KDZ being the latest of the recent files, which the command line case
        // before it has seen to.
        Restart();
        Menu("File/1 RIDES.KDZ");
    };
    const auto withOpen = [&] {
        Restart();
        desktop.ExpectPicker(rides);
        Menu("File/Open");
    };
    const auto withNew = [&] {
        Restart();
        ExpectMessage(Msg::OfferSetupGuide, Answer::No);
        Menu("File/New");
    };
    const auto withReminder = [&] {
        // Queued before the restart, because the reminder appears while the program is still
        // starting.
        ExpectDialog([](Driver& ui) { ui.Click("OK"); });
        Restart({event});
    };
    const auto fromAnotherProgram = [&] {
        Restart({rides});
        QWidget otherProgram;
        otherProgram.show();
        otherProgram.activateWindow();
        // The diary is open already, so this only has to bring its window back from the other
        // widget, which lives until the lambda ends.
        Open(rides);
    };
    const std::pair<const char*, std::function<void()>> ways[] = {{"command line", [&] { Restart({rides}); }},
                                                                  {"recent files", fromRecentFiles},
                                                                  {"Open", withOpen},
                                                                  {"New", withNew},
                                                                  {"reminder", withReminder},
                                                                  {"open again", fromAnotherProgram}};
    for (const auto& [way, open] : ways) {
        open();
        EXPECT_TRUE(View().hasFocus()) << way;
        const CDate shown = Doc().GetCurrentDate();
        // Sent to the window rather than to the view, so that it moves the day only if the focus
        // is really in the calendar.
        QTest::keyClick(Frame().windowHandle(), Qt::Key_Left);
        EXPECT_EQ(Doc().GetCurrentDate(), shown - 1) << way;
    }
}

TEST_F(Calendar, GotoOffersTheMonthsWithTrainings)
{
    OpenWinter();
    // The list of months follows the year. January is no month of 2000 here, so going back to that
    // year shows December.
    Run(CommandId::Goto, [](Driver& ui) {
        EXPECT_THAT(ui.Items("year"), ElementsAre("2000", "2001"));
        EXPECT_THAT(ui.Choose("year", "2000").Items("month"), ElementsAre("November", "December"));
        EXPECT_THAT(ui.Choose("year", "2001").Items("month"), ElementsAre("January", "February"));
        ui.Choose("month", "January").Choose("year", "2000").ExpectText("month", "December").Choose("year", "2001");
        ui.Choose("month", "February").Click("OK");
    });
    // The dialog leads to the first of the month, not to the day of its training, the 10th.
    EXPECT_EQ(Doc().GetCurrentDate(), CDate(1, 2, 2001));
}

TEST_F(Calendar, PrintsOneLandscapePageForEachMonth)
{
    OpenWinter();
    const auto print = [this](const Driver::Script& choose) {
        // Two dialogs come in turn: the choice of months, answered by the given script, and then
        // the printer dialog, answered by the script passed to Run.
        ExpectDialog(choose);
        Run(CommandId::Print, [this](Driver& printing) {
            app->GetPrinter().setOutputFileName(TempPath("months.pdf"));
            // The qualified call bypasses any override of accept(), so the dialog closes as
            // accepted without doing work of its own.
            dynamic_cast<QDialog&>(printing.Window()).QDialog::accept();
        });
        const Bytes pdf = ReadBytes(TempPath("months.pdf").toStdString());
        // Latin-1 maps each byte to one character, so binary parts of the PDF cannot upset the
        // search.
        const QString text = QString::fromLatin1(pdf.data(), std::ssize(pdf));
        // A page is landscape when its box is wider than high. If nothing matches, both captures
        // are empty, count as 0, and the comparison fails.
        const auto size = QRegularExpression(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+))").match(text);
        EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble());
        return text.count("/MediaBox");
    };
    const CViewOption& printOption = *Doc().viewOptions.GetDefaultPrintOption();

    EXPECT_EQ(print([&](Driver& ui) {
                  // The three fields are of use only for a range. A count of 1000 is refused with
                  // a message and the focus returns to it; then 3 is accepted.
                  ui.ExpectDisabled({"year", "month", "pages"}).Choose("extent", "Range:");
                  ExpectMessage("Please enter an integer between 1 and 999.");
                  ui.Choose("year", "2000").Choose("month", "November").Type("pages", "1000").Click("OK");
                  ui.ExpectFocus("pages").Type("pages", "3").Click("OK");
              }),
              3);
    // The print option keeps the last month printed: three pages from November 2000 end with
    // January 2001.
    EXPECT_EQ(printOption.GetViewDate(), CDate(1, 1, 2001));
    EXPECT_EQ(print([](Driver& ui) { ui.Choose("extent", "All (4 pages)").Click("OK"); }), 4);
    EXPECT_EQ(printOption.GetViewDate(), CDate(1, 2, 2001));
    // Accepting the dialog unchanged prints the one month on show. The view's own date stays at
    // the 26th, whatever was printed.
    EXPECT_EQ(print(Accept), 1);
    EXPECT_EQ(printOption.GetViewDate(), CDate(1, 12, 2026));
    EXPECT_EQ(View().GetShownDate(), CDate(26, 12, 2026));

    // The folder does not exist, so the printer cannot begin, and PrintMonths reports this by its
    // result.
    app->GetPrinter().setOutputFileName(TempPath("missing/months.pdf"));
    EXPECT_FALSE(PrintMonths(app->GetPrinter(), Doc(), {CDate::Today()}, {}));
}

TEST_F(Calendar, PreviewAndSetupOpen)
{
    OpenWinter();
    for (const CommandId command : {CommandId::PrintPreview, CommandId::PrintSetup})
        Run(command, [](Driver& ui) { ui.Window().close(); });
    EXPECT_EQ(Doc().viewOptions.GetDefaultPrintOption()->GetViewDate(), CDate(1, 12, 2026));
}

TEST_F(Calendar, PaintsABusyMonthAtAnySizeAndMovesTheSelectionWithinTwoCells)
{
    CKadzDoc doc(*app);
    doc.Load(ReadBytes(TestDataPath("three-years.KDZ")));
    const CDate last = doc.bikeEntries.GetLastDate();
    // Both dates fall in the month before that of the last entry. If it has 31 days, today is the
    // 23rd and the selected day the 12th, so today's cell is neither of the two compared below.
    clock.SetToday(StartOfMonth(last) - 9);
    doc.SetCurrentDate(StartOfMonth(last) - 20);
    CDiaryBuilder build(doc);
    // One entry of each sport on the same day fills a single cell as far as possible.
    for (const Sport sport : kSports)
        build.Entry(sport, {.date = CDate::Today() - 3});
    CKadzView view(Frame(), doc);
    // One pixel is the extreme that the painting must survive; the other sizes give useful
    // screenshots.
    for (const QSize size : {QSize(1, 1), QSize(330, 240), QSize(640, 400), QSize(1100, 620)}) {
        view.resize(size);
        view.grab();
        SaveScreenshot(view, "calendar-" + std::to_string(size.width()));
    }

    const int day = view.GetShownDate().GetDay();
    const auto grabOtherDays = [&] {
        QPixmap picture = view.grab();
        // Blackens the selected day and the next one. The day was noted before the key press, so
        // both pictures have the same two cells masked.
        for (const int moved : {day, day + 1})
            QPainter(&picture).fillRect(view.GetDayRect(moved), Qt::black);
        return picture.toImage();
    };
    const QImage whole = view.grab().toImage();
    const QImage others = grabOtherDays();
    QTest::keyClick(&view, Qt::Key_Right);
    // Shows first that the key changed the picture at all; without this, the comparison after it
    // could pass for a view that never repaints.
    EXPECT_NE(view.grab().toImage(), whole);
    EXPECT_EQ(grabOtherDays(), others);
}

TEST_F(Calendar, TheTotalsTakeAnotherLineRatherThanDropASport)
{
    OpenWinter();
    const CMonthGrid& month = View().GetMonth();
    const CalendarStyle style(Doc(), Medium::Screen, View().palette());
    const QFontMetrics metrics(style.dataFont);
    ASSERT_EQ(month.GetTotals().size(), kSports.size());
    for (const int width : {1100, 640, 560, 420}) {
        const CMonthLayout layout(month, style, QSize(width, 500));
        const std::vector<std::size_t>& starts = layout.GetTotalsLineStarts();
        // Only the widest layout has room for all totals on one line.
        EXPECT_EQ(starts.size() == 1, width == 1100) << width;
        for (std::size_t line = 0; line < starts.size(); ++line) {
            const std::size_t end = line + 1 < starts.size() ? starts[line + 1] : month.GetTotals().size();
            // Starts one gap below zero, because a line of n totals has n - 1 gaps: three texts of
            // width w and a gap g make 3w + 2g.
            int taken = -CMonthLayout::kLeastTotalsGap;
            for (std::size_t index = starts[line]; index < end; ++index)
                taken += metrics.horizontalAdvance(ToQt(month.GetTotals()[index].text)) + CMonthLayout::kLeastTotalsGap;
            EXPECT_LE(taken, layout.GetTotalsRoom().width()) << width;
        }
        EXPECT_LT(layout.GetTotalsRect().bottom(), 500);
    }
}

TEST_F(Calendar, ASportLineIsLegibleOnScreenAndOnPaperAndKeepsAColourThatIs)
{
    const CDiary diary;
    const CalendarStyle paper(diary, Medium::Paper);
    // The palette alone decides between the light and the dark screen style; paper takes none.
    const CalendarStyle light(diary, Medium::Screen, QPalette(Qt::white));
    const CalendarStyle dark(diary, Medium::Screen, QPalette(Qt::black));
    for (const CalendarStyle* style : {&paper, &light, &dark}) {
        for (const ViewColor wanted : {ViewColor{128, 128, 0}, ViewColor{192, 192, 192}, ViewColor{0, 255, 0},
                                       ViewColor{0, 0, 0}, ViewColor{128, 0, 128}}) {
            const QColor color = style->Legible(wanted);
            // A sport's line is drawn on a fill derived from its own colour, so the colour must
            // stand out from that fill as well as from the plain cell.
            EXPECT_GE(Contrast(color, style->LineFill(color)), 4.5) << color.name().toStdString();
            EXPECT_GE(Contrast(color, style->cell), 4.5) << color.name().toStdString();
        }
    }
    // A colour that is legible already comes back exactly as the user chose it.
    EXPECT_EQ(paper.Legible(ViewColor{0, 0, 255}), QColor(0, 0, 255));
    EXPECT_EQ(paper.Legible(ViewColor{0, 128, 0}), QColor(0, 128, 0));
    // The largest possible ratio: (1 + 0.05) / (0 + 0.05) = 21.
    EXPECT_NEAR(Contrast(Qt::black, Qt::white), 21.0, 0.01);
}

TEST_F(Calendar, TheDateFormatChangesTheWeeksAndTheAboutBox)
{
    OpenDiary();
    SaveScreenshot(Frame(), "calendar-new");
    Run(CommandId::SetDateFormat, [](Driver& ui) {
        ui.ExpectText("firstSeparator", ". ").Choose("order", "YMD").ExpectText("firstLetter", "Y");
        // Without century and leading zero the year becomes "yy" and the day "d"; with the
        // separators between them this makes "yy- M- d".
        ui.Choose("firstSeparator", "- ").Choose("secondSeparator", "- ").Choose("month", "Month number");
        ui.Check("century", false).Check("leadingZero", false).Choose("weekStart", "Sunday").Click("OK");
    });
    EXPECT_EQ(profile.GetString("Kadz", "Date-format"), "yy- M- d");
    // The open calendar takes the new week start at once, without being reopened.
    EXPECT_EQ(View().GetMonth().GetWeekdayName(0), "Sunday");
    Run(CommandId::About, [](Driver& ui) {
        ui.ExpectText("title", "Kadenzo (TM) version 3.5.2").ExpectText("releaseDate", "01- 4- 18").Click("OK");
    });
}
