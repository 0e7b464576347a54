#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

/// The user's settings outside any diary: texts by section and key. They hold file names, so they are UTF-8.
class CProfile
{
public:
    virtual ~CProfile() = default;

    virtual std::optional<std::string> Find(std::string_view section, std::string_view key) const = 0;
    virtual void WriteString(std::string_view section, std::string_view key, std::string_view value) = 0;

    std::string GetString(std::string_view section, std::string_view key, std::string_view fallback = {}) const;
    /// The number that the value starts with, 0 when it starts with none, or `fallback` when it is missing or empty.
    int GetInt(std::string_view section, std::string_view key, int fallback) const;
    /// Element `index`, taken modulo their number, of a comma-separated list of numbers.
    int GetProfileListInt(std::string_view section, std::string_view key, int index, int fallback) const;
    void WriteInt(std::string_view section, std::string_view key, int value);
};

/// A profile that is forgotten when the program ends.
class CMemoryProfile : public CProfile
{
public:
    std::optional<std::string> Find(std::string_view section, std::string_view key) const override;
    void WriteString(std::string_view section, std::string_view key, std::string_view value) override;

private:
    std::map<std::pair<std::string, std::string>, std::string> m_values;
};

/// The profile that a `Seam<CProfile>::Override` has put in force, else an empty one.
CProfile& Profile();
