/*
 * Holds editable copies of a trail's and a checkpoint's values, and settles questions about them
 * before they go back. A constructor fills the form and StoreTo writes it, so edits to the form
 * leave the object alone until then. AskToClearMeasures sets a flag that StoreTo obeys and
 * SettleStationaryCheckpoints may empty the form's own list, so both must run before StoreTo to
 * have an effect.
 */
#include "objects/trails/trail_form.h"

#include "util/app_options.h"

#include <algorithm>

// The stationary flag is taken over only for a bicycle trail. For another sport it starts as
// false, and StoreTo writes that back unless the form is changed.
TrailForm::TrailForm(const CTrail& trail)
    : mapRef(trail.GetMapRef()), maxAltitude(trail.GetMaxAltitude()), minAltitude(trail.GetMinAltitude()),
      accumAltitude(trail.GetAccumAltitude()), length(trail.GetLength()), skillLevel(trail.GetSkillLevel()),
      roadConditionId(trail.GetDefaultRoadConditionId()), multipleStage(trail.IsMultipleStage()),
      stationary(trail.IsStationary() && trail.GetSport() == Sport::Bicycle),
      usesFrontWheel(trail.UsesFrontWheelTire()), usesBackWheel(trail.UsesBackWheelTire()),
      checkpoints(trail.GetCheckpoints()), distanceUnit(trail.GetDistanceUnit()), altitudeUnit(trail.GetAltitudeUnit())
{}

void TrailForm::StoreTo(CTrail& trail) const
{
    const auto measure = [this](float typed) { return clearMeasures ? 0.0f : typed; };
    trail.SetMapRef(mapRef);
    trail.SetMaxAltitude(measure(maxAltitude));
    trail.SetMinAltitude(measure(minAltitude));
    trail.SetAccumAltitude(measure(accumAltitude));
    trail.SetLength(measure(length));
    trail.SetSkillLevel(skillLevel);
    trail.SetDefaultRoadConditionId(roadConditionId);
    trail.SetMultipleStage(multipleStage);
    trail.SetStationary(stationary);
    trail.SetUsesFrontWheelTire(usesFrontWheel);
    trail.SetUsesBackWheelTire(usesBackWheel);
    trail.GetCheckpoints() = checkpoints;
}

void TrailForm::InsertCheckpoint(CTrailCheckPoint checkpoint)
{
    // Looks for the first checkpoint that is further away, comparing in the trail's unit. With 5,
    // 10 and 20 in the list, another 10 lands after its equal and before the 20; when none is
    // further, it goes to the end.
    const auto place = std::ranges::find_if(checkpoints, [&](const CTrailCheckPoint& other) {
        return other.GetDistanceIn(distanceUnit) > checkpoint.GetDistanceIn(distanceUnit);
    });
    checkpoints.insert(place, std::move(checkpoint));
}

void AskToClearMeasures(TrailForm& form, const CTrail& trail)
{
    // Assigning the whole condition also takes back an earlier yes: once the form is no longer
    // stationary, nothing is asked and the flag becomes false.
    form.clearMeasures = form.stationary && !trail.IsStationary() && AskYesNo(Msg::TrailNowStationary, Answer::No);
}

Verdict SettleStationaryCheckpoints(TrailForm& form)
{
    if (!form.stationary || form.checkpoints.empty() || HasOption(ExtraOption::StationaryCheckpoints))
        return {};
    // The refusal carries neither field nor message, as the user has just answered the question.
    if (!AskYesNo(Msg::StationaryTrailHasCheckpoints, Answer::Yes, BoxIcon::Exclamation))
        return Refusal{};
    form.checkpoints.clear();
    return {};
}

CheckpointForm::CheckpointForm(const CTrailCheckPoint& checkpoint)
    : name(checkpoint.GetName()), distance(checkpoint.GetDistance()), altitude(checkpoint.GetAltitude())
{}

void CheckpointForm::StoreTo(CTrailCheckPoint& checkpoint) const
{
    checkpoint.SetName(name);
    checkpoint.SetDistance(distance);
    checkpoint.SetAltitude(altitude);
}

Verdict CheckCheckpoint(const CheckpointForm& form, float trailLength)
{
    if (Verdict refusal = CheckName(form.name, "checkpoint"))
        return refusal;
    if (!form.distanceGiven)
        return Refusal{"distance", Msg::CheckpointDistanceRequired};
    // The numbers are compared as they are, so both must be in the same unit. On a trail of 40 a
    // checkpoint at 40 passes and one at 40.5 does not.
    if (trailLength > 0.0f && form.distance > trailLength)
        return Refusal{"distance", Msg::CheckpointBeyondTrail};
    return {};
}
