/*
 * Writes the starred frame that heads a report, and the gap that sets an added report off from the
 * earlier ones. Lines go out in the order of the calls in WriteReportHeader, so that order is the
 * layout. WriteFramed joins its pieces into one line between stars. The selection counts come from
 * the diary's flags at the time of writing.
 */
#include "reports/frame/report_header.h"

#include "platform/clock.h"
#include "util/date_text.h"
#include "util/string_table.h"
#include "util/text.h"

namespace {

template <class... Pieces>
void WriteFramed(CReportText& out, const Pieces&... pieces)
{
    // The closing stars take the last two columns, so the text is laid out in two fewer than the
    // report's width.
    out.Line(Left(("** " + ... + Piece(pieces).text), kReportWidth - 2), "**");
}

void WriteProgramLine(CReportText& out)
{
    const std::string name = " " + std::string(kProgramTitle) + " Report Generator ";
    // An odd star goes to the right: 41 stars are split into 20 and 21. The name must fit into
    // kReportWidth, as this difference is unsigned.
    const std::size_t stars = kReportWidth - name.size();
    out.Line(std::string(stars / 2, '*'), name, std::string(stars - stars / 2, '*'));
}

void WriteDocumentInfo(CReportText& out, const std::optional<CDocInfo>& info)
{
    if (!info) {
        WriteFramed(out, "Document information not defined.");
        return;
    }
    WriteFramed(out, "Document information:");
    WriteFramed(out, "     owner : ", info->GetOwner());
    WriteFramed(out, "     title : ", info->GetTitle());
}

void WriteSelection(CReportText& out, const CEntryList& entries)
{
    WriteFramed(out, "Based on ", entries.CountSelected(), " selected training entries");
    // Null when nothing is selected; the count of 0 then stands without a period.
    if (const CBaseDate* first = entries.GetFirstSelected())
        WriteFramed(out, "which cover the periode from ", FormatDate(first->GetDate()), " to ",
                    FormatDate(entries.GetFirstSelected(CBaseDateList::End::Last)->GetDate()), ".");
}

std::string FormatTimeOfDay(const CSetup& setup)
{
    const std::chrono::hh_mm_ss now(Clock().TimeOfDay());
    const auto onTheDial = [&now](std::chrono::hours hours) {
        return Printf("%02d:%02d:%02d", static_cast<int>(hours.count()), static_cast<int>(now.minutes().count()),
                      static_cast<int>(now.seconds().count()));
    };
    if (setup.IsOptionSet(Option::Clock24Hour))
        return onTheDial(now.hours());
    // make12 turns hour 0 into 12, so 00:05:09 reads "12:05:09 AM" and 13:05:09 reads "01:05:09
    // PM".
    return onTheDial(std::chrono::make12(now.hours())) + (std::chrono::is_pm(now.hours()) ? " PM" : " AM");
}

} // namespace

void WriteReportSeparator(CReportText& out)
{
    out.EmptyLines(2);
    out.Rule('.');
    out.Line();
}

void WriteReportHeader(CReportText& out, const CDiary& diary, std::string_view documentTitle, std::string_view title,
                       Sport selectionOf)
{
    WriteProgramLine(out);
    out.Line("**");
    WriteDocumentInfo(out, diary.docInfo);
    WriteFramed(out, "Report: ", title, " - ", documentTitle);
    // A value that is no sport marks a report that is not based on training entries, so the
    // selection lines are left out.
    if (IsSport(selectionOf))
        WriteSelection(out, diary.Entries(selectionOf));
    WriteFramed(out, "Report created ", FormatDate(CDate::Today()), " ", FormatTimeOfDay(diary.setup), ".");
    out.Rule('*');
    out.Line();
}
