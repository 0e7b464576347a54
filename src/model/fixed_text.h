#pragma once

#include "platform/archive.h"

#include <algorithm>

/// A text that a file holds in a field of `Size` bytes. It ends at the first zero, or else with the field.
template <std::size_t Size>
class CFixedText
{
public:
    CFixedText() = default;
    /// Cut so that its terminator fits.
    explicit CFixedText(std::string_view text) { text.copy(m_bytes.data(), Size - 1); }

    std::string GetText() const { return {m_bytes.begin(), std::ranges::find(m_bytes, '\0')}; }
    /// The whole field, with whatever a file had behind the terminator.
    ByteView GetBytes() const { return {m_bytes.data(), Size}; }

    bool operator==(const CFixedText& other) const { return GetText() == other.GetText(); }

    void Serialize(CArchive& ar) { ar(m_bytes); }

private:
    std::array<char, Size> m_bytes{};
};
