// A hero's values on request, its star-up items, the new mark, raising its star with soul stones
// (universal ones standing in for missing ones) and silver, and activating a hero from its soul stones.
#include <algorithm>

#include "game/data/tables/rows_heroes.h"
#include "game/protocol/growth.h"
#include "game/protocol/treasure.h"
#include "server/rules/features.h"
#include "server/rules/heroes.h"
#include "server/rules/player.h"
#include "server/rules/prompts.h"

namespace server {
namespace {

using namespace Packets;

constexpr std::int32_t kUniversalSoulStone = 340001;
constexpr std::int32_t kTopStar = 7;
constexpr std::size_t kMostAsked = 100;  // heroes one request may ask for

// What the next star of a hero takes.
struct StarCost {
    std::int64_t stones = 0;
    std::int64_t silver = 0;
};

std::optional<StarCost> starCost(Context& context, const T_CHARACTER& setup, std::int32_t star) {
    const auto rows =
        context.data.all<T_STAR_LEVEL>(fmt::format("f_quality = {} AND f_star_level = {}", setup.quality, star));
    if (rows.empty()) return std::nullopt;
    return StarCost{rows.front().soulStoneNeed, rows.front().silverCost};
}

void leadListRule(Context& context, const CGFollowerListForLead& request) {
    GCFollowerListForLead answer;
    for (const std::int32_t id : request.followerIds) {
        if (answer.entries.size() >= kMostAsked) break;
        if (!context.data.byId<T_CHARACTER>(id)) continue;
        answer.entries.push_back(Heroes::leadEntry(context, context.link.roleId, id));
    }
    context.send(answer);
}

// The items beside soul stones and silver that the next star takes: none in this pack.
GCFollowerStarUpItems starUpItems(std::int32_t heroId) {
    GCFollowerStarUpItems answer;
    answer.followerId = heroId;
    return answer;
}

void starUpItemsRule(Context& context, const CGFollowerStarUpItems& request) {
    context.send(starUpItems(request.followerId));
}

void seenRule(Context& context, const CGSetFollowerOld& request) {
    Heroes::markNew(context, context.link.roleId, request.followerId, false);
}

// The refusal, then the star-up items, which the client waits for to leave its star-up state.
void refuseStar(Context& context, std::int32_t prompt, std::int32_t heroId) {
    context.showMsg(prompt);
    context.send(starUpItems(heroId));
}

void starUpRule(Context& context, const CGFollowerStartUpdate& request) {
    const std::int64_t role = context.link.roleId;
    const auto hero = Heroes::find(context, role, request.followerId);
    const auto setup = context.data.byId<T_CHARACTER>(request.followerId);
    if (!hero || !setup) return refuseStar(context, Prompt::kHeroNotOwned, request.followerId);
    if (hero->star >= kTopStar) return refuseStar(context, Prompt::kTopStar, request.followerId);
    const auto cost = starCost(context, *setup, hero->star);
    if (!cost) return refuseStar(context, Prompt::kTopStar, request.followerId);
    const std::int64_t stones = Roles::goods(context.db, role, setup->soulStoneId);
    const std::int64_t universal = Roles::goods(context.db, role, kUniversalSoulStone);
    if (stones + universal < cost->stones) return refuseStar(context, Prompt::kNotEnoughSoulStones, request.followerId);
    if (Roles::value(context.db, role, Value::kSilver) < cost->silver)
        return refuseStar(context, Prompt::kNotEnoughSilver, request.followerId);

    const std::int64_t own = std::min(stones, cost->stones);
    Roles::addGoods(context.db, role, setup->soulStoneId, -own);
    if (cost->stones > own) Roles::addGoods(context.db, role, kUniversalSoulStone, -(cost->stones - own));
    Roles::addValue(context.db, role, Value::kSilver, -cost->silver);
    Heroes::setStar(context, role, hero->id, hero->star + 1);

    // The purse and the bag first, so that the pages the two hero messages refresh show what is left.
    context.send(Player::attributes(context, role));
    context.send(Player::bag(context, role));
    context.send(Heroes::values(*Heroes::find(context, role, hero->id)));
    context.send(starUpItems(hero->id));
}

void activationRule(Context& context, const CGFollowerActivation& request) {
    const std::int64_t role = context.link.roleId;
    const auto setup = context.data.byId<T_CHARACTER>(request.followerId);
    if (!setup) return context.showMsg(Prompt::kHeroNotOwned);
    if (Heroes::find(context, role, setup->id)) return context.showMsg(Prompt::kHeroOwned);
    // Universal stones raise stars only: a hero is called by its own stones.
    if (Roles::goods(context.db, role, setup->soulStoneId) < setup->soulStoneNeed)
        return context.showMsg(Prompt::kNotEnoughSoulStones);
    Roles::addGoods(context.db, role, setup->soulStoneId, -std::int64_t{setup->soulStoneNeed});
    Heroes::add(context, role, setup->id);
    Heroes::markNew(context, role, setup->id, true);

    context.send(Player::bag(context, role));
    GCFollowerListForLead values;
    values.entries.push_back(Heroes::leadEntry(context, role, setup->id));
    context.send(values);
    // The card's list counts the hero in its occupation's total before the answer repaints the roster.
    GCFollowerListActivation card;
    card.entries.push_back({setup->id, 1, setup->id});
    context.send(card);
    GCFollowerActivation answer;
    answer.value = setup->id;
    answer.followerId = setup->id;
    context.send(answer);
}

}  // namespace

void addHeroGrowthRules(Rules& rules) {
    rules.on<CGFollowerListForLead>(Access::Role, leadListRule);
    rules.on<CGFollowerStarUpItems>(Access::Role, starUpItemsRule);
    rules.on<CGSetFollowerOld>(Access::Role, seenRule);
    rules.on<CGFollowerStartUpdate>(Access::Role, starUpRule);
    rules.on<CGFollowerActivation>(Access::Role, activationRule);
}

}  // namespace server
