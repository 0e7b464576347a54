#pragma once

#include <span>
#include <string>
#include <string_view>

/// `printf` into a string. The format is always one of the program's own texts, never the user's.
[[gnu::format(printf, 1, 2)]] std::string Printf(const char* format, ...);

/// At most the first `length` characters.
std::string Cut(std::string_view text, std::size_t length);
/// As `Cut`, but a text that is cut ends in "...".
std::string Shortened(std::string_view text, std::size_t length);
/// Filled up with blanks behind the text; never cut.
std::string PadRight(std::string_view text, std::size_t width);
/// Filled up with blanks before the text; never cut.
std::string PadLeft(std::string_view text, std::size_t width);
/// Without the blanks and tabs at both ends.
std::string_view Trim(std::string_view text);
std::string Join(std::span<const std::string> texts, std::string_view separator);

/// "1 bike", "2 bikes".
std::string CountOf(std::size_t count, std::string_view noun);
/// "1 entry", "2 entries".
std::string CountOf(std::size_t count, std::string_view noun, std::string_view plural);
