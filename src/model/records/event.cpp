/*
 * Copies, stores and exports events, and tells which are due for notice. One field list serves
 * both the archive and the export, always after the base part.
 */
#include "model/records/event.h"

#include "util/string_table.h"

// Construction from another event is not a plain copy: after the assignment, the sequence number
// is raised by one.
CKadzEvent::CKadzEvent(const CKadzEvent& other) : CBaseDate(other)
{
    *this = other;
    ++m_sequenceNumber;
}

std::string CKadzEvent::GetCommitmentText() const
{
    return ListItem(TextList::Commitments, m_commitment);
}

bool CKadzEvent::IsInNotifyWindow(CDate today) const
{
    // Negative once the event has passed. With three notify days, an event qualifies from three
    // days ahead up to its own day.
    const int daysLeft = GetDate() - today;
    return m_notify && daysLeft >= 0 && daysLeft <= m_notifyDays;
}

template <class Self, class Stream>
void CKadzEvent::TransferFields(Self& self, Stream& stream)
{
    stream(self.m_commitment, self.m_sequenceNumber, self.m_title, self.m_notes, self.m_secondDate, self.m_reserved,
           self.m_notify, self.m_notifyDays);
}

void CKadzEvent::Serialize(CArchive& ar)
{
    CBaseDate::Serialize(ar);
    TransferFields(*this, ar);
}

void CKadzEvent::Export(CExportWriter& out) const
{
    CBaseDate::Export(out);
    TransferFields(*this, out);
}

int CKadzEventList::SelectByCommitment(Commitment commitment)
{
    for (CKadzEvent& event : *this)
        event.SetSelected(event.GetCommitment() == commitment);
    return CountSelected();
}

void CKadzEventList::Serialize(CArchive& ar)
{
    CBaseDateList::Serialize(ar);
    ar(m_listValue, m_defaultNotifyDays);
}

void CKadzEventList::ExportHeader(CExportWriter& out) const
{
    CBaseDateList::ExportHeader(out);
    out(m_listValue, m_defaultNotifyDays);
}
