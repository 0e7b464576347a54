/*
 * Drives the dialog that adds entries to select groups, checking which groups it lists, what it
 * writes back to the choice and which changes outlast a cancel.
 */
#include "entries/dialogs/select_group_dialogs.h"

#include "support/ui/feature_test.h"

using testing::ElementsAre;

using SelectGroupDialogs = CFeatureTest;

TEST_F(SelectGroupDialogs, OffersTheSportsActiveGroupsWithThePickedOnesSelected)
{
    const Id races = build.Group("Races", {1, 2}).GetId();
    const Id alps = build.Group("alps", {}).GetId();
    CSelectGroup& old = build.Group("Old", {1});
    old.SetActive(false);
    build.Group("Marathons", {}, Sport::Running);

    GroupChoice choice{{races, old.GetId()}};
    Drive(CAddToSelectGroupDlg(nullptr, diary, Sport::Bicycle, choice), [](Driver& ui) {
        EXPECT_THAT(ui.Rows("groups"), ElementsAre(Cells{"alps", "0"}, Cells{"Races", "2"}));
        // Old is preselected but inactive, so All counts it and Active only hides it; the running
        // group is left out of both.
        ui.Choose("show", "All").ExpectText("count", "2 selected out of 3 select groups").Choose("show", "Active only");
        ui.Pick("groups", "alps", Qt::ControlModifier).Check("clearOld").Click("OK");
    });
    // The picks come back in list order, alps before Races, and without the hidden Old.
    EXPECT_THAT(choice.groupIds, ElementsAre(alps, races));
    EXPECT_TRUE(choice.clearOld);
}

TEST_F(SelectGroupDialogs, ANewGroupNeedsANameAndSurvivesCancel)
{
    GroupChoice choice;
    CAddToSelectGroupDlg dialog(nullptr, diary, Sport::Ski, choice);
    ExpectMessage({Msg::NameRequired, "select group"});
    Drive(dialog, [](Driver& ui) {
        ui.Click("New group", [](Driver& name) { name.Click("OK").ExpectFocus("name").Keys("Classic\n"); });
        ui.ExpectText("count", "0 selected out of 1 select group").Click("Cancel");
    });
    // The inner dialog has already added the group to the diary, so cancelling the outer one does
    // not take it back.
    EXPECT_TRUE(dialog.HasChanged());
    EXPECT_NE(diary.selectGroups.FindGroup("Classic", Sport::Ski), nullptr);
}
