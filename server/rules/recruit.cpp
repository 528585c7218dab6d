// Recruitment: three draw boxes. The Silver Chest (type 2) costs silver and gives five free draws a day, ten minutes
// apart; the Key Chest (type 1) costs recruit keys and gives a free draw 24 hours after the last one, and every tenth draw of it brings a
// whole hero of quality 3; the Diamond Chest (type 3) costs diamonds, and every tenth draw brings a hero of quality 4. A
// hero drawn whole joins the roster, or, when the role has it already, becomes its soul stones. The draw's answer
// lists the goods and stones that reached the bag, so a ten-draw that brings new heroes lists fewer than ten. The
// draws come from the server's own generator, seeded by the role and its count of draws, so that a draw can be
// replayed.
#include <algorithm>
#include <random>

#include "game/data/tables/rows_goods.h"
#include "game/data/tables/rows_heroes.h"
#include "game/protocol/growth.h"
#include "game/protocol/hero.h"
#include "game/protocol/lottery.h"
#include "server/rules/features.h"
#include "server/rules/heroes.h"
#include "server/rules/player.h"
#include "server/rules/prompts.h"
#include "server/rules/recruit.h"

namespace server {
namespace {

using namespace Packets;

constexpr std::int64_t kMinuteMs = 60'000;

struct Prize {
    enum Kind { Goods, Stones, Hero } kind = Goods;
    std::int32_t goodsId = 0;    // Goods: the goods given
    std::int32_t amount = 1;     // Goods: how many; Stones: how many soul stones of a hero
    std::int32_t quality = 0;    // Stones, Hero: the quality the hero is chosen from
    std::int32_t weight = 1;
};

struct Chest {
    std::uint8_t type = 0;
    std::string_view currency;  // a role value, or empty for the recruit keys
    std::int32_t priceOne = 0;
    std::int32_t priceTen = 0;
    std::int32_t refusal = 0;
    std::int32_t freePerDay = 0;
    std::int64_t freeGapMs = 0;
    std::int32_t hintQuality = 0;  // every tenth draw a whole hero of this quality; 0 none
    std::vector<Prize> prizes;
};

const std::vector<Chest>& chests() {
    static const std::vector<Chest> all = {
        {Recruit::kSilverChest, Value::kSilver, 10'000, 90'000, Prompt::kNotEnoughSilver, 5, 10 * kMinuteMs, 0,
         {{Prize::Goods, 330001, 2, 0, 35},
          {Prize::Goods, 320002, 5, 0, 20},
          {Prize::Stones, 0, 3, 1, 35},
          {Prize::Hero, 0, 1, 1, 10}}},
        {Recruit::kKeyChest, {}, 1, 9, Prompt::kNotEnoughKeys, 1, Recruit::kDayMs, 3,
         {{Prize::Goods, 330002, 1, 0, 30}, {Prize::Stones, 0, 5, 2, 40}, {Prize::Hero, 0, 1, 2, 30}}},
        {Recruit::kGoldChest, Value::kGold, 100, 900, Prompt::kRecruitNoGold, 0, 0, 4,
         {{Prize::Goods, 340001, 1, 0, 10}, {Prize::Stones, 0, 10, 3, 40}, {Prize::Hero, 0, 1, 3, 50}}},
    };
    return all;
}

const Chest* chestOf(std::uint8_t type) {
    for (const Chest& chest : chests())
        if (chest.type == type) return &chest;
    return nullptr;
}

std::string key(std::string_view what, std::uint8_t type) {
    return fmt::format("recruit_{}_{}", what, type);
}

std::vector<T_CHARACTER> heroesOf(Context& context, std::int32_t quality) {
    return context.data.all<T_CHARACTER>(fmt::format("f_quality = {}", quality));
}

// The free draws a chest has left now, and the milliseconds until its next one.
struct FreeState {
    std::int32_t left = 0;
    std::int64_t waitMs = 0;
};

FreeState freeState(Context& context, std::int64_t role, const Chest& chest) {
    if (chest.freePerDay <= 0) return {};
    const std::int64_t now = context.nowMs();
    const std::int64_t day = now / Recruit::kDayMs;
    const std::int64_t used =
        Roles::value(context.db, role, key("day", chest.type), -1) == day
            ? Roles::value(context.db, role, key("used", chest.type))
            : 0;
    const std::int64_t next = Roles::value(context.db, role, key("next", chest.type));
    // A chest whose draws are a day apart counts no day's draws: its wait is the whole limit.
    const bool daily = chest.freeGapMs < Recruit::kDayMs;
    if (daily && used >= chest.freePerDay) return {0, (day + 1) * Recruit::kDayMs - now};
    const std::int64_t wait = std::max<std::int64_t>(0, next - now);
    // A chest with a day's count keeps it through the wait between two of them, so that the box shows the time to the
    // next one; a chest of one draw a day has none until its wait is over.
    if (daily) return {static_cast<std::int32_t>(chest.freePerDay - used), wait};
    return {wait > 0 ? 0 : chest.freePerDay, wait};
}

bool freeDrawDue(const FreeState& free) {
    return free.left > 0 && free.waitMs <= 0;
}

void useFreeDraw(Context& context, std::int64_t role, const Chest& chest) {
    const std::int64_t now = context.nowMs();
    const std::int64_t day = now / Recruit::kDayMs;
    if (Roles::value(context.db, role, key("day", chest.type), -1) != day) {
        Roles::setValue(context.db, role, key("day", chest.type), day);
        Roles::setValue(context.db, role, key("used", chest.type), 0);
    }
    Roles::addValue(context.db, role, key("used", chest.type), 1);
    Roles::setValue(context.db, role, key("next", chest.type), now + chest.freeGapMs);
}

std::int64_t held(Context& context, std::int64_t role, const Chest& chest) {
    return chest.currency.empty() ? Roles::goods(context.db, role, Recruit::kKeyGoods)
                                  : Roles::value(context.db, role, chest.currency);
}

void pay(Context& context, std::int64_t role, const Chest& chest, std::int64_t price) {
    if (chest.currency.empty())
        Roles::addGoods(context.db, role, Recruit::kKeyGoods, -price);
    else
        Roles::addValue(context.db, role, chest.currency, -price);
}

// What a draw put into the bag, and the heroes it brought or turned into stones.
struct Drawn {
    std::vector<IntPair> entries;
    std::vector<ActivationEntry> heroes;
};

void give(Context& context, std::int64_t role, const Prize& prize, std::mt19937& random, Drawn& drawn) {
    if (prize.kind == Prize::Goods) {
        Roles::addGoods(context.db, role, prize.goodsId, prize.amount);
        drawn.entries.push_back({prize.goodsId, prize.amount});
        return;
    }
    const auto heroes = heroesOf(context, prize.quality);
    if (heroes.empty()) return;
    const T_CHARACTER& hero = heroes[std::uniform_int_distribution<std::size_t>(0, heroes.size() - 1)(random)];
    if (prize.kind == Prize::Stones) {
        Roles::addGoods(context.db, role, hero.soulStoneId, prize.amount);
        drawn.entries.push_back({hero.soulStoneId, prize.amount});
        return;
    }
    // A hero held already becomes the soul stones it is worth, and the list shows them; a new hero joins the roster
    // and comes on its card alone, since no stone of it reached the bag.
    if (Heroes::find(context, role, hero.id)) {
        Roles::addGoods(context.db, role, hero.soulStoneId, hero.soulStoneNeed);
        drawn.entries.push_back({hero.soulStoneId, hero.soulStoneNeed});
        drawn.heroes.push_back({hero.id, 0, hero.soulStoneNeed});
        return;
    }
    Heroes::add(context, role, hero.id);
    Heroes::markNew(context, role, hero.id, true);
    drawn.heroes.push_back({hero.id, 1, hero.id});
}

const Prize& pick(const Chest& chest, std::mt19937& random) {
    std::int32_t total = 0;
    for (const Prize& prize : chest.prizes) total += prize.weight;
    std::int32_t roll = std::uniform_int_distribution<std::int32_t>(0, total - 1)(random);
    for (const Prize& prize : chest.prizes) {
        if (roll < prize.weight) return prize;
        roll -= prize.weight;
    }
    return chest.prizes.back();
}

void drawRule(Context& context, const CGLotteryed& request) {
    const std::int64_t role = context.link.roleId;
    const Chest* chest = chestOf(request.lotteryType);
    if (!chest || (request.count != 1 && request.count != 10)) return context.showMsg(Prompt::kNoSuchDraw);
    const bool free = request.count == 1 && freeDrawDue(freeState(context, role, *chest));
    const std::int64_t price = request.count == 1 ? chest->priceOne : chest->priceTen;
    if (!free && held(context, role, *chest) < price) return context.showMsg(chest->refusal);
    if (free)
        useFreeDraw(context, role, *chest);
    else
        pay(context, role, *chest, price);

    const std::int64_t before = Roles::value(context.db, role, key("draws", chest->type));
    std::mt19937 random(static_cast<std::uint32_t>(Recruit::seed(role, chest->type, before)));
    Drawn drawn;
    for (std::int64_t i = 1; i <= request.count; ++i) {
        const bool promised = chest->hintQuality > 0 && (before + i) % 10 == 0;
        give(context, role, promised ? Prize{Prize::Hero, 0, 1, chest->hintQuality, 1} : pick(*chest, random), random,
             drawn);
    }
    Roles::setValue(context.db, role, key("draws", chest->type), before + request.count);

    GCLotteryed answer;
    answer.draws = request.count;
    answer.lotteryType = request.lotteryType;
    answer.pairs.assign(drawn.entries.begin(), drawn.entries.end());
    context.send(answer);
    context.send(Player::attributes(context, role));
    context.send(Player::bag(context, role));
    context.send(Recruit::boxes(context, role));
    if (drawn.heroes.empty()) return;
    GCFollowerListForLead values;
    for (const ActivationEntry& hero : drawn.heroes)
        if (hero.result == 1) values.entries.push_back(Heroes::leadEntry(context, role, hero.followerId));
    if (!values.entries.empty()) context.send(values);
    GCFollowerListActivation cards;
    cards.entries.assign(drawn.heroes.begin(), drawn.heroes.end());
    context.send(cards);
}

void boxesRule(Context& context, const CGLottery&) {
    context.send(Recruit::boxes(context, context.link.roleId));
}

void contentsRule(Context& context, const CGBoxContent& request) {
    const Chest* chest = chestOf(request.kind);
    if (!chest) return context.showMsg(Prompt::kNoSuchDraw);
    GCBoxContent answer;
    answer.kind = request.kind;
    std::vector<std::int32_t> ids;
    for (const Prize& prize : chest->prizes) {
        if (prize.kind == Prize::Goods) {
            ids.push_back(prize.goodsId);
            continue;
        }
        for (const T_CHARACTER& hero : heroesOf(context, prize.quality)) ids.push_back(hero.soulStoneId);
    }
    if (chest->hintQuality > 0)
        for (const T_CHARACTER& hero : heroesOf(context, chest->hintQuality)) ids.push_back(hero.soulStoneId);
    std::vector<std::int32_t> unique;
    for (const std::int32_t id : ids)
        if (std::find(unique.begin(), unique.end(), id) == unique.end()) unique.push_back(id);
    answer.ids.assign(unique.begin(), unique.end());
    context.send(answer);
}

}  // namespace

std::uint64_t Recruit::seed(std::int64_t role, std::uint8_t type, std::int64_t draws) {
    std::uint64_t mixed = static_cast<std::uint64_t>(role) * 0x9E3779B97F4A7C15ull;
    mixed ^= (static_cast<std::uint64_t>(type) << 56) + static_cast<std::uint64_t>(draws) * 0xBF58476D1CE4E5B9ull;
    return mixed ^ (mixed >> 31);
}

GCLottery Recruit::boxes(Context& context, std::int64_t role) {
    GCLottery message;
    message.kind = 1;
    for (const Chest& chest : chests()) {
        const FreeState free = freeState(context, role, chest);
        const std::int64_t draws = Roles::value(context.db, role, key("draws", chest.type));
        LotteryBox box;
        box.countdown = static_cast<std::int32_t>(std::min<std::int64_t>(free.waitMs, INT32_MAX));
        box.lotteryType = chest.type;
        box.price1 = chest.priceOne;
        box.price2 = chest.priceTen;
        box.freeLeft = free.left;
        box.hintCount = chest.hintQuality > 0 ? static_cast<std::uint8_t>(10 - draws % 10) : 0;
        box.hintQuality = static_cast<std::uint8_t>(chest.hintQuality);
        message.boxes.push_back(box);
    }
    return message;
}

void addRecruitRules(Rules& rules) {
    // The chests come with the town, so that its Recruit button counts a free draw before the screen is first opened.
    rules.onEnter(65, [](Context& context) { context.send(Recruit::boxes(context, context.link.roleId)); });
    rules.on<CGLottery>(Access::Role, boxesRule);
    rules.on<CGLotteryed>(Access::Role, drawRule);
    rules.on<CGBoxContent>(Access::Role, contentsRule);
}

}  // namespace server
