/*
 * Tests entries against heart-rate ranges, and moves those ranges between the diary's settings,
 * the dialog and the test. Load and Store share VisitSettings, so both use the same key for a
 * value. HrmForm holds the zones as texts and the rest in its values; Check has to pass before
 * GetCriteria is used, because that turns an unreadable bound into 0.
 */
#include "entries/selection/hrm_criteria.h"

#include "entries/selection/time_range_form.h"
#include "util/duration.h"
#include "util/number_text.h"
#include "util/text.h"

namespace {

/// Calls `visit` with the key and the value of each saved setting.
template <class Criteria, class Visitor>
void VisitSettings(Criteria& criteria, Visitor visit)
{
    // The names follow the order of kHrmZoneNames, whereas the saved order below starts with the
    // zone "within".
    auto& [over, within, under] = criteria.zones;
    const auto inOrder = [&](auto&... values) {
        std::uint16_t item = 0;
        (visit(SettingKey{SettingsGroup::HeartRateCriteria, ++item}, values), ...);
    };
    // A value's place in this list is its key: averageRate.max has item 1, within.max item 5 and
    // percentages item 13. Moving or inserting a value would make saved settings load into the
    // wrong fields, so a new one belongs at the end.
    inOrder(criteria.averageRate.max, criteria.averageRate.min, criteria.recoveryRate.max, criteria.recoveryRate.min,
            within.max, within.min, over.max, over.min, under.max, under.min, criteria.includeIrregular,
            criteria.ignoreZones, criteria.percentages);
}

struct SettingReader
{
    const CValueList& settings;

    // The field's type picks the overload. The field's present value, in Load the default of
    // HrmCriteria, goes along as the second argument.
    void operator()(SettingKey key, int& value) const { value = settings.GetInt(key, value); }
    void operator()(SettingKey key, float& value) const { value = settings.GetFloat(key, value); }
    void operator()(SettingKey key, bool& value) const { value = settings.GetBool(key, value); }
};

struct SettingWriter
{
    CValueList& settings;

    void operator()(SettingKey key, int value) const { settings.SetInt(key, value); }
    void operator()(SettingKey key, float value) const { settings.SetFloat(key, value); }
    void operator()(SettingKey key, bool value) const { settings.SetBool(key, value); }
};

bool ZonesMatch(const HrmCriteria& criteria, const CEntry& entry)
{
    const std::array<double, kHrmZoneNames.size()> times = {entry.GetHrmTimeOver(), entry.GetHrmTimeWithin(),
                                                            entry.GetHrmTimeUnder()};
    // Times of 600, 1800 and 600 seconds add up to 3000 and give shares of 20, 60 and 20 per cent.
    // A sum of 0 has no shares and would be a division by zero, so such an entry fails even the
    // ranges from 0 to 100.
    const double sum = times[0] + times[1] + times[2];
    if (criteria.percentages && sum <= 0.0)
        return false;
    // Multiplied first, a time that is the whole sum gives exactly 100.
    return std::ranges::equal(criteria.zones, times, [&](const Range<float>& range, double time) {
        return range.Contains(criteria.percentages ? 100.0 * time / sum : time);
    });
}

} // namespace

HrmCriteria HrmCriteria::Load(const CValueList& settings)
{
    HrmCriteria criteria;
    VisitSettings(criteria, SettingReader{settings});
    return criteria;
}

void HrmCriteria::Store(CValueList& settings) const
{
    VisitSettings(*this, SettingWriter{settings});
}

Criterion ByHeartRate(const HrmCriteria& criteria)
{
    // Captures a copy, so the criterion may outlive the criteria it was made from. With
    // ignoreZones set, ZonesMatch is not called, and an entry without zone times can still match.
    return [criteria](const CEntry& entry) {
        return !entry.IsHrmDataNotAvailable() && (criteria.includeIrregular || !entry.HasHrmIrregularities()) &&
               criteria.averageRate.Contains(entry.GetAverageRate()) &&
               criteria.recoveryRate.Contains(entry.GetRecoveryValue()) &&
               (criteria.ignoreZones || ZonesMatch(criteria, entry));
    };
}

HrmForm::HrmForm(const HrmCriteria& criteria) : values(criteria)
{
    // Format looks at values.percentages, so values must be set before the texts are made.
    for (std::size_t zone = 0; zone < zoneTexts.size(); ++zone)
        zoneTexts[zone] = {Format(criteria.zones[zone].min), Format(criteria.zones[zone].max)};
}

std::string HrmForm::Format(float bound) const
{
    return values.percentages ? FormatNumber(bound, 0) : CDuration(bound).Format();
}

std::optional<float> HrmForm::Parse(std::string bound) const
{
    // A blank bound goes to ReadSeconds in both units and so counts as 0.
    if (!values.percentages || Trim(bound).empty())
        return ReadSeconds(bound);
    // Lets "12,5" be read as 12.5; only this function's own copy of the text changes.
    std::ranges::replace(bound, ',', '.');
    const std::optional<double> share = ParseNumber(bound);
    // Converting a double beyond the range of float is undefined, so a share such as 1e39 counts
    // as unreadable.
    if (!share || std::abs(*share) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(*share);
}

void HrmForm::ClearZones()
{
    zoneTexts.fill({Format(0.0f), Format(0.0f)});
}

void HrmForm::Tidy(std::string& bound) const
{
    // An unreadable text stays as typed, for Check to refuse, and an empty one stays empty.
    if (const std::optional<float> seconds = Parse(bound); seconds && !values.percentages && !bound.empty())
        bound = Format(*seconds);
}

Verdict HrmForm::Check() const
{
    if (Verdict refusal = values.averageRate.CheckOrder("Average heart rate", "averageMax", BoxIcon::Exclamation))
        return refusal;
    if (Verdict refusal = values.recoveryRate.CheckOrder("Recovery rate", "recoveryMax", BoxIcon::Exclamation))
        return refusal;
    return values.ignoreZones ? std::nullopt : CheckZones();
}

Verdict HrmForm::CheckZones() const
{
    // All texts are read before any order is compared, or the 0 that GetCriteria puts for an
    // unreadable bound would be compared as if it had been typed.
    for (std::size_t zone = 0; zone < zoneTexts.size(); ++zone) {
        const std::string name = kHrmZoneNames[zone];
        const bool maxReads = Parse(zoneTexts[zone].max).has_value();
        // The maximum is reported first: if both bounds of the first zone are unreadable, the
        // field is "overMax", and "overMin" only if the maximum reads.
        if (!maxReads || !Parse(zoneTexts[zone].min))
            return Refusal{name + (maxReads ? "Min" : "Max"), Message(Msg::ErrorReadingZoneTime, name), BoxIcon::None};
    }
    const HrmCriteria criteria = GetCriteria();
    for (std::size_t zone = 0; zone < zoneTexts.size(); ++zone) {
        const std::string name = kHrmZoneNames[zone];
        if (Verdict refusal = criteria.zones[zone].CheckOrder("Time " + name, name + "Max", BoxIcon::Exclamation))
            return refusal;
    }
    return std::nullopt;
}

HrmCriteria HrmForm::GetCriteria() const
{
    HrmCriteria criteria = values;
    for (std::size_t zone = 0; zone < zoneTexts.size(); ++zone)
        criteria.zones[zone] = {Parse(zoneTexts[zone].min).value_or(0.0f), Parse(zoneTexts[zone].max).value_or(0.0f)};
    return criteria;
}
