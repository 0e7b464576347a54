/*
 * Copies the values particular to bikes, road conditions, foot gear and weight training into
 * editor forms and back. Each constructor takes a snapshot, so edits do not touch the object until
 * StoreTo is called. Apart from the weights, StoreTo writes every value unconditionally and checks
 * none, so an editor must run CheckWeightTraining beforehand.
 */
#include "objects/editors/value_forms.h"

BikeForm::BikeForm(const CBike& bike)
    : brand(bike.GetBrand()), model(bike.GetModel()), serialNumber(bike.GetSerialNumber()), type(bike.GetBikeType()),
      sensorOnFrontWheel(bike.IsSensorOnFrontWheel())
{}

void BikeForm::StoreTo(CBike& bike) const
{
    bike.SetBrand(brand);
    bike.SetModel(model);
    bike.SetSerialNumber(serialNumber);
    bike.SetBikeType(type);
    bike.SetSensorOnFrontWheel(sensorOnFrontWheel);
}

RoadConditionForm::RoadConditionForm(const CRoadCondition& road)
    : asphalt(road.GetAsphalt()), gravel(road.GetGravel()), rock(road.GetRock()), dirt(road.GetDirt()),
      surfaceFactor(road.GetSurfaceFactor())
{}

void RoadConditionForm::StoreTo(CRoadCondition& road) const
{
    road.SetAsphalt(asphalt);
    road.SetGravel(gravel);
    road.SetRock(rock);
    road.SetDirt(dirt);
    road.SetSurfaceFactor(surfaceFactor);
}

FootGearForm::FootGearForm(const CFootGear& gear) : brand(gear.GetBrand()), model(gear.GetModel()), size(gear.GetSize())
{}

void FootGearForm::StoreTo(CFootGear& gear) const
{
    gear.SetBrand(brand);
    gear.SetModel(model);
    gear.SetSize(size);
}

WeightTrainingForm::WeightTrainingForm(const CWeightTraining& type)
    : weightsNotInUse(type.GetWeightsNotInUse()), maxWeight(type.GetMaxWeight()), minWeight(type.GetMinWeight()),
      maxRepetitions(type.GetMaxRepetitions()), minRepetitions(type.GetMinRepetitions())
{}

void WeightTrainingForm::StoreTo(CWeightTraining& type) const
{
    // The flag and the repetitions are stored in either case, since only the weights depend on the
    // flag.
    type.SetWeightsNotInUse(weightsNotInUse);
    type.SetMaxRepetitions(maxRepetitions);
    type.SetMinRepetitions(minRepetitions);
    if (!weightsNotInUse) {
        type.SetMaxWeight(maxWeight);
        type.SetMinWeight(minWeight);
    }
}

Verdict CheckWeightTraining(const WeightTrainingForm& form)
{
    // Equal limits pass, so a maximum and minimum of 50 describe one fixed weight. Only the first
    // mismatch is reported, with the weights ahead of the repetitions.
    if (form.maxWeight < form.minWeight)
        return Refusal{"maxWeight", Message(Msg::MaxBelowMin, "Weight")};
    if (form.maxRepetitions < form.minRepetitions)
        return Refusal{"maxRepetitions", Message(Msg::MaxBelowMin, "Repetations")};
    return {};
}
