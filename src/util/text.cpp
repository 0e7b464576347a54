/*
 * Small helpers that format, cut, pad, trim, join and count. Trim returns a view into its
 * argument, so that text must outlive the result; the others return a string of their own.
 */
#include "util/text.h"

#include <array>
#include <cstdarg>
#include <cstdio>

std::string Printf(const char* format, ...)
{
    std::array<char, 128> buffer;
    std::va_list arguments;
    va_start(arguments, format);
    // vsnprintf returns the full length even when the buffer is too short, so up to 127 characters
    // take one pass and longer texts a second.
    const auto length = static_cast<std::size_t>(std::vsnprintf(buffer.data(), buffer.size(), format, arguments));
    va_end(arguments);
    if (length < buffer.size())
        return {buffer.data(), length};

    std::string text(length, '\0');
    // The first pass used up the arguments, so they are started again; length + 1 counts the
    // closing zero.
    va_start(arguments, format);
    std::vsnprintf(text.data(), length + 1, format, arguments);
    va_end(arguments);
    return text;
}

std::string Cut(std::string_view text, std::size_t length)
{
    return std::string(text.substr(0, length));
}

std::string Shortened(std::string_view text, std::size_t length)
{
    constexpr std::string_view kDots = "...";
    // A length of at least 3 is needed, as the subtraction is unsigned; at 8, a longer text keeps
    // 5 characters and the dots.
    return text.size() > length ? Cut(text, length - kDots.size()).append(kDots) : std::string(text);
}

std::string PadRight(std::string_view text, std::size_t width)
{
    std::string padded(text);
    if (padded.size() < width)
        padded.resize(width, ' ');
    return padded;
}

std::string PadLeft(std::string_view text, std::size_t width)
{
    return std::string(text.size() < width ? width - text.size() : 0, ' ').append(text);
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string Join(std::span<const std::string> texts, std::string_view separator)
{
    std::string joined;
    for (const std::string& text : texts) {
        // Compares addresses, not contents, so a later text equal to the first still gets its
        // separator.
        if (&text != texts.data())
            joined += separator;
        joined += text;
    }
    return joined;
}

std::string CountOf(std::size_t count, std::string_view noun)
{
    return CountOf(count, noun, std::string(noun) + 's');
}

std::string CountOf(std::size_t count, std::string_view noun, std::string_view plural)
{
    return std::to_string(count).append(" ").append(count == 1 ? noun : plural);
}
