#pragma once

#include "platform/archive.h"

/// A 16-bit count and that many elements. Reading drops those that the array has no room for, and leaves alone the
/// places that the file has no element for. Returns the count.
template <class T, std::size_t N>
std::size_t SerializeCounted(CArchive& ar, std::array<T, N>& elements)
{
    std::uint16_t count = N;
    ar(count);
    T surplus{};
    for (std::size_t i = 0; i < count; ++i)
        ar(i < N ? elements[i] : surplus);
    return count;
}
