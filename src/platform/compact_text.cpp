/*
 * Stores a text as one heap block, its length in front of its bytes, or as no block when empty.
 */
#include "platform/compact_text.h"

#include <limits>
#include <stdexcept>

void CCompactText::Assign(std::string_view text)
{
    if (text.empty()) {
        m_block.reset();
        return;
    }
    if (text.size() > std::numeric_limits<Length>::max())
        throw std::length_error("text too long");
    const auto length = static_cast<Length>(text.size());
    // Filled before the old block is released, so `text` may be a view into it.
    auto block = std::make_unique_for_overwrite<char[]>(sizeof length + text.size());
    std::memcpy(block.get(), &length, sizeof length);
    text.copy(block.get() + sizeof length, text.size());
    m_block = std::move(block);
}
