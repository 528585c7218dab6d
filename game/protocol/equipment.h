// Messages of a hero's equipment, strengthening and upgrading it, and synthesising stones and treasures.
#pragma once

#include <cstdint>
#include <tuple>

#include "game/protocol/message_list.h"
#include "game/protocol/packet.h"
#include "game/protocol/records.h"

namespace Packets {

// The inquiry has its ids far apart, 10501 and 20130, while the two synthesis pairs are
// consecutive, and 10503 and 10505 have no GC id in this enum. So an answer's id cannot be worked
// out as the request's plus one.
enum EquipmentIds : PacketID {
    ID_CG_EQUIPMENT_INQUIRY = 10501,
    ID_CG_EQUIPMENT_STRENGTHEN = 10503,
    ID_CG_EQUIPMENT_UPGRADE = 10505,
    ID_CG_SYNTHESIS_STONE = 11401,
    ID_GC_SYNTHESIS_STONE = 11402,
    ID_CG_SYNTHESIS_TREASURE = 11403,
    ID_GC_SYNTHESIS_TREASURE = 11404,
    ID_GC_EQUIPMENT_INQUIRY = 20130,
};

// Has the same two integers in the same order as CGEquipmentUpgrade; the packet id alone tells the
// two apart.
struct CGEquipmentInquiry : Message<CGEquipmentInquiry, ID_CG_EQUIPMENT_INQUIRY> {
    std::int32_t followerId = 0;
    std::int32_t equipmentId = 0;
    static auto fields(auto& m) { return std::tie(m.followerId, m.equipmentId); }
};

struct CGEquipmentStrengthen : Message<CGEquipmentStrengthen, ID_CG_EQUIPMENT_STRENGTHEN> {
    std::int32_t followerId = 0;
    std::int32_t equipmentId = 0;
    std::int32_t packageKey = 0;
    // Goes last, and is 1 unless a caller changes it, so a request that fills in just the three
    // members above still carries 1.
    std::int32_t one = 1;
    static auto fields(auto& m) { return std::tie(m.followerId, m.equipmentId, m.packageKey, m.one); }
};

struct CGEquipmentUpgrade : Message<CGEquipmentUpgrade, ID_CG_EQUIPMENT_UPGRADE> {
    std::int32_t followerId = 0;
    std::int32_t equipmentId = 0;
    static auto fields(auto& m) { return std::tie(m.followerId, m.equipmentId); }
};

struct CGSynthesisStone : Message<CGSynthesisStone, ID_CG_SYNTHESIS_STONE> {
    Wire::List<std::int32_t, GoodsCount> stones;
    static auto fields(auto& m) { return std::tie(m.stones); }
};

struct GCSynthesisStone : Message<GCSynthesisStone, ID_GC_SYNTHESIS_STONE> {
    std::int32_t result = 0;
    static auto fields(auto& m) { return std::tie(m.result); }
};

struct CGSynthesisTreasure : Message<CGSynthesisTreasure, ID_CG_SYNTHESIS_TREASURE> {
    // Bare integers with no amount beside a goods id, where CGSynthesisStone uses GoodsCount
    // entries, so code that fills one list does not fit the other.
    Wire::List<std::int32_t, std::int32_t> goodsIds;
    static auto fields(auto& m) { return std::tie(m.goodsIds); }
};

// Has the same shape as GCSynthesisStone, so a handler must go by the packet id to know which
// synthesis was answered.
struct GCSynthesisTreasure : Message<GCSynthesisTreasure, ID_GC_SYNTHESIS_TREASURE> {
    std::int32_t result = 0;
    static auto fields(auto& m) { return std::tie(m.result); }
};

// Each field goes to the EquipmentItemData setter of the same name.
struct GCEquipmentInquiry : Message<GCEquipmentInquiry, ID_GC_EQUIPMENT_INQUIRY> {
    std::int32_t followerId = 0;
    std::int32_t equipmentId = 0;
    std::uint8_t quality = 0;
    std::int16_t grade = 0;
    std::int32_t strengthAdd = 0, staminaAdd = 0, intelligenceAdd = 0, agileAdd = 0, hpMaxAdd = 0, mpMaxAdd = 0;
    std::int32_t strengthMaxAdd = 0, staminaMaxAdd = 0, intelligenceMaxAdd = 0, agileMaxAdd = 0, maxHpMaxAdd = 0,
                 maxMpMaxAdd = 0;
    std::int32_t upgradeGoodsId = 0, upgradeGoodsAmount = 0, upgradeProbability = 0;
    std::int32_t upgradeStrength = 0, upgradeStamina = 0, upgradeIntelligence = 0, upgradeAgile = 0;
    // These two begin with update, not with upgrade like the four before them. The setters carry
    // the same names, so a rename has to be made on both sides.
    std::int32_t updateHpMaxAdd = 0, updateMpMaxAdd = 0;
    // Of the 25 members 23 are std::int32_t, so two swapped names in this tuple still compile and
    // quietly exchange their values. The order runs from the item through its bonuses, their
    // maximums and the upgrade's goods and probability to the upgrade's gains.
    static auto fields(auto& m) {
        return std::tie(m.followerId, m.equipmentId, m.quality, m.grade, m.strengthAdd, m.staminaAdd, m.intelligenceAdd,
                        m.agileAdd, m.hpMaxAdd, m.mpMaxAdd, m.strengthMaxAdd, m.staminaMaxAdd, m.intelligenceMaxAdd,
                        m.agileMaxAdd, m.maxHpMaxAdd, m.maxMpMaxAdd, m.upgradeGoodsId, m.upgradeGoodsAmount,
                        m.upgradeProbability, m.upgradeStrength, m.upgradeStamina, m.upgradeIntelligence,
                        m.upgradeAgile, m.updateHpMaxAdd, m.updateMpMaxAdd);
    }
};

using EquipmentMessages = MessageList<CGEquipmentInquiry, CGEquipmentStrengthen, CGEquipmentUpgrade, CGSynthesisStone,
                                      GCSynthesisStone, CGSynthesisTreasure, GCSynthesisTreasure, GCEquipmentInquiry>;

}  // namespace Packets
