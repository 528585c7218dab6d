// The legion's message board: its last messages, oldest first, and posting one.
#include "game/protocol/legion_board.h"
#include "server/core/roles.h"
#include "server/rules/features.h"
#include "server/rules/legion.h"
#include "server/rules/plain_text.h"
#include "server/rules/prompts.h"

namespace server {
namespace {

using namespace Packets;

// Messages a board keeps; older ones go as new ones come.
constexpr std::int64_t kBoardLength = 50;

// The writer's name, head and level as the legion's member list shows them, kept with the message.
std::string writerOf(Context& context, std::int64_t role, std::int32_t& head, std::int32_t& grade) {
    // The role must already be in a legion, since the optional is dereferenced unchecked; speak
    // returns before this call when it is empty.
    for (const auto& member : Legions::record(context, Legions::of(context, role)->legionId).members) {
        if (member.characterId == role) {
            head = member.headIconId;
            grade = member.grade;
            return member.characterName;
        }
    }
    // With no matching member the name is empty, and head and grade keep the values the caller
    // set.
    return {};
}

// Without a legion the role gets a prompt and no GCMessageLegion; a legion with no messages still
// gets an answer, with no entries.
void board(Context& context, const CGMessageLegion&) {
    const auto mine = Legions::of(context, context.link.roleId);
    if (!mine) return context.showMsg(Prompt::kNoLegion);
    // Writers are looked up once in the legion's own list; a writer who left keeps the name the board stored.
    const GCMyLegion legion = Legions::record(context, mine->legionId);
    // The inner query picks the newest rows by id, the outer one turns them back to ascending. For
    // a legion with messages 1 to 60 it picks 60 down to 11 and returns 11 to 60.
    auto rows = context.db.prepare(
        "SELECT role, name, head, grade, text FROM (SELECT id, role, name, head, grade, text FROM legion_messages"
        " WHERE legion_id = ? ORDER BY id DESC LIMIT ?) ORDER BY id");
    rows.bindAll(mine->legionId, kBoardLength);
    GCMessageLegion answer;
    while (rows.step()) {
        BoardEntry entry;
        entry.characterId = static_cast<std::int32_t>(rows.integer(0));
        entry.characterName = rows.text(1);
        entry.headId = static_cast<std::int32_t>(rows.integer(2));
        entry.grade = static_cast<std::int32_t>(rows.integer(3));
        entry.msg = rows.text(4);
        // Current member data replaces the stored copy. The VIP grade is not stored, so an entry
        // whose writer left keeps the default of BoardEntry.
        for (const auto& member : legion.members) {
            if (member.characterId != entry.characterId) continue;
            entry.characterName = member.characterName;
            entry.headId = member.headIconId;
            entry.grade = member.grade;
            entry.vipGrade = member.vipGrade;
        }
        answer.entries.push_back(entry);
    }
    context.send(answer);
}

// The first check that fails sets the result and ends the call before anything is written.
void speak(Context& context, const CGSpeakLegion& request) {
    GCSpeakLegion answer;
    const std::int64_t role = context.link.roleId;
    const auto mine = Legions::of(context, role);
    if (!mine) {
        answer.result = Prompt::kNoLegion;
        return context.send(answer);
    }
    // The limit counts bytes, not characters: 120 pass, 121 are refused.
    if (request.text.empty() || request.text.size() > Legions::kMessageMaxBytes) {
        answer.result = Prompt::kLegionMessageLength;
        return context.send(answer);
    }
    if (!PlainText::plain(request.text)) {
        answer.result = Prompt::kLegionControlCharacters;
        return context.send(answer);
    }
    std::int32_t head = 0, grade = 1;
    const std::string name = writerOf(context, role, head, grade);
    context.db.run(
        "INSERT INTO legion_messages (legion_id, role, name, head, grade, text, at_ms) VALUES (?, ?, ?, ?, ?, ?, ?)",
        mine->legionId, role, name, head, grade, request.text, context.nowMs());
    // Trimming after the insert counts the new message: with 50 kept, it makes 51 and the lowest
    // id goes. The outer legion_id condition is needed too, as other legions' ids are never in the
    // subquery and their rows would be deleted.
    context.db.run(
        "DELETE FROM legion_messages WHERE legion_id = ? AND id NOT IN"
        " (SELECT id FROM legion_messages WHERE legion_id = ? ORDER BY id DESC LIMIT ?)",
        mine->legionId, mine->legionId, kBoardLength);
    answer.text = request.text;
    context.send(answer);
}

}  // namespace

void addLegionBoardRules(Rules& rules) {
    rules.on<CGMessageLegion>(Access::Role, board);
    rules.on<CGSpeakLegion>(Access::Role, speak);
}

}  // namespace server
