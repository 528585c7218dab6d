/*
 * Builds a reward's goods text by putting its money, as "id#count" entries with a comma after
 * each, before its own goods.
 */
#include "game/data/tables/reward_goods.h"

#include <fmt/format.h>

std::string goodsWithMoney(const T_GAMEREWARD& reward, bool withDiamonds) {
    std::string text;
    if (withDiamonds && reward.gold > 0) text += fmt::format("{}#{},", kDiamondGoods, reward.gold);
    if (reward.silver > 0) text += fmt::format("{}#{},", kSilverGoods, reward.silver);
    // With no goods to follow, the last comma goes: 50 silver alone gives "301002#50".
    if (reward.goods.empty() && !text.empty()) text.pop_back();
    return text + reward.goods;
}
