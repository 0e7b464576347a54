#pragma once

#include "model/diary.h"

/// By `FitnessDataType`: not 0 for the measurements that can be entered.
using FitnessDataTypes = std::array<std::uint8_t, kFitnessDataTypeCount>;

/// A fitness record as its dialog shows it: in the record's own units.
struct FitnessForm
{
    explicit FitnessForm(const CFitness& record);
    void StoreTo(CFitness& record) const;

    float& Width(BodyPart part) { return widths[static_cast<std::size_t>(part)]; }

    CDate date;
    int restingRate;
    int anaerobicThreshold;
    float weight;
    float vo2Max;
    float bodyFat;
    int diastolic;
    int systolic;
    float cholesterol;
    float hdl;
    std::array<float, kBodyPartCount> widths{};
    std::string note;
};

/// Dated today, in the diary's units.
std::unique_ptr<CFitness> NewFitnessRecord(const CSetup& setup);
/// Those of the diary's options, and for one of its records also those that it holds.
FitnessDataTypes GetOfferedDataTypes(const CDiary& diary, const CFitness& record);
/// Warns, if the options say so, when another record has this one's date. True when the user wants to edit it again.
bool WantsToMendDuplicate(const CDiary& diary, const CFitness& record);
