// Treasures that heroes wear, kept apart from the store of treasures: putting one on (in place of the one in a slot,
// or into the next free slot of six), taking one off, the list of what a hero wears, and the bonuses the worn
// treasures add to a hero's six attributes. A treasure bound to a hero is worn by that hero alone; the bag's sale
// never sells a worn one.
#include <cmath>

#include "game/data/model/goods_records.h"
#include "game/data/tables/rows_goods.h"
#include "game/protocol/hero.h"
#include "game/protocol/treasure.h"
#include "server/rules/features.h"
#include "server/rules/heroes.h"
#include "server/rules/prompts.h"
#include "server/rules/treasures.h"

namespace server {
namespace {

using namespace Packets;

// Worn treasures live in role_ornaments_worn, one row each, while their kind stays in
// role_ornaments. Putting on and taking off check ownership and wearer first, then change the
// rows, answer, and send the hero's new values. Slots of a hero are kept without gaps, which lets
// the count of worn treasures serve as the next free slot. The bonuses are not stored:
// addWornBonuses works them out from the rows through the same record function that describes a
// treasure to the client.
constexpr std::int64_t kMostWorn = 6;
// Must stay equal to the kShare that Treasures::record writes into an attribute; addWornBonuses
// tells shares from flat values by it.
constexpr std::uint8_t kShare = 1;  // a value in ten-thousandths of the hero's own attribute

// onlyId names the single treasure; kind is the id of its T_ORNAMENT row, not that row's type.
struct Worn {
    std::int32_t onlyId = 0;
    std::int32_t kind = 0;
};

// What a hero wears, slot by slot.
std::vector<Worn> wornBy(Context& context, std::int64_t role, std::int32_t heroId) {
    std::vector<Worn> worn;
    // The join fetches the kind, and also leaves out a worn row whose treasure is no longer in
    // role_ornaments.
    auto rows = context.db.prepare(
        "SELECT w.only_id, o.kind FROM role_ornaments_worn w JOIN role_ornaments o ON o.only_id = w.only_id "
        "WHERE w.role_id = ? AND w.hero_id = ? ORDER BY w.slot");
    rows.bindAll(role, heroId);
    while (rows.step())
        worn.push_back({static_cast<std::int32_t>(rows.integer(0)), static_cast<std::int32_t>(rows.integer(1))});
    return worn;
}

// Empty when no hero of this role wears the treasure, which includes a treasure belonging to
// another role.
std::optional<std::int64_t> wearerOf(Context& context, std::int64_t role, std::int32_t onlyId) {
    return context.db.integer("SELECT hero_id FROM role_ornaments_worn WHERE role_id = ? AND only_id = ?", role,
                              onlyId);
}

// Slots stay 0 .. n-1 in the order the treasures were put on.
void renumber(Context& context, std::int64_t role, std::int32_t heroId) {
    std::int32_t slot = 0;
    // Taking slot 1 from 0, 1, 2, 3 leaves 0, 2, 3, which become 0, 1, 2. Without this, dressRule
    // would count 3 treasures and hand out slot 3, already in use. wornBy returns a finished list,
    // so the updates do not disturb the reading.
    for (const Worn& treasure : wornBy(context, role, heroId)) {
        context.db.run("UPDATE role_ornaments_worn SET slot = ? WHERE only_id = ? AND role_id = ?", slot++,
                       treasure.onlyId, role);
    }
}

// Finds the hero anew, so call it after the rows have changed; a hero that is not found sends
// nothing.
void sendValues(Context& context, std::int64_t role, std::int32_t heroId) {
    if (const auto hero = Heroes::find(context, role, heroId)) context.send(Heroes::values(*hero));
}

void refuseDress(Context& context, const CGOrnamentDress& request, std::int32_t prompt) {
    GCOrnamentDress answer;
    answer.followerId = request.followerId;
    answer.onlyId = request.onlyId;
    answer.result = prompt;
    context.send(answer);
}

// Each refusal returns before the first write, so a refused request leaves the worn treasures as
// they were.
void dressRule(Context& context, const CGOrnamentDress& request) {
    const std::int64_t role = context.link.roleId;
    if (!Heroes::find(context, role, request.followerId)) return refuseDress(context, request, Prompt::kHeroNotOwned);
    // Filtering by role makes another role's treasure look the same as one that does not exist.
    const auto kind =
        context.db.integer("SELECT kind FROM role_ornaments WHERE only_id = ? AND role_id = ?", request.onlyId, role);
    const auto row = kind ? context.data.byId<T_ORNAMENT>(static_cast<std::int32_t>(*kind)) : std::nullopt;
    if (!row) return refuseDress(context, request, Prompt::kNoSuchTreasure);
    // Worn by any hero of the role counts, this one included: a treasure has to be taken off
    // before it can move.
    if (wearerOf(context, role, request.onlyId)) return refuseDress(context, request, Prompt::kTreasureWornAlready);
    // An exclusiveHero of 0 or less fits every hero.
    if (row->exclusiveHero > 0 && row->exclusiveHero != request.followerId)
        return refuseDress(context, request, Prompt::kTreasureNotForHero);

    std::int64_t slot = 0;
    // A swap takes over the slot of the old treasure, so it works with all six slots filled and
    // needs no renumbering: replacing slot 2 puts the new one in slot 2.
    if (request.replacedId != 0) {
        const auto wearer = wearerOf(context, role, request.replacedId);
        if (!wearer || *wearer != request.followerId) return refuseDress(context, request, Prompt::kTreasureNotWorn);
        // Dereferenced without a test because wearerOf has just found this row for the same role.
        slot = *context.db.integer("SELECT slot FROM role_ornaments_worn WHERE only_id = ? AND role_id = ?",
                                   request.replacedId, role);
        context.db.run("DELETE FROM role_ornaments_worn WHERE only_id = ? AND role_id = ?", request.replacedId, role);
    } else {
        // Slots run from 0 without gaps, so the count is the next free one: two worn gives slot 2,
        // and six worn is refused.
        slot = static_cast<std::int64_t>(wornBy(context, role, request.followerId).size());
        if (slot >= kMostWorn) return refuseDress(context, request, Prompt::kTreasureSlotsFull);
    }
    context.db.run("INSERT INTO role_ornaments_worn (only_id, role_id, hero_id, slot) VALUES (?, ?, ?, ?)",
                   request.onlyId, role, request.followerId, slot);

    GCOrnamentDress answer;
    answer.followerId = request.followerId;
    answer.onlyId = request.onlyId;
    answer.takenOffId = request.replacedId;
    context.send(answer);
    sendValues(context, role, request.followerId);
}

void unloadRule(Context& context, const CGOrnamentUnload& request) {
    const std::int64_t role = context.link.roleId;
    GCOrnamentUnload answer;
    answer.followerId = request.followerId;
    answer.onlyId = request.onlyId;
    const auto wearer = wearerOf(context, role, request.onlyId);
    // The treasure must be worn by the very hero named, or else the renumbering and the new values
    // would go to the wrong hero.
    if (!wearer || *wearer != request.followerId) {
        answer.result = Prompt::kTreasureNotWorn;
        return context.send(answer);
    }
    context.db.run("DELETE FROM role_ornaments_worn WHERE only_id = ? AND role_id = ?", request.onlyId, role);
    // Has to follow the delete, since it numbers whatever rows are left.
    renumber(context, role, request.followerId);
    context.send(answer);
    sendValues(context, role, request.followerId);
}

// Another role's hero, or a hero the role lacks, wears nothing as far as this role may see.
void wornRule(Context& context, const CGOrnamentSearchRetinue& request) {
    const std::int64_t role = context.link.roleId;
    GCOrnamentSearchRetinue answer;
    answer.followerId = request.followerId;
    for (const Worn& treasure : wornBy(context, role, request.followerId)) {
        // A kind that is no longer in the data is left out of the list, just as addWornBonuses
        // gives no bonus for it.
        if (const auto row = context.data.byId<T_ORNAMENT>(treasure.kind))
            answer.ornaments.push_back(Treasures::record(treasure.onlyId, *row));
    }
    context.send(answer);
}

}  // namespace

namespace Treasures {

bool isWorn(Context& context, std::int64_t role, std::int32_t onlyId) {
    return wearerOf(context, role, onlyId).has_value();
}

// The hero's own attributes must be filled in before the call, as shares are taken from them. The
// bonuses start from zero each time, so calling it again does not double them.
void addWornBonuses(Context& context, std::int64_t role, Heroes::Hero& hero) {
    hero.treasure = {};
    for (const Worn& treasure : wornBy(context, role, hero.id)) {
        const auto row = context.data.byId<T_ORNAMENT>(treasure.kind);
        if (!row) continue;
        // A treasure of quality 4 and type 1 gives a flat 160 strength and a share of 400. With
        // 1010 maximum HP of the hero's own that share is 40.4, so 41. Each treasure is rounded by
        // itself: two of them add 82, not 81. The base never includes treasure.maxHp, so shares do
        // not build on one another.
        for (const auto& entry : record(treasure.onlyId, *row).attributes) {
            std::int32_t* bonus = nullptr;
            std::int32_t base = 0;
            switch (entry.propertyType) {
                case PROPERTY_STRENGTH: bonus = &hero.treasure.strength, base = hero.strength; break;
                case PROPERTY_INTELLIGENCE: bonus = &hero.treasure.intelligence, base = hero.intelligence; break;
                case PROPERTY_AGILITY: bonus = &hero.treasure.agility, base = hero.agility; break;
                case PROPERTY_STAMINA: bonus = &hero.treasure.stamina, base = hero.stamina; break;
                case PROPERTY_MAX_HP: bonus = &hero.treasure.maxHp, base = hero.maxHp; break;
                case PROPERTY_MAX_MP: bonus = &hero.treasure.maxMp, base = hero.maxMp; break;
                default: break;
            }
            // A property outside the six has no field to add to and is passed over.
            if (!bonus) continue;
            // A share rounds up, as the client's own sum of a hero's treasures does.
            *bonus += entry.valueKind == kShare ? static_cast<std::int32_t>(std::ceil(entry.value / 10000.0 * base))
                                                : entry.value;
        }
    }
}

}  // namespace Treasures

void addWornTreasureRules(Rules& rules) {
    // With only_id as the key, the table itself keeps a treasure from being worn twice. Slots have
    // no such constraint; their order rests on dressRule and renumber.
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_ornaments_worn (only_id INTEGER PRIMARY KEY, role_id INTEGER NOT NULL, "
        "hero_id INTEGER NOT NULL, slot INTEGER NOT NULL)");
    rules.on<CGOrnamentDress>(Access::Role, dressRule);
    rules.on<CGOrnamentUnload>(Access::Role, unloadRule);
    rules.on<CGOrnamentSearchRetinue>(Access::Role, wornRule);
}

}  // namespace server
