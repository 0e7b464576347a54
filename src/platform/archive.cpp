/*
 * Moves values to and from a binary form in which lengths, counts and class tags grow longer only
 * when they have to. Storing appends to m_output; loading takes from m_input, a view of the
 * caller's bytes or of m_piece, which Refill tops up from the source. m_unread covers both the
 * view and the source, so it is lowered when bytes are taken, not when they are fetched. Writing
 * and reading tags must advance m_nextIndex alike, or later tags would name the wrong class.
 */
#include "platform/archive.h"

#include <algorithm>

namespace {

using Cause = CArchiveError::Cause;

constexpr std::uint16_t kLongerThanWord = 0xFFFF;
// A text of 65534 bytes already takes the long form, while a count of 65534 still fits in a word.
constexpr std::uint16_t kWordLengthLimit = 0xFFFE;

constexpr std::uint16_t kNewClassTag = 0xFFFF;
// Short class indexes stay below this value, because 0x7FFF with the class bit set would be
// 0xFFFF, the tag of a new class.
constexpr std::uint16_t kLongIndexTag = 0x7FFF;
constexpr std::uint16_t kClassBit = 0x8000;
constexpr std::uint32_t kLongClassBit = 0x80000000;
constexpr std::uint16_t kSchema = 1;

/// Large enough that reading costs no more than it does from memory.
constexpr std::size_t kPieceSize = 64 * 1024;

const char* Describe(Cause cause)
{
    switch (cause) {
    case Cause::EndOfFile: return "the archive ends too early";
    case Cause::BadIndex: return "bad index in the archive";
    case Cause::BadClass: return "bad class in the archive";
    case Cause::BadSchema: return "bad schema in the archive";
    case Cause::MissingRecords: return "records that every diary holds are missing from the archive";
    case Cause::ZeroFilled: return "the archive holds only zeros from where it fails";
    case Cause::BadValue: break;
    }
    return "value out of range in the archive";
}

} // namespace

CArchiveError::CArchiveError(Cause cause) : std::runtime_error(Describe(cause)), m_cause(cause) {}

CArchive CArchive::ForStoring(std::size_t expectedSize)
{
    CArchive archive(true, {});
    archive.m_output.reserve(expectedSize);
    return archive;
}

CArchive CArchive::ForLoading(std::size_t size, ByteSource source)
{
    CArchive archive(false, {});
    archive.m_unread = size;
    archive.m_source = std::move(source);
    return archive;
}

void CArchive::Refill(std::size_t size)
{
    if (size > m_unread || !m_source)
        ThrowEndOfFile();
    const std::size_t kept = m_input.size();
    // Reads ahead to a whole piece, but not past the end. With 10 bytes kept, 100 asked for and a
    // million unread, 65536 are wanted and 65526 of them come from the source.
    const std::size_t wanted = std::min(std::max(size, kPieceSize), m_unread);
    if (m_piece.size() < wanted) {
        Bytes larger(wanted, '\0');
        if (kept > 0) // an empty view may point nowhere, which memcpy may not be given
            std::memcpy(larger.data(), m_input.data(), kept);
        m_piece.swap(larger);
    } else if (kept > 0) {
        // The kept bytes move to the front of the same buffer, where the two ranges may overlap,
        // which memcpy does not allow.
        std::memmove(m_piece.data(), m_input.data(), kept);
    }
    std::size_t read = kept;
    while (read < wanted) {
        // The source may give fewer bytes than asked for, so only 0 ends the loop early.
        const std::size_t more = m_source(m_piece.data() + read, wanted - read);
        if (more == 0)
            break;
        read += more;
    }
    m_input = ByteView(m_piece.data(), read);
    if (size > read) // the file has become shorter since it was opened
        ThrowEndOfFile();
}

void CArchive::TakeInto(char* target, std::size_t size)
{
    RequireBytes(size);
    while (size > 0) {
        // Asking for a piece at most keeps the buffer from growing with the array: from an empty
        // view, 200000 bytes can come as three pieces of 65536 and a rest of 3392.
        if (m_input.empty())
            Refill(std::min(size, kPieceSize));
        const std::size_t now = std::min(size, m_input.size());
        std::memcpy(target, m_input.data(), now);
        m_input.remove_prefix(now);
        m_unread -= now;
        target += now;
        size -= now;
    }
}

bool CArchive::IsRestZero()
{
    if (m_unread == 0) // a file read to its last byte has no rest to judge
        return false;
    while (m_unread > 0) {
        if (m_input.empty())
            Refill(std::min(m_unread, kPieceSize));
        if (std::ranges::any_of(m_input, [](char byte) { return byte != '\0'; }))
            return false;
        m_unread -= m_input.size();
        m_input = {};
    }
    return true;
}

void CArchive::ThrowEndOfFile()
{
    throw CArchiveError(Cause::EndOfFile);
}

void CArchive::Reserved(std::size_t size)
{
    if (m_storing)
        m_output.append(size, '\0');
    else
        Take(size);
}

void CArchive::Require(bool condition) const
{
    if (IsLoading() && !condition)
        throw CArchiveError(Cause::BadValue);
}

std::size_t CArchive::WriteCount(std::size_t count)
{
    // A count of 65534 takes 2 bytes. 65535 would look like the marker, so it is written as the
    // marker and 4 more bytes.
    if (count < kLongerThanWord) {
        AppendNumber(m_output, static_cast<std::uint16_t>(count));
    } else {
        AppendNumber(m_output, kLongerThanWord);
        AppendNumber(m_output, static_cast<std::uint32_t>(count));
    }
    return count;
}

std::size_t CArchive::ReadLongTextLength()
{
    if (const auto length = Read<std::uint16_t>(); length != kLongerThanWord)
        return length;
    return Read<std::uint32_t>();
}

void CArchive::WriteTextLength(std::size_t length)
{
    // The casts choose the width that is written: a length of 254 takes 1 byte, 255 takes 3 and
    // 65534 takes 7.
    if (length < kLongerThanByte)
        return AppendNumber(m_output, static_cast<std::uint8_t>(length));
    AppendNumber(m_output, kLongerThanByte);
    if (length < kWordLengthLimit)
        return AppendNumber(m_output, static_cast<std::uint16_t>(length));
    AppendNumber(m_output, kLongerThanWord);
    AppendNumber(m_output, static_cast<std::uint32_t>(length));
}

void CArchive::ObjectTag(std::string_view className)
{
    if (m_storing)
        WriteObjectTag(className);
    else if (ReadObjectTag() != className)
        throw CArchiveError(Cause::BadClass);
}

void CArchive::WriteObjectTag(std::string_view className)
{
    const auto known = std::ranges::find(m_classes, className, &KnownClass::name);
    if (known == m_classes.end()) {
        AppendNumber(m_output, kNewClassTag);
        AppendNumber(m_output, kSchema);
        AppendNumber(m_output, static_cast<std::uint16_t>(className.size()));
        m_output += className;
        // The class takes one number and its object the next. The first class gets 1 and its
        // object 2; a second object of that class is tagged 0x8001 and gets 3.
        m_classes.push_back({m_nextIndex++, std::string(className)});
    } else if (known->index < kLongIndexTag) {
        AppendNumber(m_output, static_cast<std::uint16_t>(kClassBit | known->index));
    } else {
        AppendNumber(m_output, kLongIndexTag);
        AppendNumber(m_output, kLongClassBit | known->index);
    }
    ++m_nextIndex;
}

std::string_view CArchive::ReadOtherTag(std::uint16_t tag)
{
    if (tag == kNewClassTag)
        return ReadNewClass();

    // Without the class bit a tag is null or an object seen before, and no list of a diary holds either.
    const std::uint32_t classBit = tag == kLongIndexTag ? kLongClassBit : kClassBit;
    const std::uint32_t reference = tag == kLongIndexTag ? Read<std::uint32_t>() : tag;
    const std::uint32_t index = reference & ~classBit;
    // Classes are added with growing indexes, so the list is sorted for a binary search. An index
    // that belongs to an object matches no class and is refused.
    const auto known = std::ranges::lower_bound(m_classes, index, {}, &KnownClass::index);
    if (!(reference & classBit) || known == m_classes.end() || known->index != index)
        throw CArchiveError(Cause::BadIndex);
    // A long tag is not remembered, because 0x7FFF stands before every long index and would not
    // tell the classes apart.
    if (tag != kLongIndexTag) {
        m_lastTag = tag;
        m_lastClass = static_cast<std::size_t>(known - m_classes.begin());
    }
    ++m_nextIndex;
    return known->name;
}

std::string_view CArchive::ReadNewClass()
{
    const auto schema = Read<std::uint16_t>();
    const std::string_view name = Take(Read<std::uint16_t>());
    if (schema != kSchema)
        throw CArchiveError(Cause::BadSchema);
    // The name is still a view into the input, so it is copied before another read can overwrite
    // it.
    m_classes.push_back({m_nextIndex, std::string(name)});
    m_nextIndex += 2;
    return m_classes.back().name;
}
