/*
 * Checks that entries and entry lists come back from an archive with their optional parts and
 * derived values, that runs in the layout of version 22 can still be read, and that bad data is
 * refused with a cause. Round trips compare the stored bytes first and then single values. The old
 * and the malformed archives are put together by hand, a tag before each object.
 */
#include "model/entries/bike_entry.h"
#include "model/entries/distance_entry.h"
#include "model/entries/weight_entry.h"
#include "support/files.h"

#include <gmock/gmock.h>

namespace {

using Cause = CArchiveError::Cause;

/// A run as version 22 wrote it, up to the objects of its obsolete list.
void WriteOldRun(CArchive& ar, std::size_t obsoleteObjects)
{
    ar(CRunningEntry());
    // Announces the objects but writes none: the caller must add that many, each with its tag
    // first.
    ar.Count(obsoleteObjects);
}

template <class Record>
std::optional<Cause> RefusalOf(CArchive& written)
{
    // Empties the archive, so each one can be tried once. If loading succeeds the result is
    // nullopt, which equals no cause and fails the comparison.
    try {
        Record record;
        Load(record, written.TakeBytes(), 22);
    } catch (const CArchiveError& error) {
        return error.GetCause();
    }
    return std::nullopt;
}

} // namespace

TEST(EntryArchive, ARaceComesBackWithItsResultAndDerivedValues)
{
    CBikeEntryList written;
    auto race = std::make_unique<CBikeEntry>();
    race->SetDate(CDate(3, 5, 2020));
    race->SetTripDistance(40.0f);
    race->SetRecoveryValue(-12);
    race->SetHrmTimeOver(60.0f);
    race->SetResult({});
    race->GetResult()->SetPosition(3);
    race->GetResult()->Touch();
    race->GetCheckPoints().resize(3);
    written.AddEntry(std::move(race));

    CBikeEntryList read;
    Load(read, Stored(written));
    EXPECT_EQ(Stored(read), Stored(written));
    EXPECT_EQ(read.GetLastDate(), CDate(3, 5, 2020));
    // Asserted, because the next line dereferences the result, which would be null if it were
    // lost.
    ASSERT_TRUE(read.HasRaceResults() && read.HasHrmData());
    EXPECT_EQ(read[0].GetResult()->GetPosition(), 3);
    EXPECT_EQ(read[0].GetRecoveryValue(), -12);
    EXPECT_EQ(read[0].GetUsedDistanceIn(Unit::Metric), 40.0f);
    EXPECT_EQ(read[0].GetCount(), 1);
}

TEST(EntryArchive, ResultsAndCheckpointsStayWithTheirEntries)
{
    struct Case
    {
        bool race;
        std::size_t checkPoints;
    };
    // Covers neither part, each part alone and both. The plain run after the fullest one would
    // show anything left over or read out of step.
    constexpr std::array kCases = {Case{false, 0}, Case{true, 0}, Case{false, 2}, Case{true, 3}, Case{false, 0}};
    CRunningEntryList written;
    for (std::size_t day = 0; day < kCases.size(); ++day) {
        auto run = std::make_unique<CRunningEntry>();
        run->SetDate(CDate(static_cast<int>(day) + 1, 5, 2020));
        if (kCases[day].race)
            run->SetResult({});
        run->GetCheckPoints().resize(kCases[day].checkPoints);
        written.AddEntry(std::move(run));
    }

    CRunningEntryList read;
    Load(read, Stored(written));
    EXPECT_EQ(Stored(read), Stored(written));
    for (std::size_t day = 0; day < kCases.size(); ++day) {
        EXPECT_EQ(read[day].GetResult() != nullptr, kCases[day].race) << day;
        EXPECT_EQ(read[day].GetCheckPoints().size(), kCases[day].checkPoints) << day;
    }

    // Read over a race, a plain run leaves nothing of it.
    Load(read[3], Stored(read[0]));
    EXPECT_EQ(read[3].GetResult(), nullptr);
    EXPECT_FALSE(read[3].HasCheckPoints());
}

TEST(EntryArchive, TheObsoleteListOfAnOldRunIsDroppedButUsesUpIndexes)
{
    std::vector<CWTypeEntry> following(1);
    // Tells this set apart from the default one in the obsolete list.
    following[0].SetRepetitions(12);
    CArchive out = CArchive::ForStoring();
    WriteOldRun(out, 2);
    out.WriteObjectTag(CTrailCheckPoint::kClassName);
    out(CTrailCheckPoint());
    // This object and its class take up indexes in the archive, and the tags of the list that
    // follows are numbered after them. A reader that dropped the old objects without counting them
    // would resolve those tags wrongly.
    out.WriteObjectTag(CWTypeEntry::kClassName);
    out(CWTypeEntry());
    out.Objects(following);

    const Bytes bytes = out.TakeBytes();
    CArchive in = CArchive::ForLoading(bytes);
    // Without the old version the reader would not expect the obsolete list after the run.
    in.SetVersion(22);
    CRunningEntry run;
    std::vector<CWTypeEntry> read;
    in(run);
    in.Objects(read);
    EXPECT_EQ(read, following);
    EXPECT_FALSE(run.HasCheckPoints());
}

TEST(EntryArchive, RefusesUnknownClassesEndlessNestingAndEntriesOfAnotherSport)
{
    CArchive unknown = CArchive::ForStoring();
    WriteOldRun(unknown, 1);
    unknown.WriteObjectTag("CStranger");
    EXPECT_EQ(RefusalOf<CRunningEntry>(unknown), Cause::BadClass);

    CArchive nested = CArchive::ForStoring();
    // Each run's obsolete list holds the next run, so loading goes one level deeper per turn until
    // the reader gives up.
    for (int depth = 0; depth < 100; ++depth) {
        WriteOldRun(nested, 1);
        nested.WriteObjectTag(CRunningEntry::kClassName);
    }
    EXPECT_EQ(RefusalOf<CRunningEntry>(nested), Cause::BadValue);

    CSkiEntryList skiing;
    skiing.AddEntry(std::make_unique<CSkiEntry>());
    CArchive otherSport = CArchive::ForStoring();
    otherSport(skiing);
    EXPECT_EQ(RefusalOf<CRunningEntryList>(otherSport), Cause::BadClass);
}
