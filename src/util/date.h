#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

class CExportWriter;

struct DateParts
{
    int year = 0;
    int month = 0;
    int day = 0;

    bool operator==(const DateParts&) const = default;
};

/// A day of the Gregorian calendar, held as its Julian day number. A missing date sorts after every real one.
class CDate
{
public:
    CDate() = default;
    /// A day past the end of the month runs on into the next one.
    CDate(int day, int month, int year);
    explicit CDate(const DateParts& parts) : CDate(parts.day, parts.month, parts.year) {}
    explicit CDate(std::uint32_t dayNumber) : m_dayNumber(dayNumber) {}

    static CDate Today();
    static bool IsLeapYear(int year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0); }

    bool IsSet() const { return m_dayNumber != kMissing; }
    std::uint32_t GetDayNumber() const { return m_dayNumber; }
    void SetDayNumber(std::uint32_t dayNumber) { m_dayNumber = dayNumber; }

    DateParts Split() const;
    int GetYear() const { return Split().year; }
    int GetMonth() const { return Split().month; }
    int GetDay() const { return Split().day; }
    /// 1 for Sunday to 7 for Saturday.
    int GetDayOfWeek() const { return static_cast<int>((m_dayNumber + 1ULL) % 7) + 1; }

    /// The pattern with %d, %D (day), %m, %M, %b, %B (month) and %y, %Y (year) filled in; empty for a missing date.
    std::string Format(std::string_view pattern) const;

    auto operator<=>(const CDate&) const = default;
    CDate& operator+=(int days) { return *this = *this + days; }
    CDate& operator-=(int days) { return *this = *this - days; }
    CDate operator+(int days) const { return CDate(m_dayNumber + static_cast<std::uint32_t>(days)); }
    CDate operator-(int days) const { return CDate(m_dayNumber - static_cast<std::uint32_t>(days)); }
    int operator-(CDate other) const { return static_cast<int>(m_dayNumber - other.m_dayNumber); }

    /// A template only so that this header need not know the archive, which then reads every date without a call.
    template <class Archive>
    void Serialize(Archive& ar)
    {
        ar(m_dayNumber);
    }
    void Export(CExportWriter& out) const;

private:
    static constexpr std::uint32_t kMissing = 0xFFFFFFFF;

    std::uint32_t m_dayNumber = kMissing;
};
