/*
 * Finds when an object such as a bike or a tire last got each type of service, and sums up what
 * was ridden with it since. FindLastMaintenance picks the latest service and adds up the rides
 * that came after it. LastMaintenanceFigures calls it for each type that applies, and DescribeLast
 * turns the result into a table row. The sums are worked out anew from the diary's rides on each
 * call.
 */
#include "stats/last_maintenance.h"

#include "model/records/serviced_objects.h"
#include "util/date_text.h"
#include "util/number_text.h"
#include "util/string_table.h"

#include <cmath>

namespace {

bool WasRiddenWith(const CDiary& diary, const CBikeEntry& ride, MaintObjectType kind, Id objectId)
{
    switch (kind) {
    case MaintObjectType::Bike: return ride.GetBikeId() == objectId;
    case MaintObjectType::Wheel: return ride.UsesWheel(objectId);
    case MaintObjectType::Tire: return ride.UsesTire(objectId);
    // Here the computer is asked about the ride, not the ride about the computer, so it has to be
    // looked up first. An id without a computer counts as not used.
    case MaintObjectType::Computer: {
        const CComputer* computer = diary.computers.FindById(objectId);
        return computer && computer->IsUsedBy(ride.GetId());
    }
    default: return false;
    }
}

/// A ride that ended at the service's reading, on the day of the service, came before it.
bool LedUpTo(const CBikeEntry& ride, const CMaintEntry& service)
{
    // A tenth, and room for the rounding of readings in the ten thousands.
    constexpr float kReadingAccuracy = 0.105f;
    // The ride's reading is taken in the service's own unit, or the two could not be compared. For
    // a service at 1200.0, a ride of that day that ended at 1200.1 came before it, and one that
    // ended at 1200.2 after it.
    return ride.GetDate() == service.GetDate() &&
           std::abs(ride.GetOdoIn(OdoReading::After, service.GetDistanceUnit()) - service.GetOdo()) <= kReadingAccuracy;
}

Cells DescribeLast(const CMaintType& type, const std::optional<LastMaintenance>& last, Unit unit)
{
    if (!last)
        return {type.GetName(), "n/a"};
    // The cells stand in the order of the columns in LastMaintenanceFigures: name, date, distance,
    // time.
    return {type.GetName(), FormatDate(last->service->GetDate()),
            FormatNumber(last->riddenSince.GetDistanceIn(unit), -1),
            FormatSeconds(last->riddenSince.GetExerciseTime(), true)};
}

} // namespace

std::vector<std::string> ServicedKindNames()
{
    const CStringTableList names(TextList::MaintenanceObjectTypes);
    return {names.begin() + static_cast<int>(MaintObjectType::Bike), names.end()};
}

std::optional<LastMaintenance> FindLastMaintenance(const CDiary& diary, MaintObjectType kind, Id objectId, Id typeId)
{
    const CMaintEntry* service = diary.maintEntries.FindLatest(kind, objectId, typeId);
    if (!service)
        return std::nullopt;
    constexpr CDate kEndOfTime; // a missing date sorts after every real one
    LastMaintenance last{service, {}};
    // The range starts on the day of the service itself, because a ride of that day may have come
    // after it. LedUpTo then takes out the one that the service followed.
    for (const CBikeEntry& ride : diary.bikeEntries.Between(service->GetDate(), kEndOfTime))
        if (WasRiddenWith(diary, ride, kind, objectId) && !LedUpTo(ride, *service))
            last.riddenSince.AddEntry(ride);
    return last;
}

Figures LastMaintenanceFigures(const CDiary& diary, MaintObjectType kind, Id objectId)
{
    const std::vector<std::string> titles = ListItems(TextList::LastMaintenanceColumns);
    Table table{.columns = {{titles[0], Align::Left, 4000},
                            {titles[1], Align::Right, 2100},
                            {titles[2], Align::Right, 1100},
                            {titles[3], Align::Right, 1100}}};
    // Looked up once, before the loop. Without the object no services are searched for, and each
    // row has just the name of its type.
    const bool hasObject = FindServicedObject(diary, kind, objectId) != nullptr;
    const Unit unit = diary.setup.GetUnit(UnitKind::Distance);
    for (const CMaintType& type : diary.maintTypes) {
        if (!type.AppliesTo(kind))
            continue;
        table.rows.push_back(hasObject
                                 ? DescribeLast(type, FindLastMaintenance(diary, kind, objectId, type.GetId()), unit)
                                 : Cells{type.GetName()});
    }
    return {.table = std::move(table)};
}
