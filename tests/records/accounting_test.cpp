/*
 * Drives the accounting dialogs by widget name over a diary with a few booked records, then checks
 * both what the widgets show and what the diary holds. Nested lambdas play the dialogs that a
 * click opens. An expected message is queued with its answer before the action that raises it, so
 * the ExpectMessage lines stand ahead of their cause and must keep the order in which the messages
 * come.
 */
#include "records/dialogs/accounting/account_browser_dlg.h"
#include "records/dialogs/accounting/account_class_dialogs.h"
#include "records/dialogs/accounting/account_filter_dlg.h"
#include "records/dialogs/accounting/account_record_dlg.h"
#include "support/ui/feature_test.h"
#include "util/app_options.h"

using testing::ElementsAre;

namespace {

class Accounting : public CFeatureTest
{
protected:
    Accounting()
    {
        profile.WriteString(Section::kInternational, "sCurrency", "kr");
        // Book names this class again and the class list still has a single Parts, so the builder
        // reuses a class whose name it knows.
        build.AccountClass("Parts").SetDescription("Whatever is bolted to a bike");
        // The dates are day, month, year and ascend, so accounts[0] is the brake pads. The amounts
        // add up to 320.
        Book(CDate(3, 2, 2026), "Parts", 12.5f, "Brake pads");
        Book(CDate(9, 5, 2026), "Clothes", 7.5f, "Socks");
        Book(CDate(1, 8, 2026), "Parts", 300.0f, "Rear wheel");
    }

    CAccount& Book(CDate date, const char* accountClass, float amount, const char* description)
    {
        CAccount& record = build.Account(date, accountClass, amount, description);
        record.SetCurrencyDigits(2);
        record.SetCurrencySymbol("kr");
        return record;
    }

    // Leaves out rows with an empty first cell, which are not records.
    static std::vector<std::string> Descriptions(const Driver& browser)
    {
        std::vector<std::string> texts;
        for (const Cells& row : browser.Rows("records"))
            if (!row[0].empty())
                texts.push_back(row[3]);
        return texts;
    }

    // Joins the amount and the currency of the last row, as in "320kr". That row is there even
    // when no record is shown, so back() has something to return.
    static std::string Total(const Driver& browser)
    {
        const Cells last = browser.Rows("records").back();
        return last[4] + last[5];
    }
};

} // namespace

TEST_F(Accounting, RecordsAreAddedOneAfterAnother)
{
    profile.WriteString(Section::kInternational, "sCurrency", "Doubloon");
    CAccountRecordDlg dialog(nullptr, diary, CDate(4, 3, 2026));
    Drive(dialog, [&](Driver& ui) {
        // A comma is taken as the decimal sign and two digits are kept, so 12,504 becomes 12.50.
        // OK stays disabled until a class is chosen.
        ui.Type("amount", "12,504").Type("description", "Chain").ExpectText("amount", "12.50").ExpectDisabled({"OK"});
        ui.Choose("class", "Parts").ExpectText("classDescription", "Whatever is bolted to a bike").Screenshot("add");
        ui.Click("OK").ExpectFocus("date").ExpectText("added", "1").ExpectText("inDocument", "4");
        // A negative amount disables OK. 0.001 gets as far as the Enter key and is refused there,
        // because nothing is left of it at two digits.
        ui.Type("description", "Race fee").Type("amount", "-3").ExpectDisabled({"OK"}).Type("amount", "0.001");
        ExpectMessage({Msg::MustBeAboveZero, "Amount"});
        ui.Keys("\n").Type("amount", "40");
        ExpectMessage(Msg::InvalidDate);
        ui.Type("date", "never").Click("OK").ExpectFocus("date").Type("date", FormatDate(CDate::Today() + 1));
        // Two answers for two clicks on OK: after No the count of added records stays at 1, after
        // Yes it is 2.
        ExpectMessage(Msg::DateInFuture, Answer::No);
        ExpectMessage(Msg::DateInFuture, Answer::Yes);
        ui.Click("OK").ExpectText("added", "1").Click("OK").ExpectText("added", "2").Click("Cancel");
    });
    EXPECT_TRUE(dialog.HasChanged());
    // 4 March falls between the brake pads and the socks, so the new record lies at index 1.
    const CAccount& chain = diary.accounts[1];
    EXPECT_EQ(chain.GetDescription(), "Chain");
    EXPECT_EQ(chain.GetAmount(), 12.5f);
    // The symbol is cut to six characters.
    EXPECT_EQ(chain.GetCurrencySymbol(), "Doublo");
    // No class was chosen for the second record; the dialog kept the one of the first.
    EXPECT_EQ(diary.accounts.back().GetClassId(), chain.GetClassId());
}

TEST_F(Accounting, ClassNamesAreUnique)
{
    Drive(CAccountClassPanelDlg(nullptr, diary), [&](Driver& panel) {
        panel.Click("Create", [&](Driver& ui) {
            ExpectMessage(Msg::EmptyTextNotAllowed);
            ExpectMessage({Msg::AlreadyExists, "Account class"});
            // The empty name and the taken one are refused with the dialog left open. The name
            // parts passes, as capitals and small letters are told apart.
            ui.Click("OK").Type("name", "Parts").Click("OK").ExpectFocus("name").Type("name", "parts").Click("OK");
        });
        // Saving a class under its own unchanged name does not count as a duplicate.
        panel.DoubleClick("list", "Clothes", [](Driver& ui) { ui.Type("description", "Shoes too").Click("OK"); });
        EXPECT_THAT(panel.Items("list"), ElementsAre("Clothes", "Parts", "parts"));
        panel.Click("Close");
    });
}

TEST_F(Accounting, AClassDeletedFromACancelledEditStillCountsAsAChange)
{
    CMaintType& type = build.MaintType("Chain");
    type.SetAccountClassId(build.AccountClass("Parts").GetId());
    CAccountBrowserDlg browser(nullptr, diary);
    Drive(browser, [&](Driver& ui) {
        ui.DoubleClick("records", "Rear wheel", [&](Driver& editor) {
            editor.ExpectText("amount", "300.00").Type("amount", "1").Click("Account classes", [&](Driver& panel) {
                // Yes deletes the class at once, although records and the Chain type use it.
                // Cancel in the record editor does not bring it back.
                ExpectMessage({Msg::DeleteInUse, "account class"}, Answer::Yes);
                panel.Pick("list", "Parts").Click("Delete").Click("Close");
            });
            // The record's class no longer exists, so OK is disabled.
            editor.ExpectDisabled({"OK"}).Click("Cancel");
        });
        // The typed amount of 1 was dropped with the editor, so 300.00 stands, but the deleted
        // class leaves its mark on the record.
        EXPECT_EQ(ui.Rows("records")[0],
                  (Cells{"1", "01. August 2026", "[unknown account class]", "Rear wheel", "300.00", "kr"}));
        ui.Click("Close");
    });
    EXPECT_TRUE(browser.HasChanged());
    // Deleting the class also cleared the link from the maintenance type.
    EXPECT_EQ(type.GetAccountClassId(), 0);
}

TEST_F(Accounting, TheBrowserEditsReclassesAndDeletes)
{
    CMaintEntry& service = build.Service(CDate(3, 2, 2026), "Racer", "Brakes");
    // Links the service to the brake pads, so that deleting this record further down must set the
    // link to 0.
    service.SetAccountRecordId(diary.accounts[0].GetId());
    Drive(CAccountBrowserDlg(nullptr, diary), [&](Driver& ui) {
        EXPECT_EQ(Total(ui), "320kr");
        // With the newest first, rows 0 to 2 are the records and row 3 lies past them. A selection
        // that reaches it leaves all three buttons disabled, and a double click on the total opens
        // no dialog.
        ui.PickRow("records", 2).PickRow("records", 3, Qt::ShiftModifier);
        ui.ExpectDisabled({"Edit", "Delete", "Change class"}).DoubleClick("records", "320").Pick("records", "Socks");
        ui.Click("Edit", [](Driver& editor) { editor.Type("date", FormatDate(CDate(1, 1, 2026))).Click("OK"); });
        ui.Choose("order", "Ascending");
        // The socks went from May to 1 January, so they now come first.
        EXPECT_THAT(Descriptions(ui), ElementsAre("Socks", "Brake pads", "Rear wheel"));

        ui.Pick("records", "Brake pads").Pick("records", "Rear wheel", Qt::ShiftModifier).ExpectDisabled({"Edit"});
        ui.Click("Change class", [](Driver& picker) {
            picker.Pick("classes", "Clothes").ExpectText("count", "1 selected out of 2").Click("OK");
        });
        EXPECT_EQ(diary.accounts.CountOfClass(build.AccountClass("Clothes").GetId()), 3);
        // In ascending order rows 1 and 2 are the brake pads and the rear wheel. Deleting them
        // leaves the socks with 7.5.
        ui.ExpectDisabled({"Delete"})
            .PickRow("records", 1)
            .PickRow("records", 2, Qt::ShiftModifier)
            .Screenshot("browser");
        ExpectMessage({Msg::ConfirmDeleteSelected, "account records"}, Answer::Yes);
        ui.Click("Delete").ExpectText("count", "1 account\nrecord.");
        EXPECT_EQ(Total(ui), "7.5kr");
        ui.Click("Close");
    });
    EXPECT_EQ(service.GetAccountRecordId(), 0);
}

TEST_F(Accounting, TheBrowserShowsWhatPassesBothFilters)
{
    Drive(CAccountBrowserDlg(nullptr, diary), [&](Driver& ui) {
        ui.Click("Class filter", [&](Driver& filter) {
            ExpectMessage({Msg::MustSelectAtLeastOne, "class"});
            filter.ExpectFocus("selected").Click("removeAll").Click("OK").ExpectDisabled({"remove", "removeAll"});
            filter.Pick("unselected", "Parts").Click("add").Click("OK");
        });
        ui.Click("Account filter", [&](Driver& filter) {
            // The fields start with the range of all records: 7.5 belongs to the socks, which the
            // class filter already hides.
            filter.ExpectText("low", "7.5").ExpectText("to", FormatDateForField(CDate(1, 8, 2026)));
            ExpectMessage(Msg::InvalidValue);
            // 5 is below the low limit of 7.5 and is refused. A limit of 12.5 still includes the
            // brake pads, while the rear wheel is too dear and the socks fail by class.
            filter.Type("high", "5").Click("OK").ExpectFocus("low").Type("high", "12,5").Click("OK");
        });
        EXPECT_THAT(Descriptions(ui), ElementsAre("Brake pads"));

        ui.Click("Account filter", [&](Driver& filter) {
            ExpectMessage(Msg::FromToDateMismatch);
            // Today lies after the end date of 1 August. Checking allDates takes the dates out of
            // play, and a high limit of 0 then needs a Yes.
            filter.Type("from", FormatDate(CDate::Today())).Click("OK").Check("allDates");
            ExpectMessage(Msg::HighLimitVeryLow, Answer::Yes);
            filter.Type("low", "0").Type("high", "0").Click("OK");
        });
        ui.ExpectText("count", "0 account\nrecords.");
        EXPECT_EQ(Total(ui), "0.00");
        ui.Check("noFilter").ExpectText("count", "3 account\nrecords.").ExpectDisabled({"Class filter"}).Click("Close");
    });
}

TEST_F(Accounting, IncludeAllSetsNoLimit)
{
    // Both new records lie outside the limits that the fields show at the second opening: 1985 is
    // before 1990, 250,000 is above 100,000 and -5 is below 0. They count as selected only if no
    // limit is applied.
    Book(CDate(1, 6, 1985), "Parts", 250000.0f, "Old and dear");
    Book(CDate::Today() + 30, "Parts", -5.0f, "Refund to come");
    // Text that can't be read as a limit does no harm once the box for all dates or all amounts is
    // checked.
    Drive(CAccountFilterDlg(nullptr, diary),
          [](Driver& ui) { ui.Type("from", "?").Type("high", "?").Check("allDates").Check("allAmounts").Click("OK"); });
    EXPECT_EQ(diary.accounts.CountSelected(), 5);
    Drive(CAccountFilterDlg(nullptr, diary), [](Driver& ui) {
        ui.ExpectDisabled({"from", "high"}).ExpectText("from", FormatDateForField(CDate(1, 1, 1990)));
        ui.ExpectText("low", "0.00").ExpectText("high", "100000").Check("allDates", false).ExpectFocus("from");
        ui.Click("Cancel");
    });
}
