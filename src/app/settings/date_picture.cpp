/*
 * Splits a date picture such as "MMMM d, yyyy" into separate choices and builds a picture from
 * them again. The constructor walks through the text field by field, in the order given by its
 * first letter, and GetText joins the fields in that same order. Both loops rest on GetLetters, so
 * `order` must be set before either runs. A picture that the choices cannot express comes back
 * changed: "/" between two fields becomes "/ ".
 */
#include "app/settings/date_picture.h"

#include <algorithm>

namespace {

/// Cuts the text off after the first run of the letter, and returns the run's length.
std::size_t SkipRun(std::string_view& text, char letter)
{
    // A letter that does not occur empties the text and gives length 0, because npos is cut down
    // to the size.
    text.remove_prefix(std::min(text.find(letter), text.size()));
    const std::size_t length = std::min(text.find_first_not_of(letter), text.size());
    text.remove_prefix(length);
    return length;
}

int FindSeparator(char first)
{
    const auto& all = DatePicture::kSeparators;
    // The first character decides, so "-" and "- " both give place 6.
    const auto found = std::ranges::find_if(all, [first](std::string_view text) { return text.front() == first; });
    return found == all.end() ? DatePicture::kNoSeparator : static_cast<int>(found - all.begin());
}

DatePicture::Month FindMonthFormat(std::string_view picture)
{
    using Month = DatePicture::Month;
    const std::size_t length = SkipRun(picture, 'M');
    return length >= 4 ? Month::FullName : length >= 2 ? Month::AbbreviatedName : Month::Number;
}

} // namespace

DatePicture::DatePicture(std::string_view picture)
    : order(picture.starts_with('M')   ? Order::Mdy
            : picture.starts_with('y') ? Order::Ymd
                                       : Order::Dmy),
      month(FindMonthFormat(picture)), leadingZero(picture.find("dd") != picture.npos),
      century(picture.find("yyyy") != picture.npos)
{
    // In "MMMM d, yyyy", skipping 'M' leaves " d, yyyy" and gives place 0; skipping 'd' then
    // leaves ", yyyy" and gives place 2. After a missing letter the text is empty and counts as a
    // space, so an empty picture ends up as "d M yy".
    for (std::size_t i = 0; i < separators.size(); ++i) {
        SkipRun(picture, GetLetters()[i]);
        separators[i] = FindSeparator(picture.empty() ? ' ' : picture.front());
    }
}

std::string_view DatePicture::GetLetters() const
{
    constexpr std::array kLetters = {"Mdy", "dMy", "yMd"};
    return kLetters.at(static_cast<std::size_t>(order));
}

std::string DatePicture::GetText() const
{
    constexpr std::array kMonthFields = {"MMMM", "MMM", "M"};
    std::string text;
    for (std::size_t i = 0; i < GetLetters().size(); ++i) {
        switch (GetLetters()[i]) {
        case 'd': text += leadingZero ? "dd" : "d"; break;
        case 'y': text += century ? "yyyy" : "yy"; break;
        default: text += kMonthFields.at(static_cast<std::size_t>(month));
        }
        // Three fields have two separators between them, so the last field gets none.
        if (i < separators.size() && separators[i] != kNoSeparator)
            text += kSeparators.at(separators[i]);
    }
    return text;
}
