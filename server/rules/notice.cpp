// The announcement asked for in the town, after a story closes. Every entry into the game comes by the account page,
// which shows the login's notice, so a role has heard the notice that stands when it enters; the town's request
// answers only with a notice the operator has set since, once.
#include "game/protocol/signin.h"
#include "server/core/notice.h"
#include "server/rules/features.h"

namespace server {
namespace {

using namespace Packets;

void heard(Context& context, const Notice& notice) {
    context.db.run(
        "INSERT INTO role_notice (role_id, title, content) VALUES (?, ?, ?) ON CONFLICT (role_id) DO UPDATE SET"
        " title = excluded.title, content = excluded.content",
        context.link.roleId, notice.title, notice.content);
}

void announcement(Context& context, const CGAffiche&) {
    const Notice notice = currentNotice(context.db);
    auto last = context.db.prepare("SELECT title, content FROM role_notice WHERE role_id = ?");
    last.bindAll(context.link.roleId);
    if (last.step() && last.text(0) == notice.title && last.text(1) == notice.content) return;
    heard(context, notice);
    GCAffiche answer;
    answer.title = notice.title;
    answer.content = notice.content;
    context.send(answer);
}

}  // namespace

void addNoticeRules(Rules& rules) {
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_notice (role_id INTEGER PRIMARY KEY, title TEXT NOT NULL,"
        " content TEXT NOT NULL)");
    rules.on<CGAffiche>(Access::Role, announcement);
    rules.onEnter(15, [](Context& context) { heard(context, currentNotice(context.db)); });
}

}  // namespace server
