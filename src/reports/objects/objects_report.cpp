/*
 * Prints a section for each kind of object, with the bicycle objects that are marked printable,
 * and closes with a legend. Each section groups the selected rides by the object they name, and
 * the size of an object's group is its reference count. The options decide how much follows an
 * object's line: its property settings, its description, both or neither.
 */
#include "reports/frame/report_sections.h"
#include "reports/objects/object_reports.h"
#include "reports/training/ride_totals.h"
#include "util/app_options.h"
#include "util/date_text.h"
#include "util/string_table.h"
#include "util/text.h"

namespace {

constexpr int kNameWidth = 40;

// Each code has a fixed place, with a dash where the attribute is not set: an object that is only
// protected and selectable gives "-PS-".
std::string AttributeCodes(const CKadzObject& object)
{
    const auto code = [&object](AttributeFlag flag, char letter) { return object.TestAttribute(flag) ? letter : '-'; };
    return {code(AttributeFlag::Deletable, 'D'), code(AttributeFlag::Protected, 'P'),
            code(AttributeFlag::Selectable, 'S'), code(AttributeFlag::ActiveToday, 'E')};
}

void WriteProperty(CReportText& out, const CKadzProperty& property)
{
    out.Line("Property settings:");
    for (const EntryData data : kEntryData) {
        const int index = static_cast<int>(data);
        out.Write("  Disable ", Left(ListItem(TextList::PropertySwitches, index), 15), " : ",
                  Left(ListItem(TextList::SwitchStates, property.GetFlag(data)), 7));
        // Two switches share a line: an even index leaves it open and an odd one ends it.
        if (index % 2 == 1)
            out.Line();
    }
    out.Line("  Priority : ", property.GetPriority());
    out.Line();
}

void WriteObject(CReportText& out, const CSetup& setup, const ReportOptions& options, const CKadzObject& object,
                 std::size_t references)
{
    out.Line(AttributeCodes(object), "  ", Left(Cut(object.GetName(), kNameWidth), kNameWidth), " ",
             Right(references, 8), "  ", Left(FormatDate(object.GetCreatedDate()), 17),
             HasOption(ExtraOption::ShowObjectIds) ? Right(object.GetId(), 5) : "");
    // A summary leaves out the property settings only; a description still appears if the report's
    // option or the diary's own setting asks for it.
    if (!options.summary)
        WriteProperty(out, object.GetProperty());
    if ((options.printNotes || setup.IsOptionSet(Option::PrintDescriptions)) && !object.GetDescription().empty()) {
        out.Line("Object description:");
        WriteDescriptionText(out, object.GetDescription(), 2);
        out.Line();
    }
}

void WriteObjectListSection(CReportText& out, const CDiary& diary, const ReportOptions& options, ObjectKind kind)
{
    const CKadzObjectList& objects = diary.Objects(kind);
    if (objects.empty())
        return;
    // Grouped once for the whole section, so that counting needs no pass over the rides for each
    // object.
    auto ridesByObject = GroupByObject(diary.bikeEntries.GetSelected(), kind);
    out.Line("*** ", LabelOf(kind), " objects:");
    // The name and count take 32 and 16 places here but 40 and 8 in the rows, as the count's
    // heading is longer than 8. Both add up to 48, so the counts and dates still stand under their
    // headings.
    out.Line(Blanks(6), Left("Name", 32), " ", Right("Ref. count", 16), "  Creation date");
    out.Rule('-');
    for (const CKadzObject& object : objects)
        if (object.GetSport() == Sport::Bicycle && object.TestAttribute(AttributeFlag::Printable))
            WriteObject(out, diary.setup, options, object, ridesByObject[object.GetId()].size());
    out.Rule('-');
    out.Line();
}

} // namespace

void WriteObjectsReport(CReportText& out, const CDiary& diary, const ReportOptions& options)
{
    using enum ObjectKind;
    for (const ObjectKind kind : {Bike, Trail, TrainingType, Rating, RoadCondition, Weather})
        WriteObjectListSection(out, diary, options, kind);
    for (const std::string_view line : CStringTableList(TextList::ObjectLegend))
        out.Line(line);
}
