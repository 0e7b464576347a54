/*
 * Writes the weight training entries as plain text, with a table of sets for each entry. The
 * entries are selected and ordered once, and that one list feeds both the pass with the period
 * sums and the closing summary. The period code is given a callback that writes a single entry, so
 * the layout of an entry stays here.
 */
#include "reports/frame/report_sections.h"
#include "reports/training/entry_reports.h"
#include "reports/training/entry_sums.h"
#include "util/date_text.h"
#include "util/number_text.h"
#include "util/text.h"

namespace {

constexpr int kTableWidth = 70;
constexpr int kNameWidth = 30;
constexpr PeriodSumsLayout kSumsLayout{.weekTimeWidth = 56, .monthLabelWidth = 56, .weekRuleLength = kTableWidth};

/// Weights are in the unit that they were entered in: that is what the discs say.
void WriteSet(CReportText& out, const CDiary& diary, const CWTypeEntry& set, std::string_view unitName)
{
    const CWeightTraining* type = diary.trainingTypes.FindWeightTraining(set.GetTrainingTypeId());
    const std::string name = diary.trainingTypes.GetNameOf(set.GetTrainingTypeId());
    out.Write(Right(set.GetSetNumber(), 3), " ", Left(Cut(name, kNameWidth), kNameWidth), " ",
              Right(set.GetRepetitions(), 4));
    // The 15 blanks stand for 9 of weight, 1 space and 5 of unit, so the time keeps its column. A
    // set whose type is not found still shows its weight.
    if (type && type->GetWeightsNotInUse())
        out.Write(Blanks(15));
    else
        out.Write(Right(Decimals(set.GetWeight()), 9), " ", Left(unitName, 5));
    out.Line(" ", Right(FormatSeconds(set.GetSetTime()), 9));
}

void WriteSetTable(CReportText& out, const CDiary& diary, const CWeightEntry& entry)
{
    out.Line("Set ", Left("Training type", kNameWidth), " Reps   Weight            Time");
    out.Rule('-', kTableWidth);
    float setTime = 0.0f;
    for (const CWTypeEntry& set : entry.GetSets()) {
        WriteSet(out, diary, set, entry.GetUnitName(UnitKind::Weight));
        setTime += set.GetSetTime();
    }
    out.Rule('-', kTableWidth);
    // With sets, 54 + 10 = 64 is where a set's time ends too: 3 + 1 + 30 + 1 + 4 + 15 + 1 + 9.
    const auto align = entry.GetSets().empty() ? Left : Right;
    out.Line(align("Set time: ", 54), align(FormatSeconds(setTime), 10));
}

void WriteEntry(CReportText& out, const CDiary& diary, const CWeightEntry& entry)
{
    out.Line("Date        : ", FormatDate(entry.GetDate()));
    WriteSetTable(out, diary, entry);
    out.Line("Execise time: ", FormatSeconds(entry.GetExerciseTime()),
             ", Total time: ", FormatSeconds(entry.GetTotalTime()));
    if (const CRating* rating = diary.ratings.FindById(entry.GetRatingId()))
        out.Line("Rating : ", rating->GetName());
    out.EmptyLines(2);
}

} // namespace

void WriteWeightTrainingReport(CReportText& out, const CDiary& diary, const ReportOptions& options)
{
    const auto entries = SelectedInOrder(diary.Entries(Sport::Weight), options.order);
    // The cast is unchecked, so the list may hold nothing but weight entries.
    WriteWithPeriodSums(out, diary.setup, options, kSumsLayout, entries,
                        [&](const CEntry& entry) { WriteEntry(out, diary, static_cast<const CWeightEntry&>(entry)); });
    WriteReportSummary(out, diary.setup, entries);
}
