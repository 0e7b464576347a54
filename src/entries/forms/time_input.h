#pragma once

#include "util/duration.h"

#include <optional>

/// The text of a time field. A format may hide the seconds of a time; as long as the text is left alone, they are kept.
class CTimeInput
{
public:
    explicit CTimeInput(std::string_view pattern = "hms") : m_format(0.0f, pattern) {}

    std::string& Text() { return m_text; }
    const std::string& Text() const { return m_text; }
    const CDuration& GetFormat() const { return m_format; }
    /// Rewrites a text that can be read.
    void SetFormat(std::string_view pattern);

    void Load(float seconds);
    /// Unlike `Load`, drops what the format does not show.
    void Type(float seconds);

    bool IsEmpty() const;
    /// Empty or "0": the user has not given a time yet.
    bool IsBlank() const { return IsEmpty() || m_text == "0"; }
    /// 0 for an empty text; none for one that cannot be read.
    std::optional<float> Read() const;
    /// As `Read`, but none also for an empty text and a negative time.
    std::optional<float> ReadRequired() const;
    float GetValue() const { return Read().value_or(0.0f); }

private:
    CDuration m_format;
    std::string m_text;
    std::string m_loadedText;
    float m_loaded = 0.0f;
};

/// A time of day: hours and minutes, and on the 12-hour clock the half of the day.
class CClockInput
{
public:
    explicit CClockInput(bool use24Hours) : m_use24Hours(use24Hours) {}

    CTimeInput& Time() { return m_time; }
    bool Uses24Hours() const { return m_use24Hours; }
    bool IsAm() const { return m_am; }
    void ToggleAm() { m_am = !m_am; }

    void Load(float secondsAfterMidnight);
    /// 0 for an empty text; none for one that is no time of day.
    std::optional<float> Read() const;
    /// Rewrites "14:30" as "02:30" and PM, where the clock has 12 hours.
    void Tidy();

private:
    bool IsBeyondDial() const;

    CTimeInput m_time{"hm"};
    bool m_use24Hours;
    bool m_am = true;
};
