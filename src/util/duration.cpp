/*
 * Reads and words lengths of time and times of day, held as seconds. A pattern or a packed number
 * chooses up to four fields, and parsing and formatting walk through them in order. Parsing stores
 * a value even for a text it refuses and records the refusal beside it; setting a value clears
 * that mark. A clock time in twelve-hour mode stores the seconds as the dial shows them, with the
 * half of the day in a flag, and converts on the way in and out.
 */
#include "util/duration.h"

#include "platform/code_page.h"
#include "util/numbers.h"
#include "util/text.h"

#include <array>
#include <charconv>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr const char* kError = "#Error";
constexpr std::string_view kSeparator = ":";
constexpr int kBitsPerField = 4;
constexpr int kFieldMask = 0xF;
constexpr int kMaxTypedNumber = 0xFFFF;
constexpr float kNoon = 12 * kSecondsPerHour;

bool Contains(const CDuration::Fields& fields, TimeField field)
{
    return std::ranges::find(fields, field) != fields.end();
}

bool IsSeconds(TimeField field)
{
    return field == TimeField::Seconds || field == TimeField::TensOfSeconds;
}

TimeField FieldOfLetter(char letter)
{
    switch (ToLower(letter)) {
    case 'd': return TimeField::Days;
    case 'h': return TimeField::Hours;
    case 'm': return TimeField::Minutes;
    case 's': return TimeField::Seconds;
    default: return TimeField::None;
    }
}

/// The units of the text's first four runs of unit letters.
CDuration::Fields UnitsIn(std::string_view text)
{
    CDuration::Fields units{};
    std::size_t count = 0;
    TimeField previous = TimeField::None;
    for (const char letter : text) {
        const TimeField unit = FieldOfLetter(letter);
        // A run counts once, so "hh:mm" gives hours and minutes. The separator ends a run, so
        // "h:h" gives hours twice, which `SetFormat` reports.
        if (unit != TimeField::None && unit != previous && count < units.size())
            units[count++] = unit;
        previous = unit;
    }
    return units;
}

void CountSecondsInTens(CDuration::Fields& fields)
{
    std::ranges::replace(fields, TimeField::Seconds, TimeField::TensOfSeconds);
}

/// The text's runs of digits. One that is too large comes out just above `kMaxTypedNumber`.
std::vector<int> NumbersIn(std::string_view text)
{
    std::vector<int> numbers;
    bool inNumber = false;
    for (const char c : text) {
        const bool isDigit = c >= '0' && c <= '9';
        if (isDigit && !inNumber)
            numbers.push_back(0);
        // Capping after each digit keeps the number from overflowing, however many digits follow.
        if (isDigit)
            numbers.back() = std::min(10 * numbers.back() + (c - '0'), kMaxTypedNumber + 1);
        inNumber = isDigit;
    }
    return numbers;
}

double ToSeconds(int number, TimeField field)
{
    switch (field) {
    // The largest number read, 65536, times the seconds of a day does not fit 32 bits, hence the
    // double.
    case TimeField::Days: return static_cast<double>(number) * kSecondsPerDay;
    case TimeField::Hours: return number * kSecondsPerHour;
    case TimeField::Minutes: return number * kSecondsPerMinute;
    // The last digit is dropped: 47 counts as 40.
    case TimeField::TensOfSeconds: return number - number % 10;
    default: return number;
    }
}

int LargestNumber(TimeField field, const CDuration::Fields& fields)
{
    // Minutes may pass 59 only where no hours stand beside them to take up the excess: "90" is
    // fine for minutes alone, but "1:90" is refused for hours and minutes.
    const bool carries = IsSeconds(field) || (field == TimeField::Minutes && Contains(fields, TimeField::Hours));
    return carries ? 59 : kMaxTypedNumber;
}

/// The share of a time that one of its fields shows.
long long NumberOf(TimeField field, const CDuration::Fields& fields, long long seconds)
{
    if (field == TimeField::Days)
        return seconds / kSecondsPerDay;
    // Larger units are taken off only if they have a field of their own. 90000 seconds are 1 day
    // and 1 hour with a days field, but 25 hours without one.
    if (Contains(fields, TimeField::Days))
        seconds %= kSecondsPerDay;
    if (field == TimeField::Hours)
        return seconds / kSecondsPerHour;
    if (Contains(fields, TimeField::Hours))
        seconds %= kSecondsPerHour;
    return field == TimeField::Minutes ? seconds / kSecondsPerMinute : seconds % kSecondsPerMinute;
}

const char* CaptionOf(TimeField field, const CDuration::Fields& fields)
{
    switch (field) {
    case TimeField::Days: return "dd";
    case TimeField::Hours: return "hh";
    // Three letters show that the minutes can run past 59. `SetFormat` reads them as one run, just
    // like two.
    case TimeField::Minutes: return Contains(fields, TimeField::Hours) ? "mm" : "mmm";
    case TimeField::TensOfSeconds: return "s0";
    default: return "ss";
    }
}

/// The texts of the fields that there are, with a separator between them.
template <class AppendField>
std::string JoinFields(const CDuration::Fields& fields, AppendField appendField)
{
    std::string joined;
    bool first = true;
    for (const TimeField field : fields) {
        if (field == TimeField::None)
            continue;
        if (!std::exchange(first, false))
            joined += kSeparator;
        appendField(joined, field);
    }
    return joined;
}

/// As "%02lld" words a number that is not negative, without the cost of a format: a report words many times.
void AppendTwoDigits(std::string& text, long long number)
{
    // Room for the 19 digits of the largest number and a sign, so the conversion cannot run out of
    // space.
    std::array<char, std::numeric_limits<long long>::digits10 + 2> digits;
    const std::size_t length = std::to_chars(digits.begin(), digits.end(), number).ptr - digits.data();
    if (length < 2)
        text += '0';
    text.append(digits.data(), length);
}

bool IsWithinDay(float seconds)
{
    // Not-a-number fails both comparisons and so counts as outside the day.
    return seconds >= 0.0f && seconds < kSecondsPerDay;
}

} // namespace

CDuration::CDuration(float seconds, std::string_view pattern) : m_value(seconds)
{
    SetFormat(pattern);
}

void CDuration::SetValue(float seconds)
{
    m_value = seconds;
    m_refused = false;
}

void CDuration::Reset()
{
    SetValue(0.0f);
    SetDefaultFormat();
}

bool CDuration::SetFormat(std::string_view pattern)
{
    // The fields are replaced even when the result is false, which only tells that one of them
    // occurs twice.
    m_fields = UnitsIn(pattern);
    // `UnitsIn` looks at letters alone and takes "s0" for plain seconds, so the zero needs a
    // search of its own.
    if (ToLower(pattern).find("s0") != std::string::npos)
        CountSecondsInTens(m_fields);
    return std::ranges::all_of(m_fields, [this](TimeField field) {
        return field == TimeField::None || std::ranges::count(m_fields, field) == 1;
    });
}

std::uint16_t CDuration::GetPackedFormat() const
{
    int packed = 0;
    for (std::size_t slot = 0; slot < m_fields.size(); ++slot)
        packed |= static_cast<int>(m_fields[slot]) << (kBitsPerField * slot);
    return static_cast<std::uint16_t>(packed);
}

void CDuration::SetPackedFormat(std::uint16_t packed)
{
    for (std::size_t slot = 0; slot < m_fields.size(); ++slot) {
        const auto field = static_cast<TimeField>((packed >> (kBitsPerField * slot)) & kFieldMask);
        // An unknown number becomes an empty slot, even between two fields; the loops over the
        // fields skip such gaps.
        m_fields[slot] = field <= TimeField::TensOfSeconds ? field : TimeField::None;
    }
}

bool CDuration::HasField(TimeField field) const
{
    return Contains(m_fields, field);
}

std::string CDuration::GetFormatText() const
{
    return JoinFields(m_fields, [this](std::string& text, TimeField field) { text += CaptionOf(field, m_fields); });
}

float CDuration::Parse(std::string_view text)
{
    // Units typed in the text take precedence over the format for this one call, so "2h 30m" is
    // understood under any pattern. `m_fields` stays as it is.
    Fields fields = UnitsIn(text);
    if (fields == Fields{})
        fields = m_fields;
    else if (HasField(TimeField::TensOfSeconds))
        CountSecondsInTens(fields);

    std::vector<int> numbers = NumbersIn(text);
    // A text without a single digit is no time at all, and must not pass for 0.
    const bool unreadable = numbers.empty() && !Trim(text).empty();
    double seconds = 0.0;
    bool tooLarge = false;
    // Numbers are matched from the right, so that the leading ones may be left out: under "hh:mm",
    // "45" is 45 minutes and "1:30" is 3600 + 1800 = 5400 seconds.
    for (auto field = fields.rbegin(); field != fields.rend() && !numbers.empty(); ++field) {
        if (*field == TimeField::None)
            continue;
        seconds += ToSeconds(numbers.back(), *field);
        tooLarge |= numbers.back() > LargestNumber(*field, fields);
        numbers.pop_back();
    }
    m_value = static_cast<float>(seconds);
    // Numbers left without a field are tolerated if they are 0: "0:1:30" still reads as 1:30 under
    // "hh:mm", whereas "2:1:30" is refused.
    m_refused = unreadable || tooLarge || std::ranges::any_of(numbers, [](int leftOver) { return leftOver != 0; });
    return GetValue();
}

std::string CDuration::Format() const
{
    // Infinity and not-a-number have no whole number of seconds, so they must be caught before the
    // conversion.
    if (!std::isfinite(m_value))
        return kError;
    // The fields are worked out without the sign, which goes in front of the whole text: -90
    // becomes "-01:30" in minutes and seconds.
    const auto seconds = Truncate<long long>(std::abs(m_value));
    const auto appendField = [&](std::string& text, TimeField field) {
        AppendTwoDigits(text, NumberOf(field, m_fields, seconds));
    };
    std::string text = JoinFields(m_fields, appendField);
    if (m_value < 0.0f)
        text.insert(0, 1, '-');
    return text;
}

CDuration& CDuration::operator+=(const CDuration& other)
{
    SetValue(GetValue() + other.GetValue());
    return *this;
}

CDuration& CDuration::operator-=(const CDuration& other)
{
    SetValue(GetValue() - other.GetValue());
    return *this;
}

std::optional<float> ParseDuration(std::string_view text, CDuration format)
{
    // Parsing changes the value and the refusal, but only in this function's own copy of the
    // format.
    format.Parse(text);
    return format.IsValid() ? std::optional(format.GetValue()) : std::nullopt;
}

float CClockTime::GetValue() const
{
    const float shown = CDuration::GetValue();
    if (!m_twelveHours || !IsWithinDay(shown))
        return shown;
    // On the dial 12 stands for hour 0 of either half: 12:30 leaves 0:30 after the remainder, and
    // the afternoon adds 12 hours back. A value outside the day is returned unchanged above, so
    // that `IsValid` can reject it.
    return std::fmod(shown, kNoon) + (m_pm ? kNoon : 0.0f);
}

void CClockTime::SetValue(float seconds)
{
    // 13:30 is stored as 1:30 with the flag set, and 0:15 as 12:15 with it cleared, because a dial
    // has no hour 0.
    if (m_twelveHours && IsWithinDay(seconds)) {
        m_pm = seconds >= kNoon;
        seconds = std::fmod(seconds, kNoon);
        if (seconds < kSecondsPerHour)
            seconds += kNoon;
    }
    CDuration::SetValue(seconds);
}

bool CClockTime::IsValid() const
{
    return CDuration::IsValid() && IsWithinDay(GetValue());
}

void CClockTime::Set24HourMode(bool on)
{
    // The time must be read before the mode changes. Otherwise 1:30 in the afternoon, stored as
    // 5400 seconds, would turn into 1:30 at night.
    const float time = GetValue();
    m_twelveHours = !on;
    SetValue(time);
}

std::string CClockTime::FormatWithAmPm(bool withAmPm) const
{
    if (!IsValid())
        return kError;
    return m_twelveHours && withAmPm ? Format() + (m_pm ? " PM" : " AM") : Format();
}
