/*
 * Checks the dialogs that edit equipment and its types and attach items to bikes or wheels. Each
 * test starts with one chain that is attached to the racer and was used on a ride, and a spare one
 * that is free. The scripts act as the user would, and the tests then compare attachment, use and
 * sorting with the diary's objects, which the dialogs change directly.
 */
#include "objects/dialogs/equipment/equipment_dialogs.h"

#include "objects/dialogs/equipment/attach_equipment_dlg.h"
#include "objects/equipment_fixture.h"

using testing::ElementsAre;

namespace {

class EquipmentDialogs : public CEquipmentTest
{
protected:
    // The body runs after the members below are initialized, so the chain already exists here. Its
    // one ride makes the difference between taking an item off and losing its use visible.
    EquipmentDialogs()
    {
        build.EquipmentType("Cassette").SetAttachKind(AttachKind::Wheel);
        chain.SetUsedBy(race.GetId(), true);
    }

    CEquipment& chain = build.Equipment("Gold chain", "Chain", racer.GetId());
    CEquipment& spare = build.Equipment("Spare chain", "Chain");
};

} // namespace

TEST_F(EquipmentDialogs, ThePanelEditsItemsAndRemembersItsFilterAndSelection)
{
    Drive(CEquipmentPanelDlg(nullptr, host), [&](Driver& ui) {
        ExpectMessage(Msg::UnknownType);
        ui.Click("Create", [](Driver& info) {
            info.Type("name", "11-28").Click("OK").ExpectFocus("type").Choose("type", "Cassette").Click("OK");
        });
        // Yes disables the item and leaves it attached: the second panel still lists it among
        // attached items only.
        ExpectMessage(Msg::EquipmentDisabledWhileAttached, Answer::Yes);
        ui.DoubleClick("list", "Gold chain", [](Driver& info) { info.Check("disabled").Click("OK"); });
        ExpectSelectionOf(tour);
        ui.Click("Edit usage", [&](Driver& usage) {
            EXPECT_THAT(usage.Rows("rides"),
                        ElementsAre(Cells{FormatDate(race.GetDate()), "09:30", "Racer", "Home loop"}));
            // The host's selection is the tour, so this adds a second ride and the list later
            // shows 2 uses.
            usage.Click("Add entries").Click("OK");
        });
        ui.Screenshot("equipment").Check("attachedOnly").Press(Qt::Key_Escape);
    });
    // A new dialog object, so filter and selection must have been kept outside the first one. The
    // delete below works without picking a row first, and the count falls to 0 because the
    // unattached items are filtered out.
    Drive(CEquipmentPanelDlg(nullptr, host), [&](Driver& ui) {
        EXPECT_THAT(ui.Rows("list"), ElementsAre(Cells{"Gold chain", "Chain", "bike", "2", "-", "+"}));
        ExpectMessage({Msg::DeleteInUse, "equipment"}, Answer::Yes);
        ui.ExpectText("count", "1 equipment.").Click("Delete").ExpectText("count", "0 equipments.").Click("Close");
    });
}

TEST_F(EquipmentDialogs, AnotherKindOfTypeTakesItsItemsOffButKeepsTheirRides)
{
    Drive(CEquipmentTypesDlg(nullptr, diary), [&](Driver& ui) {
        ExpectMessage({Msg::RefusedInUse, "equipment type", "Chain"});
        ui.Pick("list", "Chain").Click("Delete");
        // Raising the maximum leaves the attachment alone. Only the change of kind to tire takes
        // the chain off the bike, and its ride still counts.
        ui.Click("Edit", [](Driver& info) { info.Type("maxAttached", "2").Click("OK"); });
        EXPECT_EQ(chain.GetAttachedId(), racer.GetId());
        ui.Click("Edit", [](Driver& info) { info.Choose("kind", "tire").Click("OK"); }).Click("Close");
    });
    EXPECT_EQ(chain.GetAttachedId(), 0);
    EXPECT_EQ(chain.GetUsageCount(), 1);
}

TEST_F(EquipmentDialogs, OnlyAConditionalItemGoesBeyondTheMaximum)
{
    Drive(CAttachEquipmentDlg(nullptr, diary), [&](Driver& ui) {
        // Racer already carries one chain, the maximum for the type. Marked as conditional, the
        // spare chain is let in as the second.
        ExpectMessage({Msg::TooManyAttachments, "1", "Racer"});
        ui.Pick("items", "Spare chain").Pick("carriers", "Racer").Click("Attach");
        ui.Check("conditional").Click("Attach").ExpectDisabled({"Attach"}).ExpectText("carrierUses", "2");

        // No leaves the chain on Racer, which is why the next question names Racer and not Tourer.
        ExpectMessage({Msg::EquipmentAlreadyAttached, "Gold chain"}, Answer::No);
        ExpectMessage({Msg::ConfirmClearAttachment, "Gold chain", "Racer"}, Answer::Yes);
        ui.Pick("items", "Gold chain").Pick("carriers", "Tourer").Click("Attach").Click("Clear attachment");
        ui.Click("Close");
    });
    EXPECT_TRUE(spare.IsConditional());
    EXPECT_EQ(spare.GetAttachedId(), racer.GetId());
    EXPECT_EQ(chain.GetAttachedId(), 0);
}

TEST_F(EquipmentDialogs, AnItemEditedWhileAttachingIsSortedAndChosenAgain)
{
    // No carrier has this id, so the question shows "?" for its name.
    spare.SetAttachedId(99);
    Drive(CAttachEquipmentDlg(nullptr, diary), [&](Driver& ui) {
        ExpectMessage({Msg::ConfirmClearAttachment, "Spare chain", "?"}, Answer::No);
        ui.Pick("items", "Spare chain").Click("Clear attachment");
        ui.DoubleClick("items", "Gold chain",
                       [](Driver& info) { info.Type("name", "Wide range").Choose("type", "Cassette").Click("OK"); });
        EXPECT_THAT(ui.Items("items"), ElementsAre("Spare chain", "Wide range"));
        EXPECT_EQ(chain.GetAttachedId(), 0);
        ui.Choose("view", "Back wheel").ExpectText("carrierCount", "1 wheel").ExpectDisabled({"conditional"});
        // No item is picked again: the renamed one is still chosen after moving behind "Spare
        // chain". Its new type belongs on wheels, which is why it came off the bike.
        ui.Pick("carriers", "Aero back  @Racer").Click("Attach").Click("Close");
    });
    EXPECT_EQ(chain.GetAttachedId(), back.GetId());
}
