/*
 * Checks how maintenance types and log entries are stored, copied, cleared and looked up. The
 * look-up tests fill the fixture's list through its helper, which gives the list ownership of a
 * new entry and hands back a reference, so that results can be compared by address. Other tests
 * load records into fresh objects to show which fields a file supplies and which keep their
 * defaults.
 */
#include "model/records/maint_entry.h"

#include "support/files.h"
#include "support/test_clock.h"

#include <gmock/gmock.h>

using namespace std::string_literals;
using testing::ElementsAre;

namespace {

using Word = std::uint16_t;

class MaintenanceLog : public testing::Test
{
protected:
    CMaintEntry& Add(int day, MaintObjectType objectType, Id objectId, const std::vector<Id>& typeIds)
    {
        auto entry = std::make_unique<CMaintEntry>();
        entry->SetDate(CDate(day, 5, 2026));
        entry->SetObjectType(objectType);
        entry->SetObjectId(objectId);
        for (std::size_t slot = 0; slot < typeIds.size(); ++slot)
            entry->SetTypeId(typeIds[slot], slot);
        return log.AddSorted(std::move(entry));
    }

    CTestClock clock;
    CMaintEntryList log;
};

/// The type count and capacity that an export begins an entry's own fields with.
Bytes ExportedSlotCounts(const CMaintEntry& entry)
{
    // Exporting a bare CBaseDate gives the length of the part to skip; the next four bytes are two
    // 16-bit numbers, low byte first.
    return Exported(entry).substr(Exported(CBaseDate()).size(), 4);
}

} // namespace

TEST(MaintenanceType, ReadsOnlyTheFieldsOfItsVersion)
{
    // The same bytes serve every version: the zero word for the distance is read from 20 on, the
    // description from 22 on. Before that the defaults, true and an empty text, must remain.
    const Bytes bytes = StoredRecord<CBaseName>(Word{1}, Id{9}, MaintObjectType::Tire, Word{0}, "Patch"s);
    for (const int version : {19, 20, 21, 22}) {
        CMaintType type;
        Load(type, bytes, version);
        EXPECT_TRUE(type.IsProtected());
        EXPECT_EQ(type.GetAccountClassId(), 9);
        EXPECT_EQ(type.GetObjectType(), MaintObjectType::Tire);
        EXPECT_EQ(type.GetShowDistance(), version < 20) << version;
        EXPECT_EQ(type.GetDescription(), version < 22 ? "" : "Patch") << version;
    }
}

TEST(MaintenanceType, ClearingAnAccountClassTouchesOnlyItsTypes)
{
    CMaintTypeList types;
    for (const Id classId : {4, 5, 4})
        types.Append(std::make_unique<CMaintType>()).SetAccountClassId(classId);

    // The return value counts the types changed. Their revision rises too, while setting an id
    // directly leaves it at 0, as the second type shows.
    EXPECT_EQ(types.ClearAccountClass(4), 2);
    EXPECT_EQ(types[0].GetAccountClassId(), 0);
    EXPECT_EQ(types[0].GetRevision(), 1U);
    EXPECT_EQ(types[1].GetAccountClassId(), 5);
    EXPECT_EQ(types[1].GetRevision(), 0U);
}

TEST_F(MaintenanceLog, EmptySlotsAreExportedButNotStored)
{
    CMaintEntry entry;
    // Filling slot 5 first makes six slots, of which two end up in use. The octal "\6\0\10\0"
    // therefore means count 6 and capacity 8; after storing and loading, 3 and 7 have moved
    // together into two slots.
    entry.SetTypeId(7, 5);
    entry.SetTypeId(3, 0);
    EXPECT_EQ(entry.CountTypeIds(), 2);
    EXPECT_EQ(entry.GetTypeId(6), 0);
    EXPECT_EQ(ExportedSlotCounts(entry), "\6\0\10\0"s);

    CMaintEntry loaded;
    Load(loaded, Stored(entry));
    EXPECT_THAT(loaded.GetTypeIds(), ElementsAre(3, 7));
    EXPECT_EQ(ExportedSlotCounts(loaded), "\2\0\2\0"s);
}

TEST_F(MaintenanceLog, ACopyKeepsTheServicesButNotTheCostOrItsAccountingRecord)
{
    CMaintEntry& source = Add(1, MaintObjectType::Wheel, 2, {3, 4});
    source.SetCost(12.5f);
    source.SetAccountRecordId(8);

    const CMaintEntry copy(source);
    EXPECT_THAT(copy.GetTypeIds(), ElementsAre(3, 4));
    EXPECT_EQ(copy.GetObjectType(), MaintObjectType::Wheel);
    EXPECT_EQ(copy.GetObjectId(), 2);
    EXPECT_EQ(copy.GetCost(), 0.0f);
    EXPECT_EQ(copy.GetAccountRecordId(), 0);

    log.ClearAccountRecord(8);
    EXPECT_EQ(source.GetAccountRecordId(), 0);
    EXPECT_EQ(source.GetRevision(), 1U);
}

TEST_F(MaintenanceLog, ATypeIsInUseInAnySlot)
{
    Add(1, MaintObjectType::Bike, 1, {3, 4});
    Add(2, MaintObjectType::Bike, 1, {4});
    Add(3, MaintObjectType::Bike, 1, {3});
    CMaintType type;
    type.SetId(4);
    EXPECT_EQ(log.CountUsingType(type), 2);
}

TEST_F(MaintenanceLog, LookUpsTellABikeFromAWheelOfTheSameId)
{
    const CMaintEntry& first = Add(1, MaintObjectType::Bike, 1, {4, 3});
    Add(2, MaintObjectType::Wheel, 1, {3});
    Add(3, MaintObjectType::Bike, 2, {3});
    const CMaintEntry& second = Add(4, MaintObjectType::Bike, 1, {5, 3});
    Add(5, MaintObjectType::Wheel, 1, {3});

    EXPECT_EQ(log.FindLatest(MaintObjectType::Bike, 1, 3), &second);
    EXPECT_EQ(log.FindLatest(MaintObjectType::Tire, 1, 3), nullptr);
    // Slot 1 of the second entry holds type 3. Going back, day 3 is another bike and day 2 a
    // wheel, so day 1 is found.
    EXPECT_EQ(log.FindPreviousSameObject(second, 1), &first);
    EXPECT_EQ(log.FindPreviousSameObject(second, 0), nullptr);
    EXPECT_EQ(log.FindPreviousSameObject(first, 1), nullptr);
    // An equal copy is not itself in the log, so it has no previous entry there.
    EXPECT_EQ(log.FindPreviousSameObject(CMaintEntry(second), 1), nullptr);
}
