/*
 * Checks how bikes, wheels and other parts are tied together through the dialogs, and what follows
 * from it for usage lists, the ride selection and the maintenance log. A ride names only its bike,
 * so parts must be attached before rides are entered if those rides are to count for them. Each
 * test prepares a diary with the builder, works the panels by script and then looks at the
 * document or at a reopened panel.
 */
#include "app/app_test.h"

using EquipmentCommands = CAppTest;

TEST_F(EquipmentCommands, RidesCountForEveryPartOnTheBikeAlsoAfterReopening)
{
    OpenDiary([](CDiary& diary) {
        CDiaryBuilder build(diary);
        diary.docInfo.emplace();
        build.Bike("Racer");
        build.Wheel("Aero").SetWheelType(WheelType::Front);
        build.Wheel("Aero").SetCircumference(2100.0f);
        build.Computer("Mate").SetSetting(2100.0f);
        build.Tire("Slick");
        build.Computer("Mate").SetFunction(true, ComputerFunction::TripDistance);
        build.Computer("Mate").SetFunction(true, ComputerFunction::TripTime);
        build.Trail("Hills");
        build.TrainingType("Tempo");
        build.Rating("Good");
        build.Equipment("Gold chain", "Chain");
    });
    // The tire goes onto the wheel first and the wheel onto the bike second, which links all three
    // before the first ride.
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
    for (const char* date : {"5.3.2026", "6.3.2026"})
        Run(CommandId::AddBikeEntry, [date](Driver& ui) {
            ui.Type("date", date).Choose("bike", "Racer").Choose("trail", "Hills").Choose("trainingType", "Tempo");
            ui.Choose("rating", "Good").Type("distance", "30").Type("exerciseTime", "1:00:00\t").Click("OK");
        });
    Run(CommandId::FileSave);
    Restart({Doc().GetPathName()});

    // Row 0 of each panel is the one part of its kind, and it must list both rides, those of 5 and
    // 6 March, from what the saved file holds.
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
        Run(tool, Close);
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
            // Deselects the only ride while the dialog is open. The count of 1 after closing can
            // then come only from the selection being put back.
            doc.bikeEntries.SetAllSelected(false);
            usage.Click("Clear all").Click("OK");
        });
        ui.Click("Close");
    });
    EXPECT_EQ(doc.bikeEntries.CountSelected(), 1);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(EquipmentCommands, NewGearingIsLoggedAsMaintenance)
{
    profile.WriteInt("Options", "AutoEventMode", 2);
    const CKadzDoc& doc = OpenDiary([](CDiary& diary) {
        diary.setup.SetOption(true, Option::AutomaticMaintenanceLog);
        CDiaryBuilder(diary).WheelOn("Racer", "Aero", WheelPosition::Back);
        // bikes[0] exists because WheelOn has just made Racer. With one chainwheel, teeth1 is
        // enough to describe the new gearing.
        diary.bikes[0].SetChainwheelCount(1);
    });
    Run(CommandId::GearingChart, [](Driver& ui) {
        ui.Choose("bike", "Racer").Click("Configure bike", [](Driver& bike) { bike.Type("teeth1", "42").Click("OK"); });
        ui.Click("Update bike/wheel").Click("Close");
    });
    // Two confirmations, OK in the bike dialog and the update in the chart, must still give a
    // single log entry.
    EXPECT_EQ(doc.maintEntries.size(), 1u);
    EXPECT_TRUE(doc.IsModified());
}
