/*
 * Moves an archive past a list of tagged objects by reading each into a temporary of its class and
 * dropping it. The tag is looked up in a constant table that pairs a class name with a function
 * reading one such object. SkipObjectList is the way in and may be entered again while an object
 * is read, so a counter for each thread limits the nesting. As skipping means reading, a class
 * that is not in the table ends the work with an error.
 */
#include "model/any_object.h"

#include "model/entries/bike_entry.h"
#include "model/entries/distance_entry.h"
#include "model/entries/entry_result.h"
#include "model/entries/select_group.h"
#include "model/entries/summary_entry.h"
#include "model/entries/weight_entry.h"
#include "model/equipment/computer.h"
#include "model/equipment/equipment.h"
#include "model/equipment/monitor.h"
#include "model/equipment/tire.h"
#include "model/equipment/wheel.h"
#include "model/id_bit_array.h"
#include "model/objects/attribute.h"
#include "model/objects/bike.h"
#include "model/objects/kadz_property.h"
#include "model/objects/rating.h"
#include "model/objects/road_condition.h"
#include "model/objects/shoe_and_ski.h"
#include "model/objects/trail.h"
#include "model/objects/trail_check_point.h"
#include "model/objects/training.h"
#include "model/objects/weather.h"
#include "model/records/account.h"
#include "model/records/event.h"
#include "model/records/fitness.h"
#include "model/records/general_note.h"
#include "model/records/goal.h"
#include "model/records/maint_entry.h"
#include "model/records/maint_schedule.h"
#include "model/records/maint_type.h"
#include "model/settings/doc_info.h"
#include "model/settings/entry_options.h"
#include "model/settings/personal.h"
#include "model/settings/report_style.h"
#include "model/settings/setup.h"
#include "model/settings/value_list.h"
#include "model/settings/view_option.h"

namespace {

struct KnownClass
{
    // The name to be found in the archive's tag, which need not be that of the C++ type: the tag
    // "CEntry" is read as a CSummaryEntry.
    std::string_view name;
    // A plain function pointer is enough, since the lambda in Known captures nothing, and it lets
    // the table be a compile-time constant.
    void (*skip)(CArchive&);
};

// The default argument is only looked at when no name is passed, so a class without kClassName can
// be listed by giving its name. T needs a default constructor, as each skip reads into a fresh
// object.
template <class T>
constexpr KnownClass Known(std::string_view name = T::kClassName)
{
    return {name, [](CArchive& ar) { ar(T()); }};
}

// clang-format off
constexpr std::array kKnownClasses = {
    Known<CBikeEntry>(), Known<CRunningEntry>(), Known<CSkiEntry>(), Known<CSwimmingEntry>(), Known<CEntryResult>(),
    Known<CSelectGroup>(), Known<CWTypeEntry>(), Known<CWeightEntry>(), Known<CComputer>(), Known<CEquipmentType>(),
    Known<CEquipment>(), Known<CMonitor>(), Known<CTireType>(), Known<CTire>(), Known<CWheel>(),
    Known<CAttributeDates>(), Known<CDefaultAttribute>(), Known<CBike>(), Known<CRating>(), Known<CRoadCondition>(),
    Known<CShoe>(), Known<CSki>(), Known<CTrail>(), Known<CTrailCheckPoint>(), Known<CTraining>(),
    Known<CWeightTraining>(), Known<CWeather>(), Known<CAccountClass>(), Known<CAccount>(), Known<CKadzEvent>(),
    Known<CFitness>(), Known<CGeneralNote>(), Known<CGoal>(), Known<CMaintEntry>(), Known<CMaintSchedule>(),
    Known<CMaintType>(), Known<CEntryOptions>(), Known<CReportStyle>(), Known<CValue>(), Known<CViewOption>(),
    Known<CIDBitArray>(),
    // The bases of the records.
    Known<CRevision>("CRevision"), Known<CBase>("CBase"), Known<CBaseName>("CBaseName"), Known<CBaseDate>("CBaseDate"),
    Known<CSummaryEntry>("CEntry"),

    // A diary embeds these without a tag.
    Known<CBikeEntryList>("CBikeEntryList"), Known<CRunningEntryList>("CRunningEntryList"),
    Known<CSkiEntryList>("CSkiEntryList"), Known<CSwimmingEntryList>("CSwimmingEntryList"),
    Known<CSelectList>("CSelectList"), Known<CWeightEntryList>("CWeightEntryList"),
    Known<CComputerList>("CComputerList"), Known<CEquipmentTypeList>("CEquipmentTypeList"),
    Known<CEquipmentList>("CEquipmentList"), Known<CMonitorList>("CMonitorList"), Known<CTireTypeList>("CTireTypeList"),
    Known<CTireList>("CTireList"), Known<CWheelList>("CWheelList"), Known<CAttributeList>("CAttributeList"),
    Known<CAttribute>("CAttribute"), Known<CBikeList>("CBikeList"), Known<CKadzProperty>("CKadzProperty"),
    Known<CRatingList>("CRatingList"), Known<CRoadConditionList>("CRoadConditionList"), Known<CShoeList>("CShoeList"),
    Known<CSkiList>("CSkiList"), Known<CTrailList>("CTrailList"), Known<CTrainingList>("CTrainingList"),
    Known<CWeatherList>("CWeatherList"), Known<CAccountClassList>("CAccountClassList"),
    Known<CAccountList>("CAccountList"), Known<CKadzEventList>("CKadzEventList"), Known<CFitnessList>("CFitnessList"),
    Known<CGoalList>("CGoalList"), Known<CMaintEntryList>("CMaintEntryList"),
    Known<CMaintScheduleList>("CMaintScheduleList"), Known<CMaintTypeList>("CMaintTypeList"),
    Known<CDocInfo>("CDocInfo"), Known<CEntryOptionList>("CEntryOptionList"), Known<CPersonal>("CPersonal"),
    Known<CReportStyleList>("CReportStyleList"), Known<CSetup>("CSetup"), Known<CValueList>("CValueList"),
    Known<CViewOptionList>("CViewOptionList"),
};
// clang-format on

/// A skipped object may hold a list to skip in its turn: a damaged file must not be able to exhaust the stack.
class CNesting
{
public:
    CNesting() { ++m_depth; }
    // A copy would lower the depth at its end without having raised it.
    CNesting(const CNesting&) = delete;
    CNesting& operator=(const CNesting&) = delete;
    // Also runs when an exception leaves SkipObjectList, so a failed read does not use up depth
    // for the next one on this thread.
    ~CNesting() { --m_depth; }

    // The constructor has already counted the present list: the outermost one sees a depth of 1,
    // the eighth still passes and the ninth is too deep.
    bool IsTooDeep() const { return m_depth > kMaxDepth; }

private:
    static constexpr int kMaxDepth = 8;
    // Static, because nested calls each have their own CNesting but must count together; a value
    // for each thread keeps archives read in parallel apart.
    static inline thread_local int m_depth = 0;
};

} // namespace

void SkipObjectList(CArchive& ar)
{
    // Needs a name to live until the function ends. An unnamed temporary would be gone after this
    // statement, and the depth would never build up.
    const CNesting nesting;
    // Checked before the count is read, so a list that is too deep is refused without touching its
    // objects.
    ar.Require(!nesting.IsTooDeep());
    for (std::size_t left = ar.Count(0); left > 0; --left) {
        // The tag is read once for each object, before the search. Names are compared as a whole
        // and in the table's order, so of two equal names the first would count.
        const auto known = std::ranges::find(kKnownClasses, ar.ReadObjectTag(), &KnownClass::name);
        if (known == kKnownClasses.end())
            throw CArchiveError(CArchiveError::Cause::BadClass);
        // Has to consume exactly what was stored for the object, or the next tag would be read
        // from the wrong place. A change to what a listed class serializes therefore affects
        // skipping too.
        known->skip(ar);
    }
}
