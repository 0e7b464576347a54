/*
 * Holds the outcome of one race as plain values that an entry can own, copy and store. The setters
 * take what they are given and do not check the numbers against each other, so a position beyond
 * the number of finishers is kept as it is. A new result is all zeros and not dropped out.
 */
#pragma once

#include "model/base.h"

/// How a race went.
class CEntryResult : public CRevision
{
public:
    static constexpr std::string_view kClassName = "CEntryResult";

    int GetStarters() const { return m_starters; }
    void SetStarters(int starters) { m_starters = starters; }
    int GetFinishers() const { return m_finishers; }
    void SetFinishers(int finishers) { m_finishers = finishers; }
    int GetPosition() const { return m_position; }
    void SetPosition(int position) { m_position = position; }
    float GetWinningTime() const { return m_winningTime; }
    void SetWinningTime(float seconds) { m_winningTime = seconds; }
    bool IsDroppedOut() const { return m_droppedOut; }
    void SetDroppedOut(bool droppedOut) { m_droppedOut = droppedOut; }

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

private:
    int m_starters = 0;
    int m_finishers = 0;
    int m_position = 0;
    float m_winningTime = 0.0f;
    bool m_droppedOut = false;
};
