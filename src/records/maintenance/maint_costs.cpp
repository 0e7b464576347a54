/*
 * Makes and updates the accounting records that belong to maintenance costs. Both public actions
 * look up the account classes attached to the entry's maintenance types and ask the user to choose
 * when there are several. Adding stores the new record's id in the entry, and updating finds the
 * record again by that id.
 */
#include "records/maintenance/maint_costs.h"

#include "records/accounting/new_account.h"
#include "util/message_box.h"

namespace {

Id ChooseAccountClass(const CDiary& diary, const CMaintEntry& entry, Id preselected, const ClassChooser& choose)
{
    const AccountClasses classes = GetAccountClassesOf(diary, entry.GetTypeIds());
    // A single class is taken without asking, whatever was preselected; no class gives 0.
    if (classes.size() > 1)
        return choose(classes, preselected);
    return classes.empty() ? 0 : classes.front()->GetId();
}

} // namespace

AccountClasses GetAccountClassesOf(const CDiary& diary, const std::vector<Id>& typeIds)
{
    AccountClasses classes;
    // Looping over the classes on the outside lists a class once even if several of the types
    // share it.
    for (const CAccountClass& accountClass : diary.accountClasses) {
        const auto isAttached = [&](Id typeId) {
            const CMaintType* type = diary.maintTypes.FindById(typeId);
            return type && type->GetAccountClassId() == accountClass.GetId();
        };
        if (std::ranges::any_of(typeIds, isAttached))
            classes.push_back(&accountClass);
    }
    return classes;
}

void AddAccountRecord(CDiary& diary, CMaintEntry& entry, const ClassChooser& choose)
{
    if (entry.GetCost() == 0.0f)
        return;
    // A class id of 0 does not stop the booking; the record is then made with that id.
    const Id classId = ChooseAccountClass(diary, entry, 0, choose);
    auto record = NewAccount(classId, entry.GetDate(), entry.GetCost(), entry.GetDescription());
    // The record is moved into the list, so its id is read from what AddSorted returns.
    entry.SetAccountRecordId(diary.accounts.AddSorted(std::move(record)).GetId());
    ShowMessageBox(Msg::AccountRecordAdded, BoxIcon::None);
}

void UpdateAccountRecord(CDiary& diary, const CMaintEntry& entry, const ClassChooser& choose)
{
    CAccount* record = diary.accounts.FindById(entry.GetAccountRecordId());
    if (!record || !AskYesNo(Msg::UpdateAccountRecord, Answer::Yes, BoxIcon::None))
        return;
    // A result of 0 keeps the class that the record already has.
    if (const Id classId = ChooseAccountClass(diary, entry, record->GetClassId(), choose))
        record->SetClassId(classId);
    record->SetDate(entry.GetDate());
    record->SetAmount(entry.GetCost());
    record->Touch();
    // Comes last, because the new date may call for another place in the list.
    diary.accounts.Reinsert(*record);
}
