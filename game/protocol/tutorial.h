// Messages of tutorial progress and of hero skill upgrades.
#pragma once

#include <cstdint>
#include <tuple>

#include "game/protocol/message_list.h"
#include "game/protocol/packet.h"

namespace Packets {

// Each struct lists its members once in fields(), and the Wire codecs walk that list to write,
// read and size the body. The order inside std::tie is therefore the order of the bytes, and
// changing it or a member's type changes the format for both ends.
enum TutorialIds : PacketID {
    ID_CG_SKILL_UPGRADE = 10101,
    ID_GC_SKILL_UPGRADE = 10102,
    ID_CG_NOVICE_BOOT = 10703,
    ID_GC_NOVICE_BOOT = 10704,
    ID_GC_SKILL_UPDATE = 20020,
    ID_GC_NOVICE_BOOT_LIST = 20146,
};

struct CGNoviceBoot : Message<CGNoviceBoot, ID_CG_NOVICE_BOOT> {
    std::int32_t guideId = 0;
    static auto fields(auto& m) { return std::tie(m.guideId); }
};

struct GCNoviceBoot : Message<GCNoviceBoot, ID_GC_NOVICE_BOOT> {
    std::int32_t guideId = 0;
    std::int32_t result = 0;
    static auto fields(auto& m) { return std::tie(m.guideId, m.result); }
};

struct GCNoviceBootList : Message<GCNoviceBootList, ID_GC_NOVICE_BOOT_LIST> {
    // A four-byte count, then four bytes for each id: three ids take 4 + 3 * 4 = 16 bytes, and an
    // empty list takes 4.
    Wire::List<std::int32_t, std::int32_t> guideIds;
    static auto fields(auto& m) { return std::tie(m.guideIds); }
};

struct CGSkillUpgrade : Message<CGSkillUpgrade, ID_CG_SKILL_UPGRADE> {
    std::int32_t followerId = 0;
    std::int32_t skillId = 0;
    static auto fields(auto& m) { return std::tie(m.followerId, m.skillId); }
};

struct GCSkillUpgrade : Message<GCSkillUpgrade, ID_GC_SKILL_UPGRADE> {
    std::int32_t followerId = 0;
    std::int32_t skillId = 0;
    std::uint8_t level = 0;
    std::int32_t zhanDouLi = 0;
    static auto fields(auto& m) { return std::tie(m.followerId, m.skillId, m.level, m.zhanDouLi); }
};

// Unlike GCSkillUpgrade, skillId goes before followerId and level takes two bytes, so the body is
// 4 + 4 + 2 = 10 bytes.
struct GCSkillUpdate : Message<GCSkillUpdate, ID_GC_SKILL_UPDATE> {
    std::int32_t skillId = 0;
    std::int32_t followerId = 0;
    std::int16_t level = 0;
    static auto fields(auto& m) { return std::tie(m.skillId, m.followerId, m.level); }
};

using TutorialMessages =
    MessageList<CGNoviceBoot, GCNoviceBoot, GCNoviceBootList, CGSkillUpgrade, GCSkillUpgrade, GCSkillUpdate>;

}  // namespace Packets
