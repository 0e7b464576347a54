#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class WeekStart { Sunday = 0, Monday = 1 };

/// How the user wants dates written and weeks counted.
///
/// A picture is made of runs of d (day; "dd" with a leading zero), M (month; "MM" and "MMM" the short name, "MMMM" the
/// long one) and y (year; "yyyy" with the century). Any other character stands for itself.
class CDateStyle
{
public:
    static constexpr std::string_view kDefaultPicture = "dd. MMMM yyyy";

    explicit CDateStyle(std::string_view picture = kDefaultPicture, WeekStart weekStart = WeekStart::Monday);

    const std::string& GetDatePicture() const { return m_picture; }
    void SetDatePicture(std::string_view picture);
    /// The picture cut into its runs, once for all the dates that it words.
    const std::vector<std::string>& GetPictureRuns() const { return m_runs; }
    /// The picture's compact, all-numeric form, as a pattern for `CDate::Format`.
    const std::string& GetDateFormat() const { return m_format; }

    WeekStart GetWeekType() const { return m_weekStart; }
    void SetWeekType(WeekStart weekStart) { m_weekStart = weekStart; }

private:
    std::string m_picture;
    std::vector<std::string> m_runs;
    std::string m_format;
    WeekStart m_weekStart;
};

/// The style in force; replaceable through `Seam<CDateStyle>`.
CDateStyle& DateStyle();

/// A picture cut into its runs of equal characters.
std::vector<std::string_view> SplitIntoRuns(std::string_view picture);
