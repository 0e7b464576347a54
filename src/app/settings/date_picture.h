#pragma once

#include <array>
#include <string>
#include <string_view>

/// A date picture as the choices that it is made of.
struct DatePicture
{
    enum class Order { Mdy, Dmy, Ymd };
    enum class Month { FullName, AbbreviatedName, Number };

    static constexpr std::array<std::string_view, 7> kSeparators = {" ", ". ", ", ", "; ", ": ", "/ ", "- "};
    static constexpr int kNoSeparator = -1;

    /// The nearest choices. A picture that begins with no field counts as day, month, year.
    explicit DatePicture(std::string_view picture);

    /// The fields' letters in their order: "dMy".
    std::string_view GetLetters() const;
    std::string GetText() const;

    Order order;
    Month month;
    std::array<int, 2> separators; ///< Places in `kSeparators`.
    bool leadingZero;
    bool century;
};
