// Comments on heroes: shared by every role for each hero, one like per role and comment. A comment is kept as the
// role wrote it, bound as a parameter, once it holds two bytes to forty characters of valid UTF-8.
#include <string_view>

#include "game/data/tables/rows_heroes.h"
#include "game/protocol/mail.h"
#include "server/rules/features.h"
#include "server/rules/heroes.h"
#include "server/rules/prompts.h"

namespace server {
namespace {

using namespace Packets;

constexpr std::size_t kLeastBytes = 2;
constexpr std::size_t kMostCharacters = 40;
constexpr int kListed = 50;  // the newest comments a list shows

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
    const std::size_t characters = Heroes::utf8Characters(request.text);
    if (request.text.size() < kLeastBytes || characters == Heroes::kNotUtf8 || characters > kMostCharacters)
        return context.showMsg(Prompt::kCommentLength);
    const auto role = Roles::find(context.db, context.link.roleId);
    if (!role) return;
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

namespace Heroes {

std::size_t utf8Characters(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++characters) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
        } else {
            return kNotUtf8;
        }
        if (i + length > text.size()) return kNotUtf8;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return kNotUtf8;
            code = (code << 6) | (next & 0x3F);
        }
        constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return kNotUtf8;
        // Control characters have no place in a comment line.
        if (code < 0x20 || code == 0x7F) return kNotUtf8;
        i += length;
    }
    return characters;
}

}  // namespace Heroes

void addHeroCommentRules(Rules& rules) {
    addSchema(rules);
    rules.on<CGCommentList>(Access::Role, listRule);
    rules.on<CGComment>(Access::Role, postRule);
    rules.on<CGCommentFabulous>(Access::Role, likeRule);
}

}  // namespace server
