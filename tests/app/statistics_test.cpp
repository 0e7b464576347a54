/*
 * Opens each listed statistics view from the menu, compares its window title and closes it again.
 * The diary is first given a ride, equipment, a service and a fitness entry, so that the views
 * have something to show. At the end it must still be unmodified, as looking at statistics is no
 * change.
 */
#include "app/app_test.h"

using StatisticsCommands = CAppTest;

TEST_F(StatisticsCommands, OpenTheirViewsAndLeaveTheDiaryUnchanged)
{
    const CKadzDoc& doc = OpenDiary([](CDiary& diary) {
        CDiaryBuilder build(diary);
        build.Equipment("Lamp", "Lights", build.Bike("Spare").GetId());
        // 1800 seconds, half an hour within the target zone, give the heart rate view a value.
        build.Ride().SetHrmTimeWithin(1800);
        build.Service(CDate::Today(), "Own", "Chain");
        build.Fitness(CDate::Today());
    });
    // Pairs of menu text and window title, which often differ. Where a title names the year, it is
    // that of the test's current date.
    const std::pair<const char*, const char*> views[] = {{"Yearly", "View yearly"},
                                                         {"Monthly", "Monthly view"},
                                                         {"Weekly", "Weekly data 2026"},
                                                         {"Weekday", "Weekday view"},
                                                         {"Total", "Total mileage"},
                                                         {"Average speed", "Average speed 2026"},
                                                         {"Summary by bike", "Summary by bike"},
                                                         {"Training time", "View training time 2026"},
                                                         {"Ratings", "View ratings"},
                                                         {"HRM data", "HRM data"},
                                                         {"Fitness data", "View fitness data"},
                                                         {"Correlation", "View correlation"},
                                                         {"Last maintenance", "View last maintenances"},
                                                         {"Equipment usage", "View equipment usage"}};
    for (const auto& view : views) {
        Menu(std::string("View/") + view.first, [&](Driver& ui) {
            EXPECT_EQ(ui.Title(), view.second);
            // Closes the view; until then the menu command does not return and the next view
            // cannot open.
            ui.Press(Qt::Key_Escape);
        });
    }
    EXPECT_FALSE(doc.IsModified());
}
