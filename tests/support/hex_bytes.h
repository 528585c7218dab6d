// Bytes written out by hand for tests of the wire: "00 01 'ab'" gives 00 01 61 62.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

inline std::vector<std::uint8_t> hex(std::string_view text) {
    std::vector<std::uint8_t> out;
    std::istringstream in{std::string(text)};
    std::string word;
    while (in >> word) {
        if (word.front() == '\'') {
            for (char c : word.substr(1, word.size() - 2)) out.push_back(static_cast<std::uint8_t>(c));
        } else {
            out.push_back(static_cast<std::uint8_t>(std::stoul(word, nullptr, 16)));
        }
    }
    return out;
}
