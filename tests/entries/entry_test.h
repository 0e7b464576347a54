#pragma once

#include "entries/dialogs/entry_flow.h"
#include "support/ui/feature_test.h"

/// A diary with one object of each kind that an entry needs, each the default of its sport.
class CEntryTest : public CFeatureTest
{
protected:
    CEntryTest();

    /// Both return the entry, or null when the script cancelled the dialog.
    CEntry* Create(Sport sport, Driver::Script script);
    CEntry* Copy(const CEntry& source, Driver::Script script);
    CBikeEntry* CreateRide(Driver::Script script) { return static_cast<CBikeEntry*>(Create(Sport::Bicycle, script)); }
    bool Edit(CEntry& entry, Driver::Script script);

    /// Types what a new entry cannot do without.
    static Driver& FillIn(Driver& ui, std::string_view time = "1:00:00");
    /// Presses OK, which the message stops at that field.
    void ExpectRefusal(Driver& ui, const Message& message, std::string_view field, Answer answer = Answer::Ok);

    void ChangeOptions(Sport sport, const std::function<void(CEntryOptions&)>& change);
    /// With all functions; the first becomes the default.
    CMonitor& AddMonitor(const std::string& name = "Pulse");
    CComputer& MountComputer(std::initializer_list<ComputerFunction> functions, const std::string& bike = "Own");
    static void SwitchOff(CKadzObject& object, EntryData data);
    static void AddCheckPoints(std::vector<CTrailCheckPoint>& points);

    CEntryFlow flow{nullptr, host};
};
