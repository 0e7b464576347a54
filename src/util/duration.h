#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;

/// The numbers are those of a packed format, which diaries store.
enum class TimeField : std::uint8_t { None = 0, Days = 1, Hours = 2, Minutes = 3, Seconds = 4, TensOfSeconds = 5 };

/// A span of time in seconds, with the format in which it is shown and typed: "hh:mm:ss" unless another one is set.
class CDuration
{
public:
    /// From the largest unit to the smallest.
    using Fields = std::array<TimeField, 4>;

    CDuration() = default;
    explicit CDuration(float seconds) : m_value(seconds) {}
    CDuration(float seconds, std::string_view pattern);
    CDuration(const CDuration&) = default;
    CDuration& operator=(const CDuration&) = default;
    virtual ~CDuration() = default;

    virtual float GetValue() const { return m_value; }
    virtual void SetValue(float seconds);
    /// False after a text was refused.
    virtual bool IsValid() const { return !m_refused; }
    void Reset();

    /// Takes the fields from the letters d, h, m, s and "s0" (tens of seconds); false when a unit occurs twice.
    bool SetFormat(std::string_view pattern);
    void SetFields(const Fields& fields) { m_fields = fields; }
    void SetDefaultFormat() { m_fields = kDefaultFields; }
    /// Four bits a field, the first one lowest.
    std::uint16_t GetPackedFormat() const;
    void SetPackedFormat(std::uint16_t packed);
    bool HasField(TimeField field) const;
    /// The format as a caption: "hh:mm:ss", "mmm:ss".
    std::string GetFormatText() const;

    /// Stores and returns the typed value; `IsValid` tells whether to believe it. Numbers fill the fields from the
    /// right, and units typed with them ("1h30m") take the format's place. A text with no digit is refused.
    float Parse(std::string_view text);
    /// What is smaller than the last field is dropped, not rounded.
    std::string Format() const;

    CDuration& operator+=(const CDuration& other);
    CDuration& operator-=(const CDuration& other);
    bool operator==(const CDuration& other) const { return GetValue() == other.GetValue(); }
    std::partial_ordering operator<=>(const CDuration& other) const { return GetValue() <=> other.GetValue(); }

private:
    static constexpr Fields kDefaultFields = {TimeField::Hours, TimeField::Minutes, TimeField::Seconds};

    Fields m_fields = kDefaultFields;
    float m_value = 0.0f;
    bool m_refused = false;
};

/// The seconds that a text typed in that format stands for; none when it cannot be read.
std::optional<float> ParseDuration(std::string_view text, CDuration format = {});

/// A time of day. Its value is always seconds after midnight; in 12-hour mode its text runs from 1:00 to 12:59, and the
/// half of the day is set apart from the text.
class CClockTime : public CDuration
{
public:
    using CDuration::CDuration;

    float GetValue() const override;
    void SetValue(float seconds) override;
    /// Also false for a time outside the day.
    bool IsValid() const override;

    /// Keeps the time of day.
    void Set24HourMode(bool on);
    bool IsAm() const { return !m_pm; }
    /// Keeps the text, and so moves the time by twelve hours.
    void SetAm(bool am) { m_pm = !am; }

    /// `Format`, in 12-hour mode followed by "AM" or "PM" when asked; "#Error" for an invalid time.
    std::string FormatWithAmPm(bool withAmPm = true) const;

private:
    bool m_twelveHours = false;
    bool m_pm = false;
};
