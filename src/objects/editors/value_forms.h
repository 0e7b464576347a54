#pragma once

#include "model/objects/bike.h"
#include "model/objects/road_condition.h"
#include "model/objects/shoe_and_ski.h"
#include "model/objects/training.h"
#include "util/message_box.h"

// The values that an object of one kind has beside those of its `ObjectForm`.

struct BikeForm
{
    explicit BikeForm(const CBike& bike);
    void StoreTo(CBike& bike) const;

    std::string brand;
    std::string model;
    std::string serialNumber;
    BikeType type;
    bool sensorOnFrontWheel;
};

struct RoadConditionForm
{
    explicit RoadConditionForm(const CRoadCondition& road);
    void StoreTo(CRoadCondition& road) const;

    float asphalt;
    float gravel;
    float rock;
    float dirt;
    float surfaceFactor;
};

struct FootGearForm
{
    explicit FootGearForm(const CFootGear& gear);
    void StoreTo(CFootGear& gear) const;

    std::string brand;
    std::string model;
    float size;
};

struct WeightTrainingForm
{
    explicit WeightTrainingForm(const CWeightTraining& type);
    /// Leaves the weights alone while they are not in use.
    void StoreTo(CWeightTraining& type) const;

    bool weightsNotInUse;
    float maxWeight;
    float minWeight;
    std::uint16_t maxRepetitions;
    std::uint16_t minRepetitions;
};

Verdict CheckWeightTraining(const WeightTrainingForm& form);
