#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from files as they lie in memory");

/// The contents of a file.
using Bytes = std::string;
using ByteView = std::string_view;

/// A type that a file holds as it lies in memory. `int` is 32 bits here: a 16-bit field says so, by type or `AsWord`.
template <class T>
concept PlainNumber = (std::is_arithmetic_v<T> || std::is_enum_v<T>)&&!std::is_same_v<T, bool>;

/// A field that a file holds in another width than memory does.
template <class Stored, class Field>
struct StoredAs
{
    Field& field;
};

template <class Field>
StoredAs<std::uint8_t, Field> AsByte(Field& field)
{
    return {field};
}

template <class Field>
StoredAs<std::uint16_t, Field> AsWord(Field& field)
{
    return {field};
}

template <class Field>
StoredAs<std::int16_t, Field> AsSignedWord(Field& field)
{
    return {field};
}

template <class Field>
StoredAs<float, Field> AsFloat(Field& field)
{
    return {field};
}

template <PlainNumber T>
void AppendNumber(Bytes& bytes, T value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}
