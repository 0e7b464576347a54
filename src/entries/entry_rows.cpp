/*
 * Turns an entry into the text cells of one list row, and supplies the matching column titles.
 * Three cells are the same for every sport, and the last two depend on it. Titles and cells come
 * from two separate switches, so a change to one sport's columns has to be made in both.
 */
#include "entries/entry_rows.h"

#include "util/number_text.h"
#include "util/text.h"

namespace {

constexpr std::size_t kNameLength = 33;
constexpr std::size_t kBikeNameLength = 20;

// An object that the diary does not find is shown as "(unknown)", and long names are cut to the
// given length.
std::string NameOf(const CDiary& diary, const CEntry& entry, ObjectKind kind, std::size_t length = kNameLength)
{
    return Cut(diary.Objects(kind).GetNameOf(entry.GetObjectId(kind), "(unknown)"), length);
}

// The distance is given in the entry's own unit, not the diary's, so rows may differ in unit.
std::string DistanceOf(const CEntry& entry)
{
    return FormatNumber(entry.GetDistanceIn(entry.GetUnit(UnitKind::Distance)), -1);
}

std::array<std::string, 2> DescribeBySport(const CDiary& diary, const CEntry& entry)
{
    const auto name = [&](ObjectKind kind) { return NameOf(diary, entry, kind); };
    switch (entry.GetSport()) {
    case Sport::Bicycle: return {name(ObjectKind::Trail), NameOf(diary, entry, ObjectKind::Bike, kBikeNameLength)};
    case Sport::Running: return {name(ObjectKind::Trail), FormatSeconds(entry.GetExerciseTime())};
    case Sport::Ski: return {name(ObjectKind::Trail), DistanceOf(entry)};
    case Sport::Swimming: return {name(ObjectKind::TrainingType), DistanceOf(entry)};
    default:
        // Every sport without a case lands here, and the cast throws std::bad_cast if its entry is
        // no weight entry.
        return {name(ObjectKind::Rating), std::to_string(dynamic_cast<const CWeightEntry&>(entry).GetSets().size())};
    }
}

} // namespace

std::array<std::string, 2> GetEntryColumnTitles(Sport sport)
{
    switch (sport) {
    case Sport::Bicycle: return {"Trail", "Bike"};
    case Sport::Running: return {"Trail", "Exercise time"};
    case Sport::Ski: return {"Trail", "Distance"};
    case Sport::Swimming: return {"Training type", "Distance"};
    default: return {"Rating", "# of sets"};
    }
}

Cells DescribeEntry(const CDiary& diary, const CEntry& entry)
{
    // A race result with passing times gives "+*", passing times alone give "*", and neither gives
    // an empty cell.
    const std::string marks = std::string(entry.GetResult() ? "+" : "") + (entry.HasCheckPoints() ? "*" : "");
    const auto [first, second] = DescribeBySport(diary, entry);
    return {entry.GetDateText(), entry.GetStartTimeText(), marks, first, second};
}
