/*
 * Converts between calendar dates and running day numbers, supplies today's date and words a date
 * by a pattern. Formatting splits the day number once and then replaces the codes one by one.
 */
#include "util/date.h"

#include "platform/clock.h"
#include "platform/export_writer.h"
#include "util/text.h"

#include <optional>

namespace {

constexpr std::size_t kMaxFormatLength = 127;

constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};

std::string FormatCode(char code, const DateParts& date)
{
    switch (code) {
    case 'd': return std::to_string(date.day);
    case 'D': return Printf("%02d", date.day);
    case 'm': return std::to_string(date.month);
    case 'M': return Printf("%02d", date.month);
    case 'b': return Cut(kMonthNames[date.month - 1], 3);
    case 'B': return std::string(kMonthNames[date.month - 1]);
    case 'y': return Printf("%02d", date.year % 100);
    case 'Y': return Printf("%04d", date.year);
    // An unknown code stands for itself, which is how "%%" yields a percent sign.
    default: return {code};
    }
}

} // namespace

// Both conversions are Fliegel and Van Flandern's, in 64 bits so that no stored day number overflows them.

CDate::CDate(int day, int month, int year)
{
    // January and February count as months 11 and 12 of the year before, so that a leap day falls
    // at the end of the counted year. The divisions drop their remainders on purpose, so the terms
    // cannot be rearranged: 1 March 2000 gives 2483700 + 30 + 1 - 51 - 32075 = 2451605.
    const std::int64_t early = month < 3 ? 1 : 0;
    const std::int64_t y = year - early;
    const std::int64_t byYears = (y + 4800) * 1461 / 4;
    const std::int64_t byMonths = 367 * (month - 2 + 12 * early) / 12;
    const std::int64_t droppedLeapDays = 3 * ((y + 4900) / 100) / 4;
    m_dayNumber = static_cast<std::uint32_t>(byYears + byMonths + day - droppedLeapDays - 32075);
}

DateParts CDate::Split() const
{
    // A missing date is not caught here and comes out as a day millions of years ahead; check
    // `IsSet` first where that matters.
    std::int64_t l = std::int64_t{m_dayNumber} + 68569;
    const std::int64_t n = 4 * l / 146097;
    l -= (146097 * n + 3) / 4;
    const std::int64_t i = 4000 * (l + 1) / 1461001;
    l += 31 - 1461 * i / 4;
    const std::int64_t j = 80 * l / 2447;
    const std::int64_t k = j / 11;
    return {.year = static_cast<int>(100 * (n - 49) + i + k),
            .month = static_cast<int>(j + 2 - 12 * k),
            .day = static_cast<int>(l - 2447 * j / 80)};
}

CDate CDate::Today()
{
    // Every new record asks for the date, and a diary has tens of thousands: convert once a day.
    static std::optional<std::chrono::year_month_day> convertedDay;
    static CDate converted;
    // The optional is empty at first and equals no day, so the first call converts as well.
    if (const auto today = Clock().Today(); today != convertedDay) {
        converted = {static_cast<int>(unsigned(today.day())), static_cast<int>(unsigned(today.month())),
                     int(today.year())};
        convertedDay = today;
    }
    return converted;
}

std::string CDate::Format(std::string_view pattern) const
{
    if (!IsSet())
        return {};
    const DateParts parts = Split();
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // "%D.%M.%y" words 5 March 2024 as "05.03.24". A lone percent sign at the end is dropped.
        if (pattern[i] != '%')
            text += pattern[i];
        else if (++i < pattern.size())
            text += FormatCode(pattern[i], parts);
    }
    return Cut(text, kMaxFormatLength);
}

void CDate::Export(CExportWriter& out) const
{
    out(m_dayNumber);
}
