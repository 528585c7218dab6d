// Instances outside the story's own battles: the open instance types, daily entries, entering an instance and its
// signed result, sweeps of chapters won with three stars, and the speed rankings of every kind of battle.
#include <algorithm>

#include "game/data/tables/rows_goods.h"
#include "game/protocol/chapter.h"
#include "game/protocol/instance.h"
#include "game/protocol/kinds.h"
#include "server/core/battles.h"
#include "server/core/roles.h"
#include "server/rules/battle_end.h"
#include "server/rules/entries.h"
#include "server/rules/features.h"
#include "server/rules/instances.h"
#include "server/rules/player.h"
#include "server/rules/prompts.h"
#include "server/rules/rewards.h"

namespace server {

namespace Entries {

namespace {
// Integer division turns the clock into a day number. Entries are compared by that number alone,
// so a new allowance begins when it goes up by one, with no job that resets rows.
std::int64_t today(Context& context) {
    return context.nowMs() / kDayMs;
}
}  // namespace

// Entries left today. A freeTimes of 0 or less means the instance is not counted at all. Otherwise
// the query matches today's day only, so a row from an earlier day is not found and counts as
// nothing used.
std::uint8_t left(Context& context, std::int64_t role, const T_INSTANCE& instance) {
    if (instance.freeTimes <= 0) return kUnlimited;
    const auto used =
        context.db.integer("SELECT used FROM role_entries WHERE role_id = ? AND instance_id = ? AND day = ?", role,
                           instance.id, today(context));
    // Bought entries are counted in used as well, so it can pass freeTimes: 3 free and 4 used
    // gives -1, which is clamped to 0. The upper bound keeps the cast to one byte from wrapping.
    return static_cast<std::uint8_t>(std::clamp<std::int64_t>(instance.freeTimes - used.value_or(0), 0, 254));
}

// Counts one entry. The table keeps a single row for a role and instance, and the CASE reads the
// row's old day: used 2 on the same day becomes 3, while used 2 from an earlier day becomes 1.
// Call it after pay, whose price depends on the count before this entry.
void use(Context& context, std::int64_t role, const T_INSTANCE& instance) {
    if (instance.freeTimes <= 0) return;
    context.db.run(
        "INSERT INTO role_entries (role_id, instance_id, day, used) VALUES (?, ?, ?, 1)"
        " ON CONFLICT (role_id, instance_id) DO UPDATE SET"
        " used = CASE WHEN day = excluded.day THEN used + 1 ELSE 1 END, day = excluded.day",
        role, instance.id, today(context));
}

// The gold the next entry costs: 0 while free entries remain, and also 0 when none remain but none
// are sold. A caller that must tell these two apart has to ask left as well, as pay does.
std::int32_t price(Context& context, std::int64_t role, const T_INSTANCE& instance) {
    return instance.buyPrice > 0 && left(context, role, instance) == 0 ? instance.buyPrice : 0;
}

// Says only that an entry can be had, free or for gold. Whether the role has that gold is checked
// in pay.
bool open(Context& context, std::int64_t role, const T_INSTANCE& instance) {
    return left(context, role, instance) > 0 || price(context, role, instance) > 0;
}

// Takes the gold of the next entry if it has a price, and returns 0 or the prompt that refuses it.
// It does not count the entry; that is left to use, so a caller needs both.
std::int32_t pay(Context& context, std::int64_t role, const T_INSTANCE& instance) {
    const std::int32_t cost = price(context, role, instance);
    if (cost == 0) return left(context, role, instance) > 0 ? 0 : Prompt::kNoEntriesLeft;
    if (Roles::value(context.db, role, Value::kGold) < cost) return Prompt::kNotEnoughGold;
    Roles::addValue(context.db, role, Value::kGold, -cost);
    return 0;
}

// The primary key leaves the day out. The conflict clause in use relies on that key, and the table
// holds one row per role and instance instead of one per day.
void addSchema(Rules& rules) {
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_entries (role_id INTEGER NOT NULL, instance_id INTEGER NOT NULL,"
        " day INTEGER NOT NULL, used INTEGER NOT NULL, PRIMARY KEY (role_id, instance_id))");
}

}  // namespace Entries

namespace {

using namespace Packets;

constexpr std::int32_t kSweepStars = 3;
constexpr std::int64_t kRankingSize = 20;
using Instances::kBattleKind;
constexpr std::string_view kChapterBattleKind = "chapter";
// Sent as the remaining time of a type that has no opening hours, which keeps it apart from 0, the
// value for a closed one.
constexpr std::int32_t kPermanent = -1;
// Discounts are counted in sixths of the stamina cost, so 6 is the whole cost. With a cost of 20,
// a discount of 3 gives 20 * 3 / 6 = 10, and 5 gives 100 / 6, cut down to 16.
constexpr std::int32_t kFullPrice = 6;
constexpr int kTowerType = 800017;  // the tower's card, which opens the tower's own screens

// A type whose opening time is "HH:MM-HH:MM" is open between those hours of the server's clock at UTC, and says how
// long it stays open; any other text (say "Every day") is always open.
struct Opening {
    bool open = true;
    std::int32_t remaining = kPermanent;  // seconds
};

// The defaults of Opening already describe a type that is always open, so text without both a dash
// and a colon returns them untouched. For "06:00-08:30" the dash is at 5, and the halves "06:00"
// and "08:30" are read as the two ends.
Opening openingOf(Context& context, const T_INSTANCETYPE& type) {
    Opening opening;
    const std::size_t dash = type.openTime.find('-');
    if (dash == std::string::npos || type.openTime.find(':') == std::string::npos) return opening;
    const std::int32_t from = minutesOfClock(std::string_view(type.openTime).substr(0, dash));
    const std::int32_t to = minutesOfClock(std::string_view(type.openTime).substr(dash + 1));
    // An empty result means the clock is outside the hours: the type is then closed with 0 seconds
    // remaining.
    const auto left = secondsLeftBetween(context.nowMs(), from, to);
    opening.open = left.has_value();
    opening.remaining = left.value_or(0);
    return opening;
}

// The type an instance is listed under, if any.
std::optional<T_INSTANCETYPE> typeOf(Context& context, std::int32_t instanceId) {
    // The link goes through the view row that has the instance's own id. If either the view or its
    // type is absent the result is empty, and callers treat such an instance as not listed.
    const auto view = context.data.byId<T_INSTANCEVIEW>(instanceId);
    return view ? context.data.byId<T_INSTANCETYPE>(view->instanceTypeId) : std::nullopt;
}

// A type with no discount set, or a negative one, costs the full six sixths, so the stamina
// formula needs no special case for it.
std::int32_t discountOf(const T_INSTANCETYPE& type) {
    return type.spDiscount > 0 ? type.spDiscount : kFullPrice;
}

// Every type of the screen's three tabs, and the tower's card; the client groups them by their rows.
void typesOpen(Context& context, const CGInstanceTypeOpen&) {
    const std::int64_t level = Roles::value(context.db, context.link.roleId, Value::kLevel, 1);
    GCInstanceTypeOpen answer;
    for (const auto& type : context.data.all<T_INSTANCETYPE>()) {
        if (type.style < 1 || type.style > 3) continue;
        const Opening opening = openingOf(context, type);
        InstanceTypeEntry entry;
        entry.instanceTypeId = type.instanceTypeId;
        // Both the hours and the role's level must allow it. The remaining time below follows this
        // combined flag, so a type within its hours but above the role's level is sent with 0.
        entry.isOpen = opening.open && level >= type.openGrade ? 1 : 0;
        entry.openTimeStr = type.openTime;
        entry.type = static_cast<std::uint8_t>(type.kind);
        entry.remainingTime = entry.isOpen ? opening.remaining : 0;
        entry.desc = type.desc;
        entry.spDiscount = discountOf(type);
        answer.types.push_back(entry);
    }
    context.send(answer);
}

// A missing row reads as 0 stars, so an instance that was never won fails the star check of a
// sweep without a separate test.
std::int32_t starsOf(Context& context, std::int64_t role, std::int32_t instanceId) {
    return static_cast<std::int32_t>(
        context.db.integer("SELECT stars FROM role_instances WHERE role_id = ? AND instance_id = ?", role, instanceId)
            .value_or(0));
}

// The refusal of an instance the role cannot enter now, or 0.
std::int32_t refusalFor(Context& context, std::int64_t role, const T_INSTANCE& instance) {
    // The checks run from the lasting reasons to the passing ones, and the first that fails is the
    // one the player is told. The type is tested first because the lines below read through it.
    // The tower's card is turned away here, so its instances cannot be joined or swept by these
    // handlers.
    const auto type = typeOf(context, instance.id);
    if (!type || type->instanceTypeId == kTowerType) return Prompt::kNoSuchInstance;
    const std::int64_t level = Roles::value(context.db, role, Value::kLevel, 1);
    // The type's opening level applies in every case, while the instance's own bounds count only
    // when above 0: with minGrade 20 and maxGrade 0, level 20 and upwards pass this test.
    if (level < type->openGrade || (instance.minGrade > 0 && level < instance.minGrade) ||
        (instance.maxGrade > 0 && level > instance.maxGrade)) {
        return Prompt::kLevelTooLow;
    }
    if (!openingOf(context, *type).open) return Prompt::kTypeClosed;
    if (!Entries::open(context, role, instance)) return Prompt::kNoEntriesLeft;
    return 0;
}

ProgressEntry progressOf(Context& context, std::int64_t role, const T_INSTANCE& instance) {
    ProgressEntry entry;
    entry.id = instance.id;
    entry.score = static_cast<std::uint8_t>(starsOf(context, role, instance.id));
    entry.freeNum = Entries::left(context, role, instance);
    entry.price = Entries::price(context, role, instance);
    entry.type = static_cast<std::uint8_t>(instance.difficulty);
    // This covers type, level, hours and entries. Stamina and gold are not part of it, so an
    // instance marked as enterable can still be refused by join.
    entry.isCanEnter = refusalFor(context, role, instance) == 0 ? 1 : 0;
    return entry;
}

// Stars, entries left and whether each listed instance may be entered now.
GCInstanceInfo progress(Context& context) {
    GCInstanceInfo answer;
    for (const auto& view : context.data.all<T_INSTANCEVIEW>()) {
        const auto instance = context.data.byId<T_INSTANCE>(view.instanceId);
        // View rows whose instance or type is absent from the tables are left out, so the list
        // holds only instances that refusalFor can resolve to a type.
        if (instance && typeOf(context, instance->id)) {
            answer.instances.push_back(progressOf(context, context.link.roleId, *instance));
        }
    }
    return answer;
}

void info(Context& context, const CGInstanceInfo&) {
    context.send(progress(context));
}

// Checks, takes the gold of a bought entry and opens the battle. Stamina is only compared here: it
// is spent, and the entry counted, in Instances::end after a win.
void join(Context& context, const CGInstanceJoin& request) {
    const std::int64_t role = context.link.roleId;
    const auto instance = context.data.byId<T_INSTANCE>(request.instanceId);
    if (!instance) return context.showMsg(Prompt::kNoSuchInstance);
    if (const std::int32_t refusal = refusalFor(context, role, *instance)) return context.showMsg(refusal);
    const auto type = typeOf(context, instance->id);
    // refusalFor has already made sure the type exists. The product is formed before the division,
    // since dividing first would lose the remainder: 20 * 3 / 6 is 10, but 20 / 6 * 3 would be 9.
    const std::int64_t cost = instance->spCost * discountOf(*type) / 6;
    if (Player::stamina(context, role) < cost) return context.showMsg(Prompt::kNotEnoughStamina);
    // Kept so that the role's figures are sent again only when gold was really taken.
    const std::int32_t price = Entries::price(context, role, *instance);
    if (const std::int32_t refusal = Entries::pay(context, role, *instance)) return context.showMsg(refusal);
    if (price > 0) context.send(Player::attributes(context, role));
    // A role fights one battle at a time, so a chapter battle still open is dropped before this
    // one is opened.
    Battles::take(context.db, role, kChapterBattleKind);
    GCInstanceJoin answer;
    // The instance id stored with the battle is what Instances::end reads back as the battle's
    // target, so the result is settled for the instance that was joined.
    answer.publicKey = Battles::open(context.db, role, kBattleKind, instance->id, context.nowMs());
    answer.instanceId = instance->id;
    answer.drops = Rewards::announceDrops(context, role, kBattleKind, *instance);
    context.send(answer);
}

// An instance won with three stars is swept in the same way, at its type's discount.
// A sweep takes one sweep ticket, of either kind, as the instance panel says beside the player's stock of both.
constexpr std::array<std::int32_t, 2> kSweepTickets = {400010, 400011};

bool holdsSweepTicket(Context& context, std::int64_t role) {
    return std::any_of(kSweepTickets.begin(), kSweepTickets.end(),
                       [&](std::int32_t goods) { return Roles::goods(context.db, role, goods) > 0; });
}

void spendSweepTicket(Context& context, std::int64_t role) {
    for (const std::int32_t goods : kSweepTickets) {
        // Stops at the first kind that could be taken, so one sweep costs one ticket, and 400010
        // goes before 400011.
        if (Roles::addGoods(context.db, role, goods, -1)) return;
    }
}

void sweepInstance(Context& context, const CGInstanceSweep& request) {
    const std::int64_t role = context.link.roleId;
    const auto instance = context.data.byId<T_INSTANCE>(request.id);
    if (!instance) return context.showMsg(Prompt::kNoSuchInstance);
    if (const std::int32_t refusal = refusalFor(context, role, *instance)) return context.showMsg(refusal);
    if (starsOf(context, role, instance->id) < kSweepStars) return context.showMsg(Prompt::kSweepNeedsStars);
    if (!holdsSweepTicket(context, role)) return context.showMsg(Prompt::kNoSweepTicket);
    const auto type = typeOf(context, instance->id);
    if (Player::stamina(context, role) < instance->spCost * discountOf(*type) / 6)
        return context.showMsg(Prompt::kNotEnoughStamina);
    // The last step that can refuse, placed after the stars, ticket and stamina checks because it
    // takes gold. Nothing after it turns the sweep down.
    if (const std::int32_t refusal = Entries::pay(context, role, *instance)) return context.showMsg(refusal);
    Player::spendStamina(context, role, instance->spCost * discountOf(*type) / 6);
    spendSweepTicket(context, role);
    Entries::use(context, role, *instance);

    GCInstanceSweep answer;
    answer.id = instance->id;
    // Read after use, so the panel gets the count and price of the following entry. If this sweep
    // took the last free one, freeNum is 0 and price is the buying price, if there is one.
    const ProgressEntry after = progressOf(context, role, *instance);
    answer.freeNum = after.freeNum;
    answer.price = after.price;
    answer.type = after.type;
    answer.isCanEnter = after.isCanEnter;
    Rewards::grantForVictory(context, role, instance->rewardId, answer.rewards);
    // The bag and the figures first: the sweep's answer refreshes the panel, which counts the tickets left.
    context.send(Player::attributes(context, role));
    context.send(Player::bag(context, role));
    context.send(answer);
}

// A chapter won with three stars is swept: its cost and entry are taken and its reward given, with no battle.
void sweep(Context& context, const CGInstanceSweep& request) {
    const std::int64_t role = context.link.roleId;
    // A chapterLine of 0 marks a sweep of an instance; with any other value the id names a
    // chapter.
    if (request.chapterLine == 0) return sweepInstance(context, request);
    const auto chapter = context.data.byId<T_CHAPTER>(request.id);
    if (!chapter) return context.showMsg(Prompt::kNoSuchChapter);
    const auto stars =
        context.db.integer("SELECT stars FROM role_chapters WHERE role_id = ? AND chapter_id = ?", role, chapter->id);
    // No row means the chapter is still locked for this role, which is a different answer from a
    // row with too few stars.
    if (!stars) return context.showMsg(Prompt::kChapterLocked);
    if (*stars < kSweepStars) return context.showMsg(Prompt::kSweepNeedsStars);
    const auto instance = context.data.byId<T_INSTANCE>(chapter->instanceId);
    if (!instance) return context.showMsg(Prompt::kNoSuchInstance);
    if (!Entries::open(context, role, *instance)) return context.showMsg(Prompt::kNoEntriesLeft);
    if (!holdsSweepTicket(context, role)) return context.showMsg(Prompt::kNoSweepTicket);
    // Chapters pay the full stamina cost: no type, and so no discount, level range or opening
    // hours, is looked up on this path.
    if (Player::stamina(context, role) < instance->spCost) return context.showMsg(Prompt::kNotEnoughStamina);
    if (const std::int32_t refusal = Entries::pay(context, role, *instance)) return context.showMsg(refusal);
    Player::spendStamina(context, role, instance->spCost);
    spendSweepTicket(context, role);
    Entries::use(context, role, *instance);
    context.db.run("UPDATE role_chapters SET wins = wins + 1 WHERE role_id = ? AND chapter_id = ?", role, chapter->id);

    GCInstanceSweep answer;
    answer.chapterLine = request.chapterLine;
    answer.id = chapter->id;
    answer.freeNum = Entries::left(context, role, *instance);
    answer.price = Entries::price(context, role, *instance);
    answer.type = static_cast<std::uint8_t>(chapter->difficulty);
    answer.isCanEnter = Entries::open(context, role, *instance) ? 1 : 0;
    Rewards::grantForVictory(context, role, instance->rewardId, answer.rewards);
    // The bag and the figures first: the sweep's answer refreshes the panel, which counts the tickets left.
    context.send(Player::attributes(context, role));
    context.send(Player::bag(context, role));
    context.send(answer);
}

// The fastest clears of a chapter (by its instance), a treasure room or a tower floor, and the asker's own best; 0 for
// none.
void speed(Context& context, const CGInstanceCompeteSpeed& request) {
    GCInstanceCompeteSpeed answer;
    answer.type = request.sceneType;
    // Table and key are filled from the literals below, and the values go into where in the order
    // of the key's question marks. If the scene or the id matches nothing, table stays empty and
    // the answer goes out with no entries.
    std::string table, key;
    std::vector<std::int64_t> where;
    if (request.sceneType == SCENE_TOWER) {
        const auto floors = context.data.all<T_TOWER>(fmt::format("f_instance_id = {}", request.id));
        if (!floors.empty()) {
            table = "role_tower";
            key = "type = ? AND floor = ?";
            where = {floors.front().type, floors.front().level};
        }
    } else if (request.sceneType == SCENE_TREASURE) {
        const auto rooms = context.data.all<T_ORNAMENTINSTANCE>(fmt::format("f_instance_id = {}", request.id));
        if (!rooms.empty()) {
            table = "role_treasure";
            key = "kind = ? AND position = ?";
            where = {rooms.front().type, rooms.front().index};
        }
    } else if (request.sceneType == SCENE_CHAPTER) {
        const auto chapters = context.data.all<T_CHAPTER>(fmt::format("f_instance_id = {}", request.id));
        if (!chapters.empty()) {
            table = "role_chapters";
            key = "chapter_id = ?";
            where = {chapters.front().id};
        }
    }
    if (table.empty()) return context.send(answer);
    auto own = context.db.prepare(fmt::format("SELECT best_time FROM {} WHERE {} AND role_id = ?", table, key));
    // Bind positions start at 1. A tower floor fills 1 and 2 from where, which leaves 3 for the
    // role here and for the row limit in the second query.
    int index = 1;
    for (const std::int64_t value : where) own.bind(index++, value);
    own.bind(index, context.link.roleId);
    answer.time = own.step() ? static_cast<std::int32_t>(own.integer(0)) : 0;
    auto statement = context.db.prepare(
        fmt::format("SELECT role_id, best_time FROM {} WHERE {} ORDER BY best_time, role_id LIMIT ?", table, key));
    index = 1;
    for (const std::int64_t value : where) statement.bind(index++, value);
    statement.bind(index, kRankingSize);
    std::int32_t rank = 0;
    while (statement.step()) {
        const auto found = Roles::find(context.db, statement.integer(0));
        // A role that no longer exists is passed over before the rank goes up, so ranks stay
        // consecutive, though fewer than kRankingSize entries may be sent.
        if (!found) continue;
        SpeedEntry entry;
        entry.rank = ++rank;
        entry.name = found->name;
        entry.time = static_cast<std::int32_t>(statement.integer(1));
        answer.entries.push_back(entry);
    }
    context.send(answer);
}

}  // namespace

bool Instances::end(Context& context, const CGChapterEnd& request) {
    const std::int64_t role = context.link.roleId;
    // The chapters' rule answers the report when no instance battle is open.
    if (!Battles::peek(context.db, role, kBattleKind)) return false;
    auto judged = BattleEnd::judge(context, kBattleKind, "instance", request.digest, request.result, request.fightTime);
    GCChapterEnd answer;
    answer.chapterFlag = 0;
    answer.id = judged.battle->target;
    answer.time = request.fightTime;
    const auto instance = context.data.byId<T_INSTANCE>(judged.battle->target);
    // A win whose instance is no longer in the tables is turned into a rejection before the
    // verdict is written. Past the next check the instance is therefore known to exist.
    if (judged.won() && !instance) judged = BattleEnd::reject(context, "instance", std::move(judged));
    answer.verdict = BattleEnd::verdictCode(judged.verdict);
    // A result that is not a win ends here: no stamina, entry or reward changes hands.
    if (!judged.won()) {
        context.send(answer);
        return true;
    }
    answer.star = static_cast<std::uint8_t>(Rewards::starsFor(instance, request.fightTime));
    answer.minTime = BattleEnd::keepBest(context, role, {"role_instances", {{"instance_id", instance->id}}},
                                         answer.star, request.fightTime);
    const auto type = typeOf(context, instance->id);
    // The same formula as in join. An instance that has lost its type since the battle began is
    // charged at the full price.
    Player::spendBattleStamina(context, role, instance->spCost * (type ? discountOf(*type) : kFullPrice) / 6);
    Entries::use(context, role, *instance);
    Rewards::grantForVictory(context, role, instance->rewardId, answer.rewards);
    Rewards::payDrops(context, role, kBattleKind, request.killMonsterIds, answer.rewards);
    // Sent after the stars and the entry are stored, so the list the client gets already includes
    // this win.
    context.send(progress(context));
    BattleEnd::send(context, role, answer);
    return true;
}

void addInstanceRules(Rules& rules) {
    Entries::addSchema(rules);
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_instances (role_id INTEGER NOT NULL, instance_id INTEGER NOT NULL,"
        " stars INTEGER NOT NULL, best_time INTEGER NOT NULL, PRIMARY KEY (role_id, instance_id))");
    rules.on<CGInstanceTypeOpen>(Access::Role, typesOpen);
    rules.on<CGInstanceInfo>(Access::Role, info);
    rules.on<CGInstanceJoin>(Access::Role, join);
    rules.on<CGInstanceSweep>(Access::Role, sweep);
    rules.on<CGInstanceCompeteSpeed>(Access::Role, speed);
}

}  // namespace server
