// The legion's free texts kept within a byte count.
#pragma once

#include <cstddef>
#include <string>

namespace Legion {

// The text cut to at most `bytes` bytes, at a character's start, so that a character is kept whole or left out.
inline void cutToBytes(std::string& text, std::size_t bytes) {
    if (text.size() <= bytes) return;
    std::size_t cut = bytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
}

}  // namespace Legion
