// The line-ups of a role: their saving, the choice of the main one, and the slots that chapters open.
#include "server/rules/lineups.h"

#include <algorithm>
#include <set>

#include "game/protocol/lineup.h"
#include "game/protocol/player.h"
#include "server/core/roles.h"
#include "server/rules/features.h"
#include "server/rules/heroes.h"
#include "server/rules/prompts.h"

namespace server::Lineups {
namespace {

constexpr std::string_view kMainKey = "main_team";
constexpr std::string_view kSlotsKey = "open_slots";

// A closed slot and the chapter whose first win opens it; the client reads no row type of this table.
struct GridOpen {
    static constexpr std::string_view table = "t_grid_open";
    int amount = 0;
    int chapterId = 0;
    static auto fields(auto& r) { return std::tie(r.amount, r.chapterId); }
};

}  // namespace

std::uint8_t mainTeam(Context& context, std::int64_t role) {
    const std::int64_t chosen = Roles::value(context.db, role, kMainKey, Heroes::kMainTeam);
    return chosen >= 1 && chosen <= kCount ? static_cast<std::uint8_t>(chosen) : Heroes::kMainTeam;
}

std::int32_t openSlots(Context& context, std::int64_t role) {
    std::int64_t open = std::max<std::int64_t>(kFirstSlots, Roles::value(context.db, role, kSlotsKey, kFirstSlots));
    for (const auto& row : context.data.all<GridOpen>("1 = 1")) {
        if (row.amount <= open) continue;
        const bool won = context.db
                             .integer("SELECT 1 FROM role_chapters WHERE role_id = ? AND chapter_id = ?", role,
                                      row.chapterId)
                             .has_value();
        if (won) open = row.amount;
    }
    return static_cast<std::int32_t>(std::min<std::int64_t>(open, kMostSlots));
}

void openForStarters(Context& context, std::int64_t role, const std::vector<Heroes::Member>& starters) {
    std::int32_t open = kFirstSlots;
    for (const auto& member : starters) open = std::max(open, Heroes::screenSlot(member.index) + 1);
    Roles::setValue(context.db, role, kSlotsKey, std::min(open, kMostSlots));
}

void announceOpened(Context& context, std::int64_t role, std::int32_t before) {
    const std::int32_t now = openSlots(context, role);
    if (now <= before) return;
    Packets::GCOpenLatticeNum message;
    message.count = now;
    context.send(message);
}

}  // namespace server::Lineups

namespace server {
namespace {

using namespace Packets;

// A new order of a line-up: owned heroes, each once, within the open slots. A refused one puts the client's
// line-ups back as the server has them, because the client changed its own before asking.
void lineUpRule(Context& context, const CGRankLined& request) {
    const std::int64_t role = context.link.roleId;
    const auto owned = Heroes::all(context, role);
    const std::int32_t open = Lineups::openSlots(context, role);
    std::vector<Heroes::Member> members;
    std::set<std::int32_t> heroes, slots;
    bool fits = request.teamId >= 1 && request.teamId <= Lineups::kCount && !request.members.empty() &&
                request.members.size() <= static_cast<std::size_t>(open);
    for (const auto& member : request.members) {
        const bool known =
            std::any_of(owned.begin(), owned.end(), [&](const auto& h) { return h.id == member.followerId; });
        fits = fits && known && member.screenSlot < open && heroes.insert(member.followerId).second &&
               slots.insert(member.screenSlot).second;
        members.push_back({member.followerId, Heroes::formationIndex(member.screenSlot)});
    }
    if (!fits) {
        context.showMsg(Prompt::kLineUpRefused);
        context.send(Heroes::teams(context, role));
        return;
    }
    Heroes::setTeam(context, role, request.teamId, members);
    GCRankLined answer;
    answer.teamId = request.teamId;
    context.send(answer);
}

// Makes a line-up the main one; an empty one cannot fight.
void defaultRule(Context& context, const CGRankDefault& request) {
    const std::int64_t role = context.link.roleId;
    if (request.teamId < 1 || request.teamId > Lineups::kCount || Heroes::team(context, role, request.teamId).empty())
        return context.showMsg(Prompt::kLineUpCannotLead);
    Roles::setValue(context.db, role, "main_team", request.teamId);
    GCRankDefault answer;
    answer.teamId = request.teamId;
    context.send(answer);
    // The main line-up as the battle sees it.
    for (const auto& team : Heroes::teams(context, role).teams) {
        if (team.id != request.teamId) continue;
        GCRankSList pushed;
        pushed.team = team;
        context.send(pushed);
    }
}

}  // namespace

void addLineUpRules(Rules& rules) {
    rules.on<CGRankLined>(Access::Role, lineUpRule);
    rules.on<CGRankDefault>(Access::Role, defaultRule);
}

}  // namespace server
