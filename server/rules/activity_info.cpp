// What the activity centre's information pages ask of the server: the town crier's notice, gift codes traded once a
// role for their reward, and the answer book's answers, a few a day with a pause between.
#include <algorithm>

#include "game/data/tables/rows_tasks.h"
#include "game/protocol/scene.h"
#include "game/protocol/signin.h"
#include "server/core/notice.h"
#include "server/rules/activity.h"
#include "server/rules/features.h"
#include "server/rules/prompts.h"

namespace server {
namespace {

using namespace Packets;
using namespace Activity;

// The longest code the client's box takes.
constexpr std::size_t kCodeLength = 20;
constexpr std::int32_t kAsksADay = 3;
constexpr std::int64_t kAskPauseMs = 60'000;

void notice(Context& context, const CGNotice&) {
    const Notice current = currentNotice(context.db);
    GCNotice answer;
    answer.title = current.title;
    answer.content = current.content;
    context.send(answer);
}

// A code is looked up as typed; the store matches it exactly, and nothing typed reaches the query but as a value.
void giftCode(Context& context, const CGSendCDKey& request) {
    const std::int64_t role = context.link.roleId;
    if (request.code.empty() || request.code.size() > kCodeLength) return context.showMsg(Prompt::kGiftCodeUnknown);
    const auto reward = context.db.integer("SELECT reward_id FROM gift_codes WHERE code = ?", request.code);
    if (!reward) return context.showMsg(Prompt::kGiftCodeUnknown);
    if (context.db.integer("SELECT 1 FROM role_gift_codes WHERE role_id = ? AND code = ?", role, request.code))
        return context.showMsg(Prompt::kGiftCodeUsed);
    context.db.run("INSERT INTO role_gift_codes (role_id, code) VALUES (?, ?)", role, request.code);
    Wire::List<std::int32_t, GoodsCount> granted;
    pay(context, role, static_cast<std::int32_t>(*reward), granted);
    sayPaid(context, static_cast<std::int32_t>(*reward), granted);
}

struct Asks {
    std::int64_t today = 0;
    std::int64_t nextMs = 0;
    std::int32_t answer = 0;
};

Asks asksOf(Context& context, std::int64_t role) {
    auto row = context.db.prepare("SELECT day, asked, next_ms, answer FROM role_answer_book WHERE role_id = ?");
    row.bindAll(role);
    Asks asks;
    if (!row.step()) return asks;
    asks.today = row.integer(0) == today(context) ? row.integer(1) : 0;
    asks.nextMs = row.integer(2);
    asks.answer = static_cast<std::int32_t>(row.integer(3));
    return asks;
}

GCQuestion bookOf(const Asks& asks, std::int64_t nowMs) {
    GCQuestion message;
    message.answerId = asks.answer;
    message.askTotalNum = kAsksADay;
    message.todayAskNum = static_cast<std::int32_t>(asks.today);
    message.askTime = static_cast<std::int32_t>(std::max<std::int64_t>(0, asks.nextMs - nowMs));
    return message;
}

// The book answers in turn through its pages, a role's asks spread over them by the day.
void ask(Context& context, const CGQuestion&) {
    const std::int64_t role = context.link.roleId;
    const std::int64_t now = context.nowMs();
    Asks asks = asksOf(context, role);
    if (asks.today >= kAsksADay) return context.showMsg(Prompt::kNoAsksLeft);
    if (asks.nextMs > now) return context.showMsg(Prompt::kAskTooSoon);
    const std::vector<T_ANSWERBOOK> answers = context.data.all<T_ANSWERBOOK>();
    if (answers.empty()) return context.showMsg(Prompt::kNoAsksLeft);
    const std::size_t page = static_cast<std::size_t>(today(context) + role + asks.today) % answers.size();
    asks.answer = answers[page].id;
    asks.today += 1;
    asks.nextMs = now + kAskPauseMs;
    context.db.run(
        "INSERT INTO role_answer_book (role_id, day, asked, next_ms, answer) VALUES (?, ?, ?, ?, ?) ON CONFLICT "
        "(role_id) DO UPDATE SET day = excluded.day, asked = excluded.asked, next_ms = excluded.next_ms, answer = "
        "excluded.answer",
        role, today(context), asks.today, asks.nextMs, asks.answer);
    context.send(bookOf(asks, now));
}

}  // namespace

Activity::BookAsks Activity::bookAsks(Context& context, std::int64_t role) {
    return {static_cast<std::int32_t>(asksOf(context, role).today), kAsksADay};
}

void addActivityInfoRules(Rules& rules) {
    rules.addSchema("CREATE TABLE IF NOT EXISTS gift_codes (code TEXT PRIMARY KEY, reward_id INTEGER NOT NULL)");
    // The code the realm's notice board gives out to newcomers.
    rules.addSchema("INSERT OR IGNORE INTO gift_codes (code, reward_id) VALUES ('MOORLIGHT', 2161)");
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_gift_codes (role_id INTEGER NOT NULL, code TEXT NOT NULL, PRIMARY KEY "
        "(role_id,"
        " code))");
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_answer_book (role_id INTEGER PRIMARY KEY, day INTEGER NOT NULL, asked INTEGER"
        " NOT NULL, next_ms INTEGER NOT NULL, answer INTEGER NOT NULL)");
    rules.on<CGNotice>(Access::Role, notice);
    rules.on<CGSendCDKey>(Access::Role, giftCode);
    rules.on<CGQuestion>(Access::Role, ask);
}

}  // namespace server
