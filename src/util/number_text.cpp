/*
 * Turns numbers, percentages, ordinals and times into short texts, and reads numbers and times
 * back. FormatNumber sends a finite value down one of four ways: zero, exponent, the integer
 * arithmetic of WithFewDecimals, or std::to_chars in WithDecimals. FormatTenths builds on
 * FormatNumber, and ParseInteger on ParseNumber. No state is kept between calls. Text that cannot
 * be read gives an empty optional, or 0 from ParseSeconds.
 */
#include "util/number_text.h"

#include "util/duration.h"
#include "util/numbers.h"
#include "util/text.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>

namespace {

constexpr const char* kError = "Err";
constexpr std::size_t kMaxNumberLength = 31;
constexpr std::size_t kMaxPercentLength = 11;
constexpr std::size_t kMaxTimeLength = 11;
// Less than 2^27 (134217728), which keeps the shift in WithFewDecimals at 22 or more; a higher
// limit needs that bound worked out again.
constexpr double kFirstWithExponent = 1e8;

constexpr int kMostExactDecimals = 4;
constexpr std::array<std::uint64_t, kMostExactDecimals + 1> kPowersOfFive = {1, 5, 25, 125, 625};
constexpr std::array<std::uint64_t, kMostExactDecimals + 1> kPowersOfTen = {1, 10, 100, 1000, 10000};

// The text must hold a decimal point: "12.50" becomes "12.5" and "3.00" becomes "3", but a bare
// "100" would become "1".
void DropTrailingZeros(std::string& decimalText)
{
    decimalText.erase(decimalText.find_last_not_of('0') + 1);
    if (decimalText.ends_with('.'))
        decimalText.pop_back();
}

/// As "%.*f" for a value below `kFirstWithExponent`.
std::string WithDecimals(double value, int decimals)
{
    std::array<char, 2 * kMaxNumberLength> text;
    const int precision = std::min(decimals, static_cast<int>(kMaxNumberLength));
    return {text.data(), std::to_chars(text.begin(), text.end(), value, std::chars_format::fixed, precision).ptr};
}

/// The same for at most `kMostExactDecimals` decimals, in a small part of the time: `std::to_chars` takes some five
/// hundred instructions for a number, and a long report has a million of them. The value is a whole number m of 53 bits
/// times 2^e, and m·5^decimals fits in 64 bits, so the value times 10^decimals is that number shifted by e + decimals,
/// and is rounded exactly, half to even, as "%.*f" rounds it.
std::string WithFewDecimals(double value, int decimals)
{
    // The fields of an IEEE double: 52 bits of fraction below 11 of exponent, biased by 1075 for a whole mantissa.
    constexpr int kFractionBits = std::numeric_limits<double>::digits - 1;
    constexpr std::uint64_t kImplicitBit = std::uint64_t{1} << kFractionBits;
    constexpr int kExponentBias = std::numeric_limits<double>::max_exponent - 1 + kFractionBits;
    constexpr std::uint64_t kExponentMask = 0x7FF;
    static_assert(kPowersOfFive.back() < std::numeric_limits<std::uint64_t>::max() / (2 * kImplicitBit));

    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biasedExponent = static_cast<int>(bits >> kFractionBits & kExponentMask);
    // A subnormal has a biased exponent of 0, no implicit bit and the scale of exponent 1, hence
    // the max in the shift.
    const std::uint64_t mantissa = (bits & (kImplicitBit - 1)) | (biasedExponent != 0 ? kImplicitBit : 0);
    const int shift = kExponentBias - std::max(biasedExponent, 1) - decimals; // at least 22: the value is below 2^27
    // For 12.5 with one decimal, shift is 1075 - 1026 - 1 = 48, and 1.5625 * 2^52 * 5 shifted
    // right by 48 is 125, written as 12, a point and 5.
    const std::uint64_t scaled = mantissa * kPowersOfFive[decimals];
    std::uint64_t whole = 0;
    // Shifting by 64 bits or more is undefined in C++. As scaled is below 2^63, such a value
    // rounds to 0 anyway.
    if (shift < std::numeric_limits<std::uint64_t>::digits) {
        whole = scaled >> shift;
        const std::uint64_t rest = scaled - (whole << shift);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        // A tie goes to the even neighbour: with two decimals, 0.125 gives 0.12 and 0.375 gives
        // 0.38.
        if (rest > half || (rest == half && whole % 2 == 1))
            ++whole;
    }

    std::array<char, kMaxNumberLength> text;
    char* end = text.data();
    if (std::signbit(value))
        *end++ = '-';
    end = std::to_chars(end, text.end(), whole / kPowersOfTen[decimals]).ptr;
    if (decimals > 0) {
        *end++ = '.';
        std::uint64_t fraction = whole % kPowersOfTen[decimals];
        // Filled from the last digit back, so that zeros behind the point survive: 305 hundredths
        // leave a fraction of 5, written as 05.
        for (int digit = decimals - 1; digit >= 0; --digit, fraction /= 10)
            end[digit] = static_cast<char>('0' + fraction % 10);
        end += decimals;
    }
    return {text.data(), end};
}

/// Appends ":07" for 7.
void AppendSixtieths(std::string& time, long long count)
{
    time += {':', static_cast<char>('0' + count / 10), static_cast<char>('0' + count % 10)};
}

} // namespace

std::string FormatNumber(double value, int decimals)
{
    if (!std::isfinite(value))
        return kError;
    const int precision = std::abs(decimals);
    if (value == 0.0)
        return Cut(Printf("%*.*f", decimals + 2, precision, 0.0), kMaxNumberLength);
    if (std::abs(value) >= kFirstWithExponent)
        return Cut(Printf("%.*E", precision, value), kMaxNumberLength);
    std::string text =
        precision <= kMostExactDecimals ? WithFewDecimals(value, precision) : WithDecimals(value, precision);
    if (decimals > 0)
        DropTrailingZeros(text);
    if (text.size() > kMaxNumberLength)
        text.resize(kMaxNumberLength); // as `Cut` would, without a copy
    return text;
}

std::string FormatTenths(double value)
{
    return PadLeft(FormatNumber(value, -1), 5);
}

std::string FormatPercent(double part, double whole, int width, int precision)
{
    if (whole == 0.0)
        return "n/a";
    const double percent = 100.0 * part / whole;
    if (!std::isfinite(percent) || percent < 0.0)
        return kError;
    // With a width of 5 and one decimal, 3 digits fit before the point: 100 has the logarithm 2
    // and passes, 1000 has 3 and is refused.
    if (percent > 0.0 && Truncate(std::log10(percent)) >= width - precision - 1)
        return kError;
    return Cut(Printf("%*.*f", width, precision, std::abs(percent)), kMaxPercentLength);
}

std::string FormatOrdinal(int number)
{
    // The teens take "th", so 112 counts as ending in 0. The remainder is taken before abs, which
    // cannot negate the lowest int.
    const int lastTwo = std::abs(number % 100);
    const int last = lastTwo / 10 == 1 ? 0 : lastTwo % 10;
    return std::to_string(number) + (last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th");
}

std::string FormatSeconds(float seconds, bool forceHours)
{
    if (!std::isfinite(seconds))
        return kError;
    const auto total = Truncate<long long>(std::abs(seconds));
    const long long hours = total / kSecondsPerHour;
    const long long minutes = total % kSecondsPerHour / kSecondsPerMinute;
    const bool withHours = hours != 0 || forceHours;
    std::string text = seconds < 0.0f ? "-" : "";
    text += std::to_string(withHours ? hours : minutes);
    if (withHours)
        AppendSixtieths(text, minutes);
    AppendSixtieths(text, total % kSecondsPerMinute);
    if (text.size() > kMaxTimeLength)
        text.resize(kMaxTimeLength); // as `Cut` would, without a copy
    return text;
}

std::optional<double> ParseNumber(std::string_view text)
{
    text = Trim(text);
    // std::from_chars rejects a leading plus. "+-5" keeps its plus and so fails, instead of
    // reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // std::from_chars stops quietly at trailing text and accepts "inf" and "nan", so success alone
    // is not enough.
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> ParseInteger(std::string_view text)
{
    const std::optional<double> number = ParseNumber(text);
    // 3e9 is truncated to 2147483647, which differs from it, so a number too large fails the same
    // test as 2.5.
    return number && Truncate(*number) == *number ? std::optional(Truncate(*number)) : std::nullopt;
}

float ParseSeconds(std::string_view text)
{
    constexpr std::string_view kSeparators = ",-./:;";
    constexpr int kMaxFields = 3;

    double earlier = 0.0;
    double field = 0.0;
    int fieldCount = 1;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            field = 10.0 * field + (c - '0');
        } else if (kSeparators.find(c) != std::string_view::npos && ++fieldCount <= kMaxFields) {
            // For "1:02:03", earlier becomes 60, then 60 * (60 + 2) = 3720, and the last field
            // makes it 3723.
            earlier = 60.0 * (earlier + field);
            field = 0.0;
        } else {
            return 0.0f;
        }
    }
    const double seconds = earlier + field;
    return seconds <= std::numeric_limits<float>::max() ? static_cast<float>(seconds) : 0.0f;
}

int CompareFloats(double a, double b, double tolerance)
{
    // The share is taken of a, so the order matters: at 0.01, 100 and 99 match, but 99 and 100 do
    // not.
    return std::abs(a - b) <= std::abs(tolerance * a) ? 0 : 1;
}
