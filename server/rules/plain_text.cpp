/*
 * Walks a text by code point and gives up at the first one that would not show plainly. The count
 * is of code points, not bytes.
 */
#include "server/rules/plain_text.h"

#include <utf8.h>

#include <cstdint>

namespace server::PlainText {

std::optional<std::size_t> characters(std::string_view text) {
    // Checked first, because utf8::next throws on malformed input.
    if (!utf8::is_valid(text.begin(), text.end())) return std::nullopt;
    // Empty text ends at 0, which is still a value, so plain accepts it.
    std::size_t count = 0;
    for (auto at = text.begin(); at != text.end(); ++count) {
        // Moves at past the whole sequence, so the loop header steps count alone.
        const std::uint32_t code = utf8::next(at, text.end());
        const bool control = code < 0x20 || (code >= 0x7f && code < 0xa0);
        const bool turnsDirection = code == 0x061c || (code >= 0x200e && code <= 0x200f) ||
                                    (code >= 0x202a && code <= 0x202e) || (code >= 0x2066 && code <= 0x2069);
        const bool noWidth = (code >= 0x200b && code <= 0x200d) || (code >= 0x2060 && code <= 0x2064) ||
                             code == 0x180e || code == 0xfeff;
        if (control || turnsDirection || noWidth) return std::nullopt;
    }
    return count;
}

}  // namespace server::PlainText
