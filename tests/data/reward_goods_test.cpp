#include "game/data/tables/reward_goods.h"

#include <gtest/gtest.h>

namespace {

T_GAMEREWARD rewardOf(int silver, int diamonds, std::string goods) {
    T_GAMEREWARD reward;
    reward.silver = silver;
    reward.gold = diamonds;
    reward.goods = std::move(goods);
    return reward;
}

// A list of goods is all a row shows of a reward; its money leads the list, or the row says less than it pays.
TEST(RewardGoods, TheMoneyOfARewardLeadsItsGoodsAsTheGoodsThatStandForIt) {
    struct Case {
        T_GAMEREWARD reward;
        bool withDiamonds;
        std::string shown;
    };
    const Case cases[] = {
        {rewardOf(0, 0, "330001#2"), true, "330001#2"},
        {rewardOf(500, 0, "330001#2,320001#1"), true, "301002#500,330001#2,320001#1"},
        {rewardOf(0, 20, "340001#1"), true, "301001#20,340001#1"},
        {rewardOf(2000, 10, "330003#1"), true, "301001#10,301002#2000,330003#1"},
        {rewardOf(200, 2, ""), true, "301001#2,301002#200"},
        {rewardOf(0, 0, ""), true, ""},
        // Beside a count of its own for diamonds, the list names the silver alone.
        {rewardOf(300, 5, "330001#1"), false, "301002#300,330001#1"},
        {rewardOf(0, 5, ""), false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(goodsWithMoney(c.reward, c.withDiamonds), c.shown)
            << c.reward.silver << " silver, " << c.reward.gold << " diamonds, goods " << c.reward.goods;
    }
}

}  // namespace
