/*
 * Checks body measurements: conversion between units, marking the kinds of data a record holds,
 * and the order of fields in its file. Weight and widths carry separate units, so one can be
 * converted while the other stays.
 */
#include "model/records/fitness.h"

#include "support/files.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(Fitness, ConvertsOnlyWhatChangesItsUnit)
{
    CFitnessList records;
    CFitness& record = records.Append(std::make_unique<CFitness>());
    // Only the weight is declared imperial. The widths are still metric, so the conversion below
    // leaves 176 alone and turns 101.6 cm into 40 inches.
    record.SetUnit(UnitKind::Weight, Unit::Imperial);
    record.SetWeight(176.0f);
    record.SetWidth(BodyPart::Chest, 101.6f);
    record.SetWidth(BodyPart::LeftCalf, 38.1f);
    EXPECT_NEAR(record.GetWeightInUnit(Unit::Metric), 79.83f, 0.005f);

    records.ConvertUnits(Unit::Imperial, Unit::Imperial);
    EXPECT_EQ(record.GetWeight(), 176.0f);
    EXPECT_FLOAT_EQ(record.GetWidth(BodyPart::Chest), 40.0f);
    EXPECT_FLOAT_EQ(record.GetWidth(BodyPart::LeftCalf), 15.0f);
    EXPECT_FLOAT_EQ(record.GetWidthInUnit(BodyPart::Chest, Unit::Metric), 101.6f);
}

TEST(Fitness, MarksTheDataThatItHoldsAndKeepsOtherMarks)
{
    CFitness record;
    record.SetSystolic(120);
    record.SetWidth(BodyPart::LeftThigh, 55.0f);
    // The first mark is set beforehand and must survive: marking adds to the array, so several
    // records can be gathered in it.
    std::array<std::uint8_t, kFitnessDataTypeCount> marks = {1};
    record.MarkDataTypes(marks);
    EXPECT_THAT(marks, ElementsAre(1, 0, 0, 0, 0, 1, 1, 0));
}

TEST(Fitness, FilesHoldTheRightLimbsThenTheLeftThenTheTrunk)
{
    using Word = std::uint16_t;
    // Each width equals the number of its body part, which lets the loop compare index with value.
    // The file order is 3, 5, 7, then 4, 6, 8, and 0, 1, 2 later on.
    const Bytes bytes = StoredRecord<CBaseDate>(Word{48}, 70.0f, Unit::Metric, std::string(), 3.0f, 5.0f, 7.0f, 4.0f,
                                                6.0f, 8.0f, Unit::Metric, Word{170}, 60.0f, 11.0f, 0.0f, 1.0f, 2.0f,
                                                Word{80}, Word{120}, 4.5f, 1.5f);
    for (const int version : {17, 18}) {
        CFitness record;
        Load(record, bytes, version);
        for (std::size_t part = 0; part < kBodyPartCount; ++part)
            EXPECT_EQ(record.GetWidth(static_cast<BodyPart>(part)), static_cast<float>(part));
        EXPECT_EQ(record.GetSystolic(), 120);
        // The last float is read from version 18 on; version 17 leaves it unread and the value at
        // 0.
        EXPECT_EQ(record.GetHdl(), version < 18 ? 0.0f : 1.5f);
    }
}
