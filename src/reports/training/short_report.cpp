/*
 * Writes one sport's selected trainings as a table with one line each. LayoutOf chooses the two
 * name columns and the figures for the sport, and the head, the lines and the period sums all
 * follow that one layout. WriteWithPeriodSums calls back into WriteEntry for each training, so
 * that the sums of weeks and months can come between the lines. The summary closes the report.
 */
#include "reports/frame/report_sections.h"
#include "reports/training/entry_reports.h"
#include "reports/training/entry_sums.h"
#include "util/date_style.h"
#include "util/number_text.h"
#include "util/text.h"

namespace {

constexpr int kDateWidth = 8;
constexpr ReportColumn kFigureColumns[] = {{9}, {7}, {5}};

struct NameColumn
{
    ObjectKind kind;
    int width;
};

struct Layout
{
    std::array<NameColumn, 2> names;
    PeriodSumsLayout sums;
};

Layout LayoutOf(Sport sport)
{
    // The month label is as wide as the date and name columns together, each name having a space
    // before it: 8 + 1 + 15 + 1 + 32 = 57 for rides, and 8 + 1 + 32 + 1 + 20 = 62 for the others.
    // A change to a name column has to be made here as well.
    constexpr PeriodSumsLayout kWithSpeed{
        .weekTimeWidth = 53, .monthLabelWidth = 57, .withDistance = true, .withSpeed = true};
    constexpr PeriodSumsLayout kWithoutSpeed{.weekTimeWidth = 63, .monthLabelWidth = 62, .withDistance = true};
    switch (sport) {
    case Sport::Bicycle: return {{{{ObjectKind::Bike, 15}, {ObjectKind::Trail, 32}}}, kWithSpeed};
    case Sport::Swimming: return {{{{ObjectKind::TrainingType, 32}, {ObjectKind::Rating, 20}}}, kWithoutSpeed};
    default: return {{{{ObjectKind::Trail, 32}, {ObjectKind::TrainingType, 20}}}, kWithoutSpeed};
    }
}

void WriteHead(CReportText& out, const Layout& layout)
{
    out.Write(Left("Date", kDateWidth));
    for (const NameColumn& column : layout.names)
        out.Write(" ", Left(LabelOf(column.kind), column.width));
    // WriteEntry makes the same choice by the same flag, so the head and the lines have the same
    // number of figures.
    if (layout.sums.withSpeed)
        out.Row(kFigureColumns, {"Time", "Dst", "Avs"});
    else
        out.Row(kFigureColumns, {"Time", "Dst"});
    out.Rule('-');
}

void WriteEntry(CReportText& out, const CDiary& diary, const Layout& layout, const CEntry& entry)
{
    out.Write(Left(entry.GetDate().Format(DateStyle().GetDateFormat()), kDateWidth));
    // The name is shortened to the width of its column first, so that a long one does not push the
    // figures out of line.
    for (const auto [kind, width] : layout.names)
        out.Write(" ", Left(Shortened(diary.Objects(kind).GetNameOf(entry.GetObjectId(kind)), width), width));

    const std::string time = FormatSeconds(entry.GetExerciseTime());
    const std::string distance = Decimals(entry.GetDistanceIn(diary.setup.GetUnit(UnitKind::Distance)));
    if (layout.sums.withSpeed)
        out.Row(kFigureColumns,
                {time, distance, Decimals(entry.GetAverageSpeedIn(diary.setup.GetUnit(UnitKind::Speed)))});
    else
        out.Row(kFigureColumns, {time, distance});
}

} // namespace

void WriteEntryShortReport(CReportText& out, const CDiary& diary, const ReportOptions& options, Sport sport)
{
    const Layout layout = LayoutOf(sport);
    const auto entries = SelectedInOrder(diary.Entries(sport), options.order);
    WriteHead(out, layout);
    WriteWithPeriodSums(out, diary.setup, options, layout.sums, entries,
                        [&](const CEntry& entry) { WriteEntry(out, diary, layout, entry); });
    // Gets the same entries as the table, so the summary covers exactly the trainings listed above
    // it.
    WriteReportSummary(out, diary.setup, entries);
}
