#include "model/objects/rating.h"

void CRating::Serialize(CArchive& ar)
{
    CKadzObject::Serialize(ar);
    ar(m_value);
}

void CRating::Export(CExportWriter& out) const
{
    CKadzObject::Export(out);
    out(m_value);
}

bool CRatingList::SetSortedByValue(bool on)
{
    const bool previous = std::exchange(m_sortedByValue, on);
    if (previous != on)
        SortRecords();
    return previous;
}

bool CRatingList::Precedes(const CBase& a, const CBase& b) const
{
    if (!m_sortedByValue)
        return CBaseNameList::Precedes(a, b);
    // Unlike `<`, this is an order even when a file holds a NaN.
    return std::is_lt(
        std::weak_order(static_cast<const CRating&>(a).GetValue(), static_cast<const CRating&>(b).GetValue()));
}
