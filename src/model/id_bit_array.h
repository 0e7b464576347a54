#pragma once

#include "model/base.h"

/// A set of record ids. Files rely on its layout: two ids to a 16-bit word, in bits 0 and 1.
class CIDBitArray
{
public:
    static constexpr std::string_view kClassName = "CIDBitArray";

    /// In the header: a report asks it for every ride and every piece of equipment.
    bool IsSet(Id id) const
    {
        const std::size_t word = id / 2;
        return id != 0 && word < m_words.size() && (m_words[word] & (1U << (id % 2))) != 0;
    }
    /// Id 0 is never a member.
    void SetBit(Id id, bool on);
    /// Empties the set, which keeps its size.
    void ClearAll();
    int CountSet() const;

    void Serialize(CArchive& ar);
    void Export(CExportWriter& out) const;

private:
    static constexpr std::uint16_t kDefaultGrowBy = 4;

    void Grow(Id id);

    std::vector<std::uint16_t> m_words;
    std::uint16_t m_growBy = kDefaultGrowBy;
};
