#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

/// A text in the room of one pointer, and no more while it is empty. It is for a field of records that a diary holds
/// by the ten thousand and that most leave empty, where a `std::string` takes four pointers' room in each.
class CCompactText
{
public:
    CCompactText() = default;
    explicit CCompactText(std::string_view text) { Assign(text); }
    CCompactText(const CCompactText& other) : CCompactText(other.View()) {}
    CCompactText(CCompactText&&) noexcept = default;
    CCompactText& operator=(const CCompactText& other)
    {
        if (this != &other)
            Assign(other.View());
        return *this;
    }
    CCompactText& operator=(CCompactText&&) noexcept = default;
    ~CCompactText() = default;

    std::string_view View() const
    {
        if (!m_block)
            return {};
        Length length = 0;
        std::memcpy(&length, m_block.get(), sizeof length);
        return {m_block.get() + sizeof length, length};
    }
    bool IsEmpty() const { return !m_block; }

    /// Throws `std::length_error` for a text of 4 GiB or more, which a file cannot hold either.
    void Assign(std::string_view text);

private:
    using Length = std::uint32_t;

    std::unique_ptr<char[]> m_block; ///< The length, then the bytes.
};
