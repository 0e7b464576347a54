#include "records/maintenance/maint_log.h"

#include "model/records/serviced_objects.h"
#include "platform/profile.h"
#include "util/app_options.h"
#include "util/date_text.h"
#include "util/message_box.h"
#include "util/text.h"

namespace {

constexpr std::size_t kObjectNameLength = 20;
constexpr std::size_t kTypeNameLength = 60;

enum class AutoEventMode { Never, AskOnDuplicate, Always };

std::unique_ptr<CMaintEntry> NewEntry(CDate date, Id typeId, MaintObjectType objectType, Id objectId)
{
    auto entry = std::make_unique<CMaintEntry>();
    entry->SetDate(date);
    entry->SetTypeId(typeId, 0);
    entry->SetObjectType(objectType);
    entry->SetObjectId(objectId);
    return entry;
}

bool HasDuplicate(const CMaintEntryList& log, const CMaintEntry& entry)
{
    const auto sameDay = log.Between(entry.GetDate(), entry.GetDate());
    return std::any_of(sameDay.begin(), sameDay.end(), [&entry](const CMaintEntry& other) {
        return other.GetTypeId(0) == entry.GetTypeId(0) && other.GetObjectType() == entry.GetObjectType() &&
               other.GetObjectId() == entry.GetObjectId();
    });
}

bool IsWanted(const CMaintEntryList& log, const CMaintEntry& entry)
{
    switch (static_cast<AutoEventMode>(Profile().GetInt(Section::kOptions, "AutoEventMode", 0))) {
    case AutoEventMode::AskOnDuplicate:
        return !HasDuplicate(log, entry) || AskYesNo(Msg::DuplicateMaintenanceEntry, Answer::No);
    case AutoEventMode::Always: return true;
    default: return false;
    }
}

} // namespace

Cells DescribeMaintEntry(const CDiary& diary, const CMaintEntry& entry)
{
    const CBaseName* object = FindServicedObject(diary, entry.GetObjectType(), entry.GetObjectId());
    return {FormatDate(entry.GetDate()), object ? Cut(object->GetName(), kObjectNameLength) : "(unk. object)",
            Cut(diary.maintTypes.GetNameOf(entry.GetTypeId(0)), kTypeNameLength) +
                (entry.CountTypeIds() > 1 ? ",..." : "")};
}

std::unique_ptr<CMaintEntry> NewEntryForSchedule(const CMaintSchedule& schedule, CDate date)
{
    return NewEntry(date, schedule.GetMaintTypeId(), MaintObjectType::Bike, schedule.GetBikeId());
}

void AddAutomaticMaintenanceEntry(CDiary& diary, MaintObjectType objectType, Id objectId)
{
    const Id typeId =
        objectType == MaintObjectType::Computer ? diary.computerChangesTypeId : diary.gearingChangesTypeId;
    if (!diary.setup.IsOptionSet(Option::AutomaticMaintenanceLog) || typeId == 0)
        return;
    auto entry = NewEntry(CDate::Today(), typeId, objectType, objectId);
    if (IsWanted(diary.maintEntries, *entry))
        diary.maintEntries.AddSorted(std::move(entry));
}
