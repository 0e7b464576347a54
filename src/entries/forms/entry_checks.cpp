/*
 * Holds the steps behind OK that several sports share: the objects that have to be chosen, the
 * date and times that have to be readable, and the values that look doubtful. Each check returns
 * an empty verdict to let OK go on, or a refusal that names the field to return to. Plain errors
 * refuse at once, while doubtful values go through AskToContinue, where the user's No becomes the
 * refusal. CheckHeartRate and CheckDuplicates use the times without testing them, so they belong
 * after ReadTrainingTimes.
 */
#include "entries/forms/entry_checks.h"

#include "util/app_options.h"

namespace {

constexpr float kDefaultHrmTimeFactor = 1.10f;

// Kinds without a message, such as weather and road condition, may be left unchosen; CheckObjects
// passes over them.
std::optional<Msg> GetMissingChoiceMessage(ObjectKind kind)
{
    switch (kind) {
    case ObjectKind::Bike: return Msg::MustSelectBike;
    case ObjectKind::Shoe: return Msg::MustSelectShoe;
    case ObjectKind::Ski: return Msg::MustSelectSki;
    case ObjectKind::Trail: return Msg::MustSelectTrail;
    case ObjectKind::TrainingType: return Msg::MustSelectTrainingType;
    case ObjectKind::Rating: return Msg::MustSelectRating;
    default: return std::nullopt;
    }
}

bool HasDuplicate(const EntryForm& form)
{
    const CDiary& diary = form.diary;
    // The lists take the date and the object in different orders: rides want the date first, runs
    // and ski trainings the object first, and swims have no object. The pack hands these on just
    // as each call below writes them.
    const auto ask = [&form](const auto& list, auto... whenAndWith) {
        return list.HasDuplicate(form.entryId, whenAndWith..., form.exerciseTime.GetValue(), form.totalTime.GetValue(),
                                 form.distance, form.distanceUnit);
    };
    switch (form.sport) {
    case Sport::Bicycle: return ask(diary.bikeEntries, form.date, form.IdOf(ObjectKind::Bike));
    case Sport::Running: return ask(diary.runningEntries, form.IdOf(ObjectKind::Shoe), form.date);
    case Sport::Ski: return ask(diary.skiEntries, form.IdOf(ObjectKind::Ski), form.date);
    case Sport::Swimming: return ask(diary.swimmingEntries, form.date);
    default: return false;
    }
}

} // namespace

Verdict AskToContinue(const Message& question, std::string field, Answer defaultAnswer, BoxIcon icon)
{
    return AskYesNo(question, defaultAnswer, icon) ? Verdict() : Refusal{std::move(field)};
}

Verdict CheckObjects(const EntryForm& form)
{
    // Goes by the id's lookup, so an id that no longer finds an object counts as missing too.
    for (const ObjectKind kind : GetEntryObjectKinds(form.sport))
        if (const std::optional<Msg> message = GetMissingChoiceMessage(kind); message && !form.GetChosen(kind))
            return Refusal{FieldOf(kind), *message};
    return {};
}

Verdict CheckDate(const EntryForm& form)
{
    if (!form.date.IsSet())
        return Refusal{"date", Msg::ErrorReadingDate};
    // Today itself passes; the question starts with tomorrow.
    if (form.options.checkFutureDate && form.date > CDate::Today())
        return AskToContinue(Msg::DateInFuture, "date");
    return {};
}

Verdict CheckStartAndSleep(const EntryForm& form)
{
    // A field that is switched off cannot be corrected.
    if (!form.startTime.Read() && !form.IsOff(EntryData::StartTime))
        return Refusal{"startTime", Message(Msg::ErrorReadingTime, "start")};
    if (!form.sleep.Read() && !form.IsOff(EntryData::Sleep))
        return Refusal{"sleep", Message(Msg::ErrorReadingTime, "sleep")};
    return {};
}

Verdict ReadTrainingTimes(const EntryForm& form)
{
    const bool isRide = form.sport == Sport::Bicycle;
    if (!form.exerciseTime.ReadRequired())
        return Refusal{"exerciseTime", Message(Msg::ErrorReadingTime, isRide ? "exercise" : "training")};
    if (!form.totalTime.ReadRequired())
        return Refusal{"totalTime", Message(Msg::ErrorReadingTime, "elapsed")};
    // Equal times pass. An exercise time of 3600 s against 3000 s elapsed is refused, and a ride
    // leads to the elapsed time where the other sports lead to the exercise time.
    if (form.totalTime.GetValue() < form.exerciseTime.GetValue())
        return Refusal{isRide ? "totalTime" : "exerciseTime", Msg::ExerciseTimeAboveElapsed};
    return {};
}

Verdict CheckDistance(const EntryForm& form)
{
    return form.distance > 0.0f ? Verdict() : AskToContinue(Msg::DistanceNotPositive, "distance");
}

Verdict CheckHeartRate(const EntryForm& form)
{
    // Null when the readings are marked as not available, are switched off by a chosen object, or
    // have no monitor; there is nothing to check then.
    const CMonitor* monitor = form.GetRecordingMonitor();
    if (!monitor)
        return {};
    if (Verdict verdict = ValidateHrmData(form.heartRate, *monitor))
        return verdict;
    // The zone times may exceed the exercise time by this factor. At 1.10, an hour of 3600 s
    // allows a zone sum of up to about 3960 s before the user is asked.
    const float factor = GetProfileFloat(Section::kOptions, "HRMTimeFactor", kDefaultHrmTimeFactor);
    if (form.options.checkHrmTime && monitor->HasZoneTimers() &&
        factor * form.exerciseTime.GetValue() < form.heartRate.GetZoneTimeSum())
        return AskToContinue(Msg::ZoneTimesAboveExerciseTime, "timeOver", Answer::No);
    return {};
}

Verdict CheckTemperatures(EntryForm& form)
{
    TemperatureForm& temperature = form.temperature;
    // Has to be reset before the early return: OK can be pressed again after a correction, and an
    // old Yes would then swap values that are now in order.
    temperature.swapped = false;
    if (!form.options.checkTemperature || temperature.max >= temperature.min)
        return {};
    Verdict verdict = AskToContinue(Msg::SwapTemperatures, "maxTemperature", Answer::No, BoxIcon::Exclamation);
    // An empty verdict is the user's Yes. With max 5 and min 12 the form keeps showing these, and
    // StoreTo writes 12 as the maximum and 5 as the minimum.
    temperature.swapped = !verdict;
    return verdict;
}

Verdict CheckDuplicates(const EntryForm& form)
{
    if (form.options.checkDuplicates && HasDuplicate(form))
        return AskToContinue(Msg::PossibleDuplicateEntry, "date");
    return {};
}
