// Chapter progress and chapter battles: entering opens a battle with a fresh key, and its signed result is taken once.
#include <algorithm>
#include <cstdlib>
#include <set>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "game/data/tables/rows_goods.h"
#include "game/data/tables/rows_tasks.h"
#include "game/data/tables/rows_world.h"
#include "game/protocol/bag.h"
#include "game/protocol/chapter.h"
#include "game/protocol/scene.h"
#include "game/protocol/task.h"
#include "server/core/battles.h"
#include "server/rules/battle_end.h"
#include "server/rules/entries.h"
#include "server/rules/features.h"
#include "server/rules/heroes.h"
#include "server/rules/lineups.h"
#include "server/rules/instances.h"
#include "server/rules/player.h"
#include "server/rules/prompts.h"
#include "server/rules/rewards.h"
#include "server/rules/team.h"

namespace server {
namespace {

using namespace Packets;

constexpr std::string_view kBattleKind = "chapter";
constexpr std::string_view kTreasureBattle = "treasure";  // as the treasure rooms open theirs
constexpr std::int16_t kDemonLine = 301;
constexpr std::int16_t kAngelLine = 302;

struct Line {
    std::vector<T_CHAPTER> chapters;  // in the order they open
};

Line line(Context& context, std::int32_t plot) {
    std::map<int, int> sectionPlot;
    for (const auto& section : context.data.all<T_SECTION>()) sectionPlot[section.sectionId] = section.plotId;
    Line result;
    for (auto& chapter : context.data.all<T_CHAPTER>()) {
        const auto found = sectionPlot.find(chapter.sectionId);
        // A chapter of a section without a line counts to the main one.
        const int chapterPlot = found == sectionPlot.end() || found->second == 0 ? kDemonLine : found->second;
        if (chapterPlot == plot) result.chapters.push_back(std::move(chapter));
    }
    std::stable_sort(result.chapters.begin(), result.chapters.end(), [](const T_CHAPTER& a, const T_CHAPTER& b) {
        return std::tie(a.sectionId, a.order, a.id) < std::tie(b.sectionId, b.order, b.id);
    });
    return result;
}

std::int32_t stars(Context& context, std::int32_t chapter) {
    return static_cast<std::int32_t>(
        context.db
            .integer("SELECT stars FROM role_chapters WHERE role_id = ? AND chapter_id = ?", context.link.roleId,
                     chapter)
            .value_or(-1));
}

// The chapters a role may enter: every one it has won, and at each difficulty the first one it has not; normal and
// hard climb apart. The open and current chapters are those of the normal climb.
void fill(Context& context, std::int32_t plot, std::int32_t& open, std::int32_t& current,
          Wire::List<std::int32_t, ProgressEntry>& entries) {
    open = current = 0;
    std::set<int> stopped;  // difficulties whose first unwon chapter is listed
    for (const auto& chapter : line(context, plot).chapters) {
        if (stopped.contains(chapter.difficulty)) continue;
        const std::int32_t won = stars(context, chapter.id);
        ProgressEntry entry;
        entry.id = chapter.id;
        entry.score = static_cast<std::uint8_t>(std::max(0, won));
        entry.type = static_cast<std::uint8_t>(chapter.difficulty);
        const auto instance = context.data.byId<T_INSTANCE>(chapter.instanceId);
        entry.freeNum = instance ? Entries::left(context, context.link.roleId, *instance) : Entries::kUnlimited;
        entry.price = instance ? Entries::price(context, context.link.roleId, *instance) : 0;
        entry.isCanEnter = !instance || Entries::open(context, context.link.roleId, *instance) ? 1 : 0;
        entries.push_back(entry);
        if (won < 0) stopped.insert(chapter.difficulty);
        if (chapter.difficulty <= 1) current = open = chapter.id;
    }
}

GCChapter progress(Context& context) {
    GCChapter message;
    // Stamina is charged in full: the discounts are in sixths.
    message.commSpDiscount = message.diffSpDiscount = 6;
    fill(context, kDemonLine, message.openChapterId, message.curChapterId, message.chapters);
    fill(context, kAngelLine, message.openChapterIdAngel, message.curChapterIdAngel, message.angelChapters);
    const auto strength = Heroes::mainStrength(context, context.link.roleId);
    message.zhanDouLi = static_cast<std::int32_t>(std::min<std::int64_t>(strength, INT32_MAX));
    return message;
}

bool mayEnter(Context& context, const T_CHAPTER& chapter) {
    if (stars(context, chapter.id) >= 0) return true;
    for (const std::int32_t plot : {kDemonLine, kAngelLine}) {
        for (const auto& entry : line(context, plot).chapters) {
            if (entry.difficulty != chapter.difficulty || stars(context, entry.id) >= 0) continue;
            if (entry.id == chapter.id) return true;
            break;
        }
    }
    return false;
}

// A part of the story opens to a role whose heroes together, or whose main line-up, are as strong as the part asks:
// the figures the client weighs against the part's power when it locks the map's entry.
bool strongEnough(Context& context, const T_CHAPTER& chapter) {
    const auto section = context.data.byId<T_SECTION>(chapter.sectionId);
    if (!section || section->minPower <= 0) return true;
    const std::int64_t role = context.link.roleId;
    std::int64_t all = 0;
    for (const auto& hero : Heroes::all(context, role)) all += hero.fightingPower;
    return std::max(all, Heroes::mainStrength(context, role)) >= section->minPower;
}

void sendProgress(Context& context, const CGChapter&) {
    context.send(progress(context));
}

void join(Context& context, const CGChapterJoin& request) {
    const auto chapter = context.data.byId<T_CHAPTER>(request.chapterId);
    if (!chapter) return context.showMsg(Prompt::kNoSuchChapter);
    if (!mayEnter(context, *chapter)) return context.showMsg(Prompt::kChapterLocked);
    if (!strongEnough(context, *chapter)) return context.showMsg(Prompt::kPowerTooLow);
    const auto instance = context.data.byId<T_INSTANCE>(chapter->instanceId);
    const std::int64_t cost = instance ? instance->spCost : 0;
    if (Player::stamina(context, context.link.roleId) < cost) return context.showMsg(Prompt::kNotEnoughStamina);
    if (instance) {
        const std::int32_t price = Entries::price(context, context.link.roleId, *instance);
        if (const std::int32_t refusal = Entries::pay(context, context.link.roleId, *instance))
            return context.showMsg(refusal);
        if (price > 0) context.send(Player::attributes(context, context.link.roleId));
    }

    Battles::take(context.db, context.link.roleId, Instances::kBattleKind);
    GCChapterJoin answer;
    answer.publicKey = Battles::open(context.db, context.link.roleId, kBattleKind, chapter->id, context.nowMs());
    answer.chapterId = chapter->id;
    if (instance) answer.drops = Rewards::announceDrops(context, context.link.roleId, kBattleKind, *instance);
    context.send(answer);
}

std::optional<T_INSTANCE> instanceOf(Context& context, std::int32_t chapterId) {
    const auto chapter = context.data.byId<T_CHAPTER>(chapterId);
    return chapter ? context.data.byId<T_INSTANCE>(chapter->instanceId) : std::nullopt;
}

// Records a won chapter and grants its reward: stamina, one of the day's entries, currencies, experience and goods.
// Returns the best time.
std::int32_t pay(Context& context, std::int32_t chapterId, std::int32_t stars, std::int32_t seconds,
                 Wire::List<std::int32_t, GoodsCount>& rewards) {
    const std::int64_t role = context.link.roleId;
    const std::int32_t best =
        BattleEnd::keepBest(context, role, {"role_chapters", {{"chapter_id", chapterId}}, true}, stars, seconds);
    const auto instance = instanceOf(context, chapterId);
    if (instance) {
        Player::spendBattleStamina(context, role, instance->spCost);
        Entries::use(context, role, *instance);
        Rewards::grantForVictory(context, role, instance->rewardId, rewards);
    }
    return best;
}

void end(Context& context, const CGChapterEnd& request) {
    if (Team::end(context, request) || Instances::end(context, request)) return;
    const std::int64_t role = context.link.roleId;
    GCChapterEnd answer;
    answer.chapterFlag = 1;
    answer.time = request.fightTime;
    const auto judged =
        BattleEnd::judge(context, kBattleKind, "chapter", request.digest, request.result, request.fightTime);
    const auto& battle = judged.battle;
    answer.id = battle ? battle->target : 0;
    answer.verdict = BattleEnd::verdictCode(judged.verdict);
    if (!judged.won()) return context.send(answer);
    const auto instance = instanceOf(context, battle->target);
    const bool firstClear = stars(context, battle->target) < 0;
    const std::int32_t slotsBefore = Lineups::openSlots(context, role);
    answer.star = static_cast<std::uint8_t>(Rewards::starsFor(instance, request.fightTime));
    answer.minTime = pay(context, battle->target, answer.star, request.fightTime, answer.rewards);
    Rewards::payDrops(context, role, kBattleKind, request.killMonsterIds, answer.rewards);
    // A first clear opens the next chapter: the client learns of it before the verdict, whose screen offers it.
    if (firstClear) context.send(progress(context));
    Lineups::announceOpened(context, role, slotsBefore);
    BattleEnd::send(context, role, answer);
}

// The monsters an idle battle's report shows: the first team placed in the instance's first scene, in the order of
// its member list.
std::vector<std::int32_t> shownMonsters(Context& context, const std::optional<T_INSTANCE>& instance) {
    const int scene = instance ? std::atoi(instance->scenes.c_str()) : 0;
    if (scene <= 0) return {};
    const auto groups = context.data.all<T_SCENE_MONSTER>(fmt::format("f_scene_id = {}", scene));
    if (groups.empty()) return {};
    const auto team = context.data.byId<T_MONSTER_TEAM>(groups.front().monsterTeamId);
    std::vector<std::int32_t> ids;
    if (!team) return ids;
    for (std::size_t start = 0; start < team->members.size();) {
        const std::size_t end = std::min(team->members.find(',', start), team->members.size());
        if (const int id = std::atoi(team->members.c_str() + start); id > 0) ids.push_back(id);
        start = end + 1;
    }
    return ids;
}

// The health a side of an idle battle holds for each point of its fighting power.
constexpr std::int64_t kHealthPerPower = 10;

// An idle battle: the server decides it by the main line-up's fighting power against the chapter's recommendation.
void idle(Context& context, const CGChapterGuaJi& request) {
    const std::int64_t role = context.link.roleId;
    const auto chapter = context.data.byId<T_CHAPTER>(request.chapterId);
    if (!chapter) return context.showMsg(Prompt::kNoSuchChapter);
    if (!mayEnter(context, *chapter)) return context.showMsg(Prompt::kChapterLocked);
    if (!strongEnough(context, *chapter)) return context.showMsg(Prompt::kPowerTooLow);
    const auto instance = instanceOf(context, chapter->id);
    const std::int64_t cost = instance ? instance->spCost : 0;
    if (Player::stamina(context, role) < cost) return context.showMsg(Prompt::kNotEnoughStamina);
    if (instance) {
        const std::int32_t price = Entries::price(context, role, *instance);
        if (const std::int32_t refusal = Entries::pay(context, role, *instance)) return context.showMsg(refusal);
        if (price > 0) context.send(Player::attributes(context, role));
    }

    // The main line-up's heroes in formation order, with their strength.
    std::vector<Heroes::Hero> lineUp;
    const auto heroes = Heroes::all(context, role);
    for (const auto& member : Heroes::team(context, role, Lineups::mainTeam(context, role))) {
        const auto found = std::find_if(heroes.begin(), heroes.end(),
                                        [&](const Heroes::Hero& hero) { return hero.id == member.heroId; });
        if (found != heroes.end()) lineUp.push_back(*found);
    }
    std::int64_t power = 0;
    for (const auto& hero : lineUp) power += hero.fightingPower;
    const std::int64_t needed = instance ? std::max(1, instance->recommendPower) : 1;
    GCChapterEnd_GuaJi answer;
    answer.chapterId = chapter->id;
    answer.playerFightPowerValue = static_cast<std::int32_t>(std::min<std::int64_t>(power, INT32_MAX));
    answer.monsterFightPowerValue = static_cast<std::int32_t>(needed);
    // The winner deals the loser's whole health; the loser, cut short, deals the winner's health by the square of the
    // powers' ratio: the more one-sided the fight, the less.
    const std::int64_t winner = std::max(power, needed), loser = std::min(power, needed);
    const std::int64_t whole = loser * kHealthPerPower;
    const std::int64_t cutShort = winner > 0 ? whole * loser / winner : 0;
    const auto harm = [](std::int64_t value) {
        return static_cast<std::int32_t>(std::min<std::int64_t>(value, INT32_MAX));
    };
    answer.playerHarmValue = harm(power >= needed ? whole : cutShort);
    answer.monsterHarmValue = harm(power >= needed ? cutShort : whole);
    if (power < needed) {
        answer.verdict = VERDICT_LOST;
        // The whole line-up fell; of the monsters the report shows, the line-up's share of the power fell first.
        const std::vector<std::int32_t> monsters = shownMonsters(context, instance);
        const auto fell = static_cast<std::size_t>(static_cast<std::int64_t>(monsters.size()) * power / needed);
        for (const auto& hero : lineUp) answer.thirdRewards.push_back(hero.id);
        answer.fourthRewards.assign(monsters.begin(), monsters.begin() + static_cast<std::ptrdiff_t>(fell));
        return context.send(answer);
    }
    answer.verdict = VERDICT_WON;
    answer.star = static_cast<std::uint8_t>(power >= 2 * needed ? 3 : 2 * power >= 3 * needed ? 2 : 1);
    // Every monster fell, and as many heroes as the stars leave out, the weakest first.
    std::vector<std::pair<std::int32_t, std::int64_t>> strengths;
    for (const auto& hero : lineUp) strengths.emplace_back(hero.id, hero.fightingPower);
    for (const std::int32_t hero : Rewards::fallenOfWin(strengths, answer.star)) answer.thirdRewards.push_back(hero);
    for (const std::int32_t monster : shownMonsters(context, instance)) answer.fourthRewards.push_back(monster);
    const std::int32_t seconds = instance && instance->battleTime > 0 ? instance->battleTime : 60;
    pay(context, chapter->id, answer.star, seconds, answer.rewards);
    context.send(answer);
    context.send(Player::attributes(context, role));
    context.send(Player::bag(context, role));
}

// The task ids of a section's chapters, as the client listed them: the section's panel shows their rewards.
void sectionTasks(Context& context, const CGChaptersTaskReward& request) {
    GCChaptersTaskReward answer;
    answer.sectionId = request.sectionId;
    for (const std::int32_t task : request.taskIds)
        if (task > 0) answer.taskIds.push_back(task);
    context.send(answer);
}

// The battle a role is in after a login, with its key, so that its result can be signed: a treasure room left
// unfinished, which the client goes back into, or a chapter battle still open.
GCGameScene battleInProgress(Context& context) {
    GCGameScene answer;
    if (const auto room = Battles::peek(context.db, context.link.roleId, kTreasureBattle)) {
        constexpr std::uint8_t kTreasureScene = 1;
        answer.publicKey = room->key;
        answer.instanceType = kTreasureScene;
        if (const auto row = context.data.byId<T_ORNAMENTINSTANCE>(room->target)) answer.instanceId = row->instanceId;
    } else if (const auto battle = Battles::peek(context.db, context.link.roleId, kBattleKind)) {
        constexpr std::uint8_t kChapterScene = 3;
        answer.publicKey = battle->key;
        answer.instanceType = kChapterScene;
        if (const auto chapter = context.data.byId<T_CHAPTER>(battle->target)) answer.instanceId = chapter->instanceId;
    }
    return answer;
}

// The client asks when it went to the town instead of a room it had left: that room's battle is given up.
void gameScene(Context& context, const CGGameScene&) {
    Battles::take(context.db, context.link.roleId, kTreasureBattle);
    context.send(battleInProgress(context));
}

}  // namespace

void addChapterRules(Rules& rules) {
    Rewards::addDropSchema(rules);
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_chapters (role_id INTEGER NOT NULL, chapter_id INTEGER NOT NULL,"
        " stars INTEGER NOT NULL, best_time INTEGER NOT NULL, wins INTEGER NOT NULL, PRIMARY KEY (role_id, "
        "chapter_id))");
    rules.on<CGChapter>(Access::Role, sendProgress);
    rules.on<CGChapterJoin>(Access::Role, join);
    rules.on<CGChapterEnd>(Access::Role, end);
    rules.on<CGChapterGuaJi>(Access::Role, idle);
    rules.on<CGGameScene>(Access::Role, gameScene);
    rules.on<CGChaptersTaskReward>(Access::Role, sectionTasks);
    rules.onEnter(90, [](Context& context) { context.send(progress(context)); });
    // Before the line-ups, which send the client on from the login.
    rules.onEnter(900, [](Context& context) { context.send(battleInProgress(context)); });
}

}  // namespace server
