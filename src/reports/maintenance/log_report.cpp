/*
 * Walks the maintenance entries in the chosen order and lets through those of the period that have
 * a selected type and a selected object. Each is written as a block of labelled lines and then
 * added to the totals, so the closing lines cover exactly what was written. The object that the
 * filter finds is handed on to the writing, which needs no second look-up.
 */
#include "model/records/serviced_objects.h"
#include "reports/frame/report_sections.h"
#include "reports/maintenance/maintenance_reports.h"
#include "util/currency.h"
#include "util/date_text.h"
#include "util/number_text.h"
#include "util/text.h"

namespace {

constexpr int kLabelWidth = 14;
constexpr std::size_t kCurrencyLength = 11;

// Entries without a used time are counted apart, so that the reader can tell how many the time
// total leaves out.
struct LogTotals
{
    int count = 0;
    int withoutTime = 0;
    double cost = 0.0;
    double time = 0.0;

    void Add(const CMaintEntry& service)
    {
        ++count;
        cost += service.GetCost();
        if (service.GetUsedTime() > 0.0f)
            time += service.GetUsedTime();
        else
            ++withoutTime;
    }
};

std::string_view KindLabel(MaintObjectType kind)
{
    switch (kind) {
    case MaintObjectType::Bike: return "Bike";
    case MaintObjectType::Wheel: return "Wheel";
    case MaintObjectType::Tire: return "Tire";
    default: return "Cyclo-computer";
    }
}

// Null means either that the diary has no such object or that it is not selected; the caller skips
// the entry in both cases.
const CBaseName* FindSelectedObject(const CDiary& diary, const CMaintEntry& service)
{
    const CBaseName* object = FindServicedObject(diary, service.GetObjectType(), service.GetObjectId());
    return object && object->IsSelected() ? object : nullptr;
}

// One selected type is enough. An id that the diary does not know counts as not selected, and an
// entry without ids fails.
bool HasSelectedType(const CDiary& diary, const CMaintEntry& service)
{
    return std::ranges::any_of(service.GetTypeIds(), [&diary](Id id) {
        const CMaintType* type = diary.maintTypes.FindById(id);
        return type && type->IsSelected();
    });
}

/// A reading below the earlier one means that the odometer has rolled over, at some power of ten.
double DistanceBetween(double earlierOdo, double odo)
{
    constexpr double kHighestRollOver = 1e14;
    const double distance = odo - earlierOdo;
    // The smallest power of ten that makes the distance positive is taken. From 9990 to 15 the
    // difference is -9975: 10, 100 and 1000 do not lift it above zero, 10000 does, and the result
    // is 25. The upper bound ends the search for huge differences.
    double rollOver = 10.0;
    while (distance + rollOver <= 0.0 && rollOver < kHighestRollOver)
        rollOver *= 10.0;
    return distance < 0.0 ? distance + rollOver : distance;
}

void WriteDistanceSinceLast(CReportText& out, const CDiary& diary, const CMaintEntry& service, std::size_t slot)
{
    const CMaintEntry* previous = diary.maintEntries.FindPreviousSameObject(service, slot);
    if (!previous)
        return;
    const Unit unit = diary.setup.GetUnit(UnitKind::Distance);
    const double distance = DistanceBetween(previous->GetOdoInUnit(unit), service.GetOdoInUnit(unit));
    // Equal readings give 0 and add nothing to the line.
    if (distance > 0.0)
        out.Write(", ", WithUnit(distance, diary.setup, UnitKind::Distance), " since last time.");
}

// The first type shares the label's line, and later ones are indented by its 16 characters. Lines
// are ended only inside the loop, so the entry needs at least one slot; HasSelectedType has seen
// to that, as it refuses an entry without ids.
void WriteServiceTypes(CReportText& out, const CDiary& diary, const CMaintEntry& service)
{
    constexpr std::string_view kLabel = "Service types : ";
    out.Write(kLabel);
    for (std::size_t slot = 0; slot < service.GetTypeIds().size(); ++slot) {
        if (const Id id = service.GetTypeId(slot); id != 0) {
            const CMaintType* type = diary.maintTypes.FindById(id);
            out.Write(Blanks(slot > 0 ? kLabel.size() : 0), type ? type->GetName() : "[Unknown type]");
            if (type && type->GetShowDistance() && service.GetObjectType() == MaintObjectType::Bike)
                WriteDistanceSinceLast(out, diary, service, slot);
        }
        out.Line();
    }
}

void WriteService(CReportText& out, const CDiary& diary, const CMaintEntry& service, const CBaseName& object,
                  const std::string& currency)
{
    const CSetup& setup = diary.setup;
    out.Line("Service date  : ", FormatDate(service.GetDate()));
    // The kind is padded to 14 characters, which puts its colon under those of the fixed labels.
    out.Line(Left(KindLabel(service.GetObjectType()), kLabelWidth), ": ", object.GetName());
    if (service.GetObjectType() == MaintObjectType::Bike)
        out.Line("ODO distance  : ",
                 WithUnit(service.GetOdoInUnit(setup.GetUnit(UnitKind::Distance)), setup, UnitKind::Distance));
    WriteServiceTypes(out, diary, service);
    out.Line("Service cost  : ", Decimals(service.GetCost(), 2), " ", currency, ".");
    out.Line("Used time     : ", service.GetUsedTime() > 0.0f ? FormatSeconds(service.GetUsedTime(), true) : "n/a");
    out.Line("Description   :");
    WriteDescriptionText(out, service.GetDescription());
    out.Rule('-');
    out.Line();
}

void WriteTotals(CReportText& out, const LogTotals& totals, const std::string& currency)
{
    out.Line(CountOf(totals.count, "maintenance entry", "maintenance entries"), " written.");
    if (totals.cost > 0.0)
        out.Line("Total cost for all maintenances: ", Decimals(totals.cost, 2), " ", currency, ".");
    // The number of entries without a used time is told only beside a total that it qualifies.
    if (totals.time > 0.0) {
        out.Line("Total time for all maintenances: ", FormatSeconds(static_cast<float>(totals.time), true));
        out.Line(totals.withoutTime, " maintenances without used time.");
    }
}

} // namespace

void WriteMaintenanceReport(CReportText& out, const CDiary& diary, const ReportOptions& options)
{
    const std::string currency = Cut(GetCurrencySymbol("(?)"), kCurrencyLength);
    LogTotals totals;
    for (const CMaintEntry* service : AllInOrder(diary.maintEntries, options.order)) {
        // Both ends of the period are included.
        if (service->GetDate() < options.from || service->GetDate() > options.to || !HasSelectedType(diary, *service))
            continue;
        if (const CBaseName* object = FindSelectedObject(diary, *service)) {
            WriteService(out, diary, *service, *object, currency);
            totals.Add(*service);
        }
    }
    WriteTotals(out, totals, currency);
}
