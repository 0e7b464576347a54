/*
 * Reads typed settings on top of the two virtual calls that find and write a text, and supplies an
 * in-memory store as the default profile. Numbers are kept as text, and reading them is lenient:
 * bad input gives 0.
 */
#include "platform/profile.h"

#include "platform/seam.h"

#include <algorithm>
#include <charconv>

namespace {

int LeadingNumber(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(" \t+"), text.size()));
    int number = 0;
    // `from_chars` skips neither blanks nor a plus sign, hence the trimming above. It stops at the
    // first character that is no digit, such as the next comma, and leaves 0 when nothing fits an
    // `int`.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace

std::string CProfile::GetString(std::string_view section, std::string_view key, std::string_view fallback) const
{
    return Find(section, key).value_or(std::string(fallback));
}

int CProfile::GetInt(std::string_view section, std::string_view key, int fallback) const
{
    const std::string value = GetString(section, key);
    return value.empty() ? fallback : LeadingNumber(value);
}

int CProfile::GetProfileListInt(std::string_view section, std::string_view key, int index, int fallback) const
{
    const std::string value = GetString(section, key);
    if (value.empty())
        return fallback;
    std::string_view rest = value;
    // A trailing comma ends the last element and starts no new one: "10,20" and "10,20," both
    // count 2.
    const auto count = std::ranges::count(value, ',') + (value.ends_with(',') ? 0 : 1);
    // With "10,20,30", index 5 becomes 2, two commas are passed and 30 is read.
    for (auto skip = index % count; skip > 0; --skip)
        rest.remove_prefix(rest.find(',') + 1);
    return LeadingNumber(rest);
}

void CProfile::WriteInt(std::string_view section, std::string_view key, int value)
{
    WriteString(section, key, std::to_string(value));
}

std::optional<std::string> CMemoryProfile::Find(std::string_view section, std::string_view key) const
{
    const auto found = m_values.find({std::string(section), std::string(key)});
    return found == m_values.end() ? std::nullopt : std::optional(found->second);
}

void CMemoryProfile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    m_values[{std::string(section), std::string(key)}] = value;
}

CProfile& Profile()
{
    static CMemoryProfile empty;
    return Seam<CProfile>::Or(empty);
}
