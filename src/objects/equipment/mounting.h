#pragma once

#include "model/diary.h"

// Both ask whether a part that is mounted may be deleted all the same, and on Yes take it off. True when it is free.
bool FreeWheelForDeleting(CBikeList& bikes, Id wheelId);
bool FreeTireForDeleting(CWheelList& wheels, Id tireId);

/// The bike, wheel and tire that the user has chosen to put together. A wheel ends up on one bike at the most, and a
/// tire on one wheel: the user is asked before a part is taken from elsewhere, and before a choice is given up.
class CMounting
{
public:
    CMounting(CDiary& diary, WheelPosition position) : m_diary(diary), m_position(position) {}

    /// Null while none is chosen.
    CBike* GetBike() const { return m_diary.bikes.FindById(m_bikeId); }
    CWheel* GetWheel() const { return m_diary.wheels.FindById(m_wheelId); }
    CTire* GetTire() const { return m_diary.tires.FindById(m_tireId); }

    /// Whether the chosen wheel has yet to be stored in the bike, or the chosen tire in the wheel.
    bool IsBikePending() const { return m_bikePending; }
    bool IsWheelPending() const { return m_wheelPending; }
    bool HasChangedDiary() const { return m_changedDiary; }

    // Each brings along the parts that are mounted on what was chosen. The id 0 chooses none.
    void ChoosePosition(WheelPosition position);
    void ChooseBike(Id id);
    void ChooseWheel(Id id);
    void ChooseTire(Id id);

    void UpdateBike();
    void UpdateWheel();
    void TakeWheelOff();
    void TakeTireOff();
    /// Lets go of a chosen wheel or tire that has been deleted.
    void ForgetDeleted();

private:
    Id GetMountedWheelId() const;
    void SetWheel(Id id);
    void Mount(Id wheelId);
    void DropWheel();
    void DropTire();

    CDiary& m_diary;
    WheelPosition m_position;
    Id m_bikeId = 0;
    Id m_wheelId = 0;
    Id m_tireId = 0;
    bool m_bikePending = false;
    bool m_wheelPending = false;
    bool m_changedDiary = false;
};
