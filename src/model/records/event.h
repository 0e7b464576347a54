#pragma once

#include "model/record_list.h"

enum class Commitment : std::uint16_t { Committed, Undecided, Renounce, None };

/// An appointment, such as a race or a club meeting.
class CKadzEvent : public CBaseDate
{
public:
    static constexpr std::string_view kClassName = "CKadzEvent";
    static constexpr std::uint16_t kDefaultNotifyDays = 7;

    CKadzEvent() = default;
    /// The next occurrence: the same in all but its sequence number, which is one higher.
    CKadzEvent(const CKadzEvent& other);
    CKadzEvent& operator=(const CKadzEvent&) = default;

    Commitment GetCommitment() const { return m_commitment; }
    void SetCommitment(Commitment commitment) { m_commitment = commitment; }
    std::string GetCommitmentText() const;
    int GetSequenceNumber() const { return m_sequenceNumber; }
    const std::string& GetTitle() const { return m_title; }
    void SetTitle(std::string title) { m_title = std::move(title); }
    const std::string& GetNotes() const { return m_notes; }
    void SetNotes(std::string notes) { m_notes = std::move(notes); }
    bool IsNotifyOn() const { return m_notify; }
    void SetNotifyOn(bool on) { m_notify = on; }
    /// How many days before the event the reminder starts.
    int GetNotifyDays() const { return m_notifyDays; }
    void SetNotifyDays(int days) { m_notifyDays = static_cast<std::uint16_t>(days); }
    /// Whether to remind of the event on that day.
    bool IsInNotifyWindow(CDate today) const;

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

private:
    template <class Self, class Stream>
    static void TransferFields(Self& self, Stream& stream);

    Commitment m_commitment = Commitment::Undecided;
    std::uint16_t m_sequenceNumber = 1;
    std::string m_title;
    std::string m_notes;
    bool m_notify = true;
    std::uint16_t m_notifyDays = kDefaultNotifyDays;

    // Without effect, but part of the file.
    CDate m_secondDate;
    std::uint8_t m_reserved = 0;
};

class CKadzEventList : public CRecordList<CKadzEvent, CBaseDateList>
{
public:
    /// The notify days to give a new event.
    int GetDefaultNotifyDays() const { return m_defaultNotifyDays; }
    /// Selects exactly the events of that commitment, and returns their number.
    int SelectByCommitment(Commitment commitment);

    void Serialize(CArchive& ar) override;

protected:
    void ExportHeader(CExportWriter& out) const override;

private:
    std::uint32_t m_listValue = 4; ///< Without effect, but part of the file.
    std::uint16_t m_defaultNotifyDays = CKadzEvent::kDefaultNotifyDays;
};
