/*
 * Checks the dialogs and rules that attach tires to wheels and wheels to bikes, and those that
 * record which rides used them. Scripts play the user, and the bikes, wheels, tires and rides of
 * the fixture are inspected afterwards. The rule behind most of it is that a part has at most one
 * holder, so moving or deleting an attached part asks first. In the attachments dialog a choice
 * stays pending until it is updated, or until the user moves on and agrees to save it. The last
 * test applies random steps to CMounting directly, without a dialog.
 */
#include "objects/dialogs/equipment/attachments_dlg.h"
#include "objects/dialogs/equipment/tire_dialogs.h"
#include "objects/dialogs/equipment/wheel_dialogs.h"
#include "objects/equipment_fixture.h"

#include <random>

using testing::ElementsAre;
using testing::IsEmpty;

using WheelsAndTires = CEquipmentTest;

TEST_F(WheelsAndTires, TheWheelPanelCreatesDisablesAndDeletes)
{
    Drive(CWheelPanelDlg(nullptr, host), [&](Driver& ui) {
        // Cancel returns to the wheel's dialog instead of accepting a circumference of zero. The
        // focus lands in that field, and the line break typed after 2105 confirms the dialog.
        ExpectMessage(Msg::WheelCircumferenceZero, Answer::Cancel);
        ui.Click("Create", [](Driver& info) {
            info.Type("name", "spare").Click("OK").ExpectFocus("circumference").Keys("2105\n");
        });
        // The cells are the name, a plus for an active wheel, its position and the number of bikes
        // it is attached to.
        EXPECT_THAT(ui.Rows("list"),
                    ElementsAre(Cells{"Aero back", "+", "back", "1"}, Cells{"Aero front", "+", "front", "1"},
                                Cells{"spare", "+", "front", "0"}));
        ui.ExpectDisabled({"Gearing data"}).Pick("list", "Aero back").ExpectEnabled({"Gearing data"});
        // Disabling only tells the user that the wheel is attached; Racer keeps it, as the check
        // after the dialog shows.
        ExpectMessage({Msg::IsAttachedTo, "Wheel", "Racer"});
        ui.ExpectText("bike", "Racer").ExpectText("tire", "Grip 25").Screenshot("wheels").Click("Disable");
        ui.ExpectText("count", "2 active and 1 inactive wheels").Choose("view", "View inactive wheels").Click("Close");
    });
    EXPECT_EQ(racer.GetBackWheelId(), back.GetId());

    Drive(CWheelPanelDlg(nullptr, host), [&](Driver& ui) {
        ExpectMessage({Msg::DeleteAttachedWheel, "Racer"}, Answer::Yes);
        // The button reads "Activate" because the panel opens again in the view of inactive wheels
        // chosen before. Deleting, unlike disabling, takes the wheel off the bike.
        ui.ExpectText("Disable", "Activate").Pick("list", "Aero back").Click("Delete").Click("Close");
    });
    EXPECT_EQ(racer.GetBackWheelId(), 0);
}

TEST_F(WheelsAndTires, OnlyOkRewritesTheRidesOfAWheel)
{
    for (const char* button : {"Cancel", "OK"}) {
        // Holds in both rounds, and in the second it proves that Cancel wrote nothing to the ride.
        EXPECT_EQ(tour.GetWheelId(WheelPosition::Back), 0);
        ExpectSelectionOf(tour);
        Drive(CWheelUsageDlg(nullptr, host, back), [&](Driver& ui) {
            ui.Click("Add entries").ExpectText("count", "2");
            EXPECT_EQ(ui.Rows("rides").front().back(), "Tourer");
            // The newest ride comes first until the order is changed. Ascending puts the race in
            // row 0, so the race loses this wheel and the tour keeps it.
            ui.Choose("order", "Ascending").PickRow("rides", 0).Click("Delete").Click(button);
        });
    }
    EXPECT_EQ(tour.GetWheelId(WheelPosition::Back), back.GetId());
    EXPECT_EQ(race.GetWheelId(WheelPosition::Back), 0);
    // Only the position of the given wheel is rewritten; the front wheel of the same ride stays.
    EXPECT_EQ(race.GetWheelId(WheelPosition::Front), front.GetId());
}

TEST_F(WheelsAndTires, ATiresRidesAreKeptApartByWheel)
{
    ExpectSelectionOf(tour);
    Drive(CTireUsageDlg(nullptr, host, grip), [](Driver& ui) {
        // The view decides which wheel the added ride is booked on, here the front. With both
        // wheels in view, adding and deleting are disabled.
        ui.ExpectText("count", "0/1 (front/back)").Choose("view", "front usage only").Click("Add entries");
        ui.Choose("view", "both front and rear").ExpectText("count", "1/1 (front/back)");
        ui.PickRow("rides", 0).ExpectDisabled({"Add entries", "Delete"}).Click("OK");
    });
    EXPECT_EQ(tour.GetTireId(WheelPosition::Front), grip.GetId());

    // Clears front and rear use together, but only for this tire: the slick on the front of the
    // race stays recorded.
    Drive(CTireUsageDlg(nullptr, host, grip), [](Driver& ui) { ui.Click("Clear all").Click("OK"); });
    EXPECT_EQ(diary.bikeEntries.CountTireUse(grip.GetId()), 0);
    EXPECT_EQ(race.GetTireId(WheelPosition::Front), slick.GetId());
}

TEST_F(WheelsAndTires, ATireNeedsATypeAndTypingATypesNameSelectsIt)
{
    Drive(CTirePanelDlg(nullptr, host), [&](Driver& ui) {
        // No tire can be created until a type exists, so the types have to be added first.
        ui.ExpectDisabled({"Create"}).Click("Edit types", [&](Driver& types) {
            for (const char* name : {"Tubular", "Clincher", "Studded"})
                types.Type("name", name).Click("Add");
            ExpectMessage({Msg::ConfirmDeleteSelected, "tire type"}, Answer::Yes);
            // Typing "Studded" moves the selection away from Clincher, so Delete removes Studded.
            // The list checked below still contains Clincher.
            types.Pick("list", "Clincher").Type("name", "Studded").ExpectDisabled({"Create"}).Click("Delete");
            types.Pick("list", "Tubular").Click("Edit", [](Driver& name) { name.Type("name", "Sew-up").Click("OK"); });
            EXPECT_THAT(types.Items("list"), ElementsAre("Clincher", "Sew-up"));
            ExpectMessage("The wheeltype in the edit field is not found\nin the list of wheeltypes", Answer::Yes);
            types.Type("name", "Solid").Click("Close");
        });
        // A tire without a type cannot be confirmed. The dialog stays open with the focus on the
        // type, and a second OK succeeds once one is picked.
        ExpectMessage(Msg::MustSelectTireType);
        ui.ExpectEnabled({"Create"}).DoubleClick("list", "Grip 25", [](Driver& info) {
            info.Click("OK").ExpectFocus("type").Pick("type", "Clincher").Click("OK");
        });
        ui.ExpectText("type", "Clincher").ExpectText("wheel", "Aero back @Racer").ExpectText("rides", "1");
        ExpectMessage({Msg::DeleteAttachedTire, "Aero back"}, Answer::Yes);
        ui.Screenshot("tires").Click("Delete").Click("Close");
    });
    EXPECT_EQ(back.GetTireId(), 0);
}

TEST_F(WheelsAndTires, MovingAPartAsksFirst)
{
    CAttachmentsDlg dialog(nullptr, host);
    Drive(dialog, [&](Driver& ui) {
        ui.ExpectDisabled({"wheels", "tires", "clearWheel", "clearTire"}).Pick("bikes", "Tourer");
        // Cancelling the question leaves the wheel on Racer and the choice pending, so Tourer
        // still has no front wheel.
        ExpectMessage({Msg::WheelAlreadyAttached, "Racer"}, Answer::Cancel);
        ui.Pick("wheels", "Aero front").Click("Update bike").Pick("tires", "Grip 25").Screenshot("attachments");
        EXPECT_EQ(tourer.GetFrontWheelId(), 0);

        // Picking another bike settles everything pending, the bike before the wheel. Tourer takes
        // Aero front from Racer, and then Aero front takes the tire from Aero back. Each step asks
        // whether to save and then reports the present holder.
        ExpectMessage({Msg::UpdateBikeAttachmentFirst, "Tourer"}, Answer::Yes);
        ExpectMessage({Msg::WheelAlreadyAttached, "Racer"});
        ExpectMessage({Msg::UpdateWheelAttachmentFirst, "Aero front"}, Answer::Yes);
        ExpectMessage({Msg::TireAlreadyAttached, "Aero back"});
        ui.Pick("bikes", "Racer").Choose("position", "Back wheel");
        EXPECT_THAT(ui.SelectedItems("wheels"), ElementsAre("Aero back"));
        // Aero back has just lost its tire, so there is no tire whose usage could be shown.
        ui.ExpectDisabled({"tireUsage", "Update bike"}).Click("Close");
    });
    EXPECT_TRUE(dialog.HasChanged());
    EXPECT_EQ(tourer.GetFrontWheelId(), front.GetId());
    EXPECT_EQ(racer.GetFrontWheelId(), 0);
    EXPECT_EQ(front.GetTireId(), grip.GetId());
    // Attaching parts is recorded in the diary's objects alone; the dialog leaves no settings
    // behind.
    EXPECT_EQ(diary.settings.size(), 0u);
}

TEST_F(WheelsAndTires, AChosenWheelThatIsDeletedMeanwhileIsForgotten)
{
    build.Wheel("Spare").SetWheelType(WheelType::Front);
    Drive(CAttachmentsDlg(nullptr, host), [&](Driver& ui) {
        ExpectMessage({Msg::ConfirmDelete, "wheel"}, Answer::Yes);
        ui.Pick("bikes", "Racer").Pick("wheels", "Spare").Pick("tires", "Grip 25");
        ui.Click("New wheels", [](Driver& panel) { panel.Pick("list", "Spare").Click("Delete").Click("Close"); });
        EXPECT_THAT(ui.SelectedItems("wheels"), IsEmpty());
        // The pending choices went with the deleted wheel. Picking Tourer therefore raises no
        // question about saving, and Racer keeps the front wheel it had.
        ui.ExpectDisabled({"Update bike", "Update wheel", "wheelUsage"}).Pick("bikes", "Tourer").Click("Close");
    });
    EXPECT_EQ(racer.GetFrontWheelId(), front.GetId());
}

TEST_F(WheelsAndTires, TheInformationFollowsWhatANestedPanelDidToTheChosenPart)
{
    // The tire needs a type here, or confirming its information below would stop at the message
    // that asks for one.
    slick.SetTireTypeId(build.TireType("Clincher").GetId());
    Drive(CAttachmentsDlg(nullptr, host), [&](Driver& ui) {
        ui.Pick("bikes", "Racer").Choose("position", "Back wheel").Pick("tires", "Slick 23");
        ui.Click("New tires", [](Driver& panel) {
            panel.DoubleClick("list", "Slick 23", [](Driver& info) { info.Type("information", "Worn").Click("OK"); });
            panel.Click("Close");
        });
        ExpectMessage({Msg::DeleteAttachedTire, "Aero front"}, Answer::Yes);
        // The description already shows the text entered in the nested panel, although the tire
        // was not picked again.
        ui.ExpectText("description", "Worn").Click("New tires", [](Driver& panel) {
            panel.Pick("list", "Slick 23").Click("Delete").Click("Close");
        });
        ui.ExpectText("type", "").ExpectText("description", "").ExpectDisabled({"Update wheel", "tireUsage"});
        ui.Click("Close");
    });
    // Slick 23 was only chosen for this wheel and never saved, so its deletion leaves the old tire
    // in place.
    EXPECT_EQ(back.GetTireId(), grip.GetId());
}

TEST_F(WheelsAndTires, EnterAfterAnUpdateClosesAndLeavesTheWheelOn)
{
    const Id spare = build.Wheel("Spare").GetId();
    EXPECT_TRUE(Drive(CAttachmentsDlg(nullptr, host), [](Driver& ui) {
        // The position is chosen before there is a bike and must still apply when Tourer is
        // picked.
        ui.Choose("position", "Back wheel").Pick("bikes", "Tourer").Pick("wheels", "Spare");
        // Enter has to close the dialog as accepted and must not set off a button that takes the
        // wheel off again.
        ui.Click("Update bike").Press(Qt::Key_Return);
    }));
    EXPECT_EQ(tourer.GetBackWheelId(), spare);
}

TEST_F(WheelsAndTires, NoOrderOfStepsPutsAPartOnTwoHolders)
{
    // Answers at random and agrees about two times in three, so that both saved and refused moves
    // occur often. The generator has its default seed, so a failing run can be repeated step by
    // step.
    struct CRandomAnswers : CMessageBoxes
    {
        Answer Show(const Message&, const BoxType& type) override
        {
            const bool agrees = dice() % 3 != 0;
            return type.buttons == BoxButtons::YesNo ? (agrees ? Answer::Yes : Answer::No)
                                                     : (agrees ? Answer::Ok : Answer::Cancel);
        }
        std::minstd_rand dice;
    } user;
    // Declared after user and so destroyed before it; the override never refers to an object that
    // is gone.
    const Seam<CMessageBoxes>::Override answering(user);
    // The list must not be empty, as the remainder would divide by zero. The deleting steps below
    // build a new part at once for that reason.
    const auto anyOf = [&](auto& list) { return list[user.dice() % list.size()].GetId(); };

    CMounting mounting(diary, WheelPosition::Front);
    // Each step checks its own precondition and does nothing when it is not met, so any order is
    // allowed: a wheel is chosen only with a bike at hand, and an update runs only when something
    // is pending.
    const std::vector<std::function<void()>> steps{
        [&] { mounting.ChooseBike(anyOf(diary.bikes)); },
        [&] { mounting.ChoosePosition(user.dice() % 2 ? WheelPosition::Front : WheelPosition::Back); },
        [&] { mounting.GetBike() ? mounting.ChooseWheel(anyOf(diary.wheels)) : void(); },
        [&] { mounting.GetWheel() ? mounting.ChooseTire(anyOf(diary.tires)) : void(); },
        [&] { mounting.IsBikePending() ? mounting.UpdateBike() : void(); },
        [&] { mounting.IsWheelPending() ? mounting.UpdateWheel() : void(); },
        [&] { mounting.GetWheel() ? mounting.TakeTireOff() : void(); },
        [&] { mounting.GetBike() ? mounting.TakeWheelOff() : void(); },
        [&] {
            // The part is deleted only if freeing it succeeded, which the random answers may
            // prevent. ForgetDeleted runs in either case, so mounting does not hold on to a part
            // that no longer exists.
            if (const Id id = anyOf(diary.tires); FreeTireForDeleting(diary.wheels, id)) {
                diary.tires.Delete(*diary.tires.FindById(id));
                build.Tire("Tire " + std::to_string(id));
            }
            mounting.ForgetDeleted();
        },
        [&] {
            if (const Id id = anyOf(diary.wheels); FreeWheelForDeleting(diary.bikes, id)) {
                diary.wheels.Delete(*diary.wheels.FindById(id));
                build.Wheel("Wheel " + std::to_string(id));
            }
            mounting.ForgetDeleted();
        }};
    for (int i = 0; i < 3000; ++i) {
        steps[user.dice() % steps.size()]();
        // Collected anew after each step, so a failure points to the step that caused it. Front
        // and back go into one set, which also catches a wheel mounted twice on the same bike.
        std::multiset<Id> wheelIds;
        std::multiset<Id> tireIds;
        for (const CBike& bike : diary.bikes)
            wheelIds.insert({bike.GetFrontWheelId(), bike.GetBackWheelId()});
        for (const CWheel& wheel : diary.wheels)
            tireIds.insert(wheel.GetTireId());
        // Id 0 means that nothing is attached and may occur any number of times. Another id must
        // occur once and belong to a wheel still in the diary, so a leftover reference to a
        // deleted wheel fails too.
        for (const Id id : wheelIds)
            ASSERT_TRUE(id == 0 || (wheelIds.count(id) == 1 && diary.wheels.IsIdUsed(id)));
        for (const Id id : tireIds)
            ASSERT_TRUE(id == 0 || (tireIds.count(id) == 1 && diary.tires.IsIdUsed(id)));
    }
}
