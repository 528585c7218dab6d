// Splitting the model's list texts ("1,3", "1001#2,1002#5", "2001*3").
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/utils/strings.h"

// The pieces between separators, empty ones included; an empty text gives no piece.
inline std::vector<std::string> splitText(std::string_view text, char separator) {
    if (text.empty()) return {};
    return Utils::splitKeepingEmpty(text, std::string_view(&separator, 1));
}

// The decimal value of the text's leading digits, as the server's texts are read; 0 when there are none.
inline int textNumber(const std::string& text) {
    return std::atoi(text.c_str());
}
