// The reports on the cyclo-computers and on the equipment, both of which keep the set of their rides themselves.

#include "model/equipment/carrier.h"
#include "reports/frame/report_sections.h"
#include "reports/training/ride_totals.h"
#include "reports/usage/usage_reports.h"
#include "stats/usage.h"
#include "util/date_text.h"
#include "util/message_box.h"
#include "util/number_text.h"
#include "util/text.h"

#include <functional>
#include <map>

namespace {

// A full line of the usage list fills this exactly: 2 + 20 + 12 + 7 + 2 + 24 = 67.
constexpr int kTableWidth = 67;
constexpr int kBikeWidth = 24;
constexpr ReportColumn kSummaryColumns[] = {{25, Align::Left}, {20}, {12}};

/// Of a ride or an accumulator.
float UsedDistance(const CBikeEntry& ride, const CSetup& setup)
{
    return ride.GetUsedDistanceIn(setup.GetUnit(UnitKind::Distance));
}

void WriteTotalDistance(CReportText& out, std::string_view label, const CBikeEntry& total, const CSetup& setup)
{
    out.Line(label, WithUnit(UsedDistance(total, setup), setup, UnitKind::Distance));
}

void WriteComputerHead(CReportText& out, const CDiary& diary, const CComputer& computer)
{
    constexpr std::string_view kLabel = "Attached to    : ";
    std::vector<std::string> bikes;
    // The link is stored in the bike, so the bikes have to be searched for the computer's id.
    // Several bikes may name the same one.
    for (const CBike& bike : diary.bikes)
        if (bike.GetComputerId() == computer.GetId())
            bikes.push_back(bike.GetName());
    out.Line("Cyclo-computer : ", computer.GetName());
    // Further bikes go on lines of their own, indented by the 17 characters of the label so that
    // the names line up. Without a bike the label stands alone.
    out.Line(kLabel, Join(bikes, '\n' + Blanks(kLabel.size())));
}

void WriteComputerSummary(CReportText& out, const CSetup& setup, const CBikeEntry& total)
{
    out.Line("Usage count    : ", total.GetCount());
    WriteTotalDistance(out, "Total distance : ", total, setup);
    out.Line("Training time  : ", FormatSeconds(total.GetExerciseTime()));
    out.EmptyLines(2);
}

void WriteComputerTable(CReportText& out, const CDiary& diary, const Rides& rides)
{
    // Shared by the rows and the total line, which keeps their last two columns the same.
    const auto figures = [&diary](const CBikeEntry& ride) {
        return Right(Decimals(UsedDistance(ride, diary.setup)), 7) + Right(FormatSeconds(ride.GetExerciseTime()), 12);
    };
    out.Line();
    out.Line(Left("Date", 22), Left("Bike", kBikeWidth), Right("Dst.", 7), Right("Time", 12));
    out.Rule('-', kTableWidth);
    for (const CBikeEntry* ride : rides)
        out.Line(Left(FormatDate(ride->GetDate()), 20), "  ",
                 Left(Cut(diary.bikes.GetNameOf(ride->GetBikeId()), kBikeWidth), kBikeWidth), figures(*ride));
    out.Rule('-', kTableWidth);
    const CBikeEntry total = SumOf(rides);
    // 16 + 28 + 2 = 46 is also the width of the date and the bike, 22 + 24, so the totals stand
    // under their columns.
    out.Line(Left(Printf("Used %d times", total.GetCount()), 16), Right("Total", 28), "  ", figures(total));
    out.Rule('=', kTableWidth);
    out.Line();
}

std::string TypeNameOf(const CDiary& diary, const CEquipment& item)
{
    return diary.equipmentTypes.GetNameOf(item.GetTypeId(), "[Unknown type]");
}

void WriteEquipmentSummary(CReportText& out, const CDiary& diary, const CEquipmentRides& rides)
{
    out.Row(kSummaryColumns, {"Equipment name", "Equipment type", "Usage count"});
    out.Rule('-', kTableWidth);
    // Whether a piece was used is read from its own set of rides; the ride index is asked for a
    // count when that set is not empty.
    for (const CEquipment* item : diary.equipment.GetSelected())
        out.Row(kSummaryColumns, {Cut(item->GetName(), 25), Cut(TypeNameOf(diary, *item), 20),
                                  item->GetUsage().IsEmpty() ? Piece("not used.") : rides.Find(*item).size()});
}

void WriteEquipmentHead(CReportText& out, const CDiary& diary, const CEquipment& item)
{
    out.Rule('-', kTableWidth);
    out.Line("Equipment: ", item.GetName());
    out.Line("Type     : ", TypeNameOf(diary, item));
    out.Write("Status   : ", item.IsActive() ? "Active" : "Inactive");
    // A piece that is on nothing gets a null carrier, and its line ends after the status.
    if (const CBaseName* carrier = FindCarrier(diary, item))
        out.Write(", currently ", item.IsConditional() ? "conditional " : "", "attached to ", carrier->GetName());
    out.Line();
}

/// Words each ride once, though it stands in the list of every piece that was on the bike. The lines lie one after
/// another in one text, which the lists of a large diary's pieces go through far faster than lines that each have an
/// allocation of their own.
class CRideLines
{
public:
    // There is a place for each id up to the largest, so Get can index without a bounds check. The
    // + 1 must not wrap, which holds while Id is narrower than int.
    explicit CRideLines(const CDiary& diary) : m_diary(diary), m_places(std::numeric_limits<Id>::max() + 1)
    {
        // A line is as a rule as wide as the table. The megabytes of a large diary's lines are then not copied as
        // they grow, and what is reserved for rides that no piece had is never touched.
        m_text.reserve(diary.bikeEntries.size() * kTableWidth);
    }

    // The view points into the shared text, and a later call that adds a line may move that text,
    // so use it before calling again. The id must belong to the ride: once an id has its line, the
    // ride passed with it is no longer looked at.
    std::string_view Get(Id id, const CBikeEntry& ride)
    {
        Place& place = m_places[id];
        // A length of 0 marks a ride that has no line yet. If the first line has 67 characters, it
        // gets start 0 and length 67, and the next new ride starts at 67.
        if (place.length == 0) {
            // Offsets are 32 bits wide, so the text as a whole has to stay below 4 GiB.
            place.start = static_cast<std::uint32_t>(m_text.size());
            AppendLine(ride);
            place.length = static_cast<std::uint32_t>(m_text.size() - place.start);
        }
        return std::string_view(m_text).substr(place.start, place.length);
    }

private:
    // Offsets stay right when the text grows and moves, where stored views would be left pointing
    // at freed memory.
    struct Place
    {
        std::uint32_t start = 0;
        std::uint32_t length = 0; ///< No line is empty.
    };

    void AppendLine(const CBikeEntry& ride)
    {
        // These two blanks are what guarantees that a line has a length above 0, on which Get
        // relies.
        m_text.append("  ")
            .append(Left(FormatDate(ride.GetDate()), 20))
            .append(Right(FormatSeconds(ride.GetExerciseTime()), 12))
            .append(Right(Decimals(UsedDistance(ride, m_diary.setup)), 7));
        // A ride whose bike is not found gets a shorter line without the last column.
        if (const CBike* bike = m_diary.bikes.FindById(ride.GetBikeId()))
            m_text.append("  ").append(Right(Cut(bike->GetName(), kBikeWidth), kBikeWidth));
    }

    // Must outlive this object.
    const CDiary& m_diary;
    std::string m_text;
    std::vector<Place> m_places; ///< By id.
};

void WriteUsageList(CReportText& out, const CSetup& setup, const CEquipmentRides& rides, const CEquipment& item,
                    const CBikeEntry& total, CRideLines& lines)
{
    out.Line();
    out.Line("Usage list:");
    out.Rule('-', kTableWidth);
    // The lines are worded on demand and kept in the object that the caller passes in for piece
    // after piece, so a ride shared by ten pieces is formatted once.
    rides.ForEachUse(item, [&](Id id, const CBikeEntry& ride) { out.Line(lines.Get(id, ride)); });
    out.Rule('-', kTableWidth);
    out.Line("Total usage time : ", FormatSeconds(total.GetExerciseTime()));
    WriteTotalDistance(out, "Total distance   : ", total, setup);
    out.Line("Used ", total.GetCount(), " times.");
    out.Rule('=', kTableWidth);
    out.Line();
}

} // namespace

void WriteCycloComputerUsageReport(CReportText& out, const CDiary& diary, const ReportOptions& options)
{
    // Ordered once here and then filtered for each computer.
    const Rides all = AllInOrder(diary.bikeEntries, options.order);
    for (const CComputer& computer : diary.computers) {
        WriteComputerHead(out, diary, computer);
        // A computer that counts no use is done with its heading, and the rides are not searched
        // for it.
        if (computer.GetUsageCount() == 0) {
            out.Line("** Never used ** ");
            out.EmptyLines(2);
            continue;
        }
        const Rides rides = RidesWhere(all, [&](const CBikeEntry* ride) { return computer.IsUsedBy(ride->GetId()); });
        if (options.summary)
            WriteComputerSummary(out, diary.setup, SumOf(rides));
        else
            WriteComputerTable(out, diary, rides);
    }
}

bool CheckEquipmentSelected(CDiary& diary, const ReportOptions&)
{
    if (diary.equipment.CountSelected() > 0)
        return true;
    ShowMessageBox1(Msg::MustSelectAtLeastOne, "equipment", BoxIcon::None);
    return false;
}

void WriteEquipmentUsageReport(CReportText& out, const CDiary& diary, const ReportOptions& options)
{
    // Built from the diary's rides once and then used for every piece.
    const CEquipmentRides rides(diary.bikeEntries);
    if (options.summary) {
        WriteEquipmentSummary(out, diary, rides);
        return;
    }
    // Pieces with the same set of rides share a sum, as the pieces that stay on the bike that they came with do.
    const std::vector<const CEquipment*> items = diary.equipment.GetSelected();
    // The keys refer to the sets inside the equipment, so no set is copied, but the equipment must
    // not change while the map lives. The comparison looks at the contents, so two pieces with
    // equal sets meet in one key.
    std::map<std::reference_wrapper<const CIDBitArray>, std::size_t, std::less<CIDBitArray>> sumOfUsage;
    std::vector<const CEquipment*> summed;
    std::vector<std::size_t> sumOf;
    for (const CEquipment* item : items) {
        // The number offered is the place that the piece will take in summed if its set is new.
        // Pieces A, B and C with the rides {1, 2}, {5} and {1, 2} give summed = A, B and sumOf =
        // 0, 1, 0, so two sums serve three pieces.
        const auto [sum, isNew] = sumOfUsage.try_emplace(item->GetUsage(), summed.size());
        if (isNew)
            summed.push_back(item);
        sumOf.push_back(sum->second);
    }
    // Runs parallel to summed, while sumOf runs parallel to items; totals[sumOf[index]] joins the
    // two.
    const std::vector<CBikeEntry> totals = rides.SumUses(summed);
    // One object for all the pieces, as otherwise nothing would be reused between them.
    CRideLines lines(diary);
    for (std::size_t index = 0; index < items.size(); ++index) {
        const CEquipment& item = *items[index];
        WriteEquipmentHead(out, diary, item);
        if (item.GetUsage().IsEmpty())
            out.Line(Right("not used.", 12));
        else
            WriteUsageList(out, diary.setup, rides, item, totals[sumOf[index]], lines);
    }
}
