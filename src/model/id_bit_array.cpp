#include "model/id_bit_array.h"

#include <algorithm>

namespace {

constexpr std::size_t kMaxWords = std::numeric_limits<std::uint16_t>::max();

std::size_t WordOf(Id id)
{
    return id / 2;
}

std::uint16_t BitOf(Id id)
{
    return 1U << (id % 2);
}

} // namespace

void CIDBitArray::SetBit(Id id, bool on)
{
    if (id == 0 || IsSet(id) == on)
        return;
    Grow(id);
    m_words[WordOf(id)] ^= BitOf(id);
}

void CIDBitArray::Grow(Id id)
{
    if (WordOf(id) < m_words.size())
        return;
    const std::size_t step = m_growBy != 0 ? m_growBy : kDefaultGrowBy;
    const std::size_t steps = (WordOf(id) - m_words.size()) / step + 1;
    m_words.resize(std::min(m_words.size() + steps * step, kMaxWords));
}

void CIDBitArray::ClearAll()
{
    std::ranges::fill(m_words, 0);
}

int CIDBitArray::CountSet() const
{
    int count = 0;
    for (const std::uint16_t word : m_words)
        count += std::popcount(word);
    return count;
}

void CIDBitArray::Serialize(CArchive& ar)
{
    std::size_t count = m_words.size();
    ar(AsWord(count), m_growBy);
    ar.RequireBytes(count * sizeof(std::uint16_t));
    m_words.resize(count);
    ar.Numbers(std::span(m_words));
}

void CIDBitArray::Export(CExportWriter& out) const
{
    out.Count(m_words.size());
    out(m_growBy);
    for (const std::uint16_t word : m_words)
        out(word);
}
