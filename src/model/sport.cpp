/*
 * Gives the display name of a sport, capitalised or in lower case.
 */
#include "model/sport.h"

#include "platform/code_page.h"

std::string GetSportName(Sport sport, bool capitalised)
{
    constexpr PerSport<std::string_view> kNames{{"Bike", "Running", "Ski", "Swimming", "Weightlifting"}};
    // Must precede the lookup, whose `at` throws for an index outside the five sports.
    if (!IsSport(sport))
        return {};
    return capitalised ? std::string(kNames[sport]) : ToLower(kNames[sport]);
}
