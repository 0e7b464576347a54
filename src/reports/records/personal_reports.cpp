/*
 * Prints three kinds of personal records straight from the diary's lists, in the order in which
 * they are stored there. Fitness records become the rows of a table, followed by averages over the
 * same records. Notes and events become blocks of labelled lines, which share one routine for
 * their text and the closing rule. The unit of weight comes from the diary's setup, for the rows
 * as well as for the averages.
 */
#include "reports/frame/report_sections.h"
#include "reports/records/record_reports.h"
#include "util/date_text.h"
#include "util/numbers.h"
#include "util/string_table.h"
#include "util/text.h"

#include <functional>

namespace {

constexpr int kFitnessWidth = 70;
// The columns add up to 58 characters, less than the 70 of the rules and notes.
constexpr ReportColumn kFitnessColumns[] = {{10, Align::Left}, {8}, {8}, {8}, {8}, {16}};

std::string FormatBloodPressure(int diastolic, int systolic)
{
    return Printf("%3d - %3d", diastolic, systolic);
}

/// Over the records that hold the value; 0 when none does.
double Average(const CFitnessList& records, const std::function<double(const CFitness&)>& valueOf)
{
    double sum = 0.0;
    int count = 0;
    for (const CFitness& record : records) {
        // A value of 0 counts as not recorded and stays out of both the sum and the count: resting
        // rates of 60, 0 and 70 average 65, not 43.
        if (const double value = valueOf(record); value > 0.0) {
            sum += value;
            ++count;
        }
    }
    return Ratio(sum, count);
}

void WriteFitnessAverages(CReportText& out, const CFitnessList& records, const CSetup& setup)
{
    // Cuts an average down to a whole number, so that 61.7 becomes 61. The blood pressure needs
    // this too, since its format takes integers.
    const auto wholeAverage = [&records](auto getter) { return Truncate(Average(records, getter)); };
    const auto weightOf = [&setup](const CFitness& record) {
        return record.GetWeightInUnit(setup.GetUnit(UnitKind::Weight));
    };
    out.Line("Number of fitness entries : ", records.size());
    out.Line("Average resting rate      : ", wholeAverage(&CFitness::GetRestingRate));
    out.Line("Average AT                : ", wholeAverage(&CFitness::GetAnaerobicThreshold));
    out.Line("Average VO2 max           : ", Decimals(Average(records, &CFitness::GetVO2Max), 3));
    out.Line("Average weight            : ", WithUnit(Average(records, weightOf), setup, UnitKind::Weight));
    out.Line("Average blood preassure   : ",
             FormatBloodPressure(wholeAverage(&CFitness::GetDiastolic), wholeAverage(&CFitness::GetSystolic)));
}

void WriteTextAndRule(CReportText& out, std::string_view text)
{
    out.Line();
    WriteDescriptionText(out, text, 2);
    out.Rule('-');
    out.Line();
}

} // namespace

void WriteFitnessReport(CReportText& out, const CDiary& diary, const ReportOptions& options)
{
    const Unit unit = diary.setup.GetUnit(UnitKind::Weight);
    out.Row(kFitnessColumns, {"Date", "R. rate", "AT", "VO2", "Weight", "Blood pressure"});
    out.Rule('-', kFitnessWidth);
    for (const CFitness& record : diary.fitness) {
        out.Row(kFitnessColumns, {record.GetDateText(), record.GetRestingRate(), record.GetAnaerobicThreshold(),
                                  Decimals(record.GetVO2Max(), 3), Decimals(record.GetWeightInUnit(unit)),
                                  FormatBloodPressure(record.GetDiastolic(), record.GetSystolic())});
        const bool withNote = options.printNotes && !record.GetNote().empty();
        if (withNote) {
            out.Line("Notes:");
            WriteDescriptionText(out, record.GetNote(), 4, kFitnessWidth);
        }
        // A note closes with a rule, and so does the table after its last record; a last record
        // with a note still gets only one. The last record is recognized by its address, so the
        // loop has to go by reference. `back()` is reached only inside the loop and thus not
        // called on an empty list.
        if (withNote || &record == &diary.fitness.back())
            out.Rule('-', kFitnessWidth);
    }
    WriteFitnessAverages(out, diary.fitness, diary.setup);
    out.Rule('=', kFitnessWidth);
}

void WriteGeneralNotesReport(CReportText& out, const CDiary& diary, const ReportOptions&)
{
    for (const CGeneralNote& note : diary.notes) {
        // A type for which the list has no text is printed as "Unknown".
        const std::string type = ListItem(TextList::NoteTypes, note.GetType());
        out.Line("Date: ", FormatDate(note.GetDate()), "   Type: ", type.empty() ? "Unknown" : type);
        WriteTextAndRule(out, note.GetText());
    }
}

void WriteEventReport(CReportText& out, const CDiary& diary, const ReportOptions&)
{
    for (const CKadzEvent& event : diary.events) {
        out.Line("Event    : ", event.GetTitle(), "  #", event.GetSequenceNumber());
        out.Line("Date     : ", FormatDate(event.GetDate()));
        // An event on 20 June with 5 notify days shows 15 June here.
        out.Line("Deadline : ", FormatDate(event.GetDate() - event.GetNotifyDays()));
        out.Line("Status   : ", event.GetCommitmentText());
        WriteTextAndRule(out, event.GetNotes());
    }
}
