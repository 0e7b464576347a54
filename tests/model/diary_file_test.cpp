/*
 * Checks that a diary keeps its contents on the way through a file. Samples are loaded and stored
 * again, and the bytes are compared; where an older version rules out equal files, the exports are
 * compared instead. Further tests cover the refusal of unknown versions, the records that a new
 * diary starts with, and files that hold a single list.
 */
#include "model/list_file.h"
#include "support/diary_builder.h"
#include "support/samples.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

Bytes Sample(std::string_view name)
{
    return ReadBytes(TestDataPath(name));
}

/// Says where two files part, instead of printing both.
testing::AssertionResult SameBytes(ByteView actual, ByteView expected)
{
    if (actual == expected)
        return testing::AssertionSuccess();
    // For files that agree up to the end of the shorter one, this gives the length of the shorter
    // one.
    return testing::AssertionFailure() << "differs at byte "
                                       << std::ranges::mismatch(actual, expected).in1 - actual.begin();
}

TEST(DiaryFile, IsWrittenBackByteForByte)
{
    for (const char* name : {"small.KDZ", "three-years.KDZ"}) {
        CDiary diary;
        diary.Load(Sample(name));
        // Upgrade returns whether there was something to convert, so a sample of the current
        // version must give false.
        EXPECT_FALSE(diary.Upgrade());
        EXPECT_TRUE(SameBytes(diary.Store(), Sample(name))) << name;

        const Bytes file = Sample(name);
        CDiary trickled;
        // The size is passed apart, since a source that hands out a few bytes at a time cannot
        // tell it.
        trickled.Load(file.size(), Trickle(file, 3));
        EXPECT_TRUE(SameBytes(trickled.Store(), file)) << name << ", read a few bytes at a time";
    }
}

TEST(DiaryFile, ExportsLikeTheSampleEveryTime)
{
    CDiary diary;
    LoadSample(diary, "small.KDZ");
    EXPECT_TRUE(SameBytes(diary.Export(), Sample("small.DAT")));
    // The second export shows that the first one left nothing changed in the diary.
    EXPECT_TRUE(SameBytes(diary.Export(), Sample("small.DAT")));
}

TEST(DiaryFile, ReadsOlderVersionsAndSavesThemAsTheCurrentOne)
{
    for (const char* name : {"small-v17.KDZ", "small-v22.KDZ"}) {
        CDiary diary;
        diary.Load(Sample(name));
        EXPECT_TRUE(diary.Upgrade()) << name;

        CDiary saved;
        saved.Load(diary.Store());
        EXPECT_FALSE(saved.Upgrade()) << name;
        // The stored bytes cannot match the old sample, so the two diaries are compared by what
        // they export.
        EXPECT_TRUE(SameBytes(saved.Export(), diary.Export())) << name;
    }
}

TEST(DiaryFile, Version17HasNoEventsNotesOrFitnessOptions)
{
    CDiary diary;
    LoadSample(diary, "small-v17.KDZ");
    EXPECT_TRUE(diary.events.empty() && diary.notes.empty());
    // Options that the file lacks come out switched on, not as zeros.
    EXPECT_THAT(diary.fitnessOptions, testing::Each(1));
}

TEST(DiaryFile, RefusesOtherVersionsBeforeReadingOn)
{
    enum class Kind { TooOld, TooNew, NoDiary };
    // Versions 17 to 24 are read. From 1 to 16 a file is too old and from 25 to 99 too new, while
    // 0 and numbers from 100 on are taken for something other than a diary.
    const std::pair<std::uint16_t, Kind> cases[] = {
        {16, Kind::TooOld},      {1, Kind::TooOld},    {25, Kind::TooNew},      {99, Kind::TooNew},
        {0, Kind::NoDiary},      {100, Kind::NoDiary}, {0x5089, Kind::NoDiary}, // the start of a PNG
        {0xFFFF, Kind::NoDiary},
    };
    for (const auto& [version, kind] : cases) {
        // The version is stored low byte first, so 0x5089 becomes 0x89 and 0x50. Nothing follows
        // it: a reader that went on would meet the end of the file instead of reporting the
        // version.
        const Bytes file{static_cast<char>(version & 0xFF), static_cast<char>(version >> 8)};
        try {
            CDiary().Load(file);
            ADD_FAILURE() << version << " is read";
        } catch (const CVersionError& error) {
            // IsNoDiary is asked first, so a number like 100 is not put down as merely too new.
            EXPECT_EQ(error.IsNoDiary()  ? Kind::NoDiary
                      : error.IsTooNew() ? Kind::TooNew
                                         : Kind::TooOld,
                      kind)
                << version;
        }
    }
}

TEST(DiaryFile, ANewDiaryComesBackWithItsBuiltInRecordsAndReportsItsSteps)
{
    CDiary made;
    made.CreateBuiltinMaintTypes();
    std::vector<FileStep> steps;
    CDiary read;
    read.Load(made.Store(), [&](FileStep step) { steps.push_back(step); });

    // The steps must come in this order, once each, and end with Done.
    EXPECT_THAT(steps, ElementsAre(FileStep::Header, FileStep::Objects, FileStep::TrainingData, FileStep::OtherData,
                                   FileStep::Done));
    EXPECT_FALSE(read.personal || read.docInfo);
    EXPECT_EQ(read.entryOptions.size(), kSports.size());
    // The ids of the built-in types are saved too, and must still lead to their records after
    // reading.
    EXPECT_EQ(read.maintTypes.FindById(read.computerChangesTypeId)->GetObjectType(), MaintObjectType::Computer);
    EXPECT_EQ(read.maintTypes.FindById(read.gearingChangesTypeId)->GetName(), "Gearing-data changes");
    EXPECT_EQ(read.viewOptions.GetCurrentOption()->GetName(), "default");
    EXPECT_EQ(read.viewOptions.GetDefaultPrintOption()->GetName(), "printer");
}

TEST(ListFile, ReplacesTheListOrLeavesItEmpty)
{
    CDiary source;
    CDiaryBuilder(source).Rating("Superb");
    const Bytes file = StoreListFile(source.ratings);

    CDiary diary;
    CDiaryBuilder(diary).Rating("Poor");
    LoadListFile(diary.ratings, file);
    EXPECT_THAT(diary.ratings, ElementsAre(testing::Property(&CRating::GetName, "Superb")));
    // One byte short is enough to be refused. The list is then left empty, with neither the old
    // ratings nor half of the new ones.
    EXPECT_THROW(LoadListFile(diary.ratings, file.substr(0, file.size() - 1)), CArchiveError);
    EXPECT_TRUE(diary.ratings.empty());
}

} // namespace
