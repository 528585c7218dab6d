// Cutting, replacing and checking the game's byte strings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace Utils {

// Appends the pieces between delimiters, leaving out empty ones.
void split(std::string_view text, std::string_view delimiter, std::vector<std::string>& list);
// The numbers of a ","-separated list, empty pieces left out; a piece that is no number counts 0.
std::vector<int> splitNumbers(std::string_view text);
// The same into a list the caller keeps, which is emptied first and keeps its room.
void splitNumbers(std::string_view text, std::vector<int>& numbers);
// Every piece, empty ones included: "a;;b" gives "a", "", "b".
std::vector<std::string> splitKeepingEmpty(std::string_view text, std::string_view delimiter);
// In place; each search resumes after the text just inserted.
void replace_all(std::string& text, std::string_view from, std::string_view to);
void textReplace(std::string& text, std::string_view from, std::string_view to);
std::string replaceStr(std::string_view text, std::string_view sub);
std::string substr(std::string_view text, std::string_view delimiter);
bool isDigit(std::string_view text);
// Characters for input limits: a lead byte 0xE0-0xEF with its two following bytes counts once.
int getPutinLeng(std::string_view text);
bool IsValidChar(char c);
bool IsValidEmail(std::string_view text);
// Always three bytes.
void UnicodeToUTF_8(char* out, std::uint16_t unit);
// "0"-"9" -> 0-9, letters of either case -> 10-35, else 255.
int strColorToInt(char c);
// Six hexadecimal digits, two a channel; a missing or invalid digit counts as 0.
engine::Color setColorToString(std::string_view text);
// RFC 3986: every byte but letters, digits and "-._~" as %XX.
std::string urlEncode(std::string_view text);
// The safe stand-in for printf over a text that came from a file: "%s" and "%d" take the next text, "%%" is "%",
// and anything else, a placeholder without a text included, stays as it stands.
std::string fillPlaceholders(std::string_view format, const std::vector<std::string>& texts);

}  // namespace Utils
