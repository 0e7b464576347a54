#include "records/planned_date.h"

Verdict CheckPlannedDate(CDate date)
{
    if (!date.IsSet())
        return Refusal{"date", Msg::ErrorReadingDate};
    if (date < CDate::Today() && !AskYesNo(Msg::DateInPast))
        return Refusal{"date", std::nullopt};
    return {};
}
