/*
 * Keeps the user's date picture together with two forms derived from it, its runs and a numeric
 * pattern. Both are rebuilt whenever the picture is set, so the three stay in step.
 */
#include "util/date_style.h"

#include "platform/seam.h"

namespace {

std::string FormatOfPicture(std::string_view picture)
{
    std::string format;
    bool afterField = false;
    for (const std::string_view run : SplitIntoRuns(picture)) {
        const char letter = run.front();
        switch (letter) {
        case 'd': format += "%D"; break;
        case 'M': format += "%M"; break;
        case 'y': format += "%y"; break;
        case '%': format += "%%"; break;
        default:
            // A space is kept only straight after a field: "dd. MMMM yyyy" becomes "%D.%M %y".
            if (letter != ' ' || afterField)
                format += letter;
        }
        afterField = letter == 'd' || letter == 'M' || letter == 'y';
    }
    return format;
}

} // namespace

CDateStyle::CDateStyle(std::string_view picture, WeekStart weekStart) : m_weekStart(weekStart)
{
    SetDatePicture(picture);
}

void CDateStyle::SetDatePicture(std::string_view picture)
{
    m_picture = picture;
    const std::vector<std::string_view> runs = SplitIntoRuns(m_picture);
    // The runs are copied into strings of their own, since the views point into `m_picture`.
    m_runs.assign(runs.begin(), runs.end());
    m_format = FormatOfPicture(m_picture);
}

CDateStyle& DateStyle()
{
    static CDateStyle standard;
    return Seam<CDateStyle>::Or(standard);
}

std::vector<std::string_view> SplitIntoRuns(std::string_view picture)
{
    std::vector<std::string_view> runs;
    while (!picture.empty()) {
        // When one character fills the rest, the search finds nothing and the run takes all of it.
        runs.push_back(picture.substr(0, picture.find_first_not_of(picture.front())));
        picture.remove_prefix(runs.back().size());
    }
    return runs;
}
