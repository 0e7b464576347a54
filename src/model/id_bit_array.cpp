/*
 * Keeps a set of ids as packed bits and converts it to and from the 16-bit words of a file.
 * Serialize and Export go through GetWords, and loading goes through SetWords, which splits a word
 * into its two id bits and the rest. The word count is the size of the set, and Resize keeps the
 * byte array in step with it.
 */
#include "model/id_bit_array.h"

#include <algorithm>
#include <bit>

namespace {

constexpr std::size_t kMaxWords = std::numeric_limits<std::uint16_t>::max();
constexpr std::size_t kIdsInAWord = 2;
constexpr std::uint16_t kIdBits = 0b11;

std::size_t WordOf(Id id)
{
    return id / kIdsInAWord;
}

/// The bits of a word's ids, and where they lie among the bits of the set.
std::size_t ByteOfWord(std::size_t word)
{
    return word * kIdsInAWord / 8;
}

// Word 5 holds ids 10 and 11, which lie in byte 1 from bit 2 on.
std::size_t ShiftOfWord(std::size_t word)
{
    return word * kIdsInAWord % 8;
}

} // namespace

void CIDBitArray::SetBit(Id id, bool on)
{
    // Clearing an id beyond the end stops here too, because IsSet is false there, so a removal
    // does not grow the set.
    if (id == 0 || IsSet(id) == on)
        return;
    Grow(id);
    // The bit is known to differ from the wanted value, so flipping it is enough.
    m_bits[id / 8] ^= static_cast<std::uint8_t>(1U << (id % 8));
}

void CIDBitArray::Grow(Id id)
{
    if (WordOf(id) < m_wordCount)
        return;
    // A file can bring in a step of 0, which would divide by zero below.
    const std::size_t step = m_growBy != 0 ? m_growBy : kDefaultGrowBy;
    // With 4 words and a step of 4, id 17 lies in word 8, so (8 - 4) / 4 + 1 = 2 steps give 12
    // words.
    const std::size_t steps = (WordOf(id) - m_wordCount) / step + 1;
    Resize(std::min(m_wordCount + steps * step, kMaxWords));
}

void CIDBitArray::Resize(std::size_t wordCount)
{
    m_wordCount = wordCount;
    m_bits.resize((wordCount * kIdsInAWord + 7) / 8);
}

void CIDBitArray::ClearAll()
{
    std::ranges::fill(m_bits, 0);
    m_otherBits.clear();
}

int CIDBitArray::CountSet() const
{
    int count = 0;
    for (const std::uint8_t byte : m_bits)
        count += std::popcount(byte);
    for (const auto& [word, bits] : m_otherBits)
        count += std::popcount(bits);
    return count;
}

bool CIDBitArray::IsEmpty() const
{
    return m_otherBits.empty() && std::ranges::all_of(m_bits, [](std::uint8_t byte) { return byte == 0; });
}

std::vector<std::uint16_t> CIDBitArray::GetWords() const
{
    std::vector<std::uint16_t> words(m_wordCount);
    for (std::size_t word = 0; word < words.size(); ++word)
        words[word] = (m_bits[ByteOfWord(word)] >> ShiftOfWord(word)) & kIdBits;
    for (const auto& [word, bits] : m_otherBits)
        words[word] |= bits;
    return words;
}

void CIDBitArray::SetWords(const std::vector<std::uint16_t>& words)
{
    // Emptied first, because Resize keeps old bytes and the loop only adds bits to them.
    m_bits.clear();
    m_otherBits.clear();
    Resize(words.size());
    for (std::size_t word = 0; word < words.size(); ++word) {
        m_bits[ByteOfWord(word)] |= static_cast<std::uint8_t>((words[word] & kIdBits) << ShiftOfWord(word));
        if (const std::uint16_t other = words[word] & ~kIdBits)
            m_otherBits.emplace(word, other);
    }
}

void CIDBitArray::Serialize(CArchive& ar)
{
    std::vector<std::uint16_t> words = ar.IsStoring() ? GetWords() : std::vector<std::uint16_t>();
    std::size_t count = words.size();
    ar(AsWord(count), m_growBy);
    ar.RequireBytes(count * sizeof(std::uint16_t));
    words.resize(count);
    ar.Numbers(std::span(words));
    if (ar.IsLoading())
        SetWords(words);
}

void CIDBitArray::Export(CExportWriter& out) const
{
    out.Count(m_wordCount);
    out(m_growBy);
    for (const std::uint16_t word : GetWords())
        out(word);
}
