/*
 * Converts between Windows-1252 bytes, code points and UTF-8, and maps case by table. Decoding and
 * encoding share one 32-entry block for the bytes whose code points differ from their values. The
 * case tables are built at compile time, and the comparison uses the lower one.
 */
#include "platform/code_page.h"

#include <algorithm>
#include <array>
#include <bit>

namespace {

/// Bytes 0x80 to 0x9F; every other byte is its own code point.
constexpr std::u16string_view kHighBlock = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
constexpr unsigned kHighBlockStart = 0x80;
static_assert(kHighBlock.size() == 32);

constexpr bool IsInHighBlock(char32_t code)
{
    return code >= kHighBlockStart && code < kHighBlockStart + kHighBlock.size();
}

struct CaseTables
{
    std::array<char, 256> lower{};
    std::array<char, 256> upper{};

    constexpr CaseTables()
    {
        for (unsigned byte = 0; byte < 256; ++byte)
            lower[byte] = upper[byte] = static_cast<char>(byte);
        // In all three loops the small letter lies at a fixed distance from its capital: 0x20 here
        // and in the accented range, 0x10 in the high block.
        for (unsigned capital = 'A'; capital <= 'Z'; ++capital)
            Pair(capital, capital + 0x20);
        for (unsigned capital = 0xC0; capital <= 0xDE; ++capital)
            if (capital != 0xD7) // the multiplication sign
                Pair(capital, capital + 0x20);
        for (const unsigned capital : {0x8A, 0x8C, 0x8E})
            Pair(capital, capital + 0x10);
        // The one pair that spans the high block and the accented range, so no fixed distance fits
        // it.
        Pair(0x9F, 0xFF);
    }

    constexpr void Pair(unsigned capital, unsigned small)
    {
        lower[capital] = static_cast<char>(small);
        upper[small] = static_cast<char>(capital);
    }
};

constexpr CaseTables kCase;

std::string Mapped(std::string_view text, const std::array<char, 256>& table)
{
    std::string result(text);
    // The index goes through `unsigned char`, because a plain `char` above 0x7F may be negative.
    for (char& byte : result)
        byte = table[static_cast<unsigned char>(byte)];
    return result;
}

} // namespace

char16_t DecodeChar(char byte)
{
    const auto code = static_cast<unsigned char>(byte);
    return IsInHighBlock(code) ? kHighBlock[code - kHighBlockStart] : code;
}

std::optional<char> EncodeChar(char32_t character)
{
    // Codes 0x80 to 0x9F must be searched for as well: 0x81 is found at index 1 and returns as
    // byte 0x81, but 0x80 is absent, since that byte is the euro sign.
    if (character <= 0xFF && !IsInHighBlock(character))
        return static_cast<char>(character);
    const auto found = std::ranges::find(kHighBlock, character);
    if (found == kHighBlock.end())
        return std::nullopt;
    return static_cast<char>(kHighBlockStart + (found - kHighBlock.begin()));
}

std::string EncodeFromUtf8(std::string_view text)
{
    const auto leadingOnes = [](char byte) { return std::countl_one(static_cast<unsigned char>(byte)); };
    std::string result;
    for (auto byte = text.begin(); byte != text.end();) {
        // The mask strips the length marker. For the euro sign, E2 82 AC, three leading ones leave
        // 0x0F and so 2; the next bytes make it 0x82, then 0x20AC, which encodes as 0x80.
        char32_t character = *byte & (0x7F >> leadingOnes(*byte));
        while (++byte != text.end() && leadingOnes(*byte) == 1)
            character = character << 6 | (*byte & 0x3F);
        result += EncodeChar(character).value_or('?');
    }
    return result;
}

char ToLower(char byte)
{
    return kCase.lower[static_cast<unsigned char>(byte)];
}

char ToUpper(char byte)
{
    return kCase.upper[static_cast<unsigned char>(byte)];
}

std::string ToLower(std::string_view text)
{
    return Mapped(text, kCase.lower);
}

std::string ToUpper(std::string_view text)
{
    return Mapped(text, kCase.upper);
}

bool LessIgnoringCase(std::string_view a, std::string_view b)
{
    // Keys are unsigned so that accented letters sort after ASCII even where `char` is signed.
    const auto key = [](char byte) { return static_cast<unsigned char>(ToLower(byte)); };
    return std::ranges::lexicographical_compare(a, b, {}, key, key);
}
