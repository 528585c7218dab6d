// The idle battle of the town: the role's main team fights rounds on the server's clock while the player is away. Each
// round that ends stores one reward, and the goods of a round, up to the most the role may store; a full store stops
// the rounds until it is taken. Finishing a round at once and storing more both cost gold. Every change is followed by
// the new state, since the client changes its window only on a state.
#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "game/data/tables/rows_goods.h"
#include "game/protocol/bag.h"
#include "game/protocol/hang.h"
#include "server/core/roles.h"
#include "server/rules/features.h"
#include "server/rules/player.h"
#include "server/rules/prompts.h"
#include "server/rules/rewards.h"

namespace server {
namespace {

using namespace Packets;

constexpr std::int64_t kRoundMs = 600'000;  // ten minutes a round
constexpr std::int32_t kFirstMost = 4;      // rewards stored at most before any expansion
constexpr std::int32_t kMostAtAll = 12;
constexpr std::int32_t kExpandStep = 2;
constexpr std::int32_t kFinishNowPrice = 10;  // gold
constexpr std::int32_t kExpandPrice = 50;     // gold
constexpr std::uint8_t kPaidInGold = 1;
// What one round brings: the goods of the pack's first kinds, a few of each.
constexpr std::size_t kRoundGoodsKinds = 3;
constexpr std::int32_t kRoundGoodsCount = 1;

struct Hang {
    std::int64_t startedMs = 0;  // when the round under way began
    std::int32_t now = 0;
    std::int32_t most = kFirstMost;
    std::map<std::int32_t, std::int64_t> goods;  // by goods id, in id order
};

std::string goodsText(const Hang& hang) {
    std::string text;
    for (const auto& [id, count] : hang.goods) {
        if (!text.empty()) text += ',';
        text += fmt::format("{}#{}", id, count);
    }
    return text;
}

void addRound(Context& context, Hang& hang) {
    const auto kinds = context.data.all<T_GOODMODEL>();
    for (std::size_t i = 0; i < kinds.size() && i < kRoundGoodsKinds; ++i) hang.goods[kinds[i].id] += kRoundGoodsCount;
    ++hang.now;
}

// The role's idle battle with the rounds that ended since it was last read counted in.
Hang settled(Context& context, std::int64_t role) {
    Hang hang;
    hang.startedMs = context.nowMs();
    auto row = context.db.prepare("SELECT started_ms, now_times, max_times, goods FROM role_hang WHERE role_id = ?");
    row.bindAll(role);
    if (row.step()) {
        hang.startedMs = row.integer(0);
        hang.now = static_cast<std::int32_t>(row.integer(1));
        hang.most = static_cast<std::int32_t>(row.integer(2));
        for (const auto& goods : Rewards::goodsOf(row.text(3))) hang.goods[goods.goodsId] += goods.count;
    }
    while (hang.now < hang.most && context.nowMs() - hang.startedMs >= kRoundMs) {
        addRound(context, hang);
        hang.startedMs += kRoundMs;
    }
    // A full store holds the clock: the next round begins when the store is taken.
    if (hang.now >= hang.most) hang.startedMs = context.nowMs();
    return hang;
}

void store(Context& context, std::int64_t role, const Hang& hang) {
    context.db.run(
        "INSERT INTO role_hang (role_id, started_ms, now_times, max_times, goods) VALUES (?, ?, ?, ?, ?)"
        " ON CONFLICT (role_id) DO UPDATE SET started_ms = excluded.started_ms, now_times = excluded.now_times,"
        " max_times = excluded.max_times, goods = excluded.goods",
        role, hang.startedMs, hang.now, hang.most, goodsText(hang));
}

void sendState(Context& context, const Hang& hang) {
    GCHang state;
    state.nowRewardTimes = hang.now;
    state.maxRewardTimes = hang.most;
    // Whole seconds, rounded up: a round under way never reads 0, or the client would stop counting.
    const std::int64_t left = hang.now < hang.most ? kRoundMs - (context.nowMs() - hang.startedMs) : 0;
    state.time = hang.now < hang.most ? static_cast<std::int32_t>(std::max<std::int64_t>(1, (left + 999) / 1000)) : 0;
    state.goodStr = goodsText(hang);
    context.send(state);
}

void prices(Context& context) {
    GCHangSearch message;
    message.speedUpCostType = kPaidInGold;
    message.speedUpCostAmount = kFinishNowPrice;
    message.expandCostType = kPaidInGold;
    message.expandCostAmount = kExpandPrice;
    context.send(message);
}

void state(Context& context, const CGHang&) {
    const Hang hang = settled(context, context.link.roleId);
    store(context, context.link.roleId, hang);
    sendState(context, hang);
}

// A paid change kept: the answer, then the gold left and the store's new state.
template <class Answer>
void storePaid(Context& context, std::int64_t role, const Hang& hang, const Answer& answer) {
    store(context, role, hang);
    context.send(answer);
    context.send(Player::attributes(context, role));
    sendState(context, hang);
}

void finishNow(Context& context, const CGHangStop&) {
    const std::int64_t role = context.link.roleId;
    Hang hang = settled(context, role);
    if (hang.now >= hang.most) return context.showMsg(Prompt::kHangFull);
    if (!Player::spendGold(context, role, kFinishNowPrice)) return context.showMsg(Prompt::kNotEnoughGold);
    addRound(context, hang);
    hang.startedMs = context.nowMs();
    GCHangStop answer;
    answer.speedUpCostType = kPaidInGold;
    answer.speedUpCostAmount = kFinishNowPrice;
    storePaid(context, role, hang, answer);
}

void expand(Context& context, const CGHangAdd&) {
    const std::int64_t role = context.link.roleId;
    Hang hang = settled(context, role);
    if (hang.most >= kMostAtAll) return context.showMsg(Prompt::kHangMostExpanded);
    if (!Player::spendGold(context, role, kExpandPrice)) return context.showMsg(Prompt::kNotEnoughGold);
    // A store that was full starts its next round now.
    if (hang.now >= hang.most) hang.startedMs = context.nowMs();
    hang.most = std::min(kMostAtAll, hang.most + kExpandStep);
    GCHangAdd answer;
    answer.expandCostType = kPaidInGold;
    answer.expandCostAmount = kExpandPrice;
    storePaid(context, role, hang, answer);
}

void take(Context& context, const CGHangGetReward&) {
    const std::int64_t role = context.link.roleId;
    Hang hang = settled(context, role);
    if (hang.now <= 0) return context.showMsg(Prompt::kHangNothingStored);
    GCItemsRewardGet granted;
    for (const auto& [id, count] : hang.goods) {
        Roles::addGoods(context.db, role, id, count);
        granted.goods.push_back(GoodsCount{.goodsId = id, .count = static_cast<std::int32_t>(count)});
    }
    // A store that was full starts its next round now; one under way goes on.
    if (hang.now >= hang.most) hang.startedMs = context.nowMs();
    hang.now = 0;
    hang.goods.clear();
    store(context, role, hang);
    context.send(GCHangGetReward{});
    context.send(granted);
    context.send(Player::bag(context, role));
    sendState(context, hang);
}

}  // namespace

void addIdleRules(Rules& rules) {
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_hang (role_id INTEGER PRIMARY KEY, started_ms INTEGER NOT NULL,"
        " now_times INTEGER NOT NULL, max_times INTEGER NOT NULL, goods TEXT NOT NULL)");
    rules.onEnter(85, prices);
    rules.on<CGHang>(Access::Role, state);
    rules.on<CGHangStop>(Access::Role, finishNow);
    rules.on<CGHangAdd>(Access::Role, expand);
    rules.on<CGHangGetReward>(Access::Role, take);
}

}  // namespace server
