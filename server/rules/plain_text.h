// The one check of every text that other players see: role and legion names, notices, board messages and comments.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace server::PlainText {

// The characters of a text that is well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF) and
// holds no control character (C0, DEL or C1), none of the marks that turn the direction of the text after them (a
// right-to-left override would show others a name or a line written backwards) and none of the characters of no
// width (which make one name look like another); nothing for any other text.
std::optional<std::size_t> characters(std::string_view text);

inline bool plain(std::string_view text) {
    return characters(text).has_value();
}

}  // namespace server::PlainText
