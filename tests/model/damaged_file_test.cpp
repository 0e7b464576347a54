#include "support/exercise_diary.h"
#include "support/samples.h"
#include "support/spoil_diary.h"
#include "support/test_clock.h"

#include <gmock/gmock.h>

namespace {

/// The small sample with one record left in each list: every kind of field, in few enough bytes to try them all.
Bytes OneOfEverything()
{
    CDiary d;
    LoadSample(d, "small.KDZ");
    for (CBaseList* list : RecordListsOf(d)) {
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

} // namespace
