/*
 * Works out the odometer readings before and after a new ride, and words the difference between
 * them. The reading before comes from earlier rides with the same bike and cyclo-computer, and the
 * reading after builds on it, so the two are filled in that order. The form holds the state
 * between calls: once its flag for a reading is off, later proposals leave that reading alone. Sum
 * and difference both allow for an odometer that starts again after its maximum.
 */
#include "entries/forms/ride_odometer.h"

#include "platform/profile.h"
#include "util/app_options.h"
#include "util/number_text.h"
#include "util/numbers.h"

namespace {

constexpr int kDefaultScanCount = 5;
constexpr int kLeastScanCount = 3;
constexpr int kMostScanCount = 50;
constexpr float kDefaultOdoTolerance = 1e-05f;
constexpr float kLeastReading = 0.01f;

/// What the odometer has counted on average for the latest rides on the chosen trail.
float EstimateTrip(const RideForm& form)
{
    if (!form.GetTrail())
        return 0.0f;
    // A setting of 1 is raised to 3 and one of 200 is cut to 50.
    const int wanted = std::clamp(Profile().GetInt(Section::kOptions, "ScanCount", kDefaultScanCount), kLeastScanCount,
                                  kMostScanCount);
    CBikeEntry sum;
    sum.SetUnits(form.distanceUnit, form.altitudeUnit, form.speedUnit, Unit::Metric);
    // Goes through the list from its end and stops at the wanted count, so rides nearer the start
    // may not be reached.
    for (const CBikeEntry& ride : form.diary.bikeEntries.Reversed()) {
        if (ride.GetDate() <= form.date && ride.GetTrailId() == form.IdOf(ObjectKind::Trail))
            sum.AddBikeEntry(ride);
        if (sum.GetCount() >= wanted)
            break;
    }
    return sum.GetAverageOdoDistance() != 0.0f ? sum.GetAverageOdoDistance() : sum.GetAverageDistance();
}

} // namespace

void ProposeOdoValues(RideForm& form)
{
    const CComputer* computer = form.GetComputer();
    const CBikeEntryList& rides = form.diary.bikeEntries;
    const OdoMode mode = form.options.odoMode;
    if (!form.options.applyOdo || !computer || !form.isNew || !form.date.IsSet() ||
        (mode == OdoMode::Estimate && rides.empty()))
        return;

    if (form.proposeOdoBefore)
        form.odoBefore = RoundToTenths(rides.GetLastOdo(computer->GetId(), form.IdOf(ObjectKind::Bike), form.date,
                                                        OdoReading::After, form.distanceUnit));
    if (!form.proposeOdoAfter || (mode != OdoMode::FromDistance && mode != OdoMode::Estimate))
        return;
    // A given distance longer than the estimate wins. With a maximum of 10000, 9990 plus 20 gives
    // 10010, which becomes 10.
    float after = form.odoBefore + std::max(form.distance, mode == OdoMode::Estimate ? EstimateTrip(form) : 0.0f);
    if (after > computer->GetMaxOdo())
        after -= computer->GetMaxOdo();
    if (after > 0.0f)
        form.odoAfter = RoundToTenths(after);
}

void NoteOdoAfterChange(RideForm& form, float previous)
{
    const float tolerance = GetProfileFloat(Section::kOptions, "ODO-diff", kDefaultOdoTolerance);
    if (CompareFloats(previous, form.odoAfter, tolerance) != 0)
        form.proposeOdoAfter = false;
}

std::string DescribeOdoDifference(const RideForm& form)
{
    if (!form.GetComputer() || form.odoAfter < kLeastReading)
        return {};
    float difference = form.odoAfter - form.odoBefore;
    // A negative difference means the odometer has passed its maximum: from 9990 to 10 is -9980,
    // and adding 10000 gives 20.
    if (difference < 0.0f)
        difference += form.GetComputer()->GetMaxOdo();
    return difference > kLeastReading ? "ODO diff.: " + FormatTenths(difference) : std::string();
}
