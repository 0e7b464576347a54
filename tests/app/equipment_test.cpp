#include "app/app_test.h"

using EquipmentCommands = CAppTest;

TEST_F(EquipmentCommands, RidesCountForEveryPartOnTheBikeAlsoAfterReopening)
{
    OpenDiary([](CDiary& diary) {
        CDiaryBuilder build(diary);
        diary.docInfo.emplace();
        build.Bike("Racer");
        build.Wheel("Aero").SetWheelType(WheelType::Front);
        build.Tire("Slick");
        build.Computer("Mate");
        build.Equipment("Gold chain", "Chain");
    });
    Run(CommandId::Attachments, [](Driver& ui) {
        ui.Pick("bikes", "Racer").Pick("wheels", "Aero").Pick("tires", "Slick");
        ui.Click("Update wheel").Click("Update bike").Click("Close");
    });
    Run(CommandId::CycloComputers, [](Driver& ui) {
        ui.Pick("list", "Mate").Click("Attach to bike", [](Driver& bikes) { bikes.DoubleClick("list", "Racer"); });
        ui.Click("Close");
    });
    Run(CommandId::EquipmentAttachments,
        [](Driver& ui) { ui.Pick("items", "Gold chain").Pick("carriers", "Racer").Click("Attach").Click("Close"); });
    for (const int day : {5, 6})
        CDiaryBuilder(Doc()).Ride({.date = CDate(day, 3, 2026), .gear = "Racer"});
    Run(CommandId::FileSave);
    Restart({Doc().GetPathName()});

    for (const CommandId panel :
         {CommandId::Wheels, CommandId::Tires, CommandId::CycloComputers, CommandId::Equipments})
        Run(panel, [](Driver& ui) {
            ui.PickRow("list", 0).Click("Edit usage", [](Driver& usage) {
                EXPECT_EQ(usage.Rows("rides").size(), 2u);
                usage.Click("Cancel");
            });
            ui.Click("Close");
        });
    for (const CommandId tool : {CommandId::GearingChart, CommandId::SpokeLength, CommandId::Trailseek})
        Run(tool, [](Driver& ui) { ui.Click("Close"); });
}

TEST_F(EquipmentCommands, TheSelectionMadeForAUsageIsUndone)
{
    CKadzDoc& doc = OpenDiary([](CDiary& diary) {
        CDiaryBuilder build(diary);
        build.WheelOn("Own", "Aero", WheelPosition::Front);
        build.Ride();
    });
    doc.bikeEntries.SetAllSelected(true);
    Run(CommandId::Wheels, [&](Driver& ui) {
        ui.PickRow("list", 0).Click("Edit usage", [&](Driver& usage) {
            doc.bikeEntries.SetAllSelected(false);
            usage.Click("Clear all").Click("OK");
        });
        ui.Click("Close");
    });
    EXPECT_EQ(doc.bikeEntries.CountSelected(), 1);
    EXPECT_TRUE(doc.IsModified());
}
