// Messages of hero growth: level-ups with items, activation, star-up items, reincarnation and the new mark.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "game/protocol/message_list.h"
#include "game/protocol/packet.h"

namespace Packets {

// The list activation stands alone at 20088, away from the single one's pair, 10189 and 10190. The
// ids 10191, 10301 and 10309 have no GC id beside them, so these requests have no answer type of
// their own in this header.
enum GrowthIds : PacketID {
    ID_CG_ROLE_UPGRADE = 10171,
    ID_GC_ROLE_UPGRADE = 10172,
    ID_CG_FOLLOWER_ACTIVATION = 10189,
    ID_GC_FOLLOWER_ACTIVATION = 10190,
    ID_CG_FOLLOWER_START_UPDATE = 10191,
    ID_CG_SET_FOLLOWER_OLD = 10301,
    ID_CG_ROLE_UPGRADE_ALL = 10309,
    ID_CG_FOLLOWER_STAR_UP_ITEMS = 10313,
    ID_GC_FOLLOWER_STAR_UP_ITEMS = 10314,
    ID_CG_REINCARNATION = 10919,
    ID_GC_REINCARNATION = 10920,
    ID_GC_FOLLOWER_LIST_ACTIVATION = 20088,
};

struct CGRoleUpgrade : Message<CGRoleUpgrade, ID_CG_ROLE_UPGRADE> {
    std::int16_t targetGrade = 0;
    // Stays 1 unless a caller sets it. It keeps its place between the grade and the hero, and is
    // one byte here against four in CGEquipmentStrengthen.
    std::uint8_t one = 1;
    std::int32_t followerId = 0;
    // Each item as goods id, "*", count and ",", the last one included: 30001*2,30002*1,
    std::string items;
    // The text goes last. As its final item ends in a comma too, splitting 30001*2,30002*1, on
    // commas gives 30001*2, 30002*1 and an empty piece, which a parser has to skip.
    static auto fields(auto& m) { return std::tie(m.targetGrade, m.one, m.followerId, m.items); }
};

struct GCRoleUpgrade : Message<GCRoleUpgrade, ID_GC_ROLE_UPGRADE> {
    std::int32_t value = 0;
    static auto fields(auto& m) { return std::tie(m.value); }
};

struct CGFollowerActivation : Message<CGFollowerActivation, ID_CG_FOLLOWER_ACTIVATION> {
    std::int32_t followerId = 0;
    static auto fields(auto& m) { return std::tie(m.followerId); }
};

struct GCFollowerActivation : Message<GCFollowerActivation, ID_GC_FOLLOWER_ACTIVATION> {
    // Comes before followerId here, while ActivationEntry has it last and adds a result byte, so
    // the single and the list answer need separate handling.
    std::int32_t value = 0;
    std::int32_t followerId = 0;
    static auto fields(auto& m) { return std::tie(m.value, m.followerId); }
};

// Like CGFollowerActivation, CGSetFollowerOld, CGFollowerStarUpItems and CGReincarnation, this
// carries just a followerId. Picking the wrong one of these types still compiles, and the packet
// id alone decides what is asked.
struct CGFollowerStartUpdate : Message<CGFollowerStartUpdate, ID_CG_FOLLOWER_START_UPDATE> {
    std::int32_t followerId = 0;
    static auto fields(auto& m) { return std::tie(m.followerId); }
};

struct CGSetFollowerOld : Message<CGSetFollowerOld, ID_CG_SET_FOLLOWER_OLD> {
    std::int32_t followerId = 0;
    static auto fields(auto& m) { return std::tie(m.followerId); }
};

struct CGRoleUpgradeAll : Message<CGRoleUpgradeAll, ID_CG_ROLE_UPGRADE_ALL> {
    // One request takes several ids, and the list is empty until a caller fills it.
    Wire::List<std::int32_t, std::int32_t> characterIds;
    static auto fields(auto& m) { return std::tie(m.characterIds); }
};

struct CGFollowerStarUpItems : Message<CGFollowerStarUpItems, ID_CG_FOLLOWER_STAR_UP_ITEMS> {
    std::int32_t followerId = 0;
    static auto fields(auto& m) { return std::tie(m.followerId); }
};

struct GCFollowerStarUpItems : Message<GCFollowerStarUpItems, ID_GC_FOLLOWER_STAR_UP_ITEMS> {
    std::int32_t followerId = 0;
    std::uint8_t unused1 = 0, unused2 = 0;
    // The unused members hold the place of 1 + 1 + 4 + 4 = 10 bytes between followerId and
    // extraGoodsId. Without them extraGoodsId would be taken from the first of those bytes.
    std::int32_t unused3 = 0, unused4 = 0, extraGoodsId = 0, extraGoodsCount = 0;
    static auto fields(auto& m) {
        return std::tie(m.followerId, m.unused1, m.unused2, m.unused3, m.unused4, m.extraGoodsId, m.extraGoodsCount);
    }
};

struct CGReincarnation : Message<CGReincarnation, ID_CG_REINCARNATION> {
    std::int32_t followerId = 0;
    static auto fields(auto& m) { return std::tie(m.followerId); }
};

struct GCReincarnation : Message<GCReincarnation, ID_GC_REINCARNATION> {
    std::uint8_t result = 0;
    std::int32_t oldFollowerId = 0;
    std::int32_t newFollowerId = 0;
    // The old id goes before the new one. Both are std::int32_t, so a swap compiles and turns the
    // change round.
    static auto fields(auto& m) { return std::tie(m.result, m.oldFollowerId, m.newFollowerId); }
};

struct ActivationEntry {
    // The result stands beside each hero's id, so one list can mix successes and failures and has
    // to be checked entry by entry. A default-built entry does not count as a success, since its
    // result is 0.
    std::int32_t followerId = 0;
    // Success is 1 here.
    std::uint8_t result = 0;
    std::int32_t value = 0;
    static auto fields(auto& m) { return std::tie(m.followerId, m.result, m.value); }
};

struct GCFollowerListActivation : Message<GCFollowerListActivation, ID_GC_FOLLOWER_LIST_ACTIVATION> {
    Wire::List<std::int32_t, ActivationEntry> entries;
    static auto fields(auto& m) { return std::tie(m.entries); }
};

using GrowthMessages = MessageList<CGRoleUpgrade, GCRoleUpgrade, CGFollowerActivation, GCFollowerActivation,
                                   CGFollowerStartUpdate, CGSetFollowerOld, CGRoleUpgradeAll, CGFollowerStarUpItems,
                                   GCFollowerStarUpItems, CGReincarnation, GCReincarnation, GCFollowerListActivation>;

}  // namespace Packets
