// Messages of the bag: the full bag, changed and deleted stacks, the reward panel, equipping, selling, synthesis.
#pragma once

#include <cstdint>
#include <tuple>

#include "game/protocol/message_list.h"
#include "game/protocol/packet.h"
#include "game/protocol/records.h"

namespace Packets {

// Equipping, taking off and synthesis are answered by the request's id plus one. The full bag is
// asked for with 10015 and comes as 20052, and selling has no answer id of its own here.
enum BagIds : PacketID {
    ID_CG_PACKAGE = 10015,
    ID_CG_EQUIPMENT_UP = 10061,
    ID_GC_EQUIPMENT_UP = 10062,
    ID_CG_EQUIPMENT_DOWN = 10063,
    ID_GC_EQUIPMENT_DOWN = 10064,
    ID_CG_SALE_GOOD = 10193,
    ID_CG_EQUIPMENT_SYNTHESISH = 10247,
    ID_GC_EQUIPMENT_SYNTHESISH = 10248,
    ID_GC_PACKAGE = 20052,
    ID_GC_ITEMS_DELETED = 20100,
    ID_GC_ITEMS_UPDATE = 20102,
    ID_GC_ITEMS_REWARD_GET = 20116,
};

// Positions of 100 and above are bag stacks; 1 to 49 are worn items.
constexpr std::int32_t kFirstBagPosition = 100;

struct CGPackage : Message<CGPackage, ID_CG_PACKAGE> {};

struct CGEquipmentUp : Message<CGEquipmentUp, ID_CG_EQUIPMENT_UP> {
    std::int32_t followerId = 0;
    std::int32_t goodsId = 0;
    static auto fields(auto& m) { return std::tie(m.followerId, m.goodsId); }
};

// result is one byte here but 32 bits in GCEquipmentSynthesish, so the two answers can't share a
// layout.
struct GCEquipmentUp : Message<GCEquipmentUp, ID_GC_EQUIPMENT_UP> {
    std::uint8_t result = 0;
    static auto fields(auto& m) { return std::tie(m.result); }
};

struct CGEquipmentDown : Message<CGEquipmentDown, ID_CG_EQUIPMENT_DOWN> {
    // Starts at 1, unlike the other members here, which start at 0. A sender that sets only itemId
    // therefore sends kind 1.
    std::int16_t kind = 1;
    std::int32_t itemId = 0;
    static auto fields(auto& m) { return std::tie(m.kind, m.itemId); }
};

// No result field, in contrast to GCEquipmentUp.
struct GCEquipmentDown : Message<GCEquipmentDown, ID_GC_EQUIPMENT_DOWN> {};

struct CGSaleGood : Message<CGSaleGood, ID_CG_SALE_GOOD> {
    std::int32_t goodsId = 0;
    std::int32_t number = 0;
    static auto fields(auto& m) { return std::tie(m.goodsId, m.number); }
};

struct CGEquipmentSynthesish : Message<CGEquipmentSynthesish, ID_CG_EQUIPMENT_SYNTHESISH> {
    std::int32_t goodsId = 0;
    static auto fields(auto& m) { return std::tie(m.goodsId); }
};

struct GCEquipmentSynthesish : Message<GCEquipmentSynthesish, ID_GC_EQUIPMENT_SYNTHESISH> {
    std::int32_t result = 0;
    static auto fields(auto& m) { return std::tie(m.result); }
};

// Has no position, so a full bag doesn't tell where a stack lies; ItemUpdate does.
struct PackageRecord {
    std::int32_t goodsId = 0;
    std::int32_t amount = 0;
    static auto fields(auto& m) { return std::tie(m.goodsId, m.amount); }
};

struct GCPackage : Message<GCPackage, ID_GC_PACKAGE> {
    Wire::List<std::int32_t, PackageRecord> stacks;
    static auto fields(auto& m) { return std::tie(m.stacks); }
};

// Describes one stack per message, not a list. Its position is 32 bits wide, against 16 in
// ItemUpdate.
struct GCItemsDeleted : Message<GCItemsDeleted, ID_GC_ITEMS_DELETED> {
    std::int32_t goodsId = 0;
    std::int32_t position = 0;
    std::int32_t unused = 0;
    static auto fields(auto& m) { return std::tie(m.goodsId, m.position, m.unused); }
};

struct ItemUpdate {
    // Compared with kFirstBagPosition it widens to 32 bits without loss: 100 is a bag stack, 12 a
    // worn item.
    std::int16_t position = 0;
    // Holds four bytes between position and goodsId. Dropping it from the tie would make goodsId
    // take its value and amount take the goods id.
    std::int32_t unused = 0;
    std::int32_t goodsId = 0;
    std::int32_t amount = 0;
    static auto fields(auto& m) { return std::tie(m.position, m.unused, m.goodsId, m.amount); }
};

struct GCItemsUpdate : Message<GCItemsUpdate, ID_GC_ITEMS_UPDATE> {
    Wire::List<std::int32_t, ItemUpdate> items;
    static auto fields(auto& m) { return std::tie(m.items); }
};

// The leading unused number must stay in the tie, or exp would start two bytes early. goods pairs
// ids with counts, while ornamentIds is a list of bare numbers.
struct GCItemsRewardGet : Message<GCItemsRewardGet, ID_GC_ITEMS_REWARD_GET> {
    std::int16_t unused = 0;
    std::int32_t exp = 0;
    std::int32_t gold = 0;
    Wire::List<std::int32_t, GoodsCount> goods;
    Wire::List<std::int32_t, std::int32_t> ornamentIds;
    static auto fields(auto& m) { return std::tie(m.unused, m.exp, m.gold, m.goods, m.ornamentIds); }
};

using BagMessages = MessageList<CGPackage, CGEquipmentUp, GCEquipmentUp, CGEquipmentDown, GCEquipmentDown, CGSaleGood,
                                CGEquipmentSynthesish, GCEquipmentSynthesish, GCPackage, GCItemsDeleted, GCItemsUpdate,
                                GCItemsRewardGet>;

}  // namespace Packets
