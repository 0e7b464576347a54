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

std::vector<const CRating*> CRatingList::SortedByValue() const
{
    std::vector<const CRating*> ratings;
    for (const CRating& rating : *this)
        ratings.push_back(&rating);
    // Unlike `<`, this is an order even when a file holds a NaN.
    std::ranges::stable_sort(ratings, [](const CRating* a, const CRating* b) {
        return std::is_lt(std::weak_order(a->GetValue(), b->GetValue()));
    });
    return ratings;
}
