/*
 * Builds the diary that entry dialog tests start from and wraps the dialog flow, so that a test
 * only has to supply a script. The constructor sets the default gear, trail and training type of
 * each sport it covers. Create, Copy and Edit announce the script first and then call the flow,
 * which plays it when its dialog opens. Create and Copy look the returned id up in the diary.
 */
#include "entries/entry_test.h"

CEntryTest::CEntryTest()
{
    // Defaults are held by kind and sport, which is why a shared name such as Home loop is set
    // once for each sport.
    const auto makeDefault = [this](ObjectKind kind, const std::string& name, Sport sport) {
        diary.Objects(kind).SetDefaultId(sport, build.Object(kind, name, sport).GetId());
    };
    makeDefault(ObjectKind::Bike, "Own", Sport::Bicycle);
    makeDefault(ObjectKind::Shoe, "Own", Sport::Running);
    makeDefault(ObjectKind::Ski, "Own", Sport::Ski);
    makeDefault(ObjectKind::Rating, "Good", Sport::Bicycle);
    for (const Sport sport : {Sport::Bicycle, Sport::Running, Sport::Ski}) {
        makeDefault(ObjectKind::Trail, "Home loop", sport);
        build.Trail("Home loop", sport).SetLength(30.0f);
    }
    for (const Sport sport : {Sport::Bicycle, Sport::Running, Sport::Ski, Sport::Swimming}) {
        makeDefault(ObjectKind::TrainingType, "Endurance", sport);
        build.TrainingType("Endurance", sport).SetHighTargetZone(150);
        build.TrainingType("Endurance", sport).SetLowTargetZone(120);
    }
    CWeightTraining& squat = build.Exercise("Squat");
    squat.SetWeightsNotInUse(false);
    squat.SetMinWeight(20.0f);
    squat.SetMaxWeight(100.0f);
    squat.SetMaxRepetitions(20);
}

CEntry* CEntryTest::Create(Sport sport, Driver::Script script)
{
    ExpectDialog(std::move(script));
    return diary.Entries(sport).FindById(flow.AddEntryDirect(sport));
}

CEntry* CEntryTest::Copy(const CEntry& source, Driver::Script script)
{
    ExpectDialog(std::move(script));
    return diary.Entries(source.GetSport()).FindById(flow.AddCopyOf(source));
}

bool CEntryTest::Edit(CEntry& entry, Driver::Script script)
{
    ExpectDialog(std::move(script));
    return flow.Edit(entry);
}

Driver& CEntryTest::FillIn(Driver& ui, std::string_view time)
{
    return ui.Type("date", "5.3.2026").Type("exerciseTime", time).MoveTo("totalTime");
}

void CEntryTest::ExpectRefusal(Driver& ui, const Message& message, std::string_view field, Answer answer)
{
    // The message has to be announced before the click, because OK raises it while Click is still
    // running.
    ExpectMessage(message, answer);
    ui.Click("OK").ExpectFocus(field);
}

void CEntryTest::ChangeOptions(Sport sport, const std::function<void(CEntryOptions&)>& change)
{
    // This is a copy, so the change reaches the diary only through Set.
    CEntryOptions options = diary.entryOptions.Get(sport);
    change(options);
    diary.entryOptions.Set(options);
}

CMonitor& CEntryTest::AddMonitor(const std::string& name)
{
    CMonitor& monitor = build.Monitor(name);
    monitor.SetTargetZoneFunction(true);
    monitor.SetZoneTimersFunction(true);
    monitor.SetRecoveryTimerFunction(true);
    monitor.SetAverageRateFunction(true);
    monitor.SetRecordMaxHrmFunction(true);
    monitor.SetRecordEndHrmFunction(true);
    // The new monitor is already counted here, so a size of 1 means that it is the first.
    if (diary.monitors.size() == 1)
        diary.monitors.SetDefaultMonitorId(monitor.GetId());
    return monitor;
}

CComputer& CEntryTest::MountComputer(std::initializer_list<ComputerFunction> functions, const std::string& bike)
{
    // The number is the count before this computer is added: the first is Computer 0, the second
    // Computer 1.
    CComputer& computer = build.ComputerOn(bike, "Computer " + std::to_string(diary.computers.size()));
    for (const ComputerFunction function : functions)
        computer.SetFunction(true, function);
    return computer;
}

void CEntryTest::SwitchOff(CKadzObject& object, EntryData data)
{
    object.GetProperty().SetPriority(CKadzProperty::kFirstPriority);
    object.GetProperty().SetFlag(data, PropertyFlag::Disable);
}

void CEntryTest::AddCheckPoints(std::vector<CTrailCheckPoint>& points)
{
    for (const char* name : {"Bridge", "Summit"}) {
        points.emplace_back().SetName(name);
        // The point is added before the size is read, so an empty list gets 12.345 for Bridge and
        // 24.69 for Summit.
        points.back().SetDistance(12.345f * static_cast<float>(points.size()));
    }
}
