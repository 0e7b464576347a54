/*
 * Decides which objects the panel lists and builds their rows. Load reads the last choice from the
 * diary's settings and passes it through Preset, which replaces invalid values and fits the sport
 * to the kind; Save writes the choice back. ListObjects and CountListable then apply the finished
 * listing to the diary's objects. Whether sport matters depends on the kind's list, which
 * IsPerSport asks each time.
 */
#include "objects/panel/object_listing.h"

#include "model/settings/saved_choice.h"
#include "objects/panel/object_usage.h"
#include "util/app_options.h"
#include "util/message_box.h"
#include "util/text.h"

#include <algorithm>

namespace {

constexpr std::size_t kNameLength = 51;

// The numbers tell the saved values apart, so each must stay unique within the group and keep its
// meaning.
constexpr SettingKey kKindKey{SettingsGroup::ObjectPanel, 1};
constexpr SettingKey kSportKey{SettingsGroup::ObjectPanel, 2};
constexpr SettingKey kPerSportKey{SettingsGroup::ObjectPanel, 3};
constexpr SettingKey kSelectedKey{SettingsGroup::ObjectPanel, 4};
constexpr SettingKey kActiveOnlyKey{SettingsGroup::ObjectPanel, 5};

bool IsPerSport(const CKadzObjectList& objects)
{
    return !objects.GetSports().empty();
}

} // namespace

ObjectListing ObjectListing::Load(const CDiary& diary)
{
    const CValueList& settings = diary.settings;
    // The saved numbers are cast without a test here, because Preset checks both the kind and the
    // sport. The selected id is taken as it is, and may belong to an object that is not listed.
    ObjectListing listing = Preset(diary, static_cast<ObjectKind>(settings.GetInt(kKindKey, 0)),
                                   static_cast<Sport>(settings.GetInt(kSportKey, static_cast<int>(Sport::Bicycle))));
    listing.selectedId = settings.GetWord(kSelectedKey, 0);
    return listing;
}

ObjectListing ObjectListing::Preset(const CDiary& diary, ObjectKind kind, Sport sport)
{
    ObjectListing listing{.activeOnly = diary.settings.GetBool(kActiveOnlyKey, false)};
    // An unknown kind is reported and leaves the listing at Bike. An unknown sport falls back to
    // Bicycle without a message.
    if (std::ranges::find(kObjectKinds, kind) != kObjectKinds.end())
        listing.kind = kind;
    else
        InternalError("GetList", "List not found");
    if (IsSport(sport))
        listing.sport = sport;
    // Both kind and sport must be settled before this, as it looks up the kind's list and may
    // replace the sport.
    listing.FitSportToKind(diary);
    return listing;
}

void ObjectListing::Save(CDiary& diary) const
{
    SaveEnum(diary.settings, kKindKey, kind);
    SaveEnum(diary.settings, kSportKey, sport);
    diary.settings.SetBool(kPerSportKey, IsPerSport(diary.Objects(kind)));
    diary.settings.SetWord(kSelectedKey, selectedId);
    diary.settings.SetBool(kActiveOnlyKey, activeOnly);
}

void ObjectListing::FitSportToKind(const CDiary& diary)
{
    const CKadzObjectList& objects = diary.Objects(kind);
    // IsPerSport comes first, so there is at least one sport when the first is taken.
    if (IsPerSport(objects) && !objects.AppliesToSport(sport))
        sport = objects.GetSportAt(0);
}

std::size_t CountListable(const CDiary& diary, const ObjectListing& listing)
{
    const CKadzObjectList& objects = diary.Objects(listing.kind);
    return IsPerSport(objects) ? objects.CountBySport(listing.sport) : objects.size();
}

std::vector<ObjectRow> ListObjects(const CDiary& diary, const ObjectListing& listing)
{
    const CKadzObjectList& objects = diary.Objects(listing.kind);
    const bool showsIds = HasOption(ExtraOption::ShowObjectIds);
    const bool showsUses = diary.setup.IsOptionSet(Option::ShowReferenceCount);
    std::unordered_map<Id, int> uses;
    // One count serves the whole list. Counting for each row would go through all entries again
    // every time, and with the column off the pass is not needed at all.
    if (showsUses)
        uses = CountUsesOfAll(diary, listing.kind);

    std::vector<ObjectRow> rows;
    for (const CKadzObject& object : objects) {
        const bool active = object.TestAttribute(AttributeFlag::ActiveToday);
        // The sport filters only kinds that are kept per sport; objects of a shared kind are
        // listed under every sport.
        if ((IsPerSport(objects) && object.GetSport() != listing.sport) || (listing.activeOnly && !active))
            continue;
        const Id id = object.GetId();
        // The id prefix comes on top of the name's length limit: id 7 gives "  7: " before the
        // name. An object without uses is missing from the map, and the subscript then adds it
        // with 0. The default is looked up for the listing's sport, also when the kind is shared.
        rows.push_back(
            {id,
             {(showsIds ? Printf("%3d: ", id) : "") + Shortened(object.GetName(), kNameLength), active ? "" : "-",
              showsUses ? std::to_string(uses[id]) : "n/a", id == objects.GetDefaultId(listing.sport) ? "<-" : ""}});
    }
    return rows;
}
