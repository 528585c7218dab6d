// The treasure store: the treasures a role has won, kept by the server and sent whole as the client enters the world
// and added to as more are won. A treasure's bonuses follow from its kind and quality, so the store keeps only those.
#include "server/rules/treasures.h"

#include "game/data/model/goods_records.h"
#include "game/data/tables/rows_goods.h"
#include "game/protocol/treasure.h"
#include "server/rules/features.h"

namespace server {
namespace {

using namespace Packets;

constexpr std::uint8_t kFlat = 0, kShare = 1;
constexpr std::int32_t kFlatPerQuality = 40;
constexpr std::int32_t kSharePerQuality = 100;  // ten-thousandths of the base
constexpr std::int32_t kShareFromQuality = 4;
constexpr std::int32_t kPricePerQuality = 500;  // silver
constexpr std::uint8_t kReplace = 0, kAdd = 1;  // the store message's first byte

// A kind's own property: 1 strength, 2 intelligence, 3 agility; every treasure of quality 4 or more also raises the
// wearer's maximum HP by a share.
std::uint8_t propertyOfKind(std::int32_t kind) {
    switch (kind) {
        case 2: return PROPERTY_INTELLIGENCE;
        case 3: return PROPERTY_AGILITY;
        default: return PROPERTY_STRENGTH;
    }
}

}  // namespace

namespace Treasures {

OrnamentRecord record(std::int64_t onlyId, const T_ORNAMENT& row) {
    OrnamentRecord treasure;
    treasure.ornamentOnlyId = static_cast<std::int32_t>(onlyId);
    treasure.ornamentRealId = row.id;
    treasure.quality = static_cast<std::uint8_t>(row.quality);
    treasure.currencyNum = Treasures::saleValue(row);
    treasure.attributes.push_back({kFlat, propertyOfKind(row.type), row.quality * kFlatPerQuality});
    if (row.quality >= kShareFromQuality)
        treasure.attributes.push_back({kShare, PROPERTY_MAX_HP, row.quality * kSharePerQuality});
    treasure.scroe = row.quality * 100 + row.quality * kFlatPerQuality;
    return treasure;
}

}  // namespace Treasures

namespace {

// The store holds what no hero wears.
void sendStore(Context& context) {
    GCAllOrnamentInfo store;
    store.continuation = kReplace;
    auto rows = context.db.prepare(
        "SELECT only_id, kind, locked FROM role_ornaments WHERE role_id = ? AND only_id NOT IN "
        "(SELECT only_id FROM role_ornaments_worn WHERE role_id = ?) ORDER BY only_id");
    rows.bindAll(context.link.roleId, context.link.roleId);
    while (rows.step()) {
        const auto row = context.data.byId<T_ORNAMENT>(static_cast<std::int32_t>(rows.integer(1)));
        if (!row) continue;
        OrnamentRecord treasure = Treasures::record(rows.integer(0), *row);
        treasure.isLock = static_cast<std::uint8_t>(rows.integer(2));
        store.ornaments.push_back(treasure);
    }
    context.send(store);
}

}  // namespace

namespace Treasures {

std::int32_t saleValue(const T_ORNAMENT& kind) {
    return kind.quality * kPricePerQuality;
}

std::vector<OrnamentRecord> grant(Context& context, std::int64_t role, const std::vector<std::int32_t>& kinds) {
    GCAllOrnamentInfo added;
    added.continuation = kAdd;
    for (const std::int32_t kind : kinds) {
        const auto row = context.data.byId<T_ORNAMENT>(kind);
        if (!row) continue;
        context.db.run("INSERT INTO role_ornaments (role_id, kind, locked) VALUES (?, ?, 0)", role, kind);
        added.ornaments.push_back(record(context.db.lastId(), *row));
    }
    if (!added.ornaments.empty()) context.send(added);
    return {added.ornaments.begin(), added.ornaments.end()};
}

OrnamentBrief brief(const OrnamentRecord& treasure) {
    OrnamentBrief shown;
    shown.ornamentRealId = treasure.ornamentRealId;
    shown.quality = treasure.quality;
    shown.scroe = treasure.scroe;
    shown.attributes = treasure.attributes;
    return shown;
}

}  // namespace Treasures

void addTreasureRules(Rules& rules) {
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_ornaments (only_id INTEGER PRIMARY KEY AUTOINCREMENT, role_id INTEGER NOT "
        "NULL, kind INTEGER NOT NULL, locked INTEGER NOT NULL)");
    rules.onEnter(60, sendStore);
}

}  // namespace server
