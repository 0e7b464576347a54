#include "support/exercise_diary.h"
#include "support/samples.h"
#include "support/test_clock.h"

#include <gmock/gmock.h>

namespace {

/// The small sample with one record left in each list: every kind of field, in few enough bytes to try them all.
Bytes OneOfEverything()
{
    CDiary d;
    LoadSample(d, "small.KDZ");
    std::vector<CBaseList*> lists = {&d.computers,      &d.monitors,  &d.wheels,     &d.tireTypes,    &d.tires,
                                     &d.equipmentTypes, &d.equipment, &d.maintTypes, &d.maintEntries, &d.schedules,
                                     &d.accountClasses, &d.accounts,  &d.goals,      &d.events,       &d.notes,
                                     &d.selectGroups,   &d.fitness,   &d.viewOptions};
    for (const Sport sport : kSports)
        lists.push_back(&d.Entries(sport));
    for (const ObjectKind kind : kObjectKinds)
        lists.push_back(&d.Objects(kind));
    for (CBaseList* list : lists) {
        list->SetAllSelected(true);
        const std::vector<Id> ids = list->CollectSelectedIds();
        list->DeleteByIds(std::span(ids).subspan(1));
    }
    return d.Store();
}

TEST(DamagedFile, IsRefusedWhereverItIsCut)
{
    const CTestClock clock;
    const Bytes file = OneOfEverything();
    for (std::size_t length = 0; length < file.size(); ++length)
        ASSERT_THROW(CDiary().Load(ByteView(file).substr(0, length)), CArchiveError) << length;
}

TEST(DamagedFile, IsRefusedOrSoundWhicheverByteIsChanged)
{
    const CTestClock clock;
    const Bytes file = OneOfEverything();
    for (std::size_t at = 0; at < file.size(); ++at) {
        Bytes damaged = file;
        damaged[at] = static_cast<char>(~file[at]);
        ASSERT_NO_THROW(ExerciseDiaryFile(damaged)) << at;
    }
}

TEST(DamagedFile, WhatTheFuzzerFoundStaysMended)
{
    const CTestClock clock;
    for (const auto& finding : std::filesystem::directory_iterator(TestDataPath("fuzz"))) {
        if (finding.path().extension() == ".KDZ") {
            EXPECT_NO_THROW(ExerciseDiaryFile(ReadBytes(finding.path()))) << finding.path();
        }
    }
}

} // namespace
