/*
 * Edits a list of sets through one group of input fields and checks the whole before it is stored.
 * Adding and replacing both go through ReadSetFields, which reads the texts, checks them against
 * the limits of the training type and only then fills the set. Two optional indices into the list
 * carry the state: the selected set, and the one last loaded into the fields for editing. Every
 * change to the list has to clear or shift them, or they would point at another set.
 */
#include "entries/forms/weight_form.h"

#include "entries/forms/entry_checks.h"
#include "util/number_text.h"
#include "util/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

/// The number that the text starts with, so that "20 kg" is 20; 0 when there is none.
float ReadWeight(std::string_view text)
{
    const std::string_view digits = Trim(text);
    float weight = 0.0f;
    // Parsing stops at the first character that does not fit, so "20,5" would give 20 unless the
    // comma is turned into a point beforehand. The result stays 0 when nothing can be parsed.
    std::from_chars(digits.data(), digits.data() + digits.size(), weight);
    // The parser also accepts words such as "inf" and "nan", which must not get into the range
    // check.
    return std::isfinite(weight) ? weight : 0.0f;
}

int ReadRepetitions(std::string_view text)
{
    text = Trim(text);
    int count = 0;
    const char* end = text.data() + text.size();
    // The whole text has to be a number: "12x" gives 0, and so do an empty text and a number too
    // large for an int. CheckRepetitions then refuses the 0.
    return std::from_chars(text.data(), end, count).ptr == end ? count : 0;
}

Verdict CheckWeight(float weight, const CWeightTraining& exercise, Unit unit)
{
    const float least = exercise.GetWeightIn(unit, WeightLimit::Min);
    const float most = exercise.GetWeightIn(unit, WeightLimit::Max);
    // Both limits are allowed values. An empty verdict means that there is no objection.
    if (exercise.GetWeightsNotInUse() || (weight >= least && weight <= most))
        return {};
    const std::string range =
        FormatNumber(least, -1) + " and " + FormatNumber(most, -1) + ' ' + GetUnitName(UnitKind::Weight, unit);
    return Refusal{"weight", Message(Msg::ValueOutOfRange, "Weight", range)};
}

Verdict CheckRepetitions(int count, const CWeightTraining& exercise)
{
    constexpr const char* kNoun = "Repetations";
    const int least = exercise.GetMinRepetitions();
    const int most = exercise.GetMaxRepetitions();
    // Tested before the range, so 0 is refused even if the training type has a minimum of 0.
    if (count < 1)
        return Refusal{"repetitions", Message(Msg::MustBeAboveZero, kNoun)};
    if (count < least || count > most)
        return Refusal{"repetitions", Message(Msg::ValueOutOfRange, kNoun, Printf("%d and %d", least, most))};
    return {};
}

Verdict CheckHasSets(const WeightForm& form)
{
    return form.sets.empty() ? Refusal{"", Message(Msg::ListEmpty, "Training")} : Verdict();
}

Verdict CheckSetTimes(const WeightForm& form)
{
    // Equal times pass. An empty exercise time counts as 0, so any timed set is then too much.
    if (form.GetSetTimeSum() > form.exerciseTime.GetValue())
        return Refusal{"exerciseTime", Msg::SingleTimesAboveExerciseTime};
    return {};
}

} // namespace

WeightForm::WeightForm(const CDiary& diary, const CWeightEntry& entry)
    : EntryForm(diary, entry), weightUnit(entry.GetWeightUnit()), sets(entry.GetSets())
{}

const CWeightTraining* WeightForm::GetExercise() const
{
    return diary.trainingTypes.FindWeightTraining(IdOf(ObjectKind::TrainingType));
}

bool WeightForm::UsesWeights() const
{
    // Without a training type the weight field counts as used.
    return !GetExercise() || !GetExercise()->GetWeightsNotInUse();
}

void WeightForm::OnExerciseChosen()
{
    if (!UsesWeights())
        weight.clear();
}

bool WeightForm::CanMove(Step step) const
{
    // Adding 1 to the index, rather than taking 1 from the size, keeps the unsigned arithmetic
    // from wrapping. Of three sets, the one at index 2 cannot move down.
    return selected && (step == Step::Up ? *selected > 0 : *selected + 1 < sets.size());
}

float WeightForm::GetSetTimeSum() const
{
    float sum = 0.0f;
    for (const CWTypeEntry& set : sets)
        sum += set.GetSetTime();
    return sum;
}

Table WeightForm::GetSetTable() const
{
    Table table{.columns = {{"#", Align::Right, 400},
                            {"Training type", Align::Left, 2000},
                            {"Weight", Align::Left, 1000},
                            {"Reps.", Align::Left, 1000},
                            {"Time", Align::Left, 1200}},
                .fixedColumns = 1,
                .endsInTotal = true};
    for (const CWTypeEntry& set : sets) {
        // The lookup can fail for a training type that the diary does not have; the set keeps its
        // row all the same.
        const CWeightTraining* exercise = diary.trainingTypes.FindWeightTraining(set.GetTrainingTypeId());
        table.rows.push_back({std::to_string(table.rows.size() + 1), exercise ? exercise->GetName() : "(unknown)",
                              set.GetWeight() > 0.0f ? FormatNumber(set.GetWeight(), 1) : "",
                              std::to_string(set.GetRepetitions()), CDuration(set.GetSetTime()).Format()});
    }
    table.rows.push_back({"", "", "", "", CDuration(GetSetTimeSum()).Format()});
    return table;
}

void WeightForm::TidyWeight()
{
    if (options.allowComma)
        std::ranges::replace(weight, ',', '.');
}

Verdict WeightForm::ReadSetFields(CWTypeEntry& set)
{
    TidyWeight(); // a button's key does not leave the field
    // A training type must be chosen by now, because the pointer is dereferenced without a test.
    const CWeightTraining& exercise = *GetExercise();
    const float load = UsesWeights() ? ReadWeight(weight) : 0.0f;
    const int count = ReadRepetitions(repetitions);
    if (Verdict verdict = CheckWeight(load, exercise, weightUnit))
        return verdict;
    if (Verdict verdict = CheckRepetitions(count, exercise))
        return verdict;
    const std::optional<float> typed = setTime.Read();
    const float time = typed.value_or(ParseSeconds(setTime.Text()));
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // When the normal reading fails, ParseSeconds has supplied the time. The text is refused as
    // unreadable only if it has no digit at all; a blank text passes as 0 unless the options
    // require a set time.
    const bool unreadable = !typed && !setTime.IsEmpty() && std::ranges::none_of(setTime.Text(), isDigit);
    if (unreadable || (options.setTimeRequired && time <= 0.0f))
        return Refusal{"setTime", Message(Msg::ErrorReadingTime, "Set")};

    // Nothing is written before all checks have passed. ReplaceSet hands in the set in the list
    // itself, so a refusal must leave it untouched.
    set.SetTrainingTypeId(exercise.GetId());
    set.SetWeight(load);
    set.SetRepetitions(count);
    set.SetSetTime(time);
    return {};
}

Verdict WeightForm::AddSet(End end)
{
    CWTypeEntry set;
    if (Verdict verdict = ReadSetFields(set))
        return verdict;
    sets.insert(end == End::Top ? sets.begin() : sets.end(), set);
    // Inserting at the top shifts every index, so neither may be kept.
    selected = m_edited = std::nullopt;
    return {};
}

Verdict WeightForm::ReplaceSet()
{
    if (Verdict verdict = ReadSetFields(sets.at(m_edited.value())))
        return verdict;
    selected = m_edited = std::nullopt;
    return {};
}

void WeightForm::EditSet()
{
    const CWTypeEntry& set = sets.at(selected.value());
    m_edited = selected;
    // Comes before the weight, because UsesWeights looks at the training type named here.
    IdOf(ObjectKind::TrainingType) = set.GetTrainingTypeId();
    weight = UsesWeights() ? FormatNumber(set.GetWeight(), 1) : "";
    repetitions = std::to_string(set.GetRepetitions());
    setTime.Load(set.GetSetTime());
}

void WeightForm::DeleteSet()
{
    const std::size_t index = std::exchange(selected, std::nullopt).value();
    sets.erase(sets.begin() + static_cast<std::ptrdiff_t>(index));
    // Sets behind the deleted one move up: with set 3 being edited, deleting set 1 makes it 2. An
    // empty optional is less than any index, so it is never decremented.
    if (m_edited == index)
        m_edited.reset();
    else if (m_edited > index)
        --*m_edited;
}

void WeightForm::MoveSet(Step step)
{
    const std::size_t from = std::exchange(selected, std::nullopt).value();
    // CanMove must hold for this step. Otherwise the new index lies outside the list, and at()
    // throws.
    const std::size_t to = step == Step::Up ? from - 1 : from + 1;
    std::swap(sets.at(from), sets.at(to));
    // The edited mark follows its set to the new place, so ReplaceSet still writes to the right
    // one.
    if (m_edited == from || m_edited == to)
        m_edited = m_edited == from ? to : from;
}

bool WeightForm::ProposeExerciseTime()
{
    // A time that the user has given is never overwritten, and sets without times propose nothing.
    if (!exerciseTime.IsBlank() || GetSetTimeSum() <= 0.0f)
        return false;
    exerciseTime.Load(GetSetTimeSum());
    return true;
}

Verdict WeightForm::Check()
{
    return FirstRefusal(*this, CheckHasSets, CheckDate, CheckStartAndSleep, CheckObjects, ReadTrainingTimes,
                        CheckSetTimes, CheckHeartRate);
}

void WeightForm::StoreTo(CEntry& entry) const
{
    EntryForm::StoreTo(entry);
    std::vector<CWTypeEntry>& stored = dynamic_cast<CWeightEntry&>(entry).GetSets();
    stored = sets;
    int number = 0;
    // Numbers follow the list order from 1, whatever was inserted, moved or deleted. Only the
    // stored copy is renumbered; the form's own sets stay as they are.
    for (CWTypeEntry& set : stored)
        set.SetSetNumber(++number);
}
