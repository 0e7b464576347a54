#pragma once

#include "model/base.h"

#include <bit>
#include <limits>
#include <map>

/// A set of record ids. Files rely on its layout: two ids to a 16-bit word, in bits 0 and 1.
///
/// In memory the ids take a bit each, for an array of a piece of equipment spans all the rides. Any other bits that a
/// file has set in a word are kept aside, to be written back.
class CIDBitArray
{
public:
    static constexpr std::string_view kClassName = "CIDBitArray";

    /// In the header: a report asks it for every ride and every piece of equipment.
    bool IsSet(Id id) const { return id != 0 && id / 2 < m_wordCount && (m_bits[id / 8] & (1U << (id % 8))) != 0; }
    /// Id 0 is never a member.
    void SetBit(Id id, bool on);
    /// Empties the set, which keeps its size.
    void ClearAll();
    int CountSet() const;
    /// Whether no bit is set, be it an id's or one that a file had set besides.
    bool IsEmpty() const;

    /// Calls `visit` with each id of the set, the lowest first: the ids that `IsSet` tells. A damaged file may set bits
    /// beyond the highest id, which name no record.
    template <class Visit>
    void ForEachId(Visit visit) const
    {
        for (std::size_t byte = 0; byte < m_bits.size(); ++byte) {
            for (unsigned bits = m_bits[byte]; bits != 0; bits &= bits - 1) {
                const std::size_t position = byte * 8 + static_cast<std::size_t>(std::countr_zero(bits));
                if (position > std::numeric_limits<Id>::max() || position / 2 >= m_wordCount)
                    return;
                if (position != 0)
                    visit(static_cast<Id>(position));
            }
        }
    }

    /// Sets that compare equal hold the same ids, and are stored alike.
    auto operator<=>(const CIDBitArray&) const = default;

    void Serialize(CArchive& ar);
    void Export(CExportWriter& out) const;

private:
    static constexpr std::uint16_t kDefaultGrowBy = 4;

    void Grow(Id id);
    void Resize(std::size_t wordCount);
    /// As a file has them.
    std::vector<std::uint16_t> GetWords() const;
    void SetWords(const std::vector<std::uint16_t>& words);

    std::size_t m_wordCount = 0;
    std::vector<std::uint8_t> m_bits;                 ///< Bit `id % 8` of byte `id / 8` for each id.
    std::map<std::size_t, std::uint16_t> m_otherBits; ///< By word.
    std::uint16_t m_growBy = kDefaultGrowBy;
};
