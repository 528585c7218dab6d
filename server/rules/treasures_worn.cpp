// Selling treasures. A treasure a hero wears, or one the player has locked, is never sold; a sold one pays its price
// in silver and leaves the store.
#include <algorithm>

#include "game/data/tables/rows_goods.h"
#include "game/protocol/treasure.h"
#include "server/rules/features.h"
#include "server/rules/player.h"
#include "server/rules/prompts.h"

namespace server {
namespace {

using namespace Packets;

constexpr std::int32_t kPricePerQuality = 500;  // silver, as the store's records say
constexpr std::size_t kMostSold = 100;         // treasures one request may sell

void sellRule(Context& context, const CGOrnamentSell& request) {
    const std::int64_t role = context.link.roleId;
    if (request.onlyIds.empty() || request.onlyIds.size() > kMostSold) return context.showMsg(Prompt::kNoSuchTreasure);
    std::int64_t price = 0;
    // Every id is checked before any is sold: a refusal sells nothing.
    for (const std::int32_t id : request.onlyIds) {
        const auto locked =
            context.db.integer("SELECT locked FROM role_ornaments WHERE role_id = ? AND only_id = ?", role, id);
        if (!locked) return context.showMsg(Prompt::kNoSuchTreasure);
        if (*locked != 0) return context.showMsg(Prompt::kTreasureLocked);
        if (context.db.integer("SELECT 1 FROM role_ornaments_worn WHERE role_id = ? AND only_id = ?", role, id))
            return context.showMsg(Prompt::kTreasureWorn);
        const auto kind = context.db.integer("SELECT kind FROM role_ornaments WHERE only_id = ?", id);
        const auto row = kind ? context.data.byId<T_ORNAMENT>(static_cast<std::int32_t>(*kind)) : std::nullopt;
        price += row ? row->quality * kPricePerQuality : 0;
    }
    std::vector<std::int32_t> sold;
    for (const std::int32_t id : request.onlyIds) {
        if (std::find(sold.begin(), sold.end(), id) != sold.end()) continue;
        context.db.run("DELETE FROM role_ornaments WHERE role_id = ? AND only_id = ?", role, id);
        sold.push_back(id);
    }
    Roles::addValue(context.db, role, Value::kSilver, price);
    GCOrnamentSell answer;
    answer.onlyIds.assign(sold.begin(), sold.end());
    answer.result = 0;
    context.send(answer);
    context.send(Player::attributes(context, role));
}

}  // namespace

void addWornTreasureRules(Rules& rules) {
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_ornaments_worn (only_id INTEGER PRIMARY KEY, role_id INTEGER NOT NULL, "
        "hero_id INTEGER NOT NULL, slot INTEGER NOT NULL)");
    rules.on<CGOrnamentSell>(Access::Role, sellRule);
}

}  // namespace server
