// Renaming a role: the new name follows the rules of a new role's name, and the player's record comes back with it.
#include "engine/base/log.h"
#include "game/protocol/player.h"
#include "server/core/roles.h"
#include "server/rules/features.h"
#include "server/rules/player.h"

namespace server {
namespace {

using namespace Packets;

void rename(Context& context, const CGPlayerModifyName& request) {
    const auto role = Roles::find(context.db, context.link.roleId);
    if (!role) return;
    if (request.name == role->name) return context.send(Player::attributes(context, role->id));
    if (const std::int32_t refusal = nameRefusal(context.db, request.name)) return context.showMsg(refusal);
    context.db.run("UPDATE roles SET name = ? WHERE id = ?", request.name, role->id);
    engine::Log::info("link {}: role {} \"{}\" is now \"{}\"", context.link.id, role->id, role->name, request.name);
    context.send(Player::attributes(context, role->id));
}

}  // namespace

void addNameRules(Rules& rules) {
    rules.on<CGPlayerModifyName>(Access::Role, rename);
}

}  // namespace server
