/*
 * Works on the raw bytes of strings: cutting, replacing, counting, checking and converting them.
 * splitKeepingEmpty does the cutting for split, and replace_all the work for textReplace and
 * replaceStr, so their edge cases are settled there; splitNumbers scans by itself into a list the
 * caller may reuse. No state is kept between calls.
 */
#include "game/core/utils/strings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace Utils {

std::vector<int> splitNumbers(std::string_view text) {
    std::vector<int> numbers;
    // One more than the commas is an upper bound, since empty pieces are dropped: "1,,3" reserves
    // three and fills two.
    if (!text.empty()) numbers.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) + 1);
    splitNumbers(text, numbers);
    return numbers;
}

void splitNumbers(std::string_view text, std::vector<int>& numbers) {
    numbers.clear();
    // Read where it stands, without cutting pieces: a frame of a fight reads the lists of many effect rows. A piece
    // is copied out only to be ended for atoi, on the stack unless it is long.
    constexpr std::size_t kShort = 32;
    char local[kShort];
    std::string longPiece;
    for (std::size_t start = 0; start <= text.size();) {
        // Without a further comma the piece runs to the end, and start then becomes size + 1,
        // which ends the loop.
        const std::size_t at = std::min(text.find(',', start), text.size());
        const std::string_view piece = text.substr(start, at - start);
        start = at + 1;
        if (piece.empty()) continue;
        // The comparison is strict to leave room for the terminator: 31 characters still fit the
        // local buffer.
        if (piece.size() < kShort) {
            piece.copy(local, piece.size());
            local[piece.size()] = '\0';
            numbers.push_back(std::atoi(local));
        } else {
            longPiece.assign(piece);
            numbers.push_back(std::atoi(longPiece.c_str()));
        }
    }
}

void split(std::string_view text, std::string_view delimiter, std::vector<std::string>& list) {
    for (std::string& piece : splitKeepingEmpty(text, delimiter)) {
        if (!piece.empty()) list.push_back(std::move(piece));
    }
}

std::vector<std::string> splitKeepingEmpty(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> pieces;
    // An empty delimiter would be found at every position without moving start, so the loop below
    // would not end; the text is returned whole.
    if (delimiter.empty()) {
        pieces.emplace_back(text);
        return pieces;
    }
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(delimiter, start)) != std::string_view::npos; start = at + delimiter.size()) {
        pieces.emplace_back(text.substr(start, at - start));
    }
    // The rest is added even when empty, so "a;" gives "a" and "", and an empty text gives one
    // empty piece.
    pieces.emplace_back(text.substr(start));
    return pieces;
}

void replace_all(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    // Stepping over the inserted text lets a replacement contain what it replaces: "a" to "aa"
    // turns "aa" into "aaaa" and stops.
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
}

void textReplace(std::string& text, std::string_view from, std::string_view to) {
    replace_all(text, from, to);
}

std::string replaceStr(std::string_view text, std::string_view sub) {
    std::string copy(text);
    replace_all(copy, sub, "");
    return copy;
}

std::string substr(std::string_view text, std::string_view delimiter) {
    // When the delimiter is absent, find returns npos and the whole text is kept.
    return std::string(text.substr(0, text.find(delimiter)));
}

bool isDigit(std::string_view text) {
    if (text.empty()) return false;
    for (unsigned char c : text) {
        if (!std::isdigit(c)) return false;
    }
    return true;
}

int getPutinLeng(std::string_view text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // A sequence cut off at the end may carry i past the size, which only ends the loop; the
        // missing bytes are not read.
        i += lead >= 0xE0 && lead <= 0xEF ? 3 : 1;
    }
    return count;
}

bool IsValidChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '@' || c == '.';
}

bool IsValidEmail(std::string_view text) {
    if (text.size() < 5 || !std::isalpha(static_cast<unsigned char>(text[0])) || text.back() == '.') return false;
    for (char c : text.substr(1)) {
        if (!IsValidChar(c)) return false;
    }
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos || text.find('@', at + 1) != std::string_view::npos) return false;
    // The first character is known to be a letter, so at is at least 1 and the byte before it
    // exists.
    if (text[at - 1] == '.' || (at + 1 < text.size() && text[at + 1] == '.')) return false;
    std::size_t dots = 0;
    for (char c : text.substr(at + 1)) dots += c == '.';
    return dots >= 1 && dots <= 3;
}

// out needs room for three bytes, and no terminator is written: 0x4E2D becomes E4 B8 AD.
void UnicodeToUTF_8(char* out, std::uint16_t unit) {
    out[0] = static_cast<char>(0xE0 | (unit >> 12));
    out[1] = static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (unit & 0x3F));
}

int strColorToInt(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    return 255;
}

engine::Color setColorToString(std::string_view text) {
    auto digit = [&](std::size_t at) {
        const int value = at < text.size() ? strColorToInt(text[at]) : 0;
        // strColorToInt also gives values to letters past F, up to 35, and these must not spill
        // into the channel. "FF8000" gives 255, 128, 0, while a lone "F" gives 240, 0, 0.
        return value < 16 ? value : 0;
    };
    auto channel = [&](std::size_t at) { return digit(at) * 16 + digit(at + 1); };
    return engine::Color(channel(0), channel(2), channel(4));
}

std::string urlEncode(std::string_view text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string encoded;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += kDigits[c >> 4];
            encoded += kDigits[c & 15];
        }
    }
    return encoded;
}

}  // namespace Utils

namespace Utils {

std::string fillPlaceholders(std::string_view format, const std::vector<std::string>& texts) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size()) {
            const char kind = format[i + 1];
            if (kind == '%') {
                out += '%';
                ++i;
                continue;
            }
            // Inserted texts are not scanned again, as the loop walks only the format. "%d/%d"
            // with "3" and "5" gives "3/5"; with "3" alone it gives "3/%d".
            if ((kind == 's' || kind == 'd') && next < texts.size()) {
                out += texts[next++];
                ++i;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}

}  // namespace Utils
