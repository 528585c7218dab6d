// Comments on heroes: shared by every role for each hero, one like per role and comment. A comment is kept as the
// role wrote it, bound as a parameter, once it holds two bytes to forty characters of plain text, and a role posts a
// few in a row at most, then one every little while.
#include <string_view>

#include "game/data/tables/rows_heroes.h"
#include "game/protocol/mail.h"
#include "server/rules/features.h"
#include "server/rules/heroes.h"
#include "server/rules/plain_text.h"
#include "server/rules/prompts.h"
#include "server/core/roles.h"

namespace server {
namespace {

using namespace Packets;

constexpr std::size_t kLeastBytes = 2;
constexpr std::size_t kMostCharacters = 40;
constexpr int kListed = 50;  // the newest comments a list shows
// A role may post this many comments at once, and one more each time this long has gone by.
constexpr std::int64_t kCommentsInARow = 3;
constexpr std::int64_t kCommentEveryMs = 20'000;
constexpr std::string_view kNextCommentKey = "comments_due_ms";

void addSchema(Rules& rules) {
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS hero_comments (id INTEGER PRIMARY KEY AUTOINCREMENT, hero_id INTEGER NOT NULL,"
        " role_id INTEGER NOT NULL, name TEXT NOT NULL, text TEXT NOT NULL)");
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS hero_comment_likes (comment_id INTEGER NOT NULL, role_id INTEGER NOT NULL,"
        " PRIMARY KEY (comment_id, role_id))");
}

void listRule(Context& context, const CGCommentList& request) {
    GCCommentList answer;
    answer.followerId = request.followerId;
    auto rows = context.db.prepare(
        "SELECT c.id, c.role_id, c.name, c.text,"
        " (SELECT COUNT(*) FROM hero_comment_likes l WHERE l.comment_id = c.id),"
        " EXISTS (SELECT 1 FROM hero_comment_likes l WHERE l.comment_id = c.id AND l.role_id = ?)"
        " FROM hero_comments c WHERE c.hero_id = ? ORDER BY c.id DESC LIMIT ?");
    rows.bindAll(context.link.roleId, request.followerId, kListed);
    while (rows.step()) {
        CommentEntry entry;
        entry.id = static_cast<std::int32_t>(rows.integer(0));
        entry.characterId = static_cast<std::int32_t>(rows.integer(1));
        entry.name = rows.text(2);
        entry.msg = rows.text(3);
        entry.goodNum = static_cast<std::int32_t>(rows.integer(4));
        entry.isGood = rows.integer(5) ? 1 : 0;
        answer.comments.push_back(std::move(entry));
    }
    context.send(answer);
}

void postRule(Context& context, const CGComment& request) {
    if (!context.data.byId<T_CHARACTER>(request.followerId)) return;
    const auto characters = PlainText::characters(request.text);
    if (request.text.size() < kLeastBytes || !characters || *characters > kMostCharacters)
        return context.showMsg(Prompt::kCommentLength);
    const auto role = Roles::find(context.db, context.link.roleId);
    if (!role) return;
    // The time the role's comments are paid up to: each one moves it on, and one more than a few ahead of now waits.
    const std::int64_t now = context.nowMs();
    const std::int64_t due = std::max(Roles::value(context.db, role->id, kNextCommentKey, 0), now);
    if (due - now > (kCommentsInARow - 1) * kCommentEveryMs) return context.showMsg(Prompt::kCommentTooSoon);
    Roles::setValue(context.db, role->id, kNextCommentKey, due + kCommentEveryMs);
    context.db.run("INSERT INTO hero_comments (hero_id, role_id, name, text) VALUES (?, ?, ?, ?)", request.followerId,
                   role->id, role->name, request.text);
}

void likeRule(Context& context, const CGCommentFabulous& request) {
    const std::int64_t role = context.link.roleId;
    if (!context.db.integer("SELECT 1 FROM hero_comments WHERE id = ?", request.commentId))
        return context.showMsg(Prompt::kNoSuchComment);
    GCCommentFabulous answer;
    answer.commentId = request.commentId;
    if (context.db.integer("SELECT 1 FROM hero_comment_likes WHERE comment_id = ? AND role_id = ?", request.commentId,
                           role)) {
        context.db.run("DELETE FROM hero_comment_likes WHERE comment_id = ? AND role_id = ?", request.commentId, role);
        answer.isGood = 0;
    } else {
        context.db.run("INSERT INTO hero_comment_likes (comment_id, role_id) VALUES (?, ?)", request.commentId, role);
        answer.isGood = 1;
    }
    context.send(answer);
}

}  // namespace


void addHeroCommentRules(Rules& rules) {
    addSchema(rules);
    rules.on<CGCommentList>(Access::Role, listRule);
    rules.on<CGComment>(Access::Role, postRule);
    rules.on<CGCommentFabulous>(Access::Role, likeRule);
}

}  // namespace server
