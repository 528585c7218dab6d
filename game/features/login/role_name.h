// Role names: the byte limits the server keeps, and cutting a name without splitting a character.
#pragma once

#include <string>
#include <string_view>

namespace RoleName {

// The longest head of `name` that fits in `maxBytes` and ends at a UTF-8 character's boundary.
inline std::string cut(std::string_view name, std::size_t maxBytes) {
    if (name.size() <= maxBytes) return std::string(name);
    std::size_t end = maxBytes;
    // Continuation bytes are 10xxxxxx: step back to the lead byte of the character that would be split.
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    return std::string(name.substr(0, end));
}

}  // namespace RoleName
