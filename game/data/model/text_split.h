// Splitting the model's list texts ("1,3", "1001#2,1002#5", "2001*3").
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

// The pieces between separators, empty ones included; an empty text gives no piece.
inline std::vector<std::string> splitText(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        pieces.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

// The decimal value of the text's leading digits, as the server's texts are read; 0 when there are none.
inline int textNumber(const std::string& text) {
    return std::atoi(text.c_str());
}
