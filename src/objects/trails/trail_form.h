#pragma once

#include "model/objects/trail.h"
#include "util/message_box.h"

/// The values of a trail beside those of its `ObjectForm`, in the trail's own units.
struct TrailForm
{
    explicit TrailForm(const CTrail& trail);
    void StoreTo(CTrail& trail) const;

    /// Before those that are further from the start.
    void InsertCheckpoint(CTrailCheckPoint checkpoint);

    std::string mapRef;
    float maxAltitude;
    float minAltitude;
    float accumAltitude;
    float length;
    int skillLevel;
    Id roadConditionId;
    bool multipleStage;
    bool stationary;
    bool usesFrontWheel;
    bool usesBackWheel;
    std::vector<CTrailCheckPoint> checkpoints;
    Unit distanceUnit;
    Unit altitudeUnit;
    /// Stores 0 for the length and the altitudes, whatever was typed.
    bool clearMeasures = false;
};

/// Offers to clear the measures of a trail that has just become stationary. Only the latest answer counts.
void AskToClearMeasures(TrailForm& form, const CTrail& trail);
/// Asks to delete the checkpoints of a stationary trail, and refuses when the user wants to keep them.
Verdict SettleStationaryCheckpoints(TrailForm& form);

struct CheckpointForm
{
    explicit CheckpointForm(const CTrailCheckPoint& checkpoint);
    void StoreTo(CTrailCheckPoint& checkpoint) const;

    std::string name;
    float distance;
    float altitude;
    bool distanceGiven = true;
};

/// A trail without a length takes any distance.
Verdict CheckCheckpoint(const CheckpointForm& form, float trailLength);
