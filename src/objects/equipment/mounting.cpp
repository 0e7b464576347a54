/*
 * Keeps a chosen bike, wheel and tire, and writes the links between them to the diary. Choosing a
 * part only marks it as pending, and UpdateBike or UpdateWheel stores it. Choosing another bike or
 * wheel first offers to store what is pending, then loads the parts mounted on the new choice. Two
 * free functions release a wheel or tire that is about to be deleted.
 */
#include "objects/equipment/mounting.h"

#include "model/equipment/carrier.h"
#include "util/message_box.h"

namespace {

// Without a holder there is nothing to ask, and the part may be taken at once.
bool MayTakeFrom(const CBaseName* holder, Msg question)
{
    const BoxType type(BoxIcon::Exclamation, BoxButtons::OkCancel, Answer::Cancel);
    return !holder || ShowMessageBox1(question, holder->GetName(), type) == Answer::Ok;
}

} // namespace

bool FreeWheelForDeleting(CBikeList& bikes, Id wheelId)
{
    const CBike* bike = bikes.FindByAttachment(BikeAttachment::Wheel, wheelId);
    if (bike && !AskYesNo({Msg::DeleteAttachedWheel, bike->GetName()}, Answer::No))
        return false;
    bikes.ClearAttachment(BikeAttachment::Wheel, wheelId);
    return true;
}

bool FreeTireForDeleting(CWheelList& wheels, Id tireId)
{
    const CWheel* wheel = wheels.FindByTireId(tireId);
    if (wheel && !AskYesNo({Msg::DeleteAttachedTire, wheel->GetName()}, Answer::No))
        return false;
    wheels.ClearTireId(tireId);
    return true;
}

void CMounting::ChoosePosition(WheelPosition position)
{
    // The bike is let go while m_position still has its old value, so that a pending wheel is
    // stored at the position it was chosen for. The id is kept aside because ChooseBike(0) clears
    // it, and choosing it again then loads the wheel at the new position.
    const Id bikeId = m_bikeId;
    ChooseBike(0);
    m_position = position;
    ChooseBike(bikeId);
}

void CMounting::ChooseBike(Id id)
{
    if (id == m_bikeId)
        return;
    // This comes before m_bikeId changes, because UpdateBike writes to the bike that GetBike finds
    // by that id.
    if (m_bikePending && AskYesNo({Msg::UpdateBikeAttachmentFirst, GetBike()->GetName()}, Answer::No))
        UpdateBike();
    // UpdateBike leaves the flag set when the user will not take the wheel from its holder, so it
    // is cleared here in any case.
    m_bikePending = false;
    m_bikeId = id;
    SetWheel(GetMountedWheelId());
}

void CMounting::ChooseWheel(Id id)
{
    // On a bike with wheel 3, choosing 5 makes the bike pending, and choosing 3 again clears that.
    m_bikePending = GetBike() && id != GetMountedWheelId();
    SetWheel(id);
}

void CMounting::ChooseTire(Id id)
{
    m_tireId = id;
    m_wheelPending = GetWheel() && id != GetWheel()->GetTireId();
}

void CMounting::SetWheel(Id id)
{
    // An id that no wheel has, such as one still named by a bike, counts as no wheel.
    if (!m_diary.wheels.IsIdUsed(id))
        id = 0;
    if (id == m_wheelId)
        return;
    if (m_wheelPending && AskYesNo({Msg::UpdateWheelAttachmentFirst, GetWheel()->GetName()}, Answer::No))
        UpdateWheel();
    // The old wheel's pending tire has been dealt with by now. DropTire also clears the pending
    // flag, so a declined tire is not carried over to the new wheel.
    m_wheelId = id;
    DropTire();
    if (const CWheel* wheel = GetWheel())
        m_tireId = m_diary.tires.FindByIdOrUnknown(wheel->GetTireId()).GetId();
}

void CMounting::UpdateBike()
{
    if (!MayTakeFrom(m_diary.bikes.FindByAttachment(BikeAttachment::Wheel, m_wheelId), Msg::WheelAlreadyAttached))
        return;
    m_diary.bikes.ClearAttachment(BikeAttachment::Wheel, m_wheelId);
    Mount(m_wheelId);
}

void CMounting::UpdateWheel()
{
    if (!MayTakeFrom(m_diary.wheels.FindByTireId(m_tireId), Msg::TireAlreadyAttached))
        return;
    // The tire is taken off its holder before the chosen wheel gets it, so that two wheels do not
    // name it.
    m_diary.wheels.ClearTireId(m_tireId);
    GetWheel()->SetTireId(m_tireId);
    m_wheelPending = false;
    m_changedDiary = true;
}

void CMounting::TakeWheelOff()
{
    DropWheel();
    Mount(0);
}

void CMounting::TakeTireOff()
{
    DropTire();
    UpdateWheel();
}

void CMounting::ForgetDeleted()
{
    // A nonzero id that finds nothing belongs to a deleted part. Dropping the wheel drops the tire
    // as well.
    if (m_wheelId != 0 && !GetWheel())
        DropWheel();
    if (m_tireId != 0 && !GetTire())
        DropTire();
}

Id CMounting::GetMountedWheelId() const
{
    return GetBike() ? GetWheelIdAt(*GetBike(), m_position) : 0;
}

void CMounting::Mount(Id wheelId)
{
    // A bike must be chosen, as GetBike is used without a null test.
    if (m_position == WheelPosition::Front)
        GetBike()->SetFrontWheelId(wheelId);
    else
        GetBike()->SetBackWheelId(wheelId);
    m_bikePending = false;
    m_changedDiary = true;
}

void CMounting::DropWheel()
{
    m_wheelId = 0;
    m_bikePending = false;
    DropTire();
}

void CMounting::DropTire()
{
    m_tireId = 0;
    m_wheelPending = false;
}
