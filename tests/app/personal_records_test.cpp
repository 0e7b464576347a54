/*
 * Opens the goal, fitness and accounting dialogs on a diary with a ride, a goal and a booked part.
 * Looking, cancelling and writing the goals to a text file must leave the document unmodified,
 * while adding an account record must change it.
 */
#include "app/app_test.h"

#include <QFile>

namespace {

class PersonalRecordCommands : public CAppTest
{
protected:
    PersonalRecordCommands()
    {
        OpenDiary([](CDiary& diary) {
            CDiaryBuilder build(diary);
            const Id bike = build.Ride().GetBikeId();
            build.Goal("Year", GoalType::BikeDistance, CDate(1, 1, 2026), CDate(31, 12, 2026), 5000.0f, {bike});
            build.Account(CDate::Today(), "Parts", 20.0f, "Chain");
        });
    }
};

} // namespace

TEST_F(PersonalRecordCommands, LookingChangesNothing)
{
    for (const CommandId id :
         {CommandId::DefineGoals, CommandId::FitnessEntries, CommandId::AccountClasses, CommandId::AccountBrowser})
        Run(id, Close);
    for (const CommandId id : {CommandId::FitnessOptions, CommandId::AddAccountRecords, CommandId::AccountFilter})
        Run(id, Cancel);
    Run(CommandId::AccountClassFilter, Accept);
    Press("Ctrl+G", [&](Driver& ui) { ui.Type("fileName", TempPath("GOALS.TXT").toStdString()).Click("OK"); });
    EXPECT_TRUE(QFile::exists(TempPath("GOALS.TXT")));
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(PersonalRecordCommands, ARecordIsBookedOnTheCalendarsDay)
{
    Doc().SetCurrentDate(CDate(3, 12, 2026));
    Menu("Accounting/Add records", [](Driver& ui) {
        // OK books the record but leaves the dialog open for the next one, so Cancel is needed to
        // end it.
        ui.Choose("class", "Parts").Type("amount", "8").Type("description", "Tube").Click("OK").Click("Cancel");
    });
    // The fixture's own record is dated today, so this date can belong only to the new one.
    EXPECT_EQ(Doc().accounts.front().GetDate(), CDate(3, 12, 2026));
    EXPECT_TRUE(Doc().IsModified());
}
