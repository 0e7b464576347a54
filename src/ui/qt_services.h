#pragma once

#include "platform/clock.h"
#include "util/message_box.h"

/// Real message boxes, with the sounds that the profile allows.
class CQtMessageBoxes : public CMessageBoxes
{
public:
    Answer Show(const Message& message, const BoxType& type) override;
};

/// The system's clock, whose waits keep the windows painted and hold the user's input back.
class CRepaintingClock : public CClock
{
public:
    void Wait(std::chrono::milliseconds duration) override;

    /// Timers and the window manager still get through to a waiting program: whatever they would start must ask this.
    static bool IsWaiting() { return s_waits > 0; }

private:
    static inline int s_waits = 0;
};
