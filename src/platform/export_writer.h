#pragma once

#include "platform/bytes.h"
#include "platform/compact_text.h"

#include <array>
#include <limits>
#include <stdexcept>

/// A text or a list is too long for the export's 16-bit lengths.
class CExportError : public std::runtime_error
{
public:
    CExportError() : std::runtime_error("too long for the export") {}
};

/// Writes the untagged records of the export. It takes the same fields as `CArchive`, with `Export` for `Serialize`.
class CExportWriter
{
public:
    explicit CExportWriter(std::size_t expectedSize = 0) { m_output.reserve(expectedSize); }

    template <class... Fields>
    void operator()(const Fields&... fields)
    {
        (Write(fields), ...);
    }

    /// A length or a count. Throws `CExportError` when it does not fit.
    void Count(std::size_t count)
    {
        if (count > std::numeric_limits<std::uint16_t>::max())
            throw CExportError();
        Write(static_cast<std::uint16_t>(count));
    }

    /// A count and that many fields.
    template <class Range>
    void Array(const Range& elements)
    {
        Count(elements.size());
        for (const auto& element : elements)
            Write(element);
    }

    Bytes TakeBytes() { return std::move(m_output); }

private:
    template <PlainNumber T>
    void Write(T value)
    {
        AppendNumber(m_output, value);
    }

    template <class Stored, class Field>
    void Write(StoredAs<Stored, Field> wrapped)
    {
        Write(static_cast<Stored>(wrapped.field));
    }

    template <class T, std::size_t N>
    void Write(const std::array<T, N>& elements)
    {
        for (const T& element : elements)
            Write(element);
    }

    template <class T>
    auto Write(const T& record) -> decltype(record.Export(*this))
    {
        record.Export(*this);
    }

    void Write(bool flag) { Write(AsByte(flag)); }

    void Write(std::string_view text)
    {
        Count(text.size());
        m_output += text;
    }
    void Write(const std::string& text) { Write(std::string_view(text)); }
    void Write(const CCompactText& text) { Write(text.View()); }

    Bytes m_output;
};
