/*
 * Carries a fitness record to and from its editor, prepares new records and answers two questions
 * for the editor: which data types to offer, and whether the user wants to go back over a second
 * record for the same day. The form copies the values but not the units, which stay with the
 * record.
 */
#include "records/fitness/fitness_form.h"

#include "util/message_box.h"

FitnessForm::FitnessForm(const CFitness& record)
    : date(record.GetDate()), restingRate(record.GetRestingRate()), anaerobicThreshold(record.GetAnaerobicThreshold()),
      weight(record.GetWeight()), vo2Max(record.GetVO2Max()), bodyFat(record.GetBodyFat()),
      diastolic(record.GetDiastolic()), systolic(record.GetSystolic()), cholesterol(record.GetCholesterol()),
      hdl(record.GetHdl()), note(record.GetNote())
{
    // The index serves as the BodyPart value, so the enum must run from 0 without gaps up to
    // kBodyPartCount.
    for (std::size_t part = 0; part < kBodyPartCount; ++part)
        widths[part] = record.GetWidth(static_cast<BodyPart>(part));
}

void FitnessForm::StoreTo(CFitness& record) const
{
    record.SetDate(date);
    record.SetRestingRate(restingRate);
    record.SetAnaerobicThreshold(anaerobicThreshold);
    record.SetWeight(weight);
    record.SetVO2Max(vo2Max);
    record.SetBodyFat(bodyFat);
    record.SetDiastolic(diastolic);
    record.SetSystolic(systolic);
    record.SetCholesterol(cholesterol);
    record.SetHdl(hdl);
    for (std::size_t part = 0; part < kBodyPartCount; ++part)
        record.SetWidth(static_cast<BodyPart>(part), widths[part]);
    record.SetNote(note);
}

std::unique_ptr<CFitness> NewFitnessRecord(const CSetup& setup)
{
    auto record = std::make_unique<CFitness>();
    record->SetDate(CDate::Today());
    // Set at creation, so that the record starts with the units chosen in the setup.
    for (const UnitKind kind : {UnitKind::Weight, UnitKind::Width})
        record->SetUnit(kind, setup.GetUnit(kind));
    return record;
}

FitnessDataTypes GetOfferedDataTypes(const CDiary& diary, const CFitness& record)
{
    // A copy, so that types added for one record do not alter the diary's options.
    FitnessDataTypes types = diary.fitnessOptions;
    // A stored record also has its own types marked, so values entered before a type was switched
    // off can still be edited. A new record has id 0 and gets the diary's options alone.
    if (record.GetId() != 0)
        record.MarkDataTypes(types);
    return types;
}

bool WantsToMendDuplicate(const CDiary& diary, const CFitness& record)
{
    const auto isDuplicate = [&](const CFitness& other) {
        // The id test keeps a stored record from counting as its own duplicate.
        return other.GetId() != record.GetId() && other.GetDate() == record.GetDate();
    };
    // The question comes last, so it appears just when the check is switched on and a duplicate
    // exists. Cancel gives true, back to editing; OK accepts the duplicate and gives false.
    return diary.setup.IsOptionSet(Option::CheckDuplicateFitness) && diary.fitness.FindIf(isDuplicate) &&
           ShowMessageBox1(Msg::DuplicateFitnessRecords, record.GetDateText(),
                           {BoxIcon::Exclamation, BoxButtons::OkCancel}) == Answer::Cancel;
}
