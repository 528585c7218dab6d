// The online gifts: a chain of rewards, each met after a time in the realm counted from the role's first entry of the
// server's day, claimed in order, once a day each. The client shows the time the server last reported.
#include <algorithm>

#include "game/protocol/activity.h"
#include "server/rules/activity.h"
#include "server/rules/features.h"
#include "server/rules/prompts.h"

namespace server {
namespace {

using namespace Packets;
using namespace Activity;

// When the role's day in the realm began: its first entry of the server's day.
std::int64_t startOfDay(Context& context, std::int64_t role) {
    auto row = context.db.prepare("SELECT day, start_ms FROM role_online WHERE role_id = ?");
    row.bindAll(role);
    if (row.step() && row.integer(0) == today(context)) return row.integer(1);
    context.db.run(
        "INSERT INTO role_online (role_id, day, start_ms) VALUES (?, ?, ?) ON CONFLICT (role_id) DO UPDATE SET day = "
        "excluded.day, start_ms = excluded.start_ms",
        role, today(context), context.nowMs());
    return context.nowMs();
}

bool claimedToday(Context& context, std::int64_t role, std::int32_t tierId) {
    return context.db
        .integer("SELECT 1 FROM role_online_claims WHERE role_id = ? AND day = ? AND tier_id = ?", role, today(context),
                 tierId)
        .has_value();
}

struct Step {
    T_ACTIVITYREWARD tier;
    std::uint8_t state = kNotReached;
};

std::vector<Step> chainOf(Context& context, std::int64_t role, std::int64_t& secondsLeft) {
    const std::int64_t online = (context.nowMs() - startOfDay(context, role)) / 1000;
    std::vector<Step> chain;
    secondsLeft = 0;
    for (const T_ACTIVITYREWARD& tier : tiersOf(context, kCountdownActivity)) {
        Step step{tier};
        if (claimedToday(context, role, tier.id)) {
            step.state = kClaimed;
        } else if (online >= tier.need) {
            step.state = kClaimable;
        } else if (secondsLeft == 0) {
            secondsLeft = tier.need - online;
        }
        chain.push_back(std::move(step));
    }
    return chain;
}

void sendChain(Context& context) {
    const std::int64_t role = context.link.roleId;
    std::int64_t left = 0;
    GCActivityCountDown message;
    for (const Step& step : chainOf(context, role, left)) {
        message.records.push_back({step.tier.desc, step.state, goodsOf(context, step.tier)});
    }
    message.countDownTime = static_cast<std::int32_t>(left);
    context.send(message);
}

// The first reward of the chain that is met and not yet taken; which one is the server's to say.
void claim(Context& context, const CGActivityCountDownGet&) {
    const std::int64_t role = context.link.roleId;
    std::int64_t left = 0;
    const std::vector<Step> chain = chainOf(context, role, left);
    const auto next = std::find_if(chain.begin(), chain.end(), [](const Step& s) { return s.state == kClaimable; });
    if (next == chain.end()) return context.showMsg(Prompt::kOnlineGiftNotReady);
    context.db.run("INSERT INTO role_online_claims (role_id, day, tier_id) VALUES (?, ?, ?)", role, today(context),
                   next->tier.id);
    Wire::List<std::int32_t, GoodsCount> granted;
    pay(context, role, next->tier.rewardId, granted);
    sendChain(context);
    sayPaid(context, next->tier.rewardId, granted);
}

}  // namespace

void addActivityCountdownRules(Rules& rules) {
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_online (role_id INTEGER PRIMARY KEY, day INTEGER NOT NULL, start_ms INTEGER "
        "NOT"
        " NULL)");
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_online_claims (role_id INTEGER NOT NULL, day INTEGER NOT NULL, tier_id INTEGER"
        " NOT NULL, PRIMARY KEY (role_id, day, tier_id))");
    rules.on<CGActivityCountDown>(Access::Role,
                                  [](Context& context, const CGActivityCountDown&) { sendChain(context); });
    rules.on<CGActivityCountDownGet>(Access::Role, claim);
    // The day's time in the realm starts with its first entry.
    rules.onEnter(89, [](Context& context) { startOfDay(context, context.link.roleId); });
}

}  // namespace server
