#pragma once

#include "util/numbers.h"

/// The shortest, average and longest of some times. A time that was not taken does not count.
class CTimeSpread
{
public:
    void Add(float seconds)
    {
        constexpr float kNoTime = 0.1f;
        if (!(seconds > kNoTime))
            return;
        m_shortest = IsEmpty() ? seconds : std::min(m_shortest, seconds);
        m_longest = std::max(m_longest, seconds);
        m_sum += seconds;
        ++m_count;
    }

    bool IsEmpty() const { return m_count == 0; }
    float GetShortestTime() const { return m_shortest; }
    float GetAverageTime() const { return static_cast<float>(Ratio(m_sum, m_count)); }
    float GetLongestTime() const { return m_longest; }

private:
    float m_shortest = 0.0f;
    float m_longest = 0.0f;
    double m_sum = 0.0;
    int m_count = 0;
};
