/*
 * Checks the heart rate monitor dialogs: the panel with its default monitor, the choice of a
 * monitor, and the editor's checks. Scripts drive the dialogs, and one helper supplies the script
 * that fills in and accepts the editor. The results are read from the diary, from the dialog or
 * from the edited monitor.
 */
#include "objects/dialogs/equipment/monitor_dialogs.h"

#include "support/ui/feature_test.h"

using testing::ElementsAre;

namespace {

class MonitorPanel : public CFeatureTest
{
protected:
    static Driver::Script Naming(const char* name)
    {
        // The pointer is captured, not the text, and the script runs later, so the name has to
        // outlive it; string literals do.
        return [name](Driver& ui) { ui.Type("name", name).Type("brand", "Pulsar").Click("OK"); };
    }
};

} // namespace

TEST_F(MonitorPanel, TheFirstMonitorBecomesTheDefaultAndClosingWithoutOneAsks)
{
    CMonitorPanelDlg panel(nullptr, host);
    Drive(panel, [&](Driver& ui) {
        ui.ExpectDisabled({"Copy", "Edit", "Delete", "Use as default HRM", "Clear default"});
        ui.Click("Create", Naming("Vantage")).Click("Copy", Naming("Edge")).DoubleClick("list", "Edge", Naming("Zone"));
        EXPECT_THAT(ui.Rows("list"), ElementsAre(Cells{"Vantage", "default"}, Cells{"Zone", ""}));

        ExpectMessage({Msg::ConfirmDeleteSelected, "heart rate monitor"}, Answer::Yes);
        ui.Pick("list", "Vantage").Click("Delete").ExpectText("count", "1 monitor in list");
        // Deleting the default monitor does not promote the other one. Yes keeps the panel open,
        // so that a default can still be chosen.
        ExpectMessage(Msg::NoDefaultMonitor, Answer::Yes);
        ui.Click("Close").Pick("list", "Zone").Click("Use as default HRM");
        ui.MoveTo("list").Press(Qt::Key_Return);
    });
    EXPECT_TRUE(panel.HasChanged());
    EXPECT_EQ(diary.monitors.GetDefaultMonitor()->GetName(), "Zone");

    CSelectMonitorDlg choice(nullptr, diary.monitors, 0);
    Drive(choice, [](Driver& ui) { ui.ExpectDisabled({"OK"}).Pick("monitors", "Zone").Click("OK"); });
    // The copy was the second monitor created and keeps id 2 after the first has gone.
    EXPECT_EQ(choice.GetChosenId(), 2);
}

TEST_F(MonitorPanel, TheSetupGuideStartsWithTheEditor)
{
    host.setupGuideRunning = true;
    // The panel's script already finds one monitor, so the editor must have been completed by
    // then.
    ExpectDialog([](Driver& panel) { panel.ExpectText("count", "1 monitor in list").Click("Close"); });
    ExpectDialog(Naming("Vantage"));
    CMonitorPanelDlg(nullptr, host).Run();
}

TEST_F(MonitorPanel, TheEditorChecksARangeOnlyWhileItsFunctionIsOn)
{
    CMonitor monitor;
    monitor.SetZoneTimeFormat(DeviceTimeFormat::Minutes);
    EXPECT_TRUE(Drive(CMonitorInfoDlg(nullptr, monitor), [&](Driver& ui) {
        ExpectMessage({Msg::MonitorMustHave, "model name"});
        ui.Click("OK").ExpectFocus("name");
        ExpectMessage({Msg::MonitorMustHave, "model name"});
        ui.Type("name", "  ").Click("OK").ExpectFocus("name").Type("name", "Vantage").Type("brand", "Pulsar");
        ExpectMessage(Msg::MaxHeartRateBelowMin);
        ui.Check("targetZone").Type("minHeartRate", "180").Type("maxHeartRate", "170").Click("OK");
        // With the target zone off, the reversed range 180 to 170 is no longer an obstacle, and
        // the 180 is stored all the same.
        ui.ExpectFocus("maxHeartRate").Check("targetZone", false).Click("OK");
    }));
    EXPECT_EQ(monitor.GetMinHeartRate(), 180);
    EXPECT_EQ(monitor.GetZoneTimeFormat(), DeviceTimeFormat::Minutes);
}
