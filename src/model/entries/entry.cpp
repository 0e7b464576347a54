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

constexpr auto kStoredKindsOf = [] {
    std::array<StoredKinds, static_cast<std::size_t>(Sport::Weight) + 1> table{};
    for (std::size_t sport = 0; sport < table.size(); ++sport)
        for (const ObjectKind kind : kStoredKinds)
            if (HasObjectKind(static_cast<Sport>(sport), kind))
                table[sport].kinds[table[sport].count++] = kind;
    return table;
}();

std::span<const ObjectKind> StoredKindsOf(Sport sport)
{
    const auto index = static_cast<std::size_t>(sport);
    if (index >= kStoredKindsOf.size())
        return {};
    return std::span(kStoredKindsOf[index].kinds).first(kStoredKindsOf[index].count);
}

} // namespace

std::string CEntry::GetSportName() const
{
    return ListItem(TextList::Sports, static_cast<int>(m_sport) - 1);
}

std::string CEntry::GetStartTimeText() const
{
    return m_startTime > 0.0f ? CClockTime(m_startTime, "hm").Format() : "";
}

int CEntry::GetWeekNumber() const
{
    return ::GetWeekNumber(GetDate());
}

void CEntry::MarkAsTraining()
{
    m_empty = false;
    m_count = 1;
}

float CEntry::GetAverageSpeedIn(Unit unit) const
{
    const double distance = GetDistanceIn(unit);
    return m_exerciseTime > 0.0 ? static_cast<float>(distance * kSecondsPerHour / m_exerciseTime) : 0.0f;
}

Unit CEntry::GetUnit(UnitKind kind) const
{
    return kind == UnitKind::Temperature ? m_temperatureUnit : Unit::Metric;
}

float CEntry::ConvertTemperature(float degrees, Unit unit) const
{
    return degrees >= kNoTemperature ? degrees : Convert(UnitKind::Temperature, degrees, m_temperatureUnit, unit);
}

void CEntry::SetTargetZone(int high, int low)
{
    m_hrm.zoneHigh = static_cast<std::uint16_t>(high);
    m_hrm.zoneLow = static_cast<std::uint16_t>(low);
}

CEntry::RareParts& CEntry::Rare()
{
    if (!m_rare)
        m_rare = std::make_unique<RareParts>();
    return *m_rare;
}

void CEntry::DeleteResult()
{
    if (m_rare)
        m_rare->result.reset();
}

const std::vector<CTrailCheckPoint>& CEntry::GetCheckPoints() const
{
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
    return IndexOf(kind) < m_objectIds.size() ? m_objectIds[IndexOf(kind)] : 0;
}

void CEntry::StoreObjectId(ObjectKind kind, Id id)
{
    if (HasObjectKind(m_sport, kind))
        m_objectIds[IndexOf(kind)] = id;
}

void CEntry::SetObjectId(ObjectKind kind, Id id)
{
    StoreObjectId(kind, id);
    Touch();
}

bool CEntry::ReplaceObjectRefs(ObjectKind kind, Id oldId, Id newId)
{
    if (!HasObjectKind(m_sport, kind) || GetObjectId(kind) != oldId)
        return false;
    SetObjectId(kind, newId);
    return true;
}

bool CEntry::CopyFrom(const CEntry& source)
{
    if (source.m_empty || &source == this || (GetId() != 0 && GetId() == source.GetId()))
        return false;
    SetDate(source.GetDate());
    m_empty = false;
    m_count = source.m_count;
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
    return true;
}

void CEntry::CombineTotals(const CEntry& entry, Sign sign)
{
    if (entry.m_empty)
        return;
    const auto addTime = [sign](double& sum, double time) { sum += static_cast<double>(sign) * time; };
    const auto addNumber = [sign](int& sum, int number) { sum = Truncate(sum + static_cast<double>(sign) * number); };
    addTime(m_exerciseTime, entry.m_exerciseTime);
    addTime(m_totalTime, entry.m_totalTime);
    addTime(m_hrm.timeOver, entry.m_hrm.timeOver);
    addTime(m_hrm.timeWithin, entry.m_hrm.timeWithin);
    addTime(m_hrm.timeUnder, entry.m_hrm.timeUnder);
    addNumber(m_count, entry.m_count);
    addNumber(m_hrm.recoveryValue, entry.m_hrm.recoveryValue);
    addNumber(m_hrm.maxRate, entry.m_hrm.maxRate);
    addNumber(m_hrm.endRate, entry.m_hrm.endRate);
    m_hrm.irregularities = m_hrm.irregularities || entry.m_hrm.irregularities;
    if (m_empty)
        SetDate(entry.GetDate());
    m_empty = false;
}

double CEntry::SumFactor(UnitKind kind, Unit from, Unit to, Sign sign)
{
    return Convert(kind, static_cast<float>(sign), from, to);
}

void CEntry::ResetTotals()
{
    m_exerciseTime = 0.0;
    m_totalTime = 0.0;
    m_hrm = {.averageRate = m_hrm.averageRate};
    m_count = 0;
    m_empty = true;
}

void CEntry::Serialize(CArchive& ar)
{
    CBaseDate::Serialize(ar);
    ar(m_text);
    ar(AsFloat(m_exerciseTime), AsFloat(m_totalTime));
    ar(m_maxTemperature, m_minTemperature, m_thirdTemperature, m_temperatureUnit);
    ar(m_hrm.zoneHigh, m_hrm.zoneLow);
    ar(AsFloat(m_hrm.timeOver), AsFloat(m_hrm.timeWithin), AsFloat(m_hrm.timeUnder));
    ar(m_hrm.recoveryTime, AsSignedWord(m_hrm.recoveryValue), m_hrm.averageRate);
    ar(m_hrm.irregularities, m_hrm.notAvailable);
    SerializeResult(ar);
    if (ar.Version() >= 20)
        ar(m_startTime, m_sleepTime, AsWord(m_hrm.maxRate), AsWord(m_hrm.endRate));
    SerializeCheckPoints(ar);
    if (ar.IsLoading())
        MarkAsTraining();
}

void CEntry::SerializeResult(CArchive& ar)
{
    std::uint8_t hasResult = GetResult() != nullptr;
    ar(hasResult);
    if (hasResult == 1)
        ar(ar.IsLoading() ? *(Rare().result = std::make_unique<CEntryResult>()) : *GetResult());
    else
        DeleteResult();
}

void CEntry::SerializeCheckPoints(CArchive& ar)
{
    // An entry without a rare part gets one only when the file has checkpoints for it.
    std::vector<CTrailCheckPoint> read;
    ar.Objects(m_rare ? m_rare->checkPoints : read);
    if (!read.empty())
        Rare().checkPoints = std::move(read);
}

void CEntry::Export(CExportWriter& out) const
{
    CBaseDate::Export(out);
    out(m_text, m_startTime, m_sleepTime, AsFloat(m_exerciseTime), AsFloat(m_totalTime));
    out(m_maxTemperature, m_minTemperature, m_temperatureUnit);
    out(m_hrm.zoneHigh, m_hrm.zoneLow);
    out(AsFloat(m_hrm.timeOver), AsFloat(m_hrm.timeWithin), AsFloat(m_hrm.timeUnder));
    out(m_hrm.recoveryTime, AsSignedWord(m_hrm.recoveryValue), m_hrm.averageRate);
    out(AsWord(m_hrm.maxRate), AsWord(m_hrm.endRate), m_hrm.irregularities, m_hrm.notAvailable);
    out.Array(GetCheckPoints());
    out.Count(GetResult() ? 1 : 0);
    if (const CEntryResult* result = GetResult())
        out(*result);
}

void CEntry::SerializeObjectIds(CArchive& ar)
{
    for (const ObjectKind kind : StoredKindsOf(m_sport))
        ar(m_objectIds[IndexOf(kind)]);
}

void CEntry::ExportObjectIds(CExportWriter& out) const
{
    for (const ObjectKind kind : StoredKindsOf(m_sport))
        out(GetObjectId(kind));
}
