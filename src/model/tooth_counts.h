#pragma once

#include "platform/archive.h"
#include "platform/export_writer.h"

#include <algorithm>
#include <span>

/// The sizes of up to `N` chainwheels or cogs. The places past the count keep their values, also in the file.
template <std::size_t N>
class CToothCounts
{
public:
    int GetCount() const { return m_count; }
    void SetCount(int count) { m_count = static_cast<std::uint16_t>(std::clamp<int>(count, 0, N)); }
    int GetTeeth(std::size_t index) const { return m_teeth.at(index); }
    void SetTeeth(std::size_t index, std::uint16_t teeth) { m_teeth.at(index) = teeth; }

    /// Compares the places in use.
    bool operator==(const CToothCounts& other) const { return std::ranges::equal(InUse(), other.InUse()); }

    void Serialize(CArchive& ar)
    {
        ar(m_count, m_teeth);
        ar.Require(m_count <= N);
    }

    void Export(CExportWriter& out) const { out.Array(InUse()); }

private:
    std::span<const std::uint16_t> InUse() const { return {m_teeth.data(), m_count}; }

    std::uint16_t m_count = 0;
    std::array<std::uint16_t, N> m_teeth{};
};
