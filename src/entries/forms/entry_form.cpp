/*
 * Carries an entry's values into the dialog and back, and lets the proposals follow the chosen
 * objects. The constructor loads a stored entry or a copy, OfferObjects settles the choice of each
 * kind, Begin and OnChosen derive values from these choices, and StoreTo writes the result. The
 * ids in objectIds are the state that ties this together: the chosen objects are looked up through
 * them at each use, so a changed id takes effect at once. Objects have to be offered before Begin,
 * because OfferObjects can set or drop the ids that Begin reads.
 */
#include "entries/forms/entry_form.h"

#include "util/app_options.h"
#include "util/numbers.h"

#include <cmath>

namespace {

bool ServesSport(const CKadzObject& object, Sport sport)
{
    return IsSharedBySports(object.GetKind()) || object.GetSport() == sport;
}

// Membership is held by the groups and not by the entry, so each group of the entry's sport is
// asked for its id.
std::vector<Id> GetEntrySelectGroups(const CSelectList& groups, const CEntry& entry)
{
    std::vector<Id> ids;
    for (const CSelectGroup& group : groups)
        if (group.GetSport() == entry.GetSport() && group.IsSet(entry.GetId()))
            ids.push_back(group.GetId());
    return ids;
}

} // namespace

// The order matters beyond the display: CheckObjects reports the first missing choice in it, and
// the trail stands before the road condition, whose default can come from the trail.
std::vector<ObjectKind> GetEntryObjectKinds(Sport sport)
{
    using enum ObjectKind;
    switch (sport) {
    case Sport::Bicycle: return {Bike, Trail, TrainingType, Rating, Weather, RoadCondition};
    case Sport::Running: return {Shoe, Trail, TrainingType, Rating, Weather, RoadCondition};
    case Sport::Ski: return {Ski, Trail, TrainingType, Rating, Weather};
    case Sport::Swimming: return {TrainingType, Rating};
    default: return {Rating};
    }
}

std::string FieldOf(ObjectKind kind)
{
    // Indexed by the value of ObjectKind, so the names have to stay in the order of its
    // enumerators. A kind beyond the eight names makes at() throw.
    constexpr std::array kNames = {"bike", "trail", "trainingType", "rating", "weather", "road", "shoe", "ski"};
    return kNames.at(static_cast<std::size_t>(kind));
}

EntryForm::EntryForm(const CDiary& diary, const CEntry& entry)
    : diary(diary), sport(entry.GetSport()), options(diary.entryOptions.Get(sport)), entryId(entry.GetId()),
      isNew(entryId == 0), distanceUnit(entry.GetUnit(UnitKind::Distance)),
      startTime(diary.setup.IsOptionSet(Option::Clock24Hour)), proposeDistance(isNew),
      roadFollowsTrail(entry.IsEmpty()), m_checkPoints(entry.GetCheckPoints()), m_checkPointsTrailId(entry.GetTrailId())
{
    // An entry with content, whether stored or a copy, fills the form. An empty one leaves the
    // fields at their defaults and takes over at most the date, if the options want that.
    if (!entry.IsEmpty())
        Load(entry);
    else if (options.applyDate != ApplyDate::Off)
        date = entry.GetDate();
}

void EntryForm::Load(const CEntry& entry)
{
    for (const ObjectKind kind : GetEntryObjectKinds(sport))
        IdOf(kind) = entry.GetObjectId(kind);
    date = entry.GetDate();
    startTime.Load(entry.GetStartTime());
    sleep.Load(entry.GetSleepTime());
    exerciseTime.Load(entry.GetExerciseTime());
    totalTime.Load(entry.GetTotalTime());
    heartRate.Load(entry);
    LoadTemperatures(entry);
    note = entry.GetText();
    groups.groupIds = GetEntrySelectGroups(diary.selectGroups, entry);
}

void EntryForm::LoadTemperatures(const CEntry& entry)
{
    // A loaded minimum must not be overwritten when ProposeMinTemperature is called.
    temperature.proposeMin = false;
    // One reading at or above kNoTemperature is enough to mark both as not available. The form
    // then keeps its zeros, so that the marker value does not turn up as a temperature.
    temperature.notAvailable = std::max(entry.GetMaxTemperature(), entry.GetMinTemperature()) >= CEntry::kNoTemperature;
    if (!temperature.notAvailable) {
        temperature.max = entry.GetMaxTemperature();
        temperature.min = entry.GetMinTemperature();
    }
}

bool EntryForm::HasKind(ObjectKind kind) const
{
    return std::ranges::count(GetEntryObjectKinds(sport), kind) > 0;
}

bool EntryForm::AsksFor(ObjectKind kind) const
{
    switch (kind) {
    case ObjectKind::RoadCondition: return options.useRoadCondition && HasKind(kind);
    case ObjectKind::Weather: return options.useWeather && HasKind(kind);
    default: return true;
    }
}

// Inactive objects are held back for new entries only. An existing entry is offered them as well,
// or else OfferObjects would drop the choice it was stored with.
bool EntryForm::IsOffered(const CKadzObject& object) const
{
    // The exercises of weight training are offered all year round.
    const bool activeOnly = isNew && HasKind(object.GetKind()) && !HasOption(ExtraOption::ListInactiveObjects);
    return ServesSport(object, sport) && (!activeOnly || object.TestAttribute(AttributeFlag::ActiveToday));
}

std::vector<const CKadzObject*> EntryForm::OfferObjects(ObjectKind kind)
{
    // A kind that is not asked for keeps its present choice, and gets neither a default nor a
    // warning.
    if (!AsksFor(kind))
        return GetChosen(kind) ? std::vector{GetChosen(kind)} : std::vector<const CKadzObject*>();

    const CKadzObjectList& list = diary.Objects(kind);
    Id& id = IdOf(kind);
    // Needs the trail to be settled already. If the trail names no road condition the id stays 0,
    // and the next step takes the default of the list.
    if (id == 0 && isNew && kind == ObjectKind::RoadCondition && GetTrail())
        id = GetTrail()->GetDefaultRoadConditionId();
    if (id == 0 && isNew && HasKind(kind))
        id = list.GetDefaultId(sport);
    // Also catches a default that was set just above but is not offered, for instance because it
    // is not active today.
    if (!GetChosen(kind) || !IsOffered(*GetChosen(kind)))
        id = 0;

    std::vector<const CKadzObject*> offered;
    for (const CKadzObject& object : list)
        if (IsOffered(object))
            offered.push_back(&object);
    if (offered.empty()) {
        // Tells apart a list that has objects for this sport, none of them offered now, from one
        // that has none for it at all.
        const bool exists = list.FindIf([this](const CKadzObject& object) { return ServesSport(object, sport); });
        ShowMessageBox1(exists ? Msg::NoObjectsEnabled : Msg::NoObjectsFound, list.GetItemName());
    }
    return offered;
}

void EntryForm::Begin()
{
    // This call and ApplyTrailDefaults are virtual, so for a ride they also cover the
    // cyclo-computer's time format, the altitude and the time or speed.
    UpdateTimeFormats();
    if (HasKind(ObjectKind::Trail))
        ApplyTrailDefaults();
    ShowTrainingTypeZone();
}

void EntryForm::OnChosen(ObjectKind kind)
{
    if (kind == ObjectKind::Trail)
        OnTrailChosen();
    else if (kind == ObjectKind::TrainingType)
        ShowTrainingTypeZone();
    else if (kind == ObjectKind::RoadCondition)
        roadFollowsTrail = false;
}

void EntryForm::OnTrailChosen()
{
    // The passing times belong to the trail in m_checkPointsTrailId. After a No they stay with
    // that trail, so another foreign trail asks again, while going back to the first one does not.
    if (!m_checkPoints.empty() && IdOf(ObjectKind::Trail) != m_checkPointsTrailId &&
        AskYesNo(Msg::NewTrailDeletesCheckpoints, Answer::Yes, BoxIcon::Stop))
        m_checkPoints.clear();
    ApplyTrailDefaults();

    if (roadFollowsTrail && GetTrail() && AsksFor(ObjectKind::RoadCondition)) {
        const Id ofTrail = GetTrail()->GetDefaultRoadConditionId();
        const CRoadConditionList& roads = diary.roadConditions;
        // Takes the trail's own road condition, or the sport's default if the trail has none. One
        // that is not offered leaves the choice empty.
        const CRoadCondition* road = roads.FindById(ofTrail != 0 ? ofTrail : roads.GetDefaultId(sport));
        IdOf(ObjectKind::RoadCondition) = road && IsOffered(*road) ? road->GetId() : 0;
    }
}

const CTrail* EntryForm::GetTrailToPropose() const
{
    const CTrail* trail = GetTrail();
    return trail && !trail->IsMultipleStage() && !trail->IsStationary() ? trail : nullptr;
}

void EntryForm::ApplyTrailDefaults()
{
    // A trail without a fixed length, or no trail, sets the proposal back to 0, so that the length
    // of the trail chosen before does not linger.
    if (proposeDistance)
        distance = GetTrailToPropose() ? RoundToTenths(GetTrailToPropose()->GetLengthIn(distanceUnit)) : 0.0f;
}

void EntryForm::ShowTrainingTypeZone()
{
    // A stored entry keeps the zone it was recorded with, even if its training type has changed
    // since.
    if (const CTraining* type = diary.trainingTypes.FindTraining(IdOf(ObjectKind::TrainingType)); type && isNew)
        heartRate.ShowTrainingTypeZone(*type);
}

bool EntryForm::IsOff(EntryData data) const
{
    if (sport == Sport::Weight)
        return false;
    // Gathers the chosen objects of all the sport's kinds and asks them together, so the answer
    // can change with each choice. A kind without a choice goes in as null.
    CKadzPropertyList properties;
    for (const ObjectKind kind : GetEntryObjectKinds(sport))
        properties.SetObject(GetChosen(kind), kind);
    return properties.IsDataDisabled(data);
}

const CMonitor* EntryForm::GetRecordingMonitor() const
{
    return heartRate.notAvailable || IsOff(EntryData::HeartRate) ? nullptr : GetMonitor();
}

std::vector<CTrailCheckPoint> EntryForm::GetCheckPointsToEdit() const
{
    // The trail's checkpoints serve as a start as long as the entry has no passing times of its
    // own.
    return m_checkPoints.empty() && GetTrail() ? GetTrail()->GetCheckpoints() : m_checkPoints;
}

void EntryForm::SetCheckPoints(std::vector<CTrailCheckPoint> edited)
{
    // The trail is noted only when the first passing times come in. Editing times that were kept
    // through a change of trail leaves them tied to the trail they came from.
    if (m_checkPoints.empty())
        m_checkPointsTrailId = IdOf(ObjectKind::Trail);
    m_checkPoints = std::move(edited);
}

bool EntryForm::ProposeTotalTime()
{
    const std::optional<float> time = exerciseTime.ReadRequired();
    // A time that the user has entered is left alone, as is the field when the exercise time
    // cannot be read.
    if (!time || !totalTime.IsBlank())
        return false;
    totalTime.Load(*time);
    return true;
}

bool EntryForm::ProposeMinTemperature()
{
    // The exchange makes this a one-time proposal: a maximum of 18 first gives a minimum of 18,
    // and later changes of the maximum leave the minimum alone.
    if (!std::exchange(temperature.proposeMin, false))
        return false;
    temperature.min = temperature.max;
    return true;
}

void EntryForm::StoreTo(CEntry& entry) const
{
    entry.MarkAsTraining();
    entry.SetTrailId(IdOf(ObjectKind::Trail));
    entry.SetTrainingTypeId(IdOf(ObjectKind::TrainingType));
    entry.SetRatingId(IdOf(ObjectKind::Rating));
    // Without a weather the entry keeps the one it has, whereas the trail, training type and
    // rating above are written even when they are 0. The road condition below is treated like the
    // weather.
    if (GetChosen(ObjectKind::Weather))
        entry.SetWeatherId(IdOf(ObjectKind::Weather));
    if (GetChosen(ObjectKind::RoadCondition))
        entry.SetRoadConditionId(IdOf(ObjectKind::RoadCondition));

    entry.SetDate(date);
    // CheckStartAndSleep lets an unreadable start time pass only when the field is switched off;
    // it is stored as 0 then.
    entry.SetStartTime(startTime.Read().value_or(0.0f));
    entry.SetSleepTime(sleep.GetValue());
    entry.SetExerciseTime(exerciseTime.GetValue());
    entry.SetTotalTime(totalTime.GetValue());
    entry.SetText(note);
    entry.CopyCheckPointsFrom(m_checkPoints);
    StoreHeartRate(entry);
    if (sport != Sport::Weight)
        StoreTemperatures(entry);
    if (!isNew)
        entry.Touch();
}

void EntryForm::StoreHeartRate(CEntry& entry) const
{
    if (isNew)
        ClearHrmData(entry); // a copy holds its source's
    // A new entry gets the readings that its monitor has, and stays cleared if there is none to
    // record with. A stored entry goes by GetMonitor, so that a change to not available is written
    // too; without a monitor its readings stay untouched.
    if (const CMonitor* monitor = isNew ? GetRecordingMonitor() : GetMonitor())
        StoreHrmData(heartRate, *monitor, isNew ? Readings::OfThisMonitor : Readings::All, entry);
}

void EntryForm::StoreTemperatures(CEntry& entry) const
{
    std::pair range(temperature.max, temperature.min);
    // Comes before the swap, because the marker has to go into both readings whatever the form
    // shows.
    if (temperature.notAvailable || IsOff(EntryData::Temperature))
        range = {CEntry::kNoTemperature, CEntry::kNoTemperature};
    else if (temperature.swapped)
        std::swap(range.first, range.second);
    entry.SetMaxTemperature(range.first);
    entry.SetMinTemperature(range.second);
}
