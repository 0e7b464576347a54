#include "util/date_text.h"

#include "platform/code_page.h"
#include "util/date_style.h"
#include "util/string_table.h"
#include "util/text.h"
#include "util/week.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

constexpr int kMonthCount = 12;
constexpr int kFirstYear = 1901;
constexpr int kLastYear = 9999;
constexpr std::size_t kPartCount = 3;
constexpr std::size_t kMaxDateLength = 41;
constexpr std::string_view kSeparators = " .:,;-/\\";
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";

/// Stands for a part that is missing or unreadable. Not 0, since "00" is a year.
constexpr int kNoPart = -1;

enum class Century { ByPicture, Always };

/// Whether `fields` holds the one that a picture's d, M or y stands for.
bool HasField(DateFields fields, char letter)
{
    const DateFields field = letter == 'd' ? DateFields::Day : letter == 'M' ? DateFields::Month : DateFields::Year;
    return (static_cast<int>(fields) & static_cast<int>(field)) != 0;
}

bool IsFieldLetter(char letter)
{
    return letter == 'd' || letter == 'M' || letter == 'y';
}

int& PartOf(DateParts& date, char letter)
{
    return letter == 'd' ? date.day : letter == 'M' ? date.month : date.year;
}

/// The letters d, M and y in the picture's order. Those that it lacks come last, so that a date can still be typed.
std::string FieldOrder()
{
    std::string order;
    for (const char letter : DateStyle().GetDatePicture() + "dMy") {
        if (IsFieldLetter(letter) && order.find(letter) == std::string::npos)
            order += letter;
    }
    return order;
}

bool Exists(const DateParts& date)
{
    return date.day >= 1 && date.day <= DaysInMonth(date.month, date.year);
}

/// As "%0<width>d" (with '0') or "%<width>d" (with ' ') would word it, for the many dates of a report.
void AppendNumber(std::string& text, int number, std::size_t width, char fill)
{
    std::array<char, 16> digits{};
    const std::size_t length = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr - digits.data();
    if (length < width && (fill == ' ' || number >= 0))
        text.append(width - length, fill);
    text.append(digits.data(), length);
}

std::string_view MonthName(int month, NameLength length)
{
    const int index = month >= 1 && month <= kMonthCount ? month - 1 : kMonthCount;
    return CStringTableList(TextList::Months)
        .GetItem(index)
        .substr(0, length == NameLength::Abbreviated ? 3 : std::string_view::npos);
}

void AppendField(std::string& text, std::string_view run, const DateParts& date, Century century)
{
    if (run.front() == 'd')
        AppendNumber(text, date.day, run.size() == 1 ? 1 : 2, '0');
    else if (run.front() == 'y' && (run.size() == 4 || century == Century::Always))
        AppendNumber(text, date.year, 4, ' ');
    else if (run.front() == 'y')
        AppendNumber(text, date.year % 100, 2, '0');
    else if (run.size() == 1)
        AppendNumber(text, date.month, 1, '0');
    else
        text += MonthName(date.month, run.size() < 4 ? NameLength::Abbreviated : NameLength::Full);
}

std::string FormatByPicture(const DateParts& date, DateFields fields, Century century)
{
    std::string text;
    for (const std::string& run : DateStyle().GetPictureRuns()) {
        if (!IsFieldLetter(run.front()))
            text += run;
        else if (HasField(fields, run.front()))
            AppendField(text, run, date, century);
    }
    if (text.size() > kMaxDateLength)
        text.resize(kMaxDateLength); // as `Cut` would, without a copy: a report words a date for every entry
    return text;
}

std::string FormatAsNumbers(DateParts date)
{
    std::vector<std::string> numbers;
    for (const char letter : FieldOrder())
        numbers.push_back(std::to_string(PartOf(date, letter)));
    return Join(numbers, ".");
}

bool ReadsBackAs(std::string_view text, DateParts date, DateFields fields, CDate rest)
{
    const std::optional<CDate> read = ParseDate(text, fields, rest);
    if (!read)
        return false;
    DateParts parts = read->Split();
    return std::ranges::all_of(std::string_view("dMy"), [&](char letter) {
        return !HasField(fields, letter) || PartOf(parts, letter) == PartOf(date, letter);
    });
}

/// Takes the leading characters that are among `allowed` off the text.
std::string_view TakeRun(std::string_view& text, std::string_view allowed)
{
    const std::string_view run = text.substr(0, text.find_first_not_of(allowed));
    text.remove_prefix(run.size());
    return run;
}

int MonthStartingWith(std::string_view letters)
{
    for (int month = 1; month <= kMonthCount; ++month) {
        if (ToLower(GetMonthName(month)).starts_with(letters))
            return month;
    }
    return kNoPart;
}

int TakePart(std::string_view& text)
{
    int part = kNoPart;
    if (const std::string_view digits = TakeRun(text, kDigits); !digits.empty())
        std::from_chars(digits.data(), digits.data() + digits.size(), part);
    else if (const std::string_view letters = TakeRun(text, kLetters); !letters.empty())
        part = MonthStartingWith(letters);
    return part;
}

/// The numbers that a lower-case text names; none when it holds a stray character.
std::vector<int> ReadParts(std::string_view text, DateFields fields)
{
    // A text without the picture's first field starts with the separator that follows it.
    TakeRun(text, fields == DateFields::All ? " " : kSeparators);
    std::vector<int> parts;
    while (!text.empty() && parts.size() < kPartCount) {
        parts.push_back(TakePart(text));
        if (!text.empty() && TakeRun(text, kSeparators).empty())
            return {};
    }
    return parts;
}

/// Two digits name a year of the hundred around the nearest turn of a century.
int WithCentury(int year, int thisYear)
{
    if (year < 0 || year >= 100)
        return year;
    const int nearestTurn = (thisYear + 50) / 100 * 100;
    return year < 50 ? nearestTurn + year : nearestTurn - 100 + year;
}

} // namespace

std::string GetMonthName(int month, NameLength length)
{
    return std::string(MonthName(month, length));
}

std::string GetWeekdayName(CDate date)
{
    return date.IsSet() ? ListItem(TextList::Weekdays, GetWeekday(date) - 1) : std::string();
}

int DaysInMonth(int month, int year)
{
    constexpr std::array<int, kMonthCount> kLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > kMonthCount)
        return 0;
    return month == 2 && CDate::IsLeapYear(year) ? 29 : kLengths[month - 1];
}

std::string FormatDate(CDate date, DateFields fields)
{
    return date.IsSet() ? FormatByPicture(date.Split(), fields, Century::ByPicture) : std::string();
}

std::string FormatDateParts(int year, int month, int day, DateFields fields)
{
    const DateParts date{.year = year, .month = month, .day = day};
    return Exists(date) ? FormatByPicture(date, fields, Century::ByPicture) : "Invalid date";
}

std::string FormatDateForField(CDate date, DateFields fields, CDate rest)
{
    if (!date.IsSet())
        return {};
    const DateParts parts = date.Split();
    // 29 February may need its year even in a field that asks for none.
    for (const DateFields shown : {fields, DateFields::All}) {
        for (const Century century : {Century::ByPicture, Century::Always}) {
            if (std::string text = FormatByPicture(parts, shown, century); ReadsBackAs(text, parts, fields, rest))
                return text;
        }
    }
    return FormatAsNumbers(parts);
}

std::optional<CDate> ParseDate(std::string_view text, DateFields fields, CDate rest)
{
    const std::vector<int> parts = ReadParts(ToLower(text), fields);

    DateParts date = rest.Split();
    auto next = parts.begin();
    for (const char letter : FieldOrder()) {
        if (parts.size() == kPartCount || HasField(fields, letter))
            PartOf(date, letter) = next != parts.end() ? *next++ : kNoPart;
    }
    date.year = WithCentury(date.year, CDate::Today().GetYear());

    if (date.year < kFirstYear || date.year > kLastYear || !Exists(date))
        return std::nullopt;
    return CDate(date);
}
