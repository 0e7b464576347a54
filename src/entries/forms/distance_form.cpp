/*
 * Extends the common entry form by a distance, which it takes from the entry, checks with the
 * other fields and stores back.
 */
#include "entries/forms/distance_form.h"

#include "entries/forms/entry_checks.h"

DistanceForm::DistanceForm(const CDiary& diary, const CDistanceEntry& entry) : EntryForm(diary, entry)
{
    distance = entry.GetDistance();
}

Verdict DistanceForm::Check()
{
    // The order decides which field is refused first when several are wrong.
    return FirstRefusal(*this, CheckObjects, CheckDate, CheckStartAndSleep, ReadTrainingTimes, CheckDistance,
                        CheckHeartRate, CheckTemperatures, CheckDuplicates);
}

void DistanceForm::StoreTo(CEntry& entry) const
{
    EntryForm::StoreTo(entry);
    // Throws std::bad_cast for an entry without a distance, whereas the casts below just give null
    // for other sports.
    dynamic_cast<CDistanceEntry&>(entry).SetDistance(distance);
    if (auto* run = dynamic_cast<CRunningEntry*>(&entry))
        run->SetShoeId(IdOf(ObjectKind::Shoe));
    if (auto* tour = dynamic_cast<CSkiEntry*>(&entry))
        tour->SetSkiId(IdOf(ObjectKind::Ski));
}
