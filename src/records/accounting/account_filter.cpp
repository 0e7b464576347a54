/*
 * Restores the account filter from the diary's settings, or derives it from the records, and
 * applies it by selecting the matching records and saving it back. The two checks judge the dates
 * and the amounts separately, and each passes at once when its "all" flag is set.
 */
#include "records/accounting/account_filter.h"

#include "util/date_range.h"

namespace {

constexpr SettingKey kFrom{SettingsGroup::AccountFilter, 1};
constexpr SettingKey kTo{SettingsGroup::AccountFilter, 2};
constexpr SettingKey kLow{SettingsGroup::AccountFilter, 3};
constexpr SettingKey kHigh{SettingsGroup::AccountFilter, 4};
constexpr SettingKey kAllDates{SettingsGroup::AccountFilter, 5};
constexpr SettingKey kAllAmounts{SettingsGroup::AccountFilter, 6};

// What the fields hold after "Include all", which itself sets no limit.
constexpr DateParts kOfferedFrom{1990, 1, 1};
constexpr AmountRange kOfferedAmounts{0.0f, 100000.0f};

constexpr AmountRange kAnyAmount{-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};

} // namespace

AccountFilter::AccountFilter(const CDiary& diary)
    : allDates(diary.settings.GetBool(kAllDates, false)), allAmounts(diary.settings.GetBool(kAllAmounts, false))
{
    const CValueList& settings = diary.settings;
    // The first date stands for the whole group, because `ApplyTo` writes all six values together.
    if (settings.HasValue(kFrom)) {
        from = CDate(settings.GetDWord(kFrom, 0));
        to = CDate(settings.GetDWord(kTo, CDate::Today().GetDayNumber()));
        amounts = {settings.GetFloat(kLow, 0.0f), settings.GetFloat(kHigh, 0.0f)};
    } else {
        from = diary.accounts.GetDateLimit(CBaseDateList::End::First);
        to = diary.accounts.GetDateLimit(CBaseDateList::End::Last);
        amounts = diary.accounts.GetAmountRange();
    }
}

void AccountFilter::ApplyTo(CDiary& diary) const
{
    // Day number 0 and an unset date serve as the open ends of the range.
    const CDate earliest(0U);
    const CDate latest; // a missing date sorts after every real one
    diary.accounts.SelectByRange(allDates ? earliest : from, allDates ? latest : to, allAmounts ? kAnyAmount : amounts);

    CValueList& settings = diary.settings;
    // With an "all" flag set, the settings get the offered limits and not the open ones. The next
    // filter then starts with ordinary values in its fields, such as 0 to 100000, while the saved
    // flag still lifts the limit.
    const AmountRange kept = allAmounts ? kOfferedAmounts : amounts;
    settings.SetDWord(kFrom, (allDates ? CDate(kOfferedFrom) : from).GetDayNumber());
    settings.SetDWord(kTo, (allDates ? CDate::Today() : to).GetDayNumber());
    settings.SetFloat(kLow, kept.low);
    settings.SetFloat(kHigh, kept.high);
    settings.SetBool(kAllDates, allDates);
    settings.SetBool(kAllAmounts, allAmounts);
}

Verdict CheckFilterDates(const AccountFilter& filter)
{
    if (filter.allDates)
        return {};
    return CheckDateRange(filter.from, filter.to, BoxIcon::Information, Msg::InvalidDate);
}

Verdict CheckFilterAmounts(const AccountFilter& filter)
{
    if (filter.allAmounts)
        return {};
    if (filter.amounts.low > filter.amounts.high)
        return Refusal{"low", Msg::InvalidValue, BoxIcon::Information};
    // The question comes up only for a high limit of zero or less. Answering No refuses the form
    // with an empty message, as the user has already been told.
    if (filter.amounts.high <= 0.0f && !AskYesNo(Msg::HighLimitVeryLow))
        return Refusal{"low", {}};
    return {};
}
