/*
 * Writes the diary in its export form, after working out two things from the rides: the time of
 * day of each service and which rides used each wheel. Services are matched to rides by odometer
 * reading, in one backward pass over the log and the rides that fills an index as it goes. The
 * results are stored in the diary's own records, so an export changes the diary, and they must be
 * in place before any list is written.
 */
#include "model/diary.h"

#include <cmath>
#include <map>

namespace {

constexpr std::array kWheelPositions = {WheelPosition::Front, WheelPosition::Back};

/// Finds the first ride at which an object's odometer had reached a reading. Rides are added from the last to the
/// first.
class COdometerIndex
{
public:
    void AddEarlierRide(const CBikeEntry& ride)
    {
        // A missing reading is NaN, for which every comparison is false; in the index it would
        // break the descending order that the search relies on.
        const Reading reading{ride.GetOdoIn(OdoReading::After, Unit::Metric), &ride};
        if (std::isnan(reading.kilometres))
            return;
        Add({MaintObjectType::Bike, ride.GetBikeId()}, reading);
        for (const WheelPosition position : kWheelPositions) {
            // Wheels and tires are filed under the ride's own odometer reading, the same one as
            // for the bike.
            Add({MaintObjectType::Wheel, ride.GetWheelId(position)}, reading);
            Add({MaintObjectType::Tire, ride.GetTireId(position)}, reading);
        }
    }

    /// Null when no ride reached it.
    const CBikeEntry* FindFirstReaching(MaintObjectType type, Id objectId, float kilometres) const
    {
        const auto found = m_highs.find({type, objectId});
        if (found == m_highs.end())
            return nullptr;
        const std::vector<Reading>& highs = found->second;
        // Readings descend, so those that reach the mark come first and the last of them belongs
        // to the earliest ride. With 300, 200 and 100, a mark of 150 gives the ride at 200, and
        // 350 gives null.
        const auto below = std::ranges::partition_point(highs, [=](Reading r) { return r.kilometres >= kilometres; });
        return below == highs.begin() ? nullptr : std::prev(below)->ride;
    }

private:
    using Object = std::pair<MaintObjectType, Id>;

    struct Reading
    {
        float kilometres;
        const CBikeEntry* ride;
    };

    void Add(Object object, Reading reading)
    {
        std::vector<Reading>& highs = m_highs[object];
        // The new ride is earlier, so later rides that read no higher can never be first. Adding
        // 200 to 300 and 180 drops the 180 and leaves 300, 200. An equal reading is replaced as
        // well, in favour of the earlier ride.
        while (!highs.empty() && highs.back().kilometres <= reading.kilometres)
            highs.pop_back();
        highs.push_back(reading);
    }

    /// Only a reading above all earlier ones can be the first to reach anything. The latest, and highest, leads.
    std::map<Object, std::vector<Reading>> m_highs;
};

/// A service is taken to have happened at the end of the ride that brought the odometer to its reading.
void SetMaintenanceTimes(CMaintEntryList& log, const CBikeEntryList& rides)
{
    COdometerIndex index;
    std::size_t firstIndexed = rides.size();
    // Both lists must ascend by date. Going back through the log, the rides to consider only grow
    // in number, so each ride is indexed at most once.
    for (std::size_t left = log.size(); left > 0; --left) {
        CMaintEntry& service = log[left - 1];
        // Takes in rides of the service's own day as well, so the index holds just those from that
        // day on.
        while (firstIndexed > 0 && rides[firstIndexed - 1].GetDate() >= service.GetDate())
            index.AddEarlierRide(rides[--firstIndexed]);
        const CBikeEntry* ride =
            index.FindFirstReaching(service.GetObjectType(), service.GetObjectId(), service.GetOdoInUnit(Unit::Metric));
        // A ride without a start time cannot date the service, whose time is then left alone.
        if (ride && ride->GetStartTime() > 0.0f)
            service.SetTimeOfDay(ride->GetStartTime() + ride->GetTotalTime());
    }
}

void CollectWheelUsage(CWheelList& wheels, CBikeEntryList& rides)
{
    // Cleared first, so that rides deleted or changed since an earlier export leave no trace.
    for (CWheel& wheel : wheels)
        wheel.ClearUsage();
    for (CBikeEntry& ride : rides) {
        for (const WheelPosition position : kWheelPositions) {
            const Id wheelId = ride.GetWheelId(position);
            // A wheel id that finds no wheel is reset to 0 in the ride itself.
            if (CWheel* wheel = wheelId != 0 ? wheels.FindById(wheelId) : nullptr)
                wheel->SetUsedBy(ride.GetId(), true);
            else
                ride.SetWheelId(0, position);
        }
    }
}

template <class Record>
void ExportOptional(CExportWriter& out, const std::optional<Record>& record)
{
    // The word 1 or 0 comes first and tells whether a record follows.
    out(static_cast<std::uint16_t>(record.has_value()));
    if (record)
        out(*record);
}

} // namespace

void CDiary::PrepareExport()
{
    SetMaintenanceTimes(maintEntries, bikeEntries);
    CollectWheelUsage(wheels, bikeEntries);
}

Bytes CDiary::Export(const Progress& progress)
{
    CExportWriter out(EstimateFileSize());

    progress(FileStep::Header);
    // Has to run before the rides, the log and the wheels are written, since it changes all three.
    PrepareExport();
    out(stamp, setup, entryOptions, computerChangesTypeId, gearingChangesTypeId);
    ExportOptional(out, personal);
    ExportOptional(out, docInfo);

    progress(FileStep::Objects);
    out(bikes, ratings, shoes, skis, trails, trainingTypes, roadConditions, weatherTypes);

    progress(FileStep::TrainingData);
    out(bikeEntries, runningEntries, skiEntries, swimmingEntries, weightEntries);

    progress(FileStep::OtherData);
    // Report styles, settings and attribute templates are in the stored file but are not exported.
    out(accountClasses, accounts, computers, fitness, goals, monitors, maintEntries, maintTypes, tireTypes, tires);
    out(wheels, selectGroups, schedules, equipmentTypes, equipment, viewOptions, events, notes);
    // The options are bytes in memory and are widened to 16-bit words here.
    out.Array(std::vector<std::uint16_t>(fitnessOptions.begin(), fitnessOptions.end()));

    progress(FileStep::Done);
    return out.TakeBytes();
}
