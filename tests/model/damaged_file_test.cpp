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

/// The cause for which the file is refused; none for a file that is read.
std::optional<CArchiveError::Cause> Refusal(ByteView file)
{
    try {
        CDiary().Load(file);
        return std::nullopt;
    } catch (const CArchiveError& error) {
        return error.GetCause();
    }
}

/// What a crashed disk, a broken copy or a full sync folder leaves of a file: zeros from that byte to the end.
Bytes ZeroedFrom(ByteView file, std::size_t from)
{
    return Bytes(file.substr(0, from)) + Bytes(file.size() - from, '\0');
}

/// A diary as File > New saves it, with none of the user's records.
Bytes NewDiary()
{
    CDiary diary;
    diary.CreateBuiltinMaintTypes();
    return diary.Store();
}

TEST(DamagedFile, ZerosAfterAGoodVersionAreRefusedInEveryVersion)
{
    for (int version = CDiary::kOldestVersion; version <= CArchive::kCurrentVersion; ++version) {
        const Bytes file = Bytes{static_cast<char>(version), '\0'} + Bytes(5000, '\0');
        EXPECT_EQ(Refusal(file), CArchiveError::Cause::ZeroFilled) << version;
    }
}

TEST(DamagedFile, ZerosToTheEndAreRefusedWhileTheDiaryItselfIsRead)
{
    const std::pair<const char*, Bytes> diaries[] = {
        {"a new diary", NewDiary()},
        {"small.KDZ", ReadBytes(TestDataPath("small.KDZ"))},
        {"small-v22.KDZ", ReadBytes(TestDataPath("small-v22.KDZ"))},
        {"small-v17.KDZ", ReadBytes(TestDataPath("small-v17.KDZ"))},
    };
    for (const auto& [name, file] : diaries) {
        EXPECT_EQ(Refusal(file), std::nullopt) << name;
        for (const std::size_t from : {30, 40, 200})
            EXPECT_EQ(Refusal(ZeroedFrom(file, from)), CArchiveError::Cause::ZeroFilled)
                << name << " from byte " << from;
    }
}

TEST(DamagedFile, ZerosFromAnyByteAreRefusedUnlessTheyOnlySwitchOffTheFitnessMeasurements)
{
    const Bytes file = NewDiary();
    const std::size_t fitnessFlags = file.size() - kFitnessDataTypeCount;
    for (std::size_t from = CDiary::kVersionSize; from < file.size(); ++from) {
        const Bytes damaged = ZeroedFrom(file, from);
        if (damaged.compare(0, fitnessFlags, file, 0, fitnessFlags) == 0)
            ASSERT_EQ(Refusal(damaged), std::nullopt) << from;
        else
            ASSERT_NE(Refusal(damaged), std::nullopt) << from;
    }
}

} // namespace
