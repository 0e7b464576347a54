#pragma once

#include "platform/bytes.h"
#include "platform/compact_text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <limits>
#include <span>
#include <stdexcept>
#include <vector>

/// The bytes that a field always takes in a file, or 0 for one whose size depends on what it holds.
template <class T>
inline constexpr std::size_t kFixedSize = 0;
template <PlainNumber T>
inline constexpr std::size_t kFixedSize<T> = sizeof(T);
template <>
inline constexpr std::size_t kFixedSize<bool> = 1;
template <class Stored, class Field>
inline constexpr std::size_t kFixedSize<StoredAs<Stored, Field>> = sizeof(Stored);
template <class T, std::size_t N>
inline constexpr std::size_t kFixedSize<std::array<T, N>> = N* kFixedSize<T>;

class CArchiveError : public std::runtime_error
{
public:
    /// `MissingRecords`: none of what every diary holds. `ZeroFilled`: reading failed where the file holds only zeros
    /// to its end, as where a disk or a copy lost its bytes, whatever the zeros were read as.
    enum class Cause { EndOfFile, BadIndex, BadClass, BadSchema, BadValue, MissingRecords, ZeroFilled };

    explicit CArchiveError(Cause cause);
    Cause GetCause() const { return m_cause; }

private:
    Cause m_cause;
};

/// Reads or writes the diary's binary form. A record lists its fields once, `ar(m_a, m_b)`, for both directions.
///
/// A field is a number or enum of its stored width, a `bool` (one byte), a string or `CCompactText`, a `std::array` of
/// fields, anything with a `Serialize`, or a field wrapped in `AsByte`, `AsWord`, `AsFloat` or the like. Reading throws
/// `CArchiveError`, and never allocates for more elements than the bytes that are left could hold.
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
        // A run of fields of fixed sizes is copied in one piece while its bytes are at hand.
        if constexpr (((kFixedSize<std::remove_cvref_t<Fields>> != 0) && ...)) {
            constexpr std::size_t size = (kFixedSize<std::remove_cvref_t<Fields>> + ...);
            if (m_storing) {
                std::array<char, size> packed;
                char* to = packed.data();
                (Pack(to, fields), ...);
                m_output.append(packed.data(), size);
                return;
            }
            if (size <= m_input.size()) {
                const char* from = m_input.data();
                (Unpack(from, fields), ...);
                m_input.remove_prefix(size);
                m_unread -= size;
                return;
            }
        }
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

    /// Whether reading has not reached the end yet and every byte that it has not reached is zero. Reads on to the end.
    bool IsRestZero();

    /// The count of a list or array: writes `count` and returns it, or returns the count read.
    std::size_t Count(std::size_t count)
    {
        if (m_storing)
            return WriteCount(count);
        count = Read<std::uint16_t>();
        if (count == kLongCount)
            count = Read<std::uint32_t>();
        RequireBytes(count);
        return count;
    }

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
    std::string_view ReadObjectTag()
    {
        // The records of a list are mostly of one class, and a tag once found always names the same class.
        if (const auto tag = Read<std::uint16_t>(); tag != m_lastTag)
            return ReadOtherTag(tag);
        ++m_nextIndex;
        return m_classes[m_lastClass].name;
    }

private:
    /// The least that an object's tag takes: the index of a class seen before.
    static constexpr std::size_t kTagSize = sizeof(std::uint16_t);
    static constexpr std::uint16_t kLongCount = 0xFFFF;
    static constexpr std::uint8_t kLongerThanByte = 0xFF;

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
    void Transfer(std::string& text)
    {
        if (m_storing) {
            WriteTextLength(text.size());
            m_output += text;
        } else if (const std::size_t length = ReadTextLength(); length > 0 || !text.empty()) {
            // Most records have no text, and a record that is read has none yet: that needs no assignment.
            text = Take(length);
        }
    }
    void Transfer(CCompactText& text)
    {
        if (m_storing) {
            WriteTextLength(text.View().size());
            m_output += text.View();
        } else if (const std::size_t length = ReadTextLength(); length > 0 || !text.IsEmpty()) {
            text.Assign(Take(length));
        }
    }

    template <PlainNumber T>
    static void Pack(char*& to, T value)
    {
        std::memcpy(to, &value, sizeof value);
        to += sizeof value;
    }
    template <class Stored, class Field>
    static void Pack(char*& to, StoredAs<Stored, Field> wrapped)
    {
        Pack(to, static_cast<Stored>(wrapped.field));
    }
    static void Pack(char*& to, bool flag) { Pack(to, AsByte(flag)); }
    template <class T, std::size_t N>
    static void Pack(char*& to, const std::array<T, N>& elements)
    {
        for (const T& element : elements)
            Pack(to, element);
    }

    template <PlainNumber T>
    static void Unpack(const char*& from, T& value)
    {
        std::memcpy(&value, from, sizeof value);
        from += sizeof value;
    }
    template <class Stored, class Field>
    static void Unpack(const char*& from, StoredAs<Stored, Field> wrapped)
    {
        Stored stored;
        Unpack(from, stored);
        wrapped.field = static_cast<Field>(stored);
    }
    static void Unpack(const char*& from, bool& flag) { Unpack(from, AsByte(flag)); }
    template <class T, std::size_t N>
    static void Unpack(const char*& from, std::array<T, N>& elements)
    {
        for (T& element : elements)
            Unpack(from, element);
    }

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
    std::size_t ReadTextLength()
    {
        const auto length = Read<std::uint8_t>();
        return length != kLongerThanByte ? length : ReadLongTextLength();
    }
    std::size_t ReadLongTextLength();
    void WriteTextLength(std::size_t length);
    std::size_t WriteCount(std::size_t count);
    std::string_view ReadOtherTag(std::uint16_t tag);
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
    /// The last tag of a class seen before that was read, or a value that no tag has while there is none.
    std::uint32_t m_lastTag = std::numeric_limits<std::uint16_t>::max() + 1U;
    std::size_t m_lastClass = 0; ///< Its class in `m_classes`.
};
