/*
 * Keeps one record of entry options per sport, with the sport as its id. `Get` hands out a copy,
 * so a change reaches the list only through `Set`, which first makes sure that there is a record
 * to overwrite.
 */
#include "model/settings/entry_options.h"

CEntryOptions::CEntryOptions(Sport sport)
{
    SetId(static_cast<Id>(sport));
    // These three checks start switched on for the bicycle only.
    checkOdoValues = checkFutureDate = protectedCheckpoints = sport == Sport::Bicycle;
}

void CEntryOptions::Serialize(CArchive& ar)
{
    CBase::Serialize(ar);
    ar(checkTemperature, checkOdoValues, checkOdoOverlap, checkDuplicates, checkFutureDate, checkHrmTime);
    ar(allowComma, applyDate, applyOdo, showEquipmentUsage, protectedCheckpoints, AsByte(odoMode));
    ar(useRoadCondition, useWeather, checkHrmType);
    if (ar.Version() >= 18)
        ar(addToDefaultGroup);
    if (ar.Version() >= 22)
        ar(setTimeRequired);
}

void CEntryOptions::Export(CExportWriter& out) const
{
    CBase::Export(out);
    out(checkTemperature, checkOdoValues, checkOdoOverlap, checkDuplicates, checkFutureDate, checkHrmTime);
    out(allowComma, applyDate, applyOdo, showEquipmentUsage, protectedCheckpoints, odoMode);
    out(useRoadCondition, useWeather, checkHrmType, addToDefaultGroup, setTimeRequired);
}

void CEntryOptionList::EnsureSport(Sport sport)
{
    // `Sport::None` matches every sport here, and the id test keeps options that are already
    // stored from being added twice or reset.
    for (const Sport each : kSports)
        if ((sport == each || sport == Sport::None) && !IsIdUsed(static_cast<Id>(each)))
            AdoptRecord(std::make_unique<CEntryOptions>(each), size());
}

CEntryOptions CEntryOptionList::Get(Sport sport) const
{
    const CEntryOptions* stored = FindById(static_cast<Id>(sport));
    // Defaults made here are not added to the list.
    return stored ? *stored : CEntryOptions(sport);
}

void CEntryOptionList::Set(const CEntryOptions& options)
{
    EnsureSport(options.GetSport());
    if (CEntryOptions* stored = FindById(options.GetId()))
        *stored = options;
}
