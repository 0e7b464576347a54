/*
 * Turns seconds into the text of a field and back. Loading sets the text, a copy of it and the
 * exact seconds together; reading compares the two texts to choose between the remembered seconds
 * and parsing. The clock input wraps such a field and joins its time to the half of the day.
 */
#include "entries/forms/time_input.h"

#include "util/text.h"

namespace {

constexpr float kEndOfDial = 13 * kSecondsPerHour;

} // namespace

void CTimeInput::SetFormat(std::string_view pattern)
{
    // Read before the format changes, because parsing uses the current format.
    const std::optional<float> time = Read();
    m_format.SetFormat(pattern);
    if (time && !IsEmpty())
        Load(*time);
}

void CTimeInput::Load(float seconds)
{
    m_format.SetValue(seconds);
    m_text = m_loadedText = m_format.Format();
    m_loaded = seconds;
}

void CTimeInput::Type(float seconds)
{
    Load(seconds);
    // With "hm", 3725 seconds are remembered as 3720.
    m_loaded = CDuration(m_format).Parse(m_text);
}

bool CTimeInput::IsEmpty() const
{
    return Trim(m_text).empty();
}

std::optional<float> CTimeInput::Read() const
{
    return m_text == m_loadedText ? m_loaded : ParseDuration(m_text, m_format);
}

std::optional<float> CTimeInput::ReadRequired() const
{
    const std::optional<float> time = Read();
    // An unreadable time fails the comparison too, since an empty optional is less than any
    // number.
    return !IsEmpty() && time >= 0.0f ? time : std::nullopt;
}

void CClockInput::Load(float secondsAfterMidnight)
{
    CClockTime clock(secondsAfterMidnight);
    clock.Set24HourMode(m_use24Hours);
    m_am = clock.IsAm();
    m_time.Load(clock.CDuration::GetValue());
}

std::optional<float> CClockInput::Read() const
{
    const std::optional<float> shown = m_time.Read();
    if (!shown)
        return std::nullopt;
    CClockTime clock(*shown);
    // A time such as 14:30 already tells its half of the day, so the AM flag is ignored.
    if (!m_use24Hours && !m_time.IsEmpty() && !IsBeyondDial()) {
        clock.Set24HourMode(false);
        clock.SetAm(m_am);
    }
    return clock.IsValid() ? std::optional(clock.GetValue()) : std::nullopt;
}

void CClockInput::Tidy()
{
    if (const std::optional<float> time = Read(); time && IsBeyondDial())
        Load(*time);
}

bool CClockInput::IsBeyondDial() const
{
    return m_time.GetValue() >= kEndOfDial;
}
