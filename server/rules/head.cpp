// The head a player wears: a leader's head, free to all, or the portrait of one of the player's own heroes.
#include "game/data/tables/rows_heroes.h"
#include "game/protocol/player.h"
#include "server/core/roles.h"
#include "server/rules/features.h"
#include "server/rules/heroes.h"
#include "server/rules/player.h"
#include "server/rules/prompts.h"

namespace server {
namespace {

using namespace Packets;

void chooseHead(Context& context, const CGPlayerChooseHead& request) {
    const std::int64_t role = context.link.roleId;
    bool owned = false;
    for (const auto& row : context.data.all<T_CHARACTER>()) {
        if (row.headId == request.headId && row.followerKind == 0) owned = true;
    }
    for (const auto& hero : Heroes::all(context, role)) {
        const auto row = context.data.byId<T_CHARACTER>(hero.id);
        if (row && row->headId == request.headId) owned = true;
    }
    if (!owned) return context.showMsg(Prompt::kHeadNotOwned);
    context.db.run("UPDATE roles SET head_id = ? WHERE id = ?", request.headId, role);
    GCPlayerChooseHead answer;
    answer.headId = request.headId;
    context.send(answer);
}

}  // namespace

void addHeadRules(Rules& rules) {
    rules.on<CGPlayerChooseHead>(Access::Role, chooseHead);
}

}  // namespace server
