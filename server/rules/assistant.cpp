// The steward: hired for a price and a number of days, it fights the latest won chapter or an instance the player
// chose, and what it gained waits until the player collects it. Gains grow by the hour it has run.
#include "game/data/tables/rows_goods.h"
#include "game/data/tables/rows_tasks.h"
#include "game/data/tables/rows_world.h"
#include "game/protocol/player.h"
#include "server/core/roles.h"
#include "server/rules/bag.h"
#include "server/rules/features.h"
#include "server/rules/player.h"
#include "server/rules/prompts.h"
#include "server/rules/rewards.h"

namespace server {
namespace {

using namespace Packets;

constexpr std::int32_t kPrice = 100;  // gold
constexpr std::int32_t kDays = 7;
constexpr std::int64_t kRoundMs = 60LL * 60 * 1000;  // one fought instance
constexpr std::int64_t kMostRounds = 24;

namespace Key {
constexpr std::string_view kHiredUntil = "steward_until";
constexpr std::string_view kMode = "steward_mode";
constexpr std::string_view kRunning = "steward_running";
constexpr std::string_view kAutoBuy = "steward_auto_buy";
constexpr std::string_view kInstance = "steward_instance";
constexpr std::string_view kSince = "steward_since";
}  // namespace Key

std::int64_t value(Context& context, std::string_view key) {
    return Roles::value(context.db, context.link.roleId, key);
}

void set(Context& context, std::string_view key, std::int64_t v) {
    Roles::setValue(context.db, context.link.roleId, key, v);
}

bool hired(Context& context) {
    return value(context, Key::kHiredUntil) > context.nowMs();
}

// The chapters the player has won, in their order; the steward may fight each of their instances.
std::vector<std::int32_t> wonChapters(Context& context) {
    std::vector<std::int32_t> chapters;
    auto rows = context.db.prepare("SELECT chapter_id FROM role_chapters WHERE role_id = ? ORDER BY chapter_id");
    rows.bindAll(context.link.roleId);
    while (rows.step()) chapters.push_back(static_cast<std::int32_t>(rows.integer(0)));
    return chapters;
}

GCAssistant state(Context& context) {
    GCAssistant answer;
    answer.result = hired(context) ? 0 : 1;
    answer.price = kPrice;
    answer.dayNum = kDays;
    const auto chapters = wonChapters(context);
    answer.chapterId = chapters.empty() ? 0 : chapters.back();
    answer.type = static_cast<std::uint8_t>(value(context, Key::kMode));
    answer.isRun = static_cast<std::uint8_t>(value(context, Key::kRunning));
    answer.isAutoBuySweep = static_cast<std::uint8_t>(value(context, Key::kAutoBuy));
    answer.instanceId = static_cast<std::int32_t>(value(context, Key::kInstance));
    for (const std::int32_t chapter : chapters) {
        if (const auto row = context.data.byId<T_CHAPTER>(chapter)) answer.ids.push_back(row->instanceId);
    }
    return answer;
}

// The instance the steward fights now, or none.
std::optional<T_INSTANCE> target(Context& context) {
    if (!value(context, Key::kRunning)) return std::nullopt;
    if (value(context, Key::kMode) == 2) {
        return context.data.byId<T_INSTANCE>(static_cast<std::int32_t>(value(context, Key::kInstance)));
    }
    const auto chapters = wonChapters(context);
    const auto chapter = chapters.empty() ? std::nullopt : context.data.byId<T_CHAPTER>(chapters.back());
    return chapter ? context.data.byId<T_INSTANCE>(chapter->instanceId) : std::nullopt;
}

std::int64_t rounds(Context& context) {
    const std::int64_t end = std::min(context.nowMs(), value(context, Key::kHiredUntil));
    return std::clamp<std::int64_t>((end - value(context, Key::kSince)) / kRoundMs, 0, kMostRounds);
}

void ask(Context& context, const CGAssistant&) {
    context.send(state(context));
}

void hire(Context& context, const CGAssistantOpen&) {
    const std::int64_t role = context.link.roleId;
    if (!Player::spendGold(context, role, kPrice)) return context.showMsg(Prompt::kNotEnoughGold);
    const std::int64_t from = std::max(context.nowMs(), value(context, Key::kHiredUntil));
    set(context, Key::kHiredUntil, from + kDays * kDayMs);
    context.send(Player::attributes(context, role));
    context.send(state(context));
    context.showMsg(Prompt::kStewardHired, {std::to_string(kDays), std::to_string(kPrice)});
}

void setUp(Context& context, const CGAssistantSet& request) {
    if (!hired(context)) return context.showMsg(Prompt::kStewardNotHired);
    const bool chosen = request.type == 2;
    if (request.isRun && request.type != 1 && !chosen) return context.showMsg(Prompt::kStewardNoTarget);
    if (chosen && request.isRun) {
        const auto state_ = state(context);
        if (std::find(state_.ids.begin(), state_.ids.end(), request.targetId) == state_.ids.end()) {
            return context.showMsg(Prompt::kStewardNoTarget);
        }
        set(context, Key::kInstance, request.targetId);
    }
    // A change of orders starts a new count of the hours.
    if (request.isRun && !value(context, Key::kRunning)) set(context, Key::kSince, context.nowMs());
    set(context, Key::kRunning, request.isRun ? 1 : 0);
    set(context, Key::kMode, request.isRun ? request.type : 0);
    set(context, Key::kAutoBuy, request.isAutoBuySweep ? 1 : 0);
    context.send(state(context));
}

void collect(Context& context, const CGAssistantUse&) {
    const std::int64_t role = context.link.roleId;
    GCAssistantUse answer;
    const auto instance = target(context);
    const std::int64_t times = instance ? rounds(context) : 0;
    // Nothing is paid before a whole hour has been fought, and the hour begun goes on counting.
    if (times == 0) return context.showMsg(Prompt::kStewardNothingYet);
    if (const auto reward = instance ? context.data.byId<T_GAMEREWARD>(instance->rewardId) : std::nullopt) {
        answer.gold = static_cast<std::int32_t>(reward->gold * times);
        answer.exp = static_cast<std::int32_t>(reward->exp * times);
        Roles::addValue(context.db, role, Value::kGold, answer.gold);
        Player::addExperience(context, role, answer.exp);
        // The goods of each fight, as many times over as the hours fought; a treasure kind is not goods and stays
        // out of the steward's haul.
        for (const auto& goods : Rewards::goodsOf(reward->goods)) {
            if (!context.data.byId<T_GOODMODEL>(goods.goodsId)) continue;
            const auto count = static_cast<std::int32_t>(goods.count * times);
            Roles::addGoods(context.db, role, goods.goodsId, count);
            Bag::pushStack(context, role, goods.goodsId);
            answer.goods.push_back({goods.goodsId, count});
        }
    }
    set(context, Key::kSince, context.nowMs());
    context.send(answer);
    context.send(Player::attributes(context, role));
}

// At the login: a mark on the steward's button when it has something to collect.
void prompt(Context& context) {
    if (target(context) && rounds(context) > 0) context.send(GCAssistantRewardPrompt());
}

}  // namespace

void addAssistantRules(Rules& rules) {
    rules.on<CGAssistant>(Access::Role, ask);
    rules.on<CGAssistantOpen>(Access::Role, hire);
    rules.on<CGAssistantSet>(Access::Role, setUp);
    rules.on<CGAssistantUse>(Access::Role, collect);
    rules.onEnter(95, prompt);
}

}  // namespace server
