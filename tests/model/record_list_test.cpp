/*
 * Checks the list that keeps records sorted by name or by date, hands out their ids and finds,
 * selects and deletes by id, and then the bit array that stores a set of ids. Two bare record
 * types stand in for real ones. Ids are handed out in the order of adding, so the expected id
 * sequences show where each record ended up. States that normal calls do not produce, such as
 * doubled ids, are stored from one list and loaded into another.
 */
#include "model/record_list.h"

#include "model/id_bit_array.h"
#include "support/files.h"
#include "support/test_clock.h"

#include <gmock/gmock.h>

using namespace std::string_literals;
using testing::ElementsAre;

namespace {

// Adds nothing to its base but the class name, so the tests see the behaviour of the list and the
// base alone.
struct CNamed : CBaseName
{
    static constexpr std::string_view kClassName = "CNamed";
    using CBaseName::CBaseName;
};

struct CDated : CBaseDate
{
    static constexpr std::string_view kClassName = "CDated";
};

using Names = CRecordList<CNamed, CBaseNameList>;
using Dates = CRecordList<CDated, CBaseDateList>;

CNamed& Add(Names& list, const char* name)
{
    return list.AddSorted(std::make_unique<CNamed>(name));
}

std::unique_ptr<CDated> Dated(CDate date)
{
    auto record = std::make_unique<CDated>();
    record->SetDate(date);
    return record;
}

// Gives the ids in list order; it takes a whole list as well as the part that Between returns.
template <class Range>
std::vector<Id> IdsOf(const Range& records)
{
    std::vector<Id> ids;
    for (const CBase& record : records)
        ids.push_back(record.GetId());
    return ids;
}

} // namespace

TEST(RecordList, NamesSortByByteAndIdsAreNeverReused)
{
    Names list;
    CNamed& first = Add(list, "Bike");
    // Ids 2 to 5 go to these names in turn. Bytes compare as unsigned, so capitals precede small
    // letters and 0xC5 comes last; the two equal names stay in the order of adding, 1 before 5.
    for (const char* name : {"\xC5s", "bike", "BIKE", "Bike"})
        Add(list, name);
    EXPECT_THAT(IdsOf(list), ElementsAre(4, 1, 5, 3, 2));

    EXPECT_TRUE(list.Delete(*list.FindById(5)));
    EXPECT_EQ(list.FindById(5), nullptr);
    // The highest id, 5, has just been freed, yet the next record gets 6. The copy of the first
    // record does not bring its id 1 along either.
    EXPECT_EQ(list.AddSorted(std::make_unique<CNamed>(first)).GetId(), 6);

    first.SetName("zebra");
    // Renaming does not move a record, so it has to be reinserted. "zebra" then lands after "bike"
    // but still before 0xC5.
    list.Reinsert(first);
    EXPECT_THAT(IdsOf(list), ElementsAre(4, 6, 3, 1, 2));
    EXPECT_FALSE(list.Delete(CNamed("stranger")));
}

TEST(RecordList, AFullListRefusesAndStaysAsItWas)
{
    Dates list;
    // Each round uses up an id and removes its record. The list ends up empty, but its last id is
    // 65535 and there is no higher one to hand out.
    for (int i = 0; i < 65535; ++i)
        list.Delete(list.Append(Dated({})));
    const Bytes before = Stored(list);
    EXPECT_THROW(list.AddSorted(Dated({})), CListFullError);
    EXPECT_EQ(Stored(list), before);
}

TEST(RecordList, DatesSortByDayThenCreationWhetherAddedSinglyOrTogether)
{
    CTestClock clock;
    const CDate day(5, 3, 2001);
    Dates singly;
    Dates together;
    std::vector<std::unique_ptr<CDated>> batch;
    // Each pair is a date and the number of days by which the record was created earlier. The
    // fourth is the oldest for its day and goes before 1 and 3; the one without a date sorts last.
    for (const auto& [date, age] : {std::pair(day, 0), {CDate(), 0}, {day, 0}, {day, 9}, {day - 1, 0}}) {
        clock.SetToday(day + 100 - age);
        singly.AddSorted(Dated(date));
        // The first record goes in alone, so that the batch is merged into a list that is not
        // empty. The casts give both branches the type void. Records of the batch keep the
        // creation day of their construction, although they are added after the loop.
        together.empty() ? void(together.AddSorted(Dated(date))) : batch.push_back(Dated(date));
    }
    together.AddAllSorted(std::move(batch));

    EXPECT_THAT(IdsOf(singly), ElementsAre(5, 4, 1, 3, 2));
    EXPECT_EQ(IdsOf(together), IdsOf(singly));
    EXPECT_THAT(IdsOf(singly.Between(day, day + 7)), ElementsAre(4, 1, 3));
    EXPECT_EQ(singly.FindDate(day + 1), std::nullopt);
}

TEST(RecordList, SelectionIsKeptAndRestoredById)
{
    CTestClock clock;
    Dates list;
    for (int day = 1; day <= 3; ++day)
        list.AddSorted(Dated(CDate(day, 1, 2000)));

    // 0 and 99 match no record and are passed over. The selection is replaced, not extended: after
    // inverting, exactly 1 and 3 are selected.
    EXPECT_EQ(list.SelectByIds(std::vector<Id>{0, 2, 99}), 1);
    EXPECT_EQ(list.InvertSelection(), 2);
    EXPECT_THAT(list.CollectSelectedIds(), ElementsAre(1, 3));
    EXPECT_EQ(list.GetDateLimit(Dates::End::Last, Dates::Among::Selected), CDate(3, 1, 2000));
    list.SetAllSelected(false);
    // With nothing selected there is no date to return, and today takes its place. The test clock
    // keeps both sides of the comparison on the same day.
    EXPECT_EQ(list.GetDateLimit(Dates::End::First, Dates::Among::Selected), CDate::Today());
}

TEST(RecordList, OfTwoRecordsWithOneIdTheFirstIsFound)
{
    Names written;
    Add(written, "a");
    // The doubled id is made in a list that is merely stored; the list under test meets it on
    // loading.
    Add(written, "b").SetId(1);
    Names list;
    Load(list, Stored(written));

    EXPECT_EQ(list.FindById(1)->GetName(), "a");
    list.Delete(list[0]);
    EXPECT_EQ(list.FindById(1)->GetName(), "b");
}

TEST(RecordList, DeletingByIdsTakesEveryRecordOfAnIdAndLeavesTheOthersFound)
{
    Names written;
    for (const char* name : {"a", "b", "c", "d", "e", "f"})
        Add(written, name);
    written[4].SetId(2); // "b" and "e"
    written[5].SetId(4); // "d" and "f"
    Names list;
    Load(list, Stored(written));

    // Returns the number of records deleted, not of ids matched: 4 stands for "d" and "f", and 999
    // for none. Below, the repeated 3 counts once.
    EXPECT_EQ(list.DeleteByIds(std::vector<Id>{4, 999}), 2);
    EXPECT_THAT(IdsOf(list), ElementsAre(1, 2, 3, 2));
    EXPECT_EQ(list.FindById(4), nullptr);
    EXPECT_EQ(list.FindById(3)->GetName(), "c");
    // Removes just the first of the two records with id 2, and the search must then reach "e".
    list.Delete(*list.FindById(2));
    EXPECT_EQ(list.FindById(2)->GetName(), "e");

    EXPECT_EQ(list.DeleteByIds(std::vector<Id>{3, 3, 7}), 1);
    EXPECT_EQ(list.FindById(3), nullptr);
    EXPECT_EQ(list.FindById(1)->GetName(), "a");
    EXPECT_EQ(list.FindById(Add(list, "g").GetId())->GetName(), "g");
}

TEST(RecordList, ALastIdBelowTheRecordsIsRaisedOnReadingAndWrittenSo)
{
    // Records that bring their ids into an empty list leave its last id at 0, as a damaged or hand-made file has it.
    Names handedOut;
    for (const char* name : {"a", "b", "c"})
        Add(handedOut, name);
    Names low;
    for (auto& record : handedOut.RemoveAll())
        low.AddSorted(std::move(record));
    ASSERT_EQ(low.GetLastId(), 0);

    Names list;
    Load(list, Stored(low));
    EXPECT_EQ(list.GetLastId(), 3);
    // The last id follows the records, as it follows the count in an empty list.
    Names empty;
    Bytes corrected = Stored(low);
    // An empty list is a two-byte count and the fields after the records, so its size less the
    // count leads back from the end to the last id. Its low byte becomes 3, the highest id
    // present.
    corrected[corrected.size() - (Stored(empty).size() - sizeof(std::uint16_t))] = 3;
    EXPECT_EQ(Stored(list), corrected);
    EXPECT_EQ(Add(list, "d").GetId(), 4);
}

TEST(IdBitArray, HoldsTwoIdsToAWordAndGrowsEvenByAStepOfZero)
{
    CIDBitArray set;
    for (const Id id : {0, 1, 2, 3})
        set.SetBit(id, true);
    set.SetBit(100, false);
    // Four words, a growth step of 4, then the words themselves. Word n holds ids 2n and 2n + 1 in
    // its lowest bits: id 1 gives 2, ids 2 and 3 give 3. Id 0 is not recorded, and clearing id 100
    // does not enlarge the array.
    EXPECT_EQ(Stored(set), "\4\0\4\0\2\0\3\0\0\0\0\0"s);

    Load(set, "\0\0\0\0"s);
    // Id 9 lies in word 4, so five words are needed. The loaded step is 0, and the array still
    // grows, to eight words.
    set.SetBit(9, true);
    EXPECT_TRUE(set.IsSet(9));
    EXPECT_EQ(Stored(set).size(), 4U + 8 * 2);
}

TEST(IdBitArray, KeepsTheOtherBitsOfAFileUntilItIsCleared)
{
    // Three words: id 0 and bits beside those of the ids, ids 2 and 3, id 5 and the top bit.
    const Bytes file = "\3\0\4\0\x0D\x01\3\0\2\x80"s;
    CIDBitArray set;
    Load(set, file);
    EXPECT_EQ(Stored(set), file);
    // Counts bits, not ids: four in 0x010D, two in 3 and two in 0x8002, though just ids 2, 3 and 5
    // are in the set.
    EXPECT_EQ(set.CountSet(), 8);
    EXPECT_FALSE(set.IsSet(0) || set.IsSet(1) || set.IsSet(4));
    EXPECT_TRUE(set.IsSet(2) && set.IsSet(3) && set.IsSet(5));

    set.SetBit(3, false);
    set.SetBit(6, true);
    // Id 6 needs word 3, so the array grows by its step from three words to seven. Clearing keeps
    // that size and the step.
    EXPECT_EQ(Stored(set), "\7\0\4\0\x0D\x01\1\0\2\x80\1\0"s + Bytes(6, '\0'));
    set.ClearAll();
    EXPECT_EQ(Stored(set), "\7\0\4\0"s + Bytes(14, '\0'));
}

TEST(IdBitArray, VisitsItsIdsInOrderAndIsEmptyOnlyWithoutAnyBit)
{
    // Id 0, ids 2 and 3, id 13 with a bit beside it, id 15.
    CIDBitArray set;
    Load(set, "\x0A\0\4\0\1\0\3\0\0\0\0\0\0\0\0\0\x02\x10\2\0\0\0\0\0"s);
    std::vector<Id> ids;
    set.ForEachId([&ids](Id id) { ids.push_back(id); });
    EXPECT_THAT(ids, testing::ElementsAre(2, 3, 13, 15));
    EXPECT_FALSE(set.IsEmpty());
    set.ClearAll();
    EXPECT_TRUE(set.IsEmpty());

    Load(set, "\1\0\4\0\0\x10"s); // no id, but a bit beside them
    ids.clear();
    set.ForEachId([&ids](Id id) { ids.push_back(id); });
    EXPECT_THAT(ids, testing::IsEmpty());
    EXPECT_FALSE(set.IsEmpty());

    // A damaged file may set bits past the highest id: they name no ride, as `IsSet` has it, not ride 1.
    Load(set, "\x01\x80\4\0"s + std::string(std::size_t{2} << 15, '\0') + "\2\0"s);
    ids.clear();
    set.ForEachId([&ids](Id id) { ids.push_back(id); });
    EXPECT_THAT(ids, testing::IsEmpty());
    EXPECT_FALSE(set.IsSet(1));
}
