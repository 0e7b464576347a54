/*
 * Prints the bookings either as one table per account class or as a single table, as
 * `options.sortByClass` tells. Both ways start from the same list, already put in order, and end
 * in the same table writer, which gets a callback for the text in the middle of a line. The lists
 * hold pointers into the diary, so the diary must outlive them.
 */
#include "reports/records/record_reports.h"
#include "util/date_text.h"
#include "util/text.h"

namespace {

// 64 + 13 gives 77, as does a booking line with 4 + 1 + 20 + 40 + 12, so the total ends below the
// amounts. Change both together.
constexpr ReportColumn kTotalColumns[] = {{64}, {13}};

using Bookings = std::vector<const CAccount*>;

std::string CutTo(std::string_view text, int width)
{
    return Left(Cut(text, static_cast<std::size_t>(width)), width);
}

/// `describe` fills the forty characters between a booking's date and its amount.
void WriteBookings(CReportText& out, const Bookings& bookings,
                   const std::function<std::string(const CAccount&)>& describe)
{
    int number = 0;
    double total = 0.0;
    out.Rule('-');
    for (const CAccount* booking : bookings) {
        out.Line(Left(++number, 4), " ", Left(FormatDate(booking->GetDate()), 20), describe(*booking),
                 Right(Decimals(booking->GetAmount(), 2), 12));
        total += booking->GetAmount();
    }
    out.Rule('-');
    out.Row(kTotalColumns, {"Total:", Decimals(total, 2)});
    out.Rule('=');
}

void WriteByClass(CReportText& out, const CDiary& diary, const Bookings& all)
{
    std::unordered_map<Id, Bookings> byClass;
    for (const CAccount* booking : all)
        byClass[booking->GetClassId()].push_back(booking);
    for (const CAccountClass* accountClass : diary.accountClasses.GetSelected()) {
        // For a class without bookings the lookup yields an empty list; `none_of` is true for it
        // and the class is skipped.
        const Bookings& bookings = byClass[accountClass->GetId()];
        if (std::ranges::none_of(bookings, &CAccount::IsSelected))
            continue;
        out.EmptyLines(2);
        out.Line("Account class : \"", accountClass->GetName(), "\"");
        out.Line();
        WriteBookings(out, bookings, [](const CAccount& booking) { return CutTo(booking.GetDescription(), 40); });
    }
}

void WriteByDate(CReportText& out, const CDiary& diary, Bookings bookings)
{
    const auto classOf = [&diary](const CAccount& booking) -> const CAccountClass& {
        return diary.accountClasses.FindByIdOrUnknown(booking.GetClassId());
    };
    // Works on its own copy of the list, which is why `bookings` comes by value.
    std::erase_if(bookings, [&](const CAccount* booking) { return !classOf(*booking).IsSelected(); });
    WriteBookings(out, bookings, [&](const CAccount& booking) {
        // 18 + 2 + 20 makes the forty characters that the table expects.
        return CutTo(classOf(booking).GetName(), 18) + "  " + CutTo(booking.GetDescription(), 20);
    });
}

} // namespace

void WriteAccountingReport(CReportText& out, const CDiary& diary, const ReportOptions& options)
{
    const Bookings all = AllInOrder(diary.accounts, options.order);
    if (options.sortByClass)
        WriteByClass(out, diary, all);
    else
        WriteByDate(out, diary, all);
}
