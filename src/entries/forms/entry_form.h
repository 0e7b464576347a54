#pragma once

#include "entries/forms/heart_rate_form.h"
#include "entries/group_choice.h"
#include "model/diary.h"

struct TemperatureForm
{
    bool notAvailable = false;
    float max = 0.0f;
    float min = 0.0f;
    bool proposeMin = true;
    bool swapped = false; ///< The user has agreed to have the two stored the other way round.
};

/// What the dialogs of all sports show of an entry, and how the chosen objects bear on it. Values are in the entry's
/// own units. The entry itself is left alone until `StoreTo`.
struct EntryForm
{
    /// An entry without an id is new. If it is not empty, it is a copy and the form starts with its values.
    EntryForm(const CDiary& diary, const CEntry& entry);
    virtual ~EntryForm() = default;

    Id& IdOf(ObjectKind kind) { return objectIds.at(static_cast<std::size_t>(kind)); }
    Id IdOf(ObjectKind kind) const { return objectIds.at(static_cast<std::size_t>(kind)); }
    const CKadzObject* GetChosen(ObjectKind kind) const { return diary.Objects(kind).FindById(IdOf(kind)); }
    const CTrail* GetTrail() const { return diary.trails.FindById(IdOf(ObjectKind::Trail)); }
    bool HasKind(ObjectKind kind) const;
    /// Whether the user gets to choose one; weather and road condition are optional.
    virtual bool AsksFor(ObjectKind kind) const;
    /// The objects to choose from, with a warning when there are none. A choice that is not among them is given up,
    /// and a new entry without a choice takes the default.
    std::vector<const CKadzObject*> OfferObjects(ObjectKind kind);

    /// Makes the proposals for a new entry, once the objects have been offered.
    virtual void Begin();
    /// Follows the user's choice of an object.
    virtual void OnChosen(ObjectKind kind);
    /// Shows the times as the devices now in use show them.
    virtual void UpdateTimeFormats() { heartRate.SetTimeFormat(GetMonitor()); }

    /// Whether the chosen objects switch these fields off.
    bool IsOff(EntryData data) const;
    virtual const CMonitor* GetMonitor() const { return diary.monitors.GetDefaultMonitor(); }
    /// The monitor, unless the entry is to have no heart-rate data.
    const CMonitor* GetRecordingMonitor() const;
    /// The entry's passing times, or else the trail's checkpoints.
    std::vector<CTrailCheckPoint> GetCheckPointsToEdit() const;
    void SetCheckPoints(std::vector<CTrailCheckPoint> edited);

    /// These two are true when they filled their field in.
    bool ProposeTotalTime();
    bool ProposeMinTemperature();

    /// The checks of OK, in the sport's order. They may ask the user.
    virtual Verdict Check() = 0;
    /// For the entry that the form was made from, after `Check` has passed.
    virtual void StoreTo(CEntry& entry) const;

    const CDiary& diary;
    const Sport sport;
    const CEntryOptions options;
    const Id entryId;
    const bool isNew;
    const Unit distanceUnit;

    std::array<Id, kObjectKinds.size()> objectIds{};
    CDate date;
    CClockInput startTime;
    CTimeInput sleep{"hm"};
    float distance = 0.0f;
    CTimeInput exerciseTime;
    CTimeInput totalTime;
    HeartRateForm heartRate;
    TemperatureForm temperature;
    std::string note;
    GroupChoice groups;

    bool proposeDistance;
    bool roadFollowsTrail;

protected:
    /// The chosen trail, if every training on it has its length and altitude.
    const CTrail* GetTrailToPropose() const;
    virtual void ApplyTrailDefaults();

private:
    void Load(const CEntry& entry);
    void LoadTemperatures(const CEntry& entry);
    void StoreHeartRate(CEntry& entry) const;
    void StoreTemperatures(CEntry& entry) const;
    bool IsOffered(const CKadzObject& object) const;
    void OnTrailChosen();
    void ShowTrainingTypeZone();

    std::vector<CTrailCheckPoint> m_checkPoints;
    Id m_checkPointsTrailId;
};

/// The sport's kinds of object, in the order in which its dialog asks for them.
std::vector<ObjectKind> GetEntryObjectKinds(Sport sport);
/// The name of the field that chooses an object of this kind.
std::string FieldOf(ObjectKind kind);
