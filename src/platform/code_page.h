#pragma once

#include <optional>
#include <string>
#include <string_view>

// A diary's texts are Windows-1252 bytes. The five bytes that the code page leaves undefined stand for the control
// characters of the same number, so that every stored text survives a trip through a dialog.

char16_t DecodeChar(char byte);
/// Nothing when the code page lacks the character.
std::optional<char> EncodeChar(char32_t character);
/// A character that the code page lacks becomes "?".
std::string EncodeFromUtf8(std::string_view text);

char ToLower(char byte);
char ToUpper(char byte);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool LessIgnoringCase(std::string_view a, std::string_view b);
