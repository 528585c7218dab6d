/*
 * Turns battle results into stars, fallen heroes and granted rewards, and shapes what was granted
 * into messages for the client. Reward rows are looked up by id in the game data, and their goods
 * text goes through one parser, which drop announcements use too. Granting writes to the role
 * through the database and appends to a caller's list, and the message builders later read that
 * same list. Monster drops take two steps that share the role_drops table: the announcement stores
 * one row per monster group, and the payout reads those rows and then clears them. The payout
 * therefore has to follow the announcement with the same role and kind.
 */
#include "server/rules/rewards.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "game/data/tables/rows_goods.h"
#include "server/core/roles.h"
#include "server/rules/heroes.h"
#include "server/rules/player.h"
#include "server/rules/treasures.h"

namespace server::Rewards {

// Walks the text from comma to comma; for the last item `find` gives npos, which `min` turns into
// the text's size, so the loop ends. "101#5,102" yields 101 with count 5 and 102 with count 1.
// Items whose id or count is not positive are dropped, so callers can rely on both being above
// zero.
std::vector<Packets::GoodsCount> goodsOf(const std::string& text) {
    std::vector<Packets::GoodsCount> goods;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, end - start);
        const std::size_t hash = item.find('#');
        Packets::GoodsCount entry;
        // `atoi` stops at the "#", so the id needs no cutting out of the item.
        entry.goodsId = std::atoi(item.c_str());
        entry.count = hash == std::string::npos ? 1 : std::atoi(item.c_str() + hash + 1);
        if (entry.goodsId > 0 && entry.count > 0) goods.push_back(entry);
        start = end + 1;
    }
    return goods;
}

// With `starTime3` = 60 and `starTime2` = 120, a clear in 60 seconds gives three stars, 61 to 120
// give two, and 121 gives one. If only `starTime2` is unset, a clear slower than `starTime3` still
// gives two, however long it took.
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
    // Compares by multiplying, so no fraction is lost to integer division. In a team of 5, four
    // living give 12 >= 10 and two stars, while three give 9 < 10 and one star.
    return living * 3 >= 2 * teamSize ? 2 : 1;
}

std::vector<std::int32_t> fallenOfWin(const std::vector<std::pair<std::int32_t, std::int64_t>>& lineUp,
                                      std::int32_t stars) {
    const auto size = static_cast<std::int32_t>(lineUp.size());
    // Inverts the survivor count: adding 2 before dividing by 3 rounds two thirds up, so 5 heroes
    // at two stars leave (10 + 2) / 3 = 4 standing and one fallen. The `min` keeps an empty
    // line-up from counting a hero it does not have.
    const std::int32_t standing = stars >= 3 ? size : stars == 2 ? (2 * size + 2) / 3 : std::min(size, 1);
    auto weakest = lineUp;
    // The sort must be stable, because heroes of equal strength fall in their formation order. It
    // works on a copy, which leaves the caller's line-up as it was.
    std::stable_sort(weakest.begin(), weakest.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<std::int32_t> fallen;
    for (std::int32_t i = 0; i < size - standing; ++i) fallen.push_back(weakest[static_cast<std::size_t>(i)].first);
    return fallen;
}

void grant(Context& context, std::int64_t role, std::int32_t rewardId,
           Wire::List<std::int32_t, Packets::GoodsCount>& granted, std::vector<Packets::OrnamentRecord>* treasures) {
    const auto reward = rewardId > 0 ? context.data.byId<T_GAMEREWARD>(rewardId) : std::nullopt;
    // An id of zero or below, or one without a row, grants nothing and leaves `granted` untouched.
    if (!reward) return;
    Roles::addValue(context.db, role, Value::kSilver, reward->silver);
    Roles::addValue(context.db, role, Value::kGold, reward->gold);
    grantExperience(context, role, *reward);
    std::vector<std::int32_t> kinds;
    for (const auto& goods : goodsOf(reward->goods)) {
        // The goods table is asked first, so an id found in both tables counts as goods. A
        // treasure kind is repeated once per count, so "7#2" adds 7 twice, and all kinds go to the
        // store in one call after the loop.
        if (!context.data.byId<T_GOODMODEL>(goods.goodsId) && context.data.byId<T_ORNAMENT>(goods.goodsId)) {
            kinds.insert(kinds.end(), static_cast<std::size_t>(goods.count), goods.goodsId);
            continue;
        }
        Roles::addGoods(context.db, role, goods.goodsId, goods.count);
        granted.push_back(goods);
    }
    if (kinds.empty()) return;
    const auto won = Treasures::grant(context, role, kinds);
    if (treasures) treasures->insert(treasures->end(), won.begin(), won.end());
}

void grantForVictory(Context& context, std::int64_t role, std::int32_t rewardId,
                     Wire::List<std::int32_t, Packets::GoodsCount>& granted) {
    const auto reward = rewardId > 0 ? context.data.byId<T_GAMEREWARD>(rewardId) : std::nullopt;
    // This entry only shows the diamonds; `grant` below adds the gold itself to the role. It has
    // to be pushed before that call, which appends the row's goods behind it.
    if (reward && reward->gold > 0) granted.push_back({kDiamondGoods, reward->gold});
    grant(context, role, rewardId, granted);
}

void grantExperience(Context& context, std::int64_t role, const T_GAMEREWARD& reward) {
    Player::addExperience(context, role, reward.exp);
    for (const Heroes::Hero& hero : Heroes::addExperience(context, role, reward.heroExp))
        context.send(Heroes::values(hero));
}

Packets::GCItemsUpdate stacksOf(Context& context, std::int64_t role,
                                const Wire::List<std::int32_t, Packets::GoodsCount>& granted) {
    Packets::GCItemsUpdate update;
    for (const auto& goods : granted) {
        const bool listed = std::any_of(update.items.begin(), update.items.end(),
                                        [&](const Packets::ItemUpdate& item) { return item.goodsId == goods.goodsId; });
        // Each entry carries the total held rather than the amount granted, so a second entry for
        // the same goods would say nothing new.
        if (listed) continue;
        const std::int64_t held = Roles::goods(context.db, role, goods.goodsId);
        // The held amount is 64 bits wide and the message field 32, so a larger stock is capped
        // instead of wrapping around.
        update.items.push_back({static_cast<std::int16_t>(Packets::kFirstBagPosition), 0, goods.goodsId,
                                static_cast<std::int32_t>(std::min<std::int64_t>(held, INT32_MAX))});
    }
    return update;
}

Packets::GCItemsRewardGet said(const T_GAMEREWARD& reward, const Wire::List<std::int32_t, Packets::GoodsCount>& granted,
                               std::int32_t times) {
    Packets::GCItemsRewardGet message;
    // `times` scales only the values taken from the row. The goods in `granted` are not
    // multiplied, so the list must already hold those of every grant.
    message.exp = reward.exp * times;
    message.gold = reward.gold * times;
    if (reward.silver > 0) message.goods.push_back({kSilverGoods, reward.silver * times});
    // The same goods granted more than once (a chest opened several times) shows once, with the sum.
    for (const auto& goods : granted) {
        // The search also covers the silver entry added above, so silver coins among the granted
        // goods join it instead of showing twice.
        const auto same = std::find_if(message.goods.begin(), message.goods.end(),
                                       [&](const Packets::GoodsCount& entry) { return entry.goodsId == goods.goodsId; });
        if (same != message.goods.end()) {
            same->count += goods.count;
        } else {
            message.goods.push_back(goods);
        }
    }
    return message;
}

// Takes the list filled by `grant`, not by `grantForVictory`: that one already holds the row's
// diamonds, and they would be listed a second time here. The row's experience is left out of the
// result.
Wire::List<std::int32_t, Packets::GoodsCount> saidAsGoods(Context& context, std::int32_t rewardId,
                                                          const Wire::List<std::int32_t, Packets::GoodsCount>& granted) {
    const auto reward = rewardId > 0 ? context.data.byId<T_GAMEREWARD>(rewardId) : std::nullopt;
    if (!reward) return granted;
    Packets::GCItemsRewardGet message = said(*reward, granted);
    if (message.gold > 0) message.goods.insert(message.goods.begin(), Packets::GoodsCount{kDiamondGoods, message.gold});
    return message.goods;
}

Wire::List<std::int32_t, Packets::MonsterDrop> announceDrops(Context& context, std::int64_t role, std::string_view kind,
                                                             const T_INSTANCE& instance) {
    // Runs before the scenes are read, so rows from an earlier entry are gone even when this
    // instance has no drops.
    context.db.run("DELETE FROM role_drops WHERE role_id = ? AND kind = ?", role, kind);
    Wire::List<std::int32_t, Packets::MonsterDrop> drops;
    std::size_t start = 0;
    while (start < instance.scenes.size()) {
        const std::size_t end = std::min(instance.scenes.find(',', start), instance.scenes.size());
        const int scene = std::atoi(instance.scenes.c_str() + start);
        // Advances before the checks below, since a `continue` on a bad scene id would otherwise
        // read the same item forever.
        start = end + 1;
        if (scene <= 0) continue;
        for (const auto& group : context.data.all<T_SCENE_MONSTER>(fmt::format("f_scene_id = {}", scene))) {
            const auto reward = group.rewardId > 0 ? context.data.byId<T_GAMEREWARD>(group.rewardId) : std::nullopt;
            const auto goods = reward ? goodsOf(reward->goods) : std::vector<Packets::GoodsCount>{};
            // A group with no reward row, or whose goods text yields no valid item, carries no
            // drop; this check also makes `front` below valid.
            if (goods.empty()) continue;
            Packets::MonsterDrop drop;
            drop.monsterKey = group.id;
            drop.goodsId = goods.front().goodsId;
            // Replacing lets a scene listed twice store its groups again without breaking the
            // table's primary key.
            context.db.run(
                "INSERT OR REPLACE INTO role_drops (role_id, kind, monster_key, goods_id) VALUES (?, ?, ?, ?)", role,
                kind, drop.monsterKey, drop.goodsId);
            drops.push_back(drop);
        }
    }
    return drops;
}

void payDrops(Context& context, std::int64_t role, std::string_view kind, const std::string& killed,
              Wire::List<std::int32_t, Packets::GoodsCount>& granted) {
    // A set, so a group reported more than once is paid once: "12,15,12," leaves 12 and 15.
    std::set<int> keys;
    for (std::size_t start = 0; start < killed.size();) {
        const std::size_t end = std::min(killed.find(',', start), killed.size());
        if (const int key = std::atoi(killed.c_str() + start); key > 0) keys.insert(key);
        start = end + 1;
    }
    for (const int key : keys) {
        // The goods come from the stored row, never from the report, which only supplies keys. A
        // key without a row is skipped, and so is a drop that `addGoods` turns down, which keeps
        // it out of `granted`.
        const auto goods = context.db.integer(
            "SELECT goods_id FROM role_drops WHERE role_id = ? AND kind = ? AND monster_key = ?", role, kind, key);
        if (!goods || !Roles::addGoods(context.db, role, static_cast<std::int32_t>(*goods), 1)) continue;
        // A drop of goods the reward already gave adds to its count, so that the victory shows them once.
        const auto same = std::find_if(granted.begin(), granted.end(),
                                       [&](const Packets::GoodsCount& entry) { return entry.goodsId == *goods; });
        if (same != granted.end()) {
            ++same->count;
            continue;
        }
        Packets::GoodsCount entry;
        entry.goodsId = static_cast<std::int32_t>(*goods);
        entry.count = 1;
        granted.push_back(entry);
    }
    // Clears paid and unpaid drops alike, so a second call for the same battle finds no rows and
    // pays nothing.
    context.db.run("DELETE FROM role_drops WHERE role_id = ? AND kind = ?", role, kind);
}

// The primary key allows one drop per monster group for each role and kind, which is what the
// replacing insert of `announceDrops` relies on. Battles of different kinds keep their drops
// apart.
void addDropSchema(Rules& rules) {
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_drops (role_id INTEGER NOT NULL, kind TEXT NOT NULL, monster_key INTEGER "
        "NOT NULL, goods_id INTEGER NOT NULL, PRIMARY KEY (role_id, kind, monster_key))");
}

}  // namespace server::Rewards
