// The reports on the trails and on the training types, which share their outline.

#include "model/entries/summary_entry.h"
#include "reports/frame/report_sections.h"
#include "reports/objects/object_reports.h"
#include "reports/training/ride_totals.h"
#include "util/number_text.h"
#include "util/string_table.h"
#include "util/text.h"

namespace {

constexpr int kIndent = 2;

using Entries = std::vector<const CEntry*>;

// The objects of one sport that a report describes, as pointers into the diary's list, and the
// number of those it only mentions.
template <class Object>
struct ObjectsOfSport
{
    std::vector<const Object*> enabled;
    std::size_t disabled = 0;
};

// Objects of another sport are passed over without being counted. The pointers keep an object's
// full type, which WriteTrainingType relies on for its casts, and stay valid only while the list
// is unchanged.
template <class List>
auto ChooseObjects(const List& list, Sport sport)
{
    ObjectsOfSport<typename List::value_type> objects;
    for (const auto& object : list) {
        if (object.GetSport() != sport)
            continue;
        if (object.GetAttributes().IsDisabled())
            ++objects.disabled;
        else
            objects.enabled.push_back(&object);
    }
    return objects;
}

// Takes all entries of the sport, whether selected or not, and groups them once, so that each
// object's entries can then be looked up by its id.
auto EntriesByObject(const CDiary& diary, Sport sport, ObjectKind kind)
{
    return GroupByObject(AllInOrder(diary.Entries(sport), DateOrder::Ascending), kind);
}

void WriteSportHeading(CReportText& out, std::string_view label, Sport sport)
{
    out.Line(label, " : ", GetSportName(sport));
    out.Rule('-', kReportWidth + 1);
}

// The rule is shortened by the indent, 2 blanks and 77 characters, so it ends at place 79 like the
// one under the sport's heading. An empty line follows it.
void WriteIndentedRule(CReportText& out, char character)
{
    out.Write(Blanks(kIndent));
    out.Rule(character, kReportWidth + 1 - kIndent);
    out.Line();
}

// An object without a description gets the closing rule alone.
void WriteObjectEnd(CReportText& out, const CKadzObject& object)
{
    WriteDescriptionText(out, object.GetDescription(), kIndent);
    WriteIndentedRule(out, '-');
}

// With nothing disabled, the closing double rule is left out along with the sentence. The sentence
// names the sport itself, so it can stand without a heading above it.
void WriteDisabledCount(CReportText& out, std::size_t count, Sport sport, const std::string& noun)
{
    if (count == 0)
        return;
    out.Line("  ", CountOf(count, "disabled " + GetSportName(sport, false) + ' ' + noun),
             " not included in the report.");
    WriteIndentedRule(out, '=');
}

void WriteTrail(CReportText& out, const CSetup& setup, const CTrail& trail, std::size_t references)
{
    const Unit height = setup.GetUnit(UnitKind::Height);
    out.Line("  Trail     : ", trail.GetName(), trail.IsStationary() ? " (stationary trail)" : "");
    out.Line("  Map ref.  : ", trail.GetMapRef());
    out.Line("  Length    : ",
             WithUnit(trail.GetLengthIn(setup.GetUnit(UnitKind::Distance)), setup, UnitKind::Distance));
    out.Line("  Altitude  : ", Decimals(trail.GetMinAltitudeIn(height)), " / ",
             Decimals(trail.GetMaxAltitudeIn(height)), " / ",
             WithUnit(trail.GetAccumAltitudeIn(height), setup, UnitKind::Height), " (min/max/accumulated)");
    out.Line("  Skill     : ", trail.GetSkillLevel());
    out.Line("  Ref.count.: ", references);
    // No end is passed, so the checkpoints are listed by where they are, without the passing times
    // and speeds of a training.
    if (trail.GetCheckpointCount() > 0)
        WriteEntryCheckpoints(out, setup, trail.GetCheckpoints(), kIndent);
    out.Line();
    WriteObjectEnd(out, trail);
}

void WriteExerciseRanges(CReportText& out, const CSetup& setup, const CWeightTraining& exercise)
{
    const Unit unit = setup.GetUnit(UnitKind::Weight);
    // The unit is written once, after the upper limit.
    if (exercise.GetWeightsNotInUse())
        out.Line("  No weights involved.");
    else
        out.Line("  Weight range   : ", Decimals(exercise.GetWeightIn(unit, WeightLimit::Min)), " - ",
                 WithUnit(exercise.GetWeightIn(unit, WeightLimit::Max), setup, UnitKind::Weight));
    out.Line("  Repetitions    : ", exercise.GetMinRepetitions(), " - ", exercise.GetMaxRepetitions());
}

// Sets the goals of a training type against what its entries achieved. The heart rate times of all
// entries are summed first, and each zone's share is taken from the sums, so a long training
// weighs more than a short one. With 1800 of 3600 seconds within the zone, the share is 50
// percent.
void WriteZoneGoals(CReportText& out, const CTraining& type, const Entries& entries)
{
    CSummaryEntry sums;
    for (const CEntry* entry : entries)
        sums.AddTotals(*entry);
    const double total = sums.GetHrmTotalTime();
    const auto writeGoal = [&](GoalRange zone, float lowest, float highest, float time) {
        out.Write(Right(ListItem(TextList::ZoneGoals, zone), 12), ": ", FormatTenths(lowest), "% - ",
                  FormatTenths(highest), "%");
        // Without any heart rate time the share is left out, which also avoids a division by zero;
        // the goal itself is still written.
        out.Line(total > 0.0 ? "   (" + FormatTenths(time * 100.0 / total) + "%)" : "");
    };
    out.Line("  HRM goals      : ");
    writeGoal(GoalRange::TimeOver, type.GetTimeOverMin(), type.GetTimeOverMax(), sums.GetHrmTimeOver());
    writeGoal(GoalRange::TimeWithin, type.GetTimeWithinMin(), type.GetTimeWithinMax(), sums.GetHrmTimeWithin());
    writeGoal(GoalRange::TimeUnder, type.GetTimeUnderMin(), type.GetTimeUnderMax(), sums.GetHrmTimeUnder());
}

void WriteHeartRateTargets(CReportText& out, const CTraining& type, const Entries& entries)
{
    out.Line("  HRM taget zone : ", type.GetLowTargetZone(), " - ", type.GetHighTargetZone());
    out.Line("  Recovery time  : ", type.GetRecoveryTime());
    // With the goals disabled, the entries are not summed at all.
    if (type.IsTargetZoneGoalDisabled())
        out.Line("  HRM goals disabled.");
    else
        WriteZoneGoals(out, type, entries);
}

void WriteTrainingType(CReportText& out, const CSetup& setup, const CKadzObject& type, const Entries& entries)
{
    out.Line("  Training type  : ", type.GetName());
    // The list gives its objects by a common base type, so the casts find out which details there
    // are to write. Weight training is asked for first and wins if both casts would succeed; an
    // object that is neither gets just its name, description and rule.
    if (const auto* exercise = dynamic_cast<const CWeightTraining*>(&type))
        WriteExerciseRanges(out, setup, *exercise);
    else if (const auto* training = dynamic_cast<const CTraining*>(&type))
        WriteHeartRateTargets(out, *training, entries);
    WriteObjectEnd(out, type);
}

} // namespace

void WriteTrailDataReport(CReportText& out, const CDiary& diary, const ReportOptions&)
{
    // The sports come from the trail list itself, and each gets its heading even when all its
    // trails are disabled.
    for (const Sport sport : diary.trails.GetSports()) {
        const auto trails = ChooseObjects(diary.trails, sport);
        auto entries = EntriesByObject(diary, sport, ObjectKind::Trail);
        WriteSportHeading(out, "Trail type", sport);
        for (const CTrail* trail : trails.enabled)
            WriteTrail(out, diary.setup, *trail, entries[trail->GetId()].size());
        WriteDisabledCount(out, trails.disabled, sport, "trail");
    }
}

void WriteTrainingTypesDataReport(CReportText& out, const CDiary& diary, const ReportOptions&)
{
    for (const Sport sport : kSports) {
        const auto types = ChooseObjects(diary.trainingTypes, sport);
        auto entries = EntriesByObject(diary, sport, ObjectKind::TrainingType);
        // All sports are gone through here, so the heading is held back for one without enabled
        // types. If it has disabled ones, their count is still written, without a heading.
        if (!types.enabled.empty())
            WriteSportHeading(out, "Training type", sport);
        for (const CKadzObject* type : types.enabled)
            WriteTrainingType(out, diary.setup, *type, entries[type->GetId()]);
        WriteDisabledCount(out, types.disabled, sport, "training type");
    }
}
