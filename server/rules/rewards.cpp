#include "server/rules/rewards.h"

#include <algorithm>
#include <cstdlib>

#include "server/core/roles.h"
#include "server/rules/heroes.h"
#include "server/rules/player.h"

namespace server::Rewards {

std::vector<Packets::GoodsCount> goodsOf(const std::string& text) {
    std::vector<Packets::GoodsCount> goods;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, end - start);
        const std::size_t hash = item.find('#');
        Packets::GoodsCount entry;
        entry.goodsId = std::atoi(item.c_str());
        entry.count = hash == std::string::npos ? 1 : std::atoi(item.c_str() + hash + 1);
        if (entry.goodsId > 0 && entry.count > 0) goods.push_back(entry);
        start = end + 1;
    }
    return goods;
}

std::int32_t starsFor(const std::optional<T_INSTANCE>& instance, std::int32_t seconds) {
    if (!instance || instance->starTime3 <= 0) return 3;
    if (seconds <= instance->starTime3) return 3;
    if (instance->starTime2 <= 0 || seconds <= instance->starTime2) return 2;
    return 1;
}

std::int32_t starsBySurvivors(std::int32_t living, std::int32_t teamSize, bool revived) {
    if (living < 1 || teamSize < 1) return 0;
    if (revived) return 1;
    if (living >= teamSize) return 3;
    return living * 3 >= 2 * teamSize ? 2 : 1;
}

void grant(Context& context, std::int64_t role, std::int32_t rewardId,
           Wire::List<std::int32_t, Packets::GoodsCount>& granted) {
    const auto reward = rewardId > 0 ? context.data.byId<T_GAMEREWARD>(rewardId) : std::nullopt;
    if (!reward) return;
    Roles::addValue(context.db, role, Value::kSilver, reward->silver);
    Roles::addValue(context.db, role, Value::kGold, reward->gold);
    grantExperience(context, role, *reward);
    for (const auto& goods : goodsOf(reward->goods)) {
        Roles::addGoods(context.db, role, goods.goodsId, goods.count);
        granted.push_back(goods);
    }
}

void grantExperience(Context& context, std::int64_t role, const T_GAMEREWARD& reward) {
    Player::addExperience(context, role, reward.exp);
    for (const Heroes::Hero& hero : Heroes::addExperience(context, role, reward.heroExp))
        context.send(Heroes::values(hero));
}

}  // namespace server::Rewards
