/*
 * Holds what trainings of every sport share: times, temperatures, heart rates, notes and the ids
 * of related objects. The fields keep the values of one training as the diary stores them. An
 * entry that serves as a sum also has totals, in wider types, which take precedence; they start
 * from the fields, take the additions and are then narrowed back into the fields. Totals, result
 * and checkpoints sit in a part that is allocated on demand. The object ids share one small array,
 * laid out per sport by tables computed at compile time.
 */
#include "model/entries/entry.h"

#include "util/duration.h"
#include "util/numbers.h"
#include "util/string_table.h"
#include "util/week.h"

#include <span>
#include <utility>

namespace {

/// The order of an entry's object ids in the diary and in the export.
constexpr std::array kStoredKinds = {ObjectKind::Bike,         ObjectKind::Shoe,         ObjectKind::Ski,
                                     ObjectKind::TrainingType, ObjectKind::Trail,        ObjectKind::Rating,
                                     ObjectKind::Weather,      ObjectKind::RoadCondition};

constexpr std::size_t IndexOf(ObjectKind kind)
{
    return static_cast<std::size_t>(kind);
}

/// The kinds of the ids that an entry of a sport stores, in their order.
struct StoredKinds
{
    std::array<ObjectKind, kStoredKinds.size()> kinds{};
    std::size_t count = 0;
};

// Filters the common order down to the kinds a sport has. If it had only bike, trail and rating,
// its row would hold these three and the count 3.
constexpr auto kStoredKindsOf = [] {
    // The table ends with Weight; a sport with a higher value has no row and stores no ids.
    std::array<StoredKinds, static_cast<std::size_t>(Sport::Weight) + 1> table{};
    for (std::size_t sport = 0; sport < table.size(); ++sport)
        for (const ObjectKind kind : kStoredKinds)
            if (HasObjectKind(static_cast<Sport>(sport), kind))
                table[sport].kinds[table[sport].count++] = kind;
    return table;
}();

std::size_t CountStoredKinds(Sport sport)
{
    const auto index = static_cast<std::size_t>(sport);
    return index < kStoredKindsOf.size() ? kStoredKindsOf[index].count : 0;
}

/// Where an entry of the sport keeps the id of a kind: its place among the stored kinds, or `kNoPlace`.
constexpr std::uint8_t kNoPlace = 0xFF;
// The reverse of the table above: for a row of bike, trail and rating, the trail is at place 1 and
// the shoe at `kNoPlace`.
constexpr auto kPlaceOf = [] {
    std::array<std::array<std::uint8_t, kObjectKinds.size()>, kStoredKindsOf.size()> table{};
    for (std::size_t sport = 0; sport < table.size(); ++sport) {
        // Needed before the places are set, because a 0 left over would point to the first id.
        table[sport].fill(kNoPlace);
        for (std::size_t place = 0; place < kStoredKindsOf[sport].count; ++place)
            table[sport][IndexOf(kStoredKindsOf[sport].kinds[place])] = static_cast<std::uint8_t>(place);
    }
    return table;
}();

std::size_t PlaceOf(Sport sport, ObjectKind kind)
{
    const auto index = static_cast<std::size_t>(sport);
    return index < kPlaceOf.size() && IndexOf(kind) < kObjectKinds.size() ? kPlaceOf[index][IndexOf(kind)] : kNoPlace;
}

} // namespace

std::string CEntry::GetSportName() const
{
    // The texts count from 0, the sports from 1.
    return ListItem(TextList::Sports, static_cast<int>(m_sport) - 1);
}

std::string CEntry::GetStartTimeText() const
{
    // A start time of 0 means that none was given.
    return m_startTime > 0.0f ? CClockTime(m_startTime, "hm").Format() : "";
}

int CEntry::GetWeekNumber() const
{
    // The colons reach the free function; without them the name would mean this method, which
    // takes no argument.
    return ::GetWeekNumber(GetDate());
}

// A training without totals stands for one training, and an empty entry for none.

void CEntry::SetEmpty(bool empty)
{
    // Must come before the flag changes, since without totals the count is read from the flag. A
    // training that is marked as empty thus keeps its count of 1.
    if (empty != m_empty)
        MakeTotals(); // which keep the count
    m_empty = empty;
}

int CEntry::GetCount() const
{
    return Exact(&Totals::count, m_empty ? 0 : 1);
}

void CEntry::SetCount(int count)
{
    // Totals are made only for a count that the flag alone cannot express; a plain training set to
    // 1 stays without them.
    if (FindTotals() || count != GetCount())
        MakeTotals().count = count;
}

void CEntry::MarkAsTraining()
{
    m_empty = false;
    // The other totals stay; only the count goes back to a single training.
    if (Totals* totals = FindTotals())
        totals->count = 1;
}

float CEntry::GetHrmTotalTime() const
{
    if (const Totals* totals = FindTotals())
        return Measured(totals->timeOver + totals->timeWithin + totals->timeUnder);
    return Measured(static_cast<double>(m_hrm.timeOver) + m_hrm.timeWithin + m_hrm.timeUnder);
}

float CEntry::GetAverageSpeedIn(Unit unit) const
{
    const double distance = GetDistanceIn(unit);
    const double exerciseTime = Exact(&Totals::exerciseTime, m_exerciseTime);
    // A distance of 30 in 5400 s gives 20 per hour. Without an exercise time the speed is 0 rather
    // than a division by zero.
    return exerciseTime > 0.0 ? static_cast<float>(distance * kSecondsPerHour / exerciseTime) : 0.0f;
}

Unit CEntry::GetUnit(UnitKind kind) const
{
    // The derived classes answer for the units they add and pass the rest on to here.
    return kind == UnitKind::Temperature ? m_temperatureUnit : Unit::Metric;
}

float CEntry::ConvertTemperature(float degrees, Unit unit) const
{
    // Values from `kNoTemperature` upwards mean that there is no temperature; converting them
    // could turn them into one.
    return degrees >= kNoTemperature ? degrees : Convert(UnitKind::Temperature, degrees, m_temperatureUnit, unit);
}

void CEntry::SetTargetZone(int high, int low)
{
    m_hrm.zoneHigh = static_cast<std::uint16_t>(high);
    m_hrm.zoneLow = static_cast<std::uint16_t>(low);
}

CEntry::RareParts& CEntry::Rare()
{
    // Allocated at the first need. Methods that only read test `m_rare` instead, so that asking
    // for something allocates nothing.
    if (!m_rare)
        m_rare = std::make_unique<RareParts>();
    return *m_rare;
}

CEntry::Totals& CEntry::MakeNewTotals()
{
    // Filled before it is put in place: WidenInto asks for the count, and totals that already
    // existed would answer with their own instead of the flag's.
    Totals totals;
    WidenInto(totals);
    return Rare().totals.emplace(totals);
}

void CEntry::WidenInto(Totals& totals) const
{
    totals.count = GetCount();
    totals.exerciseTime = m_exerciseTime;
    totals.totalTime = m_totalTime;
    totals.timeOver = m_hrm.timeOver;
    totals.timeWithin = m_hrm.timeWithin;
    totals.timeUnder = m_hrm.timeUnder;
    totals.recoveryValue = m_hrm.recoveryValue;
    totals.maxRate = m_hrm.maxRate;
    totals.endRate = m_hrm.endRate;
}

void CEntry::NarrowFrom(const Totals& totals)
{
    // The fields are narrower and may round or be too small for a large sum, which stays whole in
    // the totals.
    m_exerciseTime = static_cast<float>(totals.exerciseTime);
    m_totalTime = static_cast<float>(totals.totalTime);
    m_hrm.timeOver = static_cast<float>(totals.timeOver);
    m_hrm.timeWithin = static_cast<float>(totals.timeWithin);
    m_hrm.timeUnder = static_cast<float>(totals.timeUnder);
    m_hrm.recoveryValue = static_cast<std::int16_t>(totals.recoveryValue);
    m_hrm.maxRate = static_cast<std::uint16_t>(totals.maxRate);
    m_hrm.endRate = static_cast<std::uint16_t>(totals.endRate);
}

void CEntry::DeleteResult()
{
    if (m_rare)
        m_rare->result.reset();
}

const std::vector<CTrailCheckPoint>& CEntry::GetCheckPoints() const
{
    // One shared empty list, so that a reference can be returned even for an entry without a rare
    // part.
    static const std::vector<CTrailCheckPoint> none;
    return m_rare ? m_rare->checkPoints : none;
}

void CEntry::DeleteCheckPoints()
{
    if (m_rare)
        m_rare->checkPoints.clear();
}

Id CEntry::GetObjectId(ObjectKind kind) const
{
    const std::size_t place = PlaceOf(m_sport, kind);
    // `kNoPlace` lies beyond the array, so a kind that the sport lacks gives 0 here and is ignored
    // when stored.
    return place < m_objectIds.size() ? m_objectIds[place] : 0;
}

void CEntry::StoreObjectId(ObjectKind kind, Id id)
{
    if (const std::size_t place = PlaceOf(m_sport, kind); place < m_objectIds.size())
        m_objectIds[place] = id;
}

void CEntry::SetObjectId(ObjectKind kind, Id id)
{
    // StoreObjectId alone does not call Touch.
    StoreObjectId(kind, id);
    Touch();
}

bool CEntry::ReplaceObjectRefs(ObjectKind kind, Id oldId, Id newId)
{
    // The first test matters for an old id of 0: GetObjectId also gives 0 for a kind the sport
    // lacks, which would pass for a match.
    if (!HasObjectKind(m_sport, kind) || GetObjectId(kind) != oldId)
        return false;
    SetObjectId(kind, newId);
    return true;
}

bool CEntry::CopyFrom(const CEntry& source)
{
    // Two entries with the id 0 may still be copied, as 0 does not identify an entry. Derived
    // classes stop as well when this returns false.
    if (source.m_empty || &source == this || (GetId() != 0 && GetId() == source.GetId()))
        return false;
    // The fields hold the source's values as a file would; the totals, where either entry has some, hold them whole.
    SetDate(source.GetDate());
    m_empty = false;
    m_startTime = source.m_startTime;
    m_sleepTime = source.m_sleepTime;
    m_exerciseTime = source.m_exerciseTime;
    m_totalTime = source.m_totalTime;
    m_maxTemperature = source.m_maxTemperature;
    m_minTemperature = source.m_minTemperature;
    m_thirdTemperature = source.m_thirdTemperature;
    m_temperatureUnit = source.m_temperatureUnit;
    m_hrm = source.m_hrm;
    m_text = source.m_text;
    // Also needed if only this entry has totals, since its old sums would otherwise hide the
    // copied fields. Object ids, result and checkpoints are not copied here.
    if (source.FindTotals() || FindTotals()) {
        Totals& totals = MakeTotals();
        totals.count = source.GetCount();
        totals.exerciseTime = source.Exact(&Totals::exerciseTime, source.m_exerciseTime);
        totals.totalTime = source.Exact(&Totals::totalTime, source.m_totalTime);
        totals.timeOver = source.Exact(&Totals::timeOver, source.m_hrm.timeOver);
        totals.timeWithin = source.Exact(&Totals::timeWithin, source.m_hrm.timeWithin);
        totals.timeUnder = source.Exact(&Totals::timeUnder, source.m_hrm.timeUnder);
        totals.recoveryValue = source.Exact(&Totals::recoveryValue, source.m_hrm.recoveryValue);
        totals.maxRate = source.Exact(&Totals::maxRate, source.m_hrm.maxRate);
        totals.endRate = source.Exact(&Totals::endRate, source.m_hrm.endRate);
    }
    return true;
}

void CEntry::CombineTotals(const CEntry& entry, Sign sign)
{
    if (entry.m_empty)
        return;
    // Made while the flag still has its old value, so the count starts at 0 for an empty entry and
    // at 1 for a training. Two trainings added to an empty entry give 2.
    Totals& sum = MakeTotals();
    const auto addTime = [sign](double& sum, double time) { sum += static_cast<double>(sign) * time; };
    // Calculates in double, so that the addition itself cannot overflow an int before Truncate.
    const auto addNumber = [sign](int& sum, int number) { sum = Truncate(sum + static_cast<double>(sign) * number); };
    // The source's values, from its totals or else its fields.
    const auto add = [&](double exerciseTime, double totalTime, double timeOver, double timeWithin, double timeUnder,
                         int count, int recoveryValue, int maxRate, int endRate) {
        addTime(sum.exerciseTime, exerciseTime);
        addTime(sum.totalTime, totalTime);
        addTime(sum.timeOver, timeOver);
        addTime(sum.timeWithin, timeWithin);
        addTime(sum.timeUnder, timeUnder);
        addNumber(sum.count, count);
        addNumber(sum.recoveryValue, recoveryValue);
        addNumber(sum.maxRate, maxRate);
        addNumber(sum.endRate, endRate);
    };
    if (const Totals* from = entry.FindTotals()) {
        add(from->exerciseTime, from->totalTime, from->timeOver, from->timeWithin, from->timeUnder, from->count,
            from->recoveryValue, from->maxRate, from->endRate);
    } else {
        const HrmData& hrm = entry.m_hrm;
        // Without totals the entry is one training, hence the 1; empty ones have already been
        // turned away.
        add(entry.m_exerciseTime, entry.m_totalTime, hrm.timeOver, hrm.timeWithin, hrm.timeUnder, 1, hrm.recoveryValue,
            hrm.maxRate, hrm.endRate);
    }
    NarrowFrom(sum);
    // Once set, this stays set, even when the training it came from is subtracted again.
    m_hrm.irregularities = m_hrm.irregularities || entry.m_hrm.irregularities;
    // The first training gives an empty sum its date, so the flag may only change afterwards.
    if (m_empty)
        SetDate(entry.GetDate());
    m_empty = false;
}

double CEntry::SumFactor(UnitKind kind, Unit from, Unit to, Sign sign)
{
    // Converts 1 or -1 to get a factor. This suits kinds whose conversion is a plain
    // multiplication, not temperatures, whose scales have different zero points.
    return Convert(kind, static_cast<float>(sign), from, to);
}

void CEntry::ResetTotals()
{
    Totals& totals = MakeTotals();
    // The right side is built before the assignment, so the cadence survives while the sums return
    // to their defaults.
    totals = {.cadence = totals.cadence}; // which is no sum
    m_exerciseTime = 0.0f;
    m_totalTime = 0.0f;
    // Keeps the average rate in the same way; the target zone and the other heart rate values are
    // reset.
    m_hrm = {.averageRate = m_hrm.averageRate};
    m_empty = true;
}

void CEntry::Serialize(CArchive& ar)
{
    CBaseDate::Serialize(ar);
    // Totals left from before would take precedence over the values about to be read.
    if (ar.IsLoading() && m_rare) // an entry is read as the training of the file
        m_rare->totals.reset();
    ar(m_text);
    ar(m_exerciseTime, m_totalTime);
    ar(m_maxTemperature, m_minTemperature, m_thirdTemperature, m_temperatureUnit);
    ar(m_hrm.zoneHigh, m_hrm.zoneLow);
    ar(m_hrm.timeOver, m_hrm.timeWithin, m_hrm.timeUnder);
    ar(m_hrm.recoveryTime, m_hrm.recoveryValue, m_hrm.averageRate);
    ar(m_hrm.irregularities, m_hrm.notAvailable);
    SerializeResult(ar);
    // Files before version 20 lack these four values, and the entry keeps what it had.
    if (ar.Version() >= 20)
        ar(m_startTime, m_sleepTime, m_hrm.maxRate, m_hrm.endRate);
    SerializeCheckPoints(ar);
    if (ar.IsLoading())
        MarkAsTraining();
}

void CEntry::SerializeResult(CArchive& ar)
{
    // When loading, this first value is overwritten by the one from the file.
    std::uint8_t hasResult = GetResult() != nullptr;
    ar(hasResult);
    // Loading puts a new result in place before it is filled, and saving writes the present one.
    // With a 0 from the file, an old result is removed.
    if (hasResult == 1)
        ar(ar.IsLoading() ? *(Rare().result = std::make_unique<CEntryResult>()) : *GetResult());
    else
        DeleteResult();
}

void CEntry::SerializeCheckPoints(CArchive& ar)
{
    // An entry without a rare part gets one only when the file has checkpoints for it.
    std::vector<CTrailCheckPoint> read;
    // When saving an entry without a rare part, the empty local list is written, so the file has a
    // list either way.
    ar.Objects(m_rare ? m_rare->checkPoints : read);
    // Stays empty if the rare part existed, as its own list was then read directly.
    if (!read.empty())
        Rare().checkPoints = std::move(read);
}

void CEntry::Export(CExportWriter& out) const
{
    CBaseDate::Export(out);
    out(m_text, m_startTime, m_sleepTime, m_exerciseTime, m_totalTime);
    // The third temperature goes into the diary but not into the export.
    out(m_maxTemperature, m_minTemperature, m_temperatureUnit);
    out(m_hrm.zoneHigh, m_hrm.zoneLow);
    out(m_hrm.timeOver, m_hrm.timeWithin, m_hrm.timeUnder);
    out(m_hrm.recoveryTime, m_hrm.recoveryValue, m_hrm.averageRate);
    out(m_hrm.maxRate, m_hrm.endRate, m_hrm.irregularities, m_hrm.notAvailable);
    out.Array(GetCheckPoints());
    // The count of 0 or 1 tells the reader whether a result follows.
    out.Count(GetResult() ? 1 : 0);
    if (const CEntryResult* result = GetResult())
        out(*result);
}

void CEntry::SerializeObjectIds(CArchive& ar)
{
    // Only the ids are written, without their kinds. Their meaning depends on the order in
    // `kStoredKinds` and on the kinds the sport has, so a change to either shifts the ids in
    // existing diaries.
    ar.Numbers(std::span(m_objectIds).first(CountStoredKinds(m_sport)));
}

void CEntry::ExportObjectIds(CExportWriter& out) const
{
    // Uses the same order and number of ids as the diary.
    for (const Id id : std::span(m_objectIds).first(CountStoredKinds(m_sport)))
        out(id);
}
