/*
 * Drives real dialogs through a Driver that types, clicks and checks focus, as a user would.
 * CLapDlg ties one field of almost every kind to a LapForm, and the tests compare that form with
 * what was typed, refused or left alone. Expected messages are announced before the step that
 * brings them up, and the result of Drive tells whether the dialog was accepted. Lists, grids, the
 * progress window and message texts are tested at the end, partly without a dialog.
 */
#include "ui/dialog/dialog.h"

#include "support/ui/ui_test.h"
#include "ui/common/generic_dialogs.h"
#include "ui/common/progress_dlg.h"
#include "ui/common/sport_bar.h"
#include "ui/lists/grid.h"

#include <QScrollBar>

using testing::ElementsAre;

namespace {

// Values that a field cannot show faithfully: a name with a line break, a distance with more
// digits than fit, seconds beyond whole minutes, a trail that is not among the choices, and a note
// with a no-break space. A field that wrote back what it shows would damage them.
struct LapForm
{
    Sport sport = Sport::Running;
    std::string name = "Lap\none";
    CDate date{5, 3, 2001};
    float distance = 12.345678f;
    std::uint8_t laps = 3;
    float seconds = 5025.0f;
    Id trail = 9;
    bool timed = true;
    int order = 0;
    // The literal is split because "b" is a hex digit and would otherwise be read as part of \xA0.
    std::string note = "no\xA0"
                       "break\r\n\x80";
};

// The fields are bound to the members of `form`, which must therefore outlive the dialog.
class CLapDlg : public CDialog
{
public:
    explicit CLapDlg(LapForm& form) : CDialog(nullptr, "Lap")
    {
        // Made before the body, since the weekday label beside it needs the field to follow.
        CDateField* date = DateField("date", form.date);
        SetBody(Column{
            SportBar("sport", form.sport),
            Form{{"&Name:", TextField("name", form.name, 10)},
                 {"&Date:", date, WeekdayLabel("weekday", *date)},
                 {"T&rail:", ChoiceField("trail", form.trail, {{"Hill", 1}, {"Lake", 2}})}},
            Row{Group{"Figures",
                      Form{{"D&istance:", FloatField("distance", form.distance, 0.0f, 99.9f), "km"},
                           {CheckField("timed", "&Timed", form.timed)},
                           {"&Laps:", IntField("laps", form.laps, 1, 200)},
                           {"Ti&me:", DurationField("time", form.seconds, "hm", "lap"), Hint("format", "hh:mm")}}},
                Group{"Order", RadioField("order", form.order, {{"&Up", 0}, {"Do&wn", 1}})}},
            Group{"N&otes", NotesField("note", form.note)}, OkCancel(HelpTopic::Entries)});
        EnableWhen({"laps", "time"}, [&form] { return form.timed; });
        // By the time this runs the typed distance is already in the form, so the handler can
        // judge the value instead of the text. Refuse names the field that gets the focus back.
        OnLeave({"distance"}, [this, &form] {
            ++leaves;
            if (form.distance == 13.0f)
                Refuse({"distance", "Unlucky."});
        });
    }

    // Counts the runs of the handler, refused ones included.
    int leaves = 0;
};

/// A field that comes and goes beside a choice, and a label whose text grows.
class CComingAndGoingDlg : public CDialog
{
public:
    CComingAndGoingDlg() : CDialog(nullptr, "Coming and going")
    {
        SetBody(Column{Form{{"&Repeat:", ChoiceField("kind", m_kind, {{"Never", 0}, {"Every n days", 1}}),
                             "'&N':", IntField("days", m_days, 0, 32000)}},
                       Row{Hint("count"), Stretch(), CheckField("filter", "Use attribute &filters", m_filter)},
                       OkCancel()});
        // Called once by hand, because OnChange reports later changes and "days" has to be hidden
        // from the start while `m_kind` is 0.
        const auto showDays = [this] { SetShown({"days"}, m_kind == 1); };
        showDays();
        OnChange({"kind"}, showDays);
        OnChange({"filter"}, [this] { SetText("count", "Far more text than the row has ever had room for"); });
    }

private:
    int m_kind = 0;
    int m_days = 14;
    bool m_filter = false;
};

class Dialog : public CUiTest
{
protected:
    LapForm form;
};

} // namespace

TEST_F(Dialog, LeavesUntouchedValuesExactlyAsTheyWere)
{
    EXPECT_TRUE(Drive(CLapDlg(form), [](Driver& ui) {
        // Trail 9 has no choice and shows as empty; 5025 seconds are 1:23:45 and show as "01:23".
        // Stored from that text they would become 4980.
        ui.ExpectText("trail", "").ExpectText("time", "01:23").ExpectText("weekday", "Monday").MoveTo("name");
        // Tabs through each field to OK, so every one is entered and left without a change. The
        // order is part of the test.
        for (const char* next : {"date", "trail", "distance", "timed", "laps", "time", "order", "note", "OK"})
            ui.Press(Qt::Key_Tab).ExpectFocus(next);
        ui.Press(Qt::Key_Return);
    }));
    // A fresh form holds the starting values to compare with.
    const LapForm before;
    EXPECT_EQ(std::tie(form.name, form.distance, form.seconds, form.trail, form.note),
              std::tie(before.name, before.distance, before.seconds, before.trail, before.note));
}

TEST_F(Dialog, StoresWhatIsTypedAndTidiesItOnLeaving)
{
    EXPECT_TRUE(Drive(CLapDlg(form), [](Driver& ui) {
        // The name field takes 10 characters, so "Blåbærtoppen" ends as "Blåbærtopp". The tab
        // after the date leaves the field, which then rewrites its text in full.
        ui.Click("Ski").Type("name", "Blåbærtoppen").Type("date", "1/2/03\t").ExpectText("date", "01. February 2003");
        ui.Choose("trail", "Lake").Choose("order", "Down").Type("note", "a\nb");
        // "1:5" means one hour and five minutes, 3900 seconds. A decimal comma is accepted, 99.9
        // is still within the range, and the line feed at the end accepts the dialog.
        ui.Type("time", "1:5\t").ExpectText("time", "01:05").Type("distance", "99,9\n");
    }));
    EXPECT_EQ(form.sport, Sport::Ski);
    // One byte for each letter. The literal is split so that the "b" does not join the hex escape
    // before it.
    EXPECT_EQ(form.name, "Bl\xE5"
                         "b\xE6rtopp");
    EXPECT_EQ(form.date, CDate(1, 2, 2003));
    EXPECT_EQ(std::tuple(form.trail, form.order, form.seconds, form.distance), std::tuple(2, 1, 3900.0f, 99.9f));
    // A line break typed as "\n" is stored as "\r\n".
    EXPECT_EQ(form.note, "a\r\nb");
}

TEST_F(Dialog, RefusesABadFieldAndKeepsWhatWasTyped)
{
    // Each case fails for a reason of its own. April has 30 days, and 75 is no count of minutes.
    // The bicycle takes two UTF-16 units and must be named as one character. 257 would wrap to 1
    // in the 8-bit `laps` and look valid if it were narrowed before the range check.
    const std::tuple<const char*, const char*, Message> cases[] = {
        {"name", "Łódź", Displayed("The character \"Ł\" (U+0141) cannot be stored in a diary.\nPlease replace it.")},
        {"name", "Ride 🚴", Displayed("The character \"🚴\" (U+1F6B4) cannot be stored in a diary.\nPlease replace it.")},
        {"date", "31.4.2001", Msg::ErrorReadingDate},
        {"date", "", Msg::ErrorReadingDate},
        {"distance", "100", "Please enter a number between 0 and 99.9."},
        {"distance", "nan", "Please enter a number."},
        {"laps", "1.5", "Please enter an integer."},
        {"laps", "257", "Please enter an integer between 1 and 200."},
        {"time", "1:75", {Msg::ErrorReadingTime, "lap"}},
        {"time", "abc", {Msg::ErrorReadingTime, "lap"}},
    };
    for (const auto& bad : cases) {
        LapForm lap;
        ExpectMessage(std::get<2>(bad));
        EXPECT_FALSE(Drive(CLapDlg(lap), [&](Driver& ui) {
            const auto& [field, text, message] = bad;
            // After the refusal the dialog is still open, with the focus in the bad field and its
            // text as typed. Cancel then ends it, which makes Drive return false.
            ui.Type(field, text).Click("OK").ExpectFocus(field).ExpectText(field, text).Click("Cancel");
        }));
    }
}

TEST_F(Dialog, TheWeekdayIsThatOfTheDateTypedAndEmptyWithoutOne)
{
    Drive(CLapDlg(form), [](Driver& ui) {
        // June has 30 days, so "31.6.24" is no date. The label must follow while the focus is
        // still in the field, as no tab is typed, and must not keep the weekday from before.
        const std::pair<const char*, const char*> cases[] = {
            {"5.3.2026", "Thursday"}, {"31.6.24", ""}, {"6.3.2026", "Friday"}, {"", ""}, {"next week", ""}};
        for (const auto& [date, weekday] : cases)
            ui.Type("date", date).ExpectText("weekday", weekday);
        ui.Type("date", "31.6.24").Screenshot("weekday-unreadable").Click("Cancel");
    });
}

TEST_F(Dialog, ArrowKeysMoveAmongTheSportsThatCanBeChosen)
{
    Drive(CLapDlg(form), [](Driver& ui) {
        // With Running disabled the arrows pass over it. The row is a ring: two steps right from
        // Swimming arrive at Bike, and one step left from Bike arrives at Weightlifting.
        ui.Find<CSportBar>("sport").EnableSport(Sport::Running, false);
        ui.MoveTo("Bike").Press(Qt::Key_Right).ExpectFocus("Ski").Press(Qt::Key_Down).ExpectFocus("Swimming");
        ui.Press(Qt::Key_Right)
            .Press(Qt::Key_Right)
            .ExpectFocus("Bike")
            .Press(Qt::Key_Left)
            .ExpectFocus("Weightlifting");
        // Moving the focus does not choose a sport; Space does.
        ui.Press(Qt::Key_Space).Click("Cancel");
        EXPECT_EQ(ui.Find("Weightlifting").accessibleName(), "Weightlifting");
    });
    // The bar stores its choice at once, so it stands although the dialog was cancelled.
    EXPECT_EQ(form.sport, Sport::Weight);
}

TEST_F(Dialog, AGreyedFieldGoesBackToItsValueInsteadOfBlockingOk)
{
    EXPECT_TRUE(Drive(CLapDlg(form), [](Driver& ui) {
        // "many" is no number and would block OK, but the click on "timed" greys the field, which
        // then falls back to 3.
        ui.Type("laps", "many").Click("timed").ExpectDisabled({"laps", "format"}).Click("OK");
    }));
    EXPECT_EQ(form.laps, 3);
}

TEST_F(Dialog, ALeaveHandlerCanStopOkButNeverRunsForCancelOrAnotherWindow)
{
    // A named dialog rather than a temporary, so that its counter can be read after it closes.
    CLapDlg dialog(form);
    EXPECT_FALSE(Drive(dialog, [&](Driver& ui) {
        ExpectMessage("Unlucky.");
        ui.Type("distance", "13\n").ExpectFocus("distance");
        ExpectMessage("Unlucky.");
        ui.Click("OK").ExpectFocus("distance");
        // Opens the help while the distance is still 13; the focus going there must not run the
        // handler.
        ui.Press(Qt::Key_F1);
        EXPECT_EQ(ShownHelpTopic(), HelpTopic::Entries);
        ui.Click("Cancel");
    }));
    // One run for Enter and one for OK; F1 and Cancel add none.
    EXPECT_EQ(dialog.leaves, 2);
}

TEST_F(Dialog, NeitherAFieldThatComesNorALongerLabelWidensIt)
{
    CComingAndGoingDlg dialog;
    Drive(dialog, [](Driver& ui) {
        const int width = ui.Window().width();
        ui.Choose("kind", "Every n days");
        // Lets the pending layout run, as the width could not have changed before that.
        QApplication::processEvents();
        EXPECT_EQ(ui.Window().width(), width);
        EXPECT_TRUE(ui.Find("days").isVisible());
        ui.Check("filter");
        QApplication::processEvents();
        EXPECT_EQ(ui.Window().width(), width);
        ui.Click("Cancel");
    });
}

TEST_F(Dialog, AReportIsShownWithItsLongestLineWhole)
{
    // The line is 81 characters long: 23 before the spaces, 56 spaces and two asterisks.
    const std::string longest = "** Report: Trail report" + std::string(56, ' ') + "**";
    CTextViewDlg dialog(nullptr, "KADZ.TXT", "Trail report\r\n" + longest + "\r\n", CTextViewDlg::Shape::Columns);
    Drive(dialog, [](Driver& ui) {
        QApplication::processEvents();
        // A maximum of 0 means that there is nothing to scroll to sideways.
        EXPECT_EQ(ui.Find<QPlainTextEdit>("text").horizontalScrollBar()->maximum(), 0);
        ui.Click("Close");
    });
}

TEST_F(Dialog, GenericDialogsWantAChoice)
{
    // 1990 lies outside 1998 to 2001, so no year is selected at first and OK brings the message.
    // Down then selects the first year, and a double click both selects and accepts.
    CGotoYearDlg years(nullptr, CGotoYearDlg::YearRange(1998, 2001), 1990);
    ExpectMessage(Msg::MustSelectYear);
    EXPECT_TRUE(Drive(years, [](Driver& ui) {
        ui.Click("OK").ExpectFocus("years").Press(Qt::Key_Down);
        EXPECT_THAT(ui.SelectedItems("years"), ElementsAre("1998"));
        ui.DoubleClick("years", "2000");
    }));
    EXPECT_EQ(years.GetYear(), 2000);

    CListChoiceDlg days(nullptr, ChoicesOf(TextList::Weekdays), {.label = "Weekdays"});
    ExpectMessage(Msg::MustSelectListItem);
    EXPECT_TRUE(Drive(days, [](Driver& ui) {
        EXPECT_EQ(ui.Title(), "Select on Weekdays");
        ui.Click("OK").Pick("choices", "Friday").Pick("choices", "Tuesday", Qt::ControlModifier).Click("OK");
    }));
    // The keys count from Monday as 0 and come in the order of the list, although Friday was
    // picked before Tuesday.
    EXPECT_THAT(days.GetChosen(), ElementsAre(1, 4));
}

TEST(ListView, ARefillKeepsTheSelectionByKeyAndTellsNoHandler)
{
    CListView list("list", {}, CListView::Selection::Multiple);
    // Any call of the handler fails the test, so neither filling the list nor selecting by key may
    // report a change.
    list.Sorted()->OnChange([] { ADD_FAILURE(); });
    list.SetChoices({{"b", 1}, {"C", 2}, {"A", 3}});
    list.SelectKeys({1, 2});
    list.SetChoices({{"z", 1}, {"A", 3}, {"m", 4}});
    EXPECT_THAT(list.GetKeys(), ElementsAre(3, 4, 1));
    // Key 1 stays selected although its text went from "b" to "z" and it moved to the end. Key 2
    // is gone from the list, and from the selection with it.
    EXPECT_THAT(list.GetSelectedKeys(), ElementsAre(1));
}

TEST(Grid, WidensADefaultColumnButKeepsASavedWidth)
{
    const Table table{.columns = {{"A rather long title", Align::Left, 150}, {"B", Align::Right, 1500}},
                      .rows = {{"1", "2"}}};
    CValueList settings;
    CGridCtrl first("grid");
    first.SetTable(table);
    // 150 units would be 10 pixels, too narrow for the title, so the column is widened. The 1500
    // of the other are 100 pixels, which is enough.
    EXPECT_GT(first.columnWidth(0), 100);
    EXPECT_EQ(first.columnWidth(1), 100);
    first.setColumnWidth(0, 40);
    first.SaveColumnWidths(settings, SettingsGroup{12});
    // Widths are saved in the units of the table, 15 to a pixel: 40 pixels become 600.
    EXPECT_EQ(settings.GetInt({SettingsGroup{12}, 1000}, 0), 600);

    CGridCtrl second("grid");
    second.SetTable(table);
    second.LoadColumnWidths(settings, SettingsGroup{12});
    // Filling the grid again must not undo the loaded width, even though the title needs more than
    // 40 pixels.
    second.SetTable(table);
    EXPECT_EQ(second.columnWidth(0), 40);

    // Column 1 was not resized by hand, so it may still grow with its text.
    second.SetTable({.columns = table.columns, .rows = {{"1", "Far longer than when the widths were saved"}}});
    EXPECT_GT(second.columnWidth(1), 100);
}

TEST(Grid, FillsItsWidthAndGivesUpSpareRoomBeforeItScrolls)
{
    CGridCtrl grid("grid");
    grid.SetTable({.columns = {{"A", Align::Left, 3000}, {"B", Align::Left, 3000}, {"C", Align::Left, 3000}}});
    grid.setColumnWidth(0, 100);
    grid.show();
    // The three columns start at 200 pixels each. The first, set by hand, keeps its 100, while the
    // other two share what is left: they stretch at 900 and shrink below their own width at 300.
    for (const int width : {900, 300}) {
        grid.resize(width, 200);
        EXPECT_EQ(grid.columnWidth(0), 100);
        EXPECT_EQ(grid.columnWidth(1) + grid.columnWidth(2), grid.viewport()->width() - 100);
    }
}

TEST(Grid, LinesUpPaddedNumbersInAnyFont)
{
    CGridCtrl grid("grid");
    grid.SetTable({.columns = {{"Week", Align::Left, 900}}, .rows = {{"52"}, {" 1"}, {" Grand total"}}});
    const auto shown = [&](int row) { return grid.model()->index(row, 0).data().toString(); };
    // In many fonts a space is narrower than a digit, so " 1" must be shown with padding as wide
    // as a figure to line up with "52". The padding of a text that is not a number stays as it is.
    EXPECT_EQ(grid.fontMetrics().horizontalAdvance(shown(1)), grid.fontMetrics().horizontalAdvance(shown(0)));
    EXPECT_EQ(shown(2), " Grand total");
}

TEST(Grid, ScrollsOnlyWhenItsTextsDoNotFit)
{
    CGridCtrl grid("grid");
    const Cells texts{"26. November 2026", "Spare parts", "Workshop", "25.00", "crowns"};
    Table table{.rows = {texts}};
    int textWidth = 0;
    for (const std::string& text : texts) {
        // 150 units are 10 pixels, less than the texts need, so the grid has to find the widths
        // itself.
        table.columns.push_back({"", Align::Left, 150});
        textWidth += grid.fontMetrics().horizontalAdvance(ToQt(text));
    }
    grid.SetTable(table);
    grid.show();
    // Qt's cells keep a margin of a few pixels around the text.
    grid.resize(textWidth + 10 * std::ssize(texts) + 2 * grid.frameWidth(), 200);
    // The range of the scroll bar is settled when pending events are handled, so it is read after
    // them.
    QApplication::processEvents();
    EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0);
    grid.resize(textWidth / 2, 200);
    QApplication::processEvents();
    EXPECT_GT(grid.horizontalScrollBar()->maximum(), 0);
}

TEST_F(Dialog, ProgressKeepsItsStepForAnItemThatTheListLacks)
{
    CProgressDlg progress;
    progress.Show();
    progress.SetStep("Reading trails");
    // The list has no item 99, so the step shown before must stay instead of turning blank.
    progress.SetStep(TextList::CalendarTextAreas, 99);
    Driver(progress).ExpectText("step", "Reading trails").Screenshot("CProgressDlg");
}

TEST(Message, TheUsersTextIsNeverAPattern)
{
    // The program name holds "%2" itself. If the arguments were filled in one after the other, the
    // "7" would land inside the name and give "Error starting program 7 %s".
    EXPECT_EQ(Message(Msg::ErrorStartingProgram, "%2 %s", "7"), Message("Error starting program %2 %s\nError code 7"));
}
