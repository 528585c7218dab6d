// The daily gifts of the activity centre: the monthly sign-in calendar, signed once a day (and once more with a
// make-up card), and the seven-day gifts, one a day through the role's first week. Days are the server's UTC days.
#include <chrono>

#include "game/data/tables/rows_tasks.h"
#include "game/protocol/signin.h"
#include "server/core/roles.h"
#include "server/rules/activity.h"
#include "server/rules/bag.h"
#include "server/rules/features.h"
#include "server/rules/prompts.h"
#include "server/rules/rewards.h"

namespace server {
namespace {

using namespace Packets;
using namespace Activity;

// Keeps two separate gift tracks, each with one database row per role. A claim handler reads the
// role's state, refuses with a prompt when nothing may be taken, writes the new count, sends the
// fresh state and then looks up and pays the reward. The state messages are built by reading the
// database again, so the write has to come before them. The same two messages go out when a role
// enters.
constexpr std::int32_t kSevenDayActivity = 1;
constexpr std::int32_t kDays = 7;
constexpr std::int32_t kMakeUpCard = 371001;
// Signs a day may take: the day's own, and one made up with a card.
constexpr std::int64_t kSignsADay = 2;

struct Calendar {
    std::int32_t month = 0;  // 1 to 12
    std::int32_t day = 0;    // of the month, from 1
    std::int32_t daysOfMonth = 0;
    // The year is part of the key, so that a row left from March of one year is not taken for
    // March of the next.
    std::int64_t key = 0;  // year x 100 + month
};

// Takes the day as a count from 1 January 1970, the zero of sys_days. The month's length is the
// day number of its last day, which gets leap years right: day 19782 is 29 February 2024 and gives
// month 2, day 29, daysOfMonth 29 and key 202402.
Calendar calendarOf(std::int64_t day) {
    using namespace std::chrono;
    const year_month_day date{sys_days{days{day}}};
    Calendar c;
    c.month = static_cast<std::int32_t>(static_cast<unsigned>(date.month()));
    c.day = static_cast<std::int32_t>(static_cast<unsigned>(date.day()));
    c.daysOfMonth = static_cast<std::int32_t>(static_cast<unsigned>((date.year() / date.month() / last).day()));
    c.key = static_cast<std::int64_t>(static_cast<int>(date.year())) * 100 + c.month;
    return c;
}

struct SignIn {
    // How many signs the month has had, not which dates were signed.
    std::int64_t signedDays = 0;
    std::int64_t signsToday = 0;
};

// The role's signs of this month; a new month starts the calendar again.
SignIn signInOf(Context& context, std::int64_t role, const Calendar& calendar) {
    auto row = context.db.prepare("SELECT month, days, day, today FROM role_sign_in WHERE role_id = ?");
    row.bindAll(role);
    SignIn state;
    // A row of another month stays in the table and reads as zeros; the next sign overwrites it.
    if (!row.step() || row.integer(0) != calendar.key) return state;
    state.signedDays = row.integer(1);
    // The stored count belongs to the stored day, so on a later day it reads as 0 while signedDays
    // goes on.
    state.signsToday = row.integer(2) == today(context) ? row.integer(3) : 0;
    return state;
}

GCActivitySignIn signInMessage(Context& context, std::int64_t role) {
    const Calendar calendar = calendarOf(today(context));
    const SignIn state = signInOf(context, role, calendar);
    GCActivitySignIn message;
    message.receiveDay = static_cast<std::int32_t>(state.signedDays);
    // Carries the number of today's signs, 0 to 2, rather than a plain flag.
    message.isTodayReceive = static_cast<std::uint8_t>(state.signsToday);
    message.month = static_cast<std::uint8_t>(calendar.month);
    message.daysOfMonth = static_cast<std::uint8_t>(calendar.daysOfMonth);
    return message;
}

void signIn(Context& context, const CGActivitySignInRewardGet&) {
    const std::int64_t role = context.link.roleId;
    const Calendar calendar = calendarOf(today(context));
    const SignIn state = signInOf(context, role, calendar);
    if (state.signsToday >= kSignsADay) return context.showMsg(Prompt::kSignedToday);
    // A second sign makes up a day missed, with a card: never past today's date.
    if (state.signedDays >= calendar.day) return context.showMsg(Prompt::kSignedToday);
    // On the 5th with 3 days signed, the day's own sign makes 4 and a made-up one makes 5. With 4
    // signed before, the day's own sign reaches 5 and nothing is left to make up.
    const bool madeUp = state.signsToday > 0;
    // The card is taken before the sign is written, and a failure to take it ends the claim with
    // the calendar unchanged. The day's own sign skips the call and costs no card.
    if (madeUp && !Roles::addGoods(context.db, role, kMakeUpCard, -1)) return context.showMsg(Prompt::kNoMakeUpCard);
    const std::int64_t day = state.signedDays + 1;
    context.db.run(
        "INSERT INTO role_sign_in (role_id, month, days, day, today) VALUES (?, ?, ?, ?, ?) ON CONFLICT (role_id) DO "
        "UPDATE SET month = excluded.month, days = excluded.days, day = excluded.day, today = excluded.today",
        role, calendar.key, day, today(context), state.signsToday + 1);
    // The bag learns that the card is spent, or it would go on offering it.
    if (madeUp) Bag::pushStack(context, role, kMakeUpCard);
    context.send(signInMessage(context, role));
    // The reward follows the number of the sign, not the date: a first sign on the 10th pays row
    // 1. Without a row the sign still counts and the answer carries no goods.
    const auto row = context.data.byId<T_SIGNINACTIVITY>(day);
    GCActivitySignInRewardGet answer;
    if (row) {
        pay(context, role, row->rewardId, answer.goods);
        answer.goods = Rewards::saidAsGoods(context, row->rewardId, answer.goods);
    }
    context.send(answer);
}

struct SevenDays {
    std::int64_t taken = 0;
    bool today = false;
};

SevenDays sevenDaysOf(Context& context, std::int64_t role) {
    auto row = context.db.prepare("SELECT days, day FROM role_seven_days WHERE role_id = ?");
    row.bindAll(role);
    SevenDays state;
    if (!row.step()) return state;
    state.taken = row.integer(0);
    state.today = row.integer(1) == Activity::today(context);
    return state;
}

GCQuery7Days sevenDaysMessage(Context& context, std::int64_t role) {
    const SevenDays state = sevenDaysOf(context, role);
    GCQuery7Days message;
    message.receiveDay = static_cast<std::int32_t>(state.taken);
    message.isTodayReceive = state.today ? 1 : 0;
    if (const auto activity = context.data.byId<T_ACTIVITY>(kSevenDayActivity)) {
        message.desc = activity->desc;
        message.time = activity->time;
    }
    // A text is added for all seven days, an empty one where the row or its reward is absent, so
    // that the position in the list still tells the day.
    for (std::int32_t day = 1; day <= kDays; ++day) {
        const auto row = context.data.byId<T_SEVENDAYSACTIVITY>(day);
        const auto reward = row ? context.data.byId<T_GAMEREWARD>(row->rewardId) : std::nullopt;
        message.texts.push_back(reward ? goodsWithMoney(*reward) : std::string());
    }
    return message;
}

// One gift a day, the next of the seven, while the role's age allows it.
void takeSevenDay(Context& context, const CGActivity7DaysRewardGet&) {
    const std::int64_t role = context.link.roleId;
    const SevenDays state = sevenDaysOf(context, role);
    if (state.taken >= kDays) return context.showMsg(Prompt::kSevenDaysDone);
    // At an age of 2 days a role that has taken 2 gifts may take the third, and one that has taken
    // 3 must wait. A missed day is not lost, since no upper age is checked, but the gifts still
    // come one a day.
    if (state.today || state.taken > ageInDays(context, role)) return context.showMsg(Prompt::kSevenDayTaken);
    const std::int64_t day = state.taken + 1;
    context.db.run(
        "INSERT INTO role_seven_days (role_id, days, day) VALUES (?, ?, ?) ON CONFLICT (role_id) DO UPDATE SET days = "
        "excluded.days, day = excluded.day",
        role, day, today(context));
    context.send(sevenDaysMessage(context, role));
    const auto row = context.data.byId<T_SEVENDAYSACTIVITY>(day);
    GCActivity7DaysRewardGet answer;
    if (row) {
        pay(context, role, row->rewardId, answer.goods);
        answer.goods = Rewards::saidAsGoods(context, row->rewardId, answer.goods);
    }
    context.send(answer);
}

}  // namespace

void addActivityDailyRules(Rules& rules) {
    // In both tables role_id is the primary key, which the ON CONFLICT clauses of the claims
    // depend on.
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_sign_in (role_id INTEGER PRIMARY KEY, month INTEGER NOT NULL, days INTEGER NOT"
        " NULL, day INTEGER NOT NULL, today INTEGER NOT NULL)");
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_seven_days (role_id INTEGER PRIMARY KEY, days INTEGER NOT NULL, day INTEGER "
        "NOT"
        " NULL)");
    rules.on<CGActivitySignInRewardGet>(Access::Role, signIn);
    rules.on<CGActivity7DaysRewardGet>(Access::Role, takeSevenDay);
    rules.onEnter(88, [](Context& context) {
        context.send(signInMessage(context, context.link.roleId));
        context.send(sevenDaysMessage(context, context.link.roleId));
    });
}

}  // namespace server
