#pragma once

#include "platform/bytes.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

class CArchiveError : public std::runtime_error
{
public:
    enum class Cause { EndOfFile, BadIndex, BadClass, BadSchema, BadValue };

    explicit CArchiveError(Cause cause);
    Cause GetCause() const { return m_cause; }

private:
    Cause m_cause;
};

/// Reads or writes the diary's binary form. A record lists its fields once, `ar(m_a, m_b)`, for both directions.
///
/// A field is a number or enum of its stored width, a `bool` (one byte), a string, a `std::array` of fields, anything
/// with a `Serialize`, or a field wrapped in `AsByte`, `AsWord`, `AsFloat` or the like. Reading throws `CArchiveError`,
/// and never allocates for more elements than the bytes that are left could hold.
class CArchive
{
public:
    static constexpr int kCurrentVersion = 24;

    /// Puts some of the next bytes of a file into the buffer, no more than fit, and returns their number: 0 at the end.
    using ByteSource = std::function<std::size_t(char* buffer, std::size_t size)>;

    static CArchive ForStoring(std::size_t expectedSize = 0);
    /// The bytes must outlive the archive.
    static CArchive ForLoading(ByteView bytes) { return CArchive(false, bytes); }
    /// Reads `size` bytes from the source, a piece at a time, so that a file never lies in memory whole.
    static CArchive ForLoading(std::size_t size, ByteSource source);

    bool IsStoring() const { return m_storing; }
    bool IsLoading() const { return !m_storing; }
    int Version() const { return m_version; }
    void SetVersion(int version) { m_version = version; }
    Bytes TakeBytes() { return std::move(m_output); }

    template <class... Fields>
    void operator()(Fields&&... fields)
    {
        (Transfer(fields), ...);
    }

    /// Bytes without meaning: written as zeros, passed over when read.
    void Reserved(std::size_t size);
    /// Refuses a file whose values break what the program relies on.
    void Require(bool condition) const;
    /// Refuses a file that is too short for `size` more bytes; call it before allocating for a count just read.
    void RequireBytes(std::size_t size) const
    {
        if (IsLoading() && size > m_unread)
            ThrowEndOfFile();
    }

    /// The count of a list or array: writes `count` and returns it, or returns the count read.
    std::size_t Count(std::size_t count);

    /// A count and that many fields.
    template <class T>
    void Array(std::vector<T>& elements)
    {
        const std::size_t count = Count(elements.size());
        if constexpr (PlainNumber<T>) {
            RequireBytes(count * sizeof(T));
            elements.resize(count);
            Numbers(std::span(elements));
        } else {
            elements.resize(count);
            for (T& element : elements)
                Transfer(element);
        }
    }

    /// Numbers one after the other, as `ar(n)` for each would have them, but read in one piece.
    template <PlainNumber T>
    void Numbers(std::span<T> numbers)
    {
        if (m_storing) {
            for (const T number : numbers)
                AppendNumber(m_output, number);
        } else {
            TakeInto(reinterpret_cast<char*>(numbers.data()), numbers.size_bytes());
        }
    }

    /// A count and that many objects, each tagged with its class, which must be `T::kClassName`.
    template <class T>
    void Objects(std::vector<T>& objects)
    {
        const std::size_t count = Count(objects.size());
        if (IsLoading()) {
            objects.clear();
            objects.reserve(std::min(count, m_unread / kTagSize)); // each object has its tag at least
        }
        for (std::size_t i = 0; i < count; ++i) {
            ObjectTag(T::kClassName);
            Transfer(IsLoading() ? objects.emplace_back() : objects[i]);
        }
    }

    /// The tag before an object that can only be of one class.
    void ObjectTag(std::string_view className);
    void WriteObjectTag(std::string_view className);
    /// The name of the class, valid until the next tag is read.
    std::string_view ReadObjectTag();

private:
    /// The least that an object's tag takes: the index of a class seen before.
    static constexpr std::size_t kTagSize = sizeof(std::uint16_t);

    CArchive(bool storing, ByteView input) : m_storing(storing), m_input(input), m_unread(input.size()) {}

    template <PlainNumber T>
    void Transfer(T& value)
    {
        if (m_storing)
            AppendNumber(m_output, value);
        else
            std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    }

    template <class Stored, class Field>
    void Transfer(StoredAs<Stored, Field> wrapped)
    {
        auto stored = static_cast<Stored>(wrapped.field);
        Transfer(stored);
        if (IsLoading())
            wrapped.field = static_cast<Field>(stored);
    }

    template <class T, std::size_t N>
    void Transfer(std::array<T, N>& elements)
    {
        for (T& element : elements)
            Transfer(element);
    }

    template <class T>
    auto Transfer(T& record) -> decltype(record.Serialize(*this))
    {
        record.Serialize(*this);
    }

    void Transfer(bool& flag) { Transfer(AsByte(flag)); }
    void Transfer(std::string& text);

    template <class T>
    T Read()
    {
        T value{};
        Transfer(value);
        return value;
    }

    /// The next bytes, valid until the next call.
    ByteView Take(std::size_t size)
    {
        if (size > m_input.size())
            Refill(size);
        const ByteView taken(m_input.data(), size);
        m_input.remove_prefix(size);
        m_unread -= size;
        return taken;
    }

    /// Copies the next `size` bytes to `target`, however many pieces of the source they lie in.
    void TakeInto(char* target, std::size_t size);
    /// Makes the next `size` bytes of the source follow in one piece.
    void Refill(std::size_t size);
    [[noreturn]] static void ThrowEndOfFile();
    std::size_t ReadTextLength();
    void WriteTextLength(std::size_t length);
    std::string_view ReadNewClass();

    struct KnownClass
    {
        std::uint32_t index;
        std::string name;
    };

    bool m_storing;
    int m_version = kCurrentVersion;
    ByteView m_input;     ///< What is read next, in memory.
    std::size_t m_unread; ///< That and what the source still holds.
    ByteSource m_source;  ///< Null when the whole input lies in memory.
    Bytes m_piece;        ///< The source's bytes, as far as they are read.
    Bytes m_output;
    std::vector<KnownClass> m_classes;
    std::uint32_t m_nextIndex = 1; ///< Classes and objects are numbered together, through the whole file.
};
