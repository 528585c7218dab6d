/*
 * Parses a goods text in two splits, first into entries and then into their fields.
 */
#include "game/ui/icons/reward_icons.h"

#include <cstdlib>
#include <string>

#include "game/core/utils/strings.h"

std::vector<std::optional<RewardGoods>> rewardGoods(std::string_view text) {
    std::vector<std::string> entries;
    Utils::split(text, ",", entries);
    std::vector<std::optional<RewardGoods>> goods;
    for (const std::string& entry : entries) {
        std::vector<std::string> parts;
        Utils::split(entry, "#", parts);
        if (parts.size() < 2) {
            // The empty value keeps the entry's place: "7#2,9,8#1" gives goods, nothing, goods, so
            // later icons still match their entries.
            goods.emplace_back();
            continue;
        }
        goods.push_back(RewardGoods{std::atoi(parts[0].c_str()), std::atoi(parts[1].c_str())});
    }
    return goods;
}
