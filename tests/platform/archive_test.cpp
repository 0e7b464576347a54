/*
 * Pins the stored bytes of texts, counts and object lists by comparing them with literals, then
 * loads those bytes back, or damaged ones, to see what comes out. The small types supply the
 * objects: two classes that differ only in their name, and a holder that streams one list of each
 * in a fixed order. Since Serialize serves both directions, storing again what was loaded and
 * comparing the bytes checks all fields at once. Later tests feed the bytes through a source that
 * hands them over in pieces.
 */
#include "platform/archive.h"

#include "support/files.h"

#include <gmock/gmock.h>

#include <numeric>

using namespace std::string_literals;

namespace {

using Cause = CArchiveError::Cause;

template <char Name>
struct Cell
{
    // The terminated array gives the view a lasting place to point at. The view ends at the zero,
    // so Cell<'A'> is stored under the one-letter name A.
    static constexpr char kName[] = {Name, 0};
    static constexpr std::string_view kClassName = kName;
    std::uint8_t value = 7;
    void Serialize(CArchive& ar) { ar(value); }
};

struct TwoLists
{
    std::vector<Cell<'A'>> first;
    std::vector<Cell<'B'>> second;
    void Serialize(CArchive& ar)
    {
        ar.Objects(first);
        ar.Objects(second);
    }
};

// Gives nullopt when the load succeeds, so a damaged case that loads after all fails its
// comparison. Exceptions of other types pass through to the test.
std::optional<Cause> CauseOfLoading(const Bytes& bytes)
{
    try {
        TwoLists lists;
        Load(lists, bytes);
    } catch (const CArchiveError& error) {
        return error.GetCause();
    }
    return std::nullopt;
}

std::vector<std::uint16_t> Counting(std::size_t count)
{
    std::vector<std::uint16_t> words(count);
    // The two bytes of the start value differ, so a swapped byte order would show. Past 0xFFFF the
    // values wrap to 0, as they do for 100,001 words.
    std::iota(words.begin(), words.end(), std::uint16_t{0x0102});
    return words;
}

} // namespace

// A compact text is stored as a string is, whatever its length.
TEST(Archive, TextLengthsTakeOneThreeOrSevenBytes)
{
    // Up to 254 one byte holds the length. From 255 an FF comes first and a word follows, low byte
    // first; from 0xFFFE on that word is FFFF and four more bytes hold the length. The s suffix
    // keeps the zeros inside the literals.
    const std::pair<std::size_t, Bytes> cases[] = {{0, "\0"s},
                                                   {254, "\xFE"s},
                                                   {255, "\xFF\xFF\0"s},
                                                   {0xFFFD, "\xFF\xFD\xFF"s},
                                                   {0xFFFE, "\xFF\xFF\xFF\xFE\xFF\0\0"s}};
    for (const auto& [length, prefix] : cases) {
        std::string text(length, 'x');
        EXPECT_EQ(Stored(text), prefix + text) << length;
        // The old content must vanish, also when the stored text is empty.
        std::string read = "old";
        Load(read, prefix + text);
        EXPECT_EQ(read, text);

        CCompactText compact(text);
        EXPECT_EQ(Stored(compact), prefix + text) << length;
        // The export has a two-byte length at each of these sizes: 255 characters take 257 bytes
        // here and 258 in the archive.
        EXPECT_EQ(Exported(compact).size(), 2 + length);
        CCompactText readCompact("old");
        Load(readCompact, prefix + text);
        EXPECT_EQ(readCompact.View(), text);
        EXPECT_EQ(readCompact.IsEmpty(), length == 0);
    }
}

TEST(CompactText, CopiesAndMovesItsBytes)
{
    // Ten counts nine characters and the literal's own terminator, so there is a zero in the
    // middle and one at the end. Code that stops at a zero would lose bytes.
    const std::string bytes("one\r\n\0two", 10);
    CCompactText text(bytes);
    CCompactText copy = text;
    EXPECT_EQ(copy.View(), bytes);
    copy.Assign("");
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_EQ(text.View(), bytes);
    copy = text;
    copy = copy;
    const CCompactText moved = std::move(text);
    EXPECT_EQ(moved.View(), bytes);
    EXPECT_EQ(copy.View(), bytes);
}

TEST(Archive, ClassesAndObjectsShareOneCounter)
{
    TwoLists lists{.first = {{}, {}}, .second = {{}, {}}};
    // After the count of 2, FFFF announces a new class with schema 1, name length 1 and the name
    // A; 7 is the first value. The class took index 1 and its objects 2 and 3, so the second
    // object names its class as 0x8001, and class B gets 4, seen as 0x8004.
    EXPECT_EQ(Stored(lists), "\2\0\xFF\xFF\1\0\1\0A\7\1\x80\7"s + "\2\0\xFF\xFF\1\0\1\0B\7\4\x80\7"s);
}

TEST(Archive, LongCountsAndIndexesComeBack)
{
    TwoLists lists{.second = {{1}, {2}}};
    lists.first.resize(0x10000);
    const Bytes bytes = Stored(lists);
    EXPECT_THAT(bytes, testing::StartsWith("\xFF\xFF\0\0\1\0"s));
    // Class A is 1 and its objects are 2 to 0x10001, which makes class B 0x10002. That is too
    // large for the short form, so 0x7FFF comes first and then 0x80010002 in four bytes.
    EXPECT_THAT(bytes, testing::EndsWith("\xFF\x7F\2\0\1\x80\2"s));

    TwoLists read;
    Load(read, bytes);
    EXPECT_EQ(Stored(read), bytes);
}

TEST(Archive, NamesWhatIsWrongWithADamagedList)
{
    // In order: a zero tag, a class index not yet given out, an index without the class bit, the
    // index of an object, class B where A is due, schema 2 where 1 is due, and a count of
    // 0x7FFFFFFF with nothing behind it.
    const std::pair<Bytes, Cause> cases[] = {
        {"\1\0\0\0"s, Cause::BadIndex},
        {"\1\0\5\x80"s, Cause::BadIndex},
        {"\2\0\xFF\xFF\1\0\1\0A\7\1\0\7"s, Cause::BadIndex},
        {"\2\0\xFF\xFF\1\0\1\0A\7\2\x80\7"s, Cause::BadIndex},
        {"\1\0\xFF\xFF\1\0\1\0B\7"s, Cause::BadClass},
        {"\1\0\xFF\xFF\2\0\1\0A\7"s, Cause::BadSchema},
        {"\xFF\xFF\xFF\xFF\xFF\x7F"s, Cause::EndOfFile},
    };
    for (const auto& [bytes, cause] : cases)
        EXPECT_EQ(CauseOfLoading(bytes), cause) << testing::PrintToString(bytes);
}

TEST(Archive, ReadsFromASourceInPiecesOfAnySizeAsFromMemory)
{
    struct Mixed
    {
        std::string text = "abc";
        std::vector<std::uint16_t> words = Counting(100'001); // read in one go, across pieces of the source
        TwoLists lists{.first = {{1}, {2}}, .second = {{3}}};
        std::string longText = std::string(200'000, 'y'); // longer than the archive reads at once
        std::uint32_t last = 0x12345678;
        void Serialize(CArchive& ar)
        {
            ar(text);
            ar.Array(words);
            ar(lists, longText, last);
        }
    } written;
    const Bytes bytes = Stored(written);

    // Pieces of one byte split each word, five bytes cut at shifting places, and 1 << 20 is more
    // than the whole stream, so everything arrives at once.
    for (const std::size_t piece : {1, 5, 1 << 20}) {
        // Emptied members keep the defaults above from passing for loaded data.
        Mixed read{.text = {}, .words = {}, .lists = {}, .longText = {}, .last = 0};
        CArchive::ForLoading(bytes.size(), Trickle(bytes, piece))(read);
        EXPECT_EQ(Stored(read), bytes) << piece;

        // A file that has become shorter since its size was taken.
        CArchive shorter =
            CArchive::ForLoading(bytes.size(), Trickle(ByteView(bytes).substr(0, bytes.size() - 1), piece));
        EXPECT_THROW(shorter(read), CArchiveError) << piece;
    }
}

TEST(Archive, TellsWhetherWhatIsLeftToReadIsAllZeros)
{
    // The bytes, how many are read first, and whether the rest is zeros.
    const std::tuple<Bytes, std::size_t, bool> cases[] = {
        {Bytes(3, '\0'), 1, true},      {Bytes(200'000, '\0'), 2, true}, // in more than one piece of the source
        {Bytes(3, '\0'), 3, false},                                      // nothing is left to judge
        {Bytes("\0\0\1", 3), 1, false}, {Bytes(200'000, '\0') + "x", 2, false},
    };
    for (const auto& [bytes, read, zero] : cases) {
        for (const std::size_t piece : {1, 1 << 20}) {
            CArchive ar = CArchive::ForLoading(bytes.size(), Trickle(bytes, piece));
            ar.Reserved(read);
            EXPECT_EQ(ar.IsRestZero(), zero) << bytes.size() << " bytes, " << read << " read, pieces of " << piece;
        }
    }
}

TEST(ExportWriter, RefusesALengthThatWouldWrap)
{
    // 0xFFFF is the largest length two bytes can hold and gives 0x10001 bytes in all. One more
    // character would turn the length into 0.
    EXPECT_EQ(Exported(std::string(0xFFFF, 'x')).size(), 0x10001U);
    EXPECT_THROW(Exported(std::string(0x10000, 'x')), CExportError);
}
