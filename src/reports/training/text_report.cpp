/*
 * Writes the date, bike, trail and description of each selected ride, in the order that the
 * options ask for. A rule and an empty line end each ride's part, the last one's too.
 */
#include "reports/frame/report_sections.h"
#include "reports/training/entry_reports.h"
#include "util/date_text.h"

void WriteBikeEntryTextReport(CReportText& out, const CDiary& diary, const ReportOptions& options)
{
    for (const CBikeEntry* ride : SelectedInOrder(diary.bikeEntries, options.order)) {
        out.Line("Training date : ", FormatDate(ride->GetDate()));
        out.Line("Bike          : ", diary.bikes.GetNameOf(ride->GetBikeId(), "<Uknown>"));
        out.Line("Trail         : ", diary.trails.GetNameOf(ride->GetTrailId(), "<Unknown>"));
        WriteDescriptionText(out, ride->GetText());
        out.Rule('-');
        out.Line();
    }
}
