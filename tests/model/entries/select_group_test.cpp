/*
 * Checks groups of marked entry ids, how a group changes the selection of an entry list, and the
 * list that keeps groups per sport. The fixture supplies twenty entries with 1 and 20 selected;
 * the list tests build their groups through AddGroup, which marks id 5. The last two tests go
 * through stored bytes to pin down what loading accepts.
 */
#include "model/entries/select_group.h"

#include "model/entries/distance_entry.h"
#include "support/files.h"

#include <gmock/gmock.h>

using namespace std::string_literals;
using testing::ElementsAre;

namespace {

class SelectGroup : public testing::Test
{
protected:
    SelectGroup()
    {
        for (int i = 0; i < 20; ++i)
            entries.AddEntry(std::make_unique<CSkiEntry>());
        entries.SelectByIds(std::vector<Id>{1, 20});
    }

    CSkiEntryList entries;
};

CSelectGroup& AddGroup(CSelectList& list, const char* name, Sport sport)
{
    auto group = std::make_unique<CSelectGroup>();
    group->SetName(name);
    group->SetSport(sport);
    group->Set(true, 5);
    return list.AddSorted(std::move(group));
}

} // namespace

TEST_F(SelectGroup, KeepsSixteenIdsToAWordAndGrowsByFourWords)
{
    CSelectGroup group(20);
    group.Clear(100);
    EXPECT_EQ(group.GetWordCount(), 2U);
    // Id 15 is the top bit of word 0 (0x8000), 16 the lowest of word 1, and 100 = 6 * 16 + 4 gives
    // 0x10 in word 6. Id 0 is ignored, hence three set ids. Word 6 needs seven words, so the count
    // goes from 2 over 6 to 10.
    for (const Id id : {0, 15, 16, 100})
        group.Set(true, id);
    EXPECT_EQ(group.GetWordCount(), 10U);
    EXPECT_THAT((std::array{group.GetWord(0), group.GetWord(1), group.GetWord(6)}), ElementsAre(0x8000, 1, 0x10));
    EXPECT_EQ(group.CountSet(), 3);
    EXPECT_FALSE(group.IsSet(65535));
}

TEST_F(SelectGroup, ApplyingAlwaysAnswersTheNumberNowSelected)
{
    EXPECT_EQ(CSelectGroup().ApplyToEntries(entries), 2);

    CSelectGroup group(15);
    group.Set(true, 2);
    EXPECT_EQ(group.ApplyToEntries(entries, CSelectGroup::Mode::Add), 3);
    EXPECT_THAT(entries.CollectSelectedIds(), ElementsAre(1, 2, 20));
    EXPECT_EQ(group.ApplyToEntries(entries, CSelectGroup::Mode::Replace), 1);
    EXPECT_THAT(entries.CollectSelectedIds(), ElementsAre(2));
}

TEST(SelectList, KeepsTheSportsApart)
{
    CSelectList list;
    const CSelectGroup& rides = AddGroup(list, "default", Sport::Bicycle);
    const CSelectGroup& runs = AddGroup(list, "Default", Sport::Running);
    EXPECT_EQ(list.FindGroup("default", Sport::Bicycle), &rides);
    EXPECT_EQ(list.FindGroup("default", Sport::Running), nullptr);

    list.RemoveEntry(5, Sport::Running);
    EXPECT_TRUE(rides.IsSet(5));
    EXPECT_FALSE(runs.IsSet(5));

    list.SetCurrentGroupId(Sport::Running, 2);
    const PerSport<Id> saved = list.SaveCurrentGroups();
    list.SetCurrentGroupId(Sport::Running, 0);
    list.RestoreCurrentGroups(saved);
    EXPECT_EQ(list.GetCurrentGroupId(Sport::Running), 2);
}

TEST(SelectList, StaysInStepWithAnyNumberOfCurrentGroups)
{
    CSelectList list;
    Bytes start = Stored(list);
    // Cuts off the stored count and current ids so that the loop can append a count of 3 or 7 with
    // as many two-byte ids. The '!' arrives only if loading consumes exactly what the count
    // announces.
    start.resize(start.size() - (1 + kSports.size()) * sizeof(Id));
    for (const Bytes& ids : {"\3\0\1\0\2\0\3\0"s, "\7\0\1\0\2\0\3\0\0\0\0\0\6\0\7\0"s}) {
        const Bytes bytes = start + ids + "!";
        CArchive ar = CArchive::ForLoading(bytes);
        char following = 0;
        ar(list, following);
        EXPECT_EQ(following, '!');
        EXPECT_EQ(list.GetCurrentGroupId(Sport::Ski), 3);
        EXPECT_EQ(list.GetCurrentGroupId(Sport::Weight), 0);
    }
}

TEST(SelectList, RefusesAGroupOfNoSport)
{
    CSelectList list;
    AddGroup(list, "odd", static_cast<Sport>(6));
    const Bytes bytes = Stored(list);
    EXPECT_THROW(Load(list, bytes), CArchiveError);
}
