/*
 * Tabulates training heart rates by three formulas, one row for each 5 % step of effort. The
 * formulas return finished text, so that a cell without a usable rate can hold a dash instead.
 */
#include "objects/advisor/heart_rate_advice.h"

#include "util/number_text.h"
#include "util/numbers.h"

namespace {

constexpr int kPercentStep = 5;
constexpr char kNoAdvice[] = "-";

std::string RateText(double rate)
{
    return std::to_string(Truncate(rate));
}

std::string AgeAdjusted(double percent, int age, bool male, int resting)
{
    constexpr int kHighestPlausible = 300;
    // A man of 40 has a maximum of 180, so 75 % gives 135. At 30 % the rate of 54 lies below a
    // resting rate of 60 and becomes a dash.
    const int maximum = 220 - age + (male ? 0 : 6);
    const double rate = percent * maximum / 100.0;
    return rate < resting || rate > kHighestPlausible ? kNoAdvice : RateText(rate);
}

std::string RestingRateAdjusted(double percent, int age, int resting)
{
    // The age is halved in whole numbers: 41 gives 205 - 20 = 185. With a resting rate of 60, 40 %
    // is then 125 * 0.4 + 60 = 110.
    const int maximum = 205 - age / 2;
    return RateText((maximum - resting) * percent / 100.0 + resting);
}

std::string Karvonen(double percent, HeartRateLimits limits)
{
    // The percentage applies to the span between the limits: 190 and 50 at 50 % give 70 + 50 =
    // 120.
    return RateText(std::abs((limits.maximum - limits.resting) * percent / 100.0) + limits.resting);
}

} // namespace

Table AdviseHeartRates(const CPersonal& owner, HeartRateLimits limits)
{
    Table table{.columns = {{" \n%", Align::Left, 600},
                            {"Age\nadjusted", Align::Right, 1300},
                            {"Resting rate\nadjusted", Align::Right, 1500},
                            {"Karvonen\nequation", Align::Right, 1500}},
                .fixedColumns = 1};
    const std::optional<int> age = owner.GetAge();
    for (int percent = 100; percent > 0; percent -= kPercentStep) {
        // Without an age the two middle columns show dashes, while the last needs only the limits.
        table.rows.push_back(
            {FormatTenths(percent), age ? AgeAdjusted(percent, *age, owner.IsMale(), limits.resting) : kNoAdvice,
             age ? RestingRateAdjusted(percent, *age, limits.resting) : kNoAdvice, Karvonen(percent, limits)});
    }
    return table;
}
