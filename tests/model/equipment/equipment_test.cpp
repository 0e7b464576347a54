/*
 * Checks the parts of a bike and the equipment on them: which rides they were used on, how they
 * refer to each other by id, and what loading refuses. Usage is kept as ride ids inside the parts,
 * so the tests record a ride through a list and then ask the single records. The Equipment fixture
 * holds types and items in separate lists, because an item names its type only by id.
 */
#include "model/equipment/computer.h"
#include "model/equipment/equipment.h"
#include "model/equipment/monitor.h"
#include "model/equipment/tire.h"
#include "model/equipment/wheel.h"

#include "support/files.h"

#include <gtest/gtest.h>

TEST(ComputerList, ARideBelongsToOneComputer)
{
    CComputerList computers;
    CComputer& first = computers.AddSorted(std::make_unique<CComputer>("First"));
    CComputer& second = computers.AddSorted(std::make_unique<CComputer>("Second"));
    EXPECT_TRUE(computers.SetUsage(7, first.GetId()));
    // Computer 0 does not exist, so the call fails and ride 7 stays with the first computer.
    // Naming another existing computer moves the ride, and a copied computer starts without rides.
    EXPECT_FALSE(computers.SetUsage(7, 0));
    EXPECT_TRUE(first.IsUsedBy(7));

    computers.SetUsage(7, second.GetId());
    EXPECT_FALSE(first.IsUsedBy(7));
    EXPECT_TRUE(second.IsUsedBy(7));
    EXPECT_EQ(CComputer(second).GetUsageCount(), 0);
    EXPECT_EQ(computers.ClearUsage(7), 1);
    EXPECT_EQ(computers.ClearUsage(7), 0);
}

TEST(Devices, RefuseATimeFormatThatTheyDoNotHave)
{
    CComputer computer;
    // The setter takes a format that the device lacks; the refusal comes when the stored record is
    // read back. A monitor does accept tens of seconds for lap times, so the limit depends on the
    // device.
    computer.SetTimeFormat(DeviceTimeFormat::TensOfSeconds);
    EXPECT_THROW(Load(computer, Stored(computer)), CArchiveError);

    CMonitor monitor;
    monitor.SetLaptimeFormat(DeviceTimeFormat::TensOfSeconds);
    Load(monitor, Stored(monitor));
    EXPECT_EQ(TimeFormatText(monitor.GetLaptimeFormat()), "hh:mm:s0");
    monitor.SetZoneTimeFormat(DeviceTimeFormat{4});
    EXPECT_THROW(Load(monitor, Stored(monitor)), CArchiveError);
}

TEST(Wheel, WorksOutTheSpokeLengthOfEachSide)
{
    CWheel wheel;
    EXPECT_EQ(wheel.GetSpokeLength(WheelSide::Left), 0.0);
    wheel.SetGeometry({.rimDiameter = 600,
                       .rightHubDiameter = 40,
                       .leftHubDiameter = 60,
                       .rightFlangeSpacing = 35,
                       .leftFlangeSpacing = 20,
                       .spokeHoleDiameter = 2,
                       .crossPattern = 3,
                       .spokeCount = 36});
    // With 36 spokes, 18 per side, three crosses span 3 * 360 / 18 = 60 degrees. Right: 300² + 20²
    // + 35² - 2 * 300 * 20 * cos 60° = 85625, whose root 292.6175 less half the spoke hole, 1,
    // gives 291.6175. Left, with radius 30 and spacing 20, the sum is 82300.
    EXPECT_NEAR(wheel.GetSpokeLength(WheelSide::Right), 291.6175, 1e-4);
    EXPECT_NEAR(wheel.GetSpokeLength(WheelSide::Left), 285.8798, 1e-4);
}

TEST(Wheel, TakingAGeometryLeavesTheTireMounted)
{
    CWheel source;
    source.SetGeometry({.rimDiameter = 600});
    source.SetCircumference(2100.0f);
    CWheel wheel;
    wheel.SetTireId(4);
    EXPECT_TRUE(wheel.IsGeometryChanged(source));

    wheel.CopyGeometryFrom(source);
    EXPECT_TRUE(wheel.IsSameGeometry(source));
    EXPECT_EQ(wheel.GetCircumference(), 2100.0f);
    EXPECT_EQ(wheel.GetTireId(), 4);
}

TEST(Tires, ADeletedTireComesOffItsWheelAndStillHasAName)
{
    CWheelList wheels;
    wheels.AddSorted(std::make_unique<CWheel>("Bare"));
    wheels.AddSorted(std::make_unique<CWheel>("Mounted")).SetTireId(4);
    // Id 0 means no tire, so the bare wheel is not counted as one that lost its tire.
    EXPECT_EQ(wheels.ClearTireId(0), 0);
    EXPECT_EQ(wheels.ClearTireId(4), 1);
    EXPECT_EQ(wheels.FindByTireId(4), nullptr);
    EXPECT_EQ(CTireList().FindByIdOrUnknown(4).GetName(), "unknown tire");
    EXPECT_EQ(CTireTypeList().FindByIdOrUnknown(0).GetName(), "unknown tiretype");
}

class Equipment : public testing::Test
{
protected:
    CEquipmentType& AddType(AttachKind kind)
    {
        CEquipmentType& type = m_types.AddSorted(std::make_unique<CEquipmentType>());
        type.SetAttachKind(kind);
        return type;
    }

    CEquipment& AddItem(const CEquipmentType& type, Id attachedId)
    {
        CEquipment& item = m_items.AddSorted(std::make_unique<CEquipment>());
        item.SetTypeId(type.GetId());
        item.SetAttachedId(attachedId);
        return item;
    }

    CEquipmentTypeList m_types;
    CEquipmentList m_items;
};

TEST_F(Equipment, ARideCountsForTheUnconditionalItemsOnItsParts)
{
    const CEquipmentType& lamps = AddType(AttachKind::Bike);
    const CEquipmentType& skewers = AddType(AttachKind::Wheel);
    const CEquipment& backSkewer = AddItem(skewers, 3);
    const CEquipment& frontSkewer = AddItem(skewers, 2);
    const CEquipment& lamp = AddItem(lamps, 1);
    CEquipment& spareLamp = AddItem(lamps, 1);
    spareLamp.SetConditional(true);
    // This lamp is on bike 2, the same number as the front wheel of the ride below. It must not
    // count, because the type's attach kind decides which part id is compared. The tire item after
    // it is attached to nothing, and the missing tire of the ride must not match that 0.
    AddItem(lamps, 2);
    AddItem(AddType(AttachKind::Tire), 0);

    const RecordedUsage usage = m_items.RecordUsage(m_types, 7, {.bike = 1, .frontWheel = 2, .backWheel = 3});
    // The ids come in the order bike, front wheel, back wheel, although the items were added the
    // other way round. The conditional lamp is only reported as a candidate and gets no usage.
    EXPECT_EQ(usage.usedIds, (std::vector{lamp.GetId(), frontSkewer.GetId(), backSkewer.GetId()}));
    EXPECT_EQ(usage.candidates, std::vector{spareLamp.GetId()});
    EXPECT_EQ(m_items.CountIf([](const CEquipment& item) { return item.IsUsedBy(7); }), 3);
    EXPECT_EQ(lamps.GetUsageCount(), 1);
    EXPECT_EQ(skewers.GetUsageCount(), 2);
}

TEST_F(Equipment, ADeletedRideIsNoLongerCounted)
{
    const CEquipment& lamp = AddItem(AddType(AttachKind::Bike), 1);
    m_items.RecordUsage(m_types, 7, {.bike = 1});
    m_items.RecordUsage(m_types, 8, {.bike = 1});
    m_items.ForgetEntry(7);
    EXPECT_EQ(lamp.GetUsageCount(), 1);
    EXPECT_TRUE(lamp.IsUsedBy(8));
}
