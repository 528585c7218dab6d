// Messages of the hero lists, one hero's values, single attribute changes, the player's block, skills and equipment.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "game/protocol/message_list.h"
#include "game/protocol/packet.h"

namespace Packets {

// The ids follow no single rule. The page list has the pair 10173 and 10174, the other GC ids here
// lie in the 20000s, and ID_CG_FOLLOWER_LIST is a CG id among them, at 20051, one above its GC
// namesake. So look an id up and do not derive it from its partner.
enum HeroIds : PacketID {
    ID_CG_FOLLOWER_LIST_FOR_PAGE = 10173,
    ID_GC_FOLLOWER_LIST_FOR_PAGE = 10174,
    ID_CG_FOLLOWER_LIST_FOR_LEAD = 10175,
    ID_CG_EQUIPMENT_LIST = 10177,
    ID_CG_SKILL_LIST = 10179,
    ID_GC_ATTRIBUTE_UPDATE = 20012,
    ID_GC_SKILL_LIST = 20018,
    ID_GC_PLAYER_ATTRIBUTE = 20048,
    ID_GC_FOLLOWER_LIST = 20050,
    ID_CG_FOLLOWER_LIST = 20051,
    ID_GC_EQUIPMENT_LIST = 20054,
    ID_GC_FOLLOWER_LIST_FOR_LEAD = 20062,
};

struct CGFollowerListForPage : Message<CGFollowerListForPage, ID_CG_FOLLOWER_LIST_FOR_PAGE> {};

struct FollowerPageEntry {
    std::int32_t followerId = 0;
    std::int32_t characterSetupId = 0;
    std::int16_t grade = 0;
    // Takes 32 bits here but one byte in GCFollowerList and FollowerLeadEntry, so copying it into
    // either of those narrows the value.
    std::int32_t starLevel = 0;
    std::int32_t zhanDouLi = 0;
    // Items of a skill id, "*" and a level, separated by ",".
    std::string skills;
    // Holds its four bytes so that isNew, the last member, is found in the right place.
    std::int32_t unused = 0;
    std::uint8_t isNew = 0;
    static auto fields(auto& m) {
        return std::tie(m.followerId, m.characterSetupId, m.grade, m.starLevel, m.zhanDouLi, m.skills, m.unused,
                        m.isNew);
    }
};

struct GCFollowerListForPage : Message<GCFollowerListForPage, ID_GC_FOLLOWER_LIST_FOR_PAGE> {
    // Heroes of occupation 1 to 4.
    std::int32_t totalNum1 = 0, totalNum2 = 0, totalNum3 = 0, totalNum4 = 0;
    Wire::List<std::int32_t, FollowerPageEntry> entries;
    // The totals come as separate numbers ahead of the entries, and nothing here ties their sum to
    // the length of the list.
    static auto fields(auto& m) { return std::tie(m.totalNum1, m.totalNum2, m.totalNum3, m.totalNum4, m.entries); }
};

struct CGFollowerListForLead : Message<CGFollowerListForLead, ID_CG_FOLLOWER_LIST_FOR_LEAD> {
    // The list's first argument is std::int16_t here and std::int32_t in CGFollowerList, though
    // both carry 32-bit ids, so the two declarations must not be taken for copies of each other.
    Wire::List<std::int16_t, std::int32_t> followerIds;
    static auto fields(auto& m) { return std::tie(m.followerIds); }
};

struct CGEquipmentList : Message<CGEquipmentList, ID_CG_EQUIPMENT_LIST> {
    // GCEquipmentList opens with the same kind and id, so an answer says by itself whose equipment
    // it holds. CGSkillList and GCSkillList are matched in the same way.
    std::uint8_t kind = 0;
    std::int32_t id = 0;
    static auto fields(auto& m) { return std::tie(m.kind, m.id); }
};

struct CGSkillList : Message<CGSkillList, ID_CG_SKILL_LIST> {
    std::uint8_t kind = 0;
    std::int32_t id = 0;
    static auto fields(auto& m) { return std::tie(m.kind, m.id); }
};

// Kind 1 is a hero, kind 0 the player; the type is a DB_TYPE_PROPERTY id.
struct GCAttributeUpdate : Message<GCAttributeUpdate, ID_GC_ATTRIBUTE_UPDATE> {
    std::uint8_t kind = 0;
    std::int32_t id = 0;
    std::uint8_t type = 0;
    // Wide enough for the experience, which is 64-bit in GCPlayerAttribute and GCFollowerList. A
    // receiver that puts the value into a 32-bit attribute such as gold narrows it.
    std::int64_t value = 0;
    static auto fields(auto& m) { return std::tie(m.kind, m.id, m.type, m.value); }
};

struct SkillLevel {
    std::int32_t skillId = 0;
    // Skills are numbers here but text in FollowerPageEntry: skill 1001 at level 3 is the values
    // 1001 and 3 in this struct and the text 1001*3 in that one.
    std::int16_t level = 0;
    static auto fields(auto& m) { return std::tie(m.skillId, m.level); }
};

struct GCSkillList : Message<GCSkillList, ID_GC_SKILL_LIST> {
    std::uint8_t kind = 0;
    std::int32_t id = 0;
    Wire::List<std::uint8_t, SkillLevel> skills;
    static auto fields(auto& m) { return std::tie(m.kind, m.id, m.skills); }
};

// Silver before gold here.
struct GCPlayerAttribute : Message<GCPlayerAttribute, ID_GC_PLAYER_ATTRIBUTE> {
    std::int32_t characterId = 0;
    std::string name;
    std::int32_t headId = 0;
    std::int32_t silver = 0;
    std::int32_t gold = 0;
    std::int16_t vipGrade = 0;
    std::int32_t junTuanId = 0;
    std::string junTuanName;
    std::int32_t goodValue = 0;
    // The maximum goes before the current value. Both are std::int32_t, so a swap compiles.
    std::int32_t maxSp = 0;
    std::int32_t nowSp = 0;
    std::int16_t grade = 0;
    std::int64_t nowExp = 0;
    std::uint8_t firstRechargeReward = 0;
    std::int32_t followerId = 0;
    std::int32_t todayAskNum = 0;
    std::int32_t askTotalNum = 0;
    // From here the 16-bit grades come in three runs of 3, 2 and 8. The two month-pay bytes split
    // the first two runs, and maxZhandouli with isFistShare splits the last two. Gathering the
    // grades together would therefore change the order of the tuple.
    std::int16_t arenaGrade = 0, gameWarGrade = 0, instanceGrade = 0;
    std::uint8_t monthPayActive = 0;
    std::uint8_t monthPayRewardGet = 0;
    std::int16_t tanXianGrade = 0, ornamentGrade = 0;
    std::int32_t maxZhandouli = 0;
    std::uint8_t isFistShare = 0;
    std::int16_t heplerGrade = 0, rewardTaskGrade = 0, achievementeGrade = 0, answerBookGrade = 0,
                 attributeRestraintGrade = 0, reincarnationGrade = 0, factionGrade = 0, towerGrade = 0;
    std::int32_t openLatticeNum = 0;
    // Milliseconds.
    std::int64_t createTime = 0;
    // Two strings, name and junTuanName, stand near the front, so the members behind them have no
    // fixed offset, and one added or left out in the middle shifts what follows down to
    // createTime. That last value needs its 64 bits, as std::int32_t holds less than 25 days of
    // milliseconds.
    static auto fields(auto& m) {
        return std::tie(m.characterId, m.name, m.headId, m.silver, m.gold, m.vipGrade, m.junTuanId, m.junTuanName,
                        m.goodValue, m.maxSp, m.nowSp, m.grade, m.nowExp, m.firstRechargeReward, m.followerId,
                        m.todayAskNum, m.askTotalNum, m.arenaGrade, m.gameWarGrade, m.instanceGrade, m.monthPayActive,
                        m.monthPayRewardGet, m.tanXianGrade, m.ornamentGrade, m.maxZhandouli, m.isFistShare,
                        m.heplerGrade, m.rewardTaskGrade, m.achievementeGrade, m.answerBookGrade,
                        m.attributeRestraintGrade, m.reincarnationGrade, m.factionGrade, m.towerGrade, m.openLatticeNum,
                        m.createTime);
    }
};

// One hero's whole values. The ornament HP and MP bonuses go to the attack and defence setters.
struct GCFollowerList : Message<GCFollowerList, ID_GC_FOLLOWER_LIST> {
    // Says which hero the values belong to. The message has no list, so several heroes take
    // several messages.
    std::int32_t followerId = 0;
    std::int16_t grade = 0;
    std::int64_t nowExp = 0;
    std::uint8_t starLevel = 0;
    std::int32_t strength = 0, stamina = 0, intelligence = 0, agility = 0, maxHp = 0, maxMp = 0;
    std::int32_t ornamentStrength = 0, ornamentStamina = 0, ornamentIntelligence = 0, ornamentAgility = 0;
    std::int32_t ornamentHp = 0, ornamentMp = 0;
    // The six values from crt to penetrate have no counterpart in FollowerLeadEntry, which goes
    // from ornamentMp straight to moveSpeed, so a hero known just from that list has none of them.
    std::int32_t crt = 0, tough = 0, dodge = 0, hit = 0, guardBreak = 0, penetrate = 0, moveSpeed = 0, attackSpeed = 0,
                 zhanDouLi = 0;
    static auto fields(auto& m) {
        return std::tie(m.followerId, m.grade, m.nowExp, m.starLevel, m.strength, m.stamina, m.intelligence, m.agility,
                        m.maxHp, m.maxMp, m.ornamentStrength, m.ornamentStamina, m.ornamentIntelligence,
                        m.ornamentAgility, m.ornamentHp, m.ornamentMp, m.crt, m.tough, m.dodge, m.hit, m.guardBreak,
                        m.penetrate, m.moveSpeed, m.attackSpeed, m.zhanDouLi);
    }
};

struct CGFollowerList : Message<CGFollowerList, ID_CG_FOLLOWER_LIST> {
    std::int32_t value = 0;
    Wire::List<std::int32_t, std::int32_t> ids;
    static auto fields(auto& m) { return std::tie(m.value, m.ids); }
};

struct EquipmentSlot {
    // A slot names its own position, so its place in the list need not match it and a reader
    // should go by this value.
    std::int16_t position = 0;
    std::int32_t goodsId = 0;
    static auto fields(auto& m) { return std::tie(m.position, m.goodsId); }
};

// Holds six slots; more are read and passed over.
struct GCEquipmentList : Message<GCEquipmentList, ID_GC_EQUIPMENT_LIST> {
    std::uint8_t kind = 0;
    std::int32_t id = 0;
    Wire::Capped<std::uint8_t, EquipmentSlot, 6> slots;
    // With eight slots sent, six are kept, and the other two are still read so that reading ends
    // behind the whole list.
    static auto fields(auto& m) { return std::tie(m.kind, m.id, m.slots); }
};

struct FollowerLeadEntry {
    std::int32_t followerId = 0;
    std::int32_t unused1 = 0;
    std::int16_t grade = 0;
    std::int64_t nowExp = 0;
    // Carried for its place: its length varies, so it has to be read to find starLevel behind it.
    std::string unusedText;
    std::uint8_t starLevel = 0;
    std::int32_t strength = 0, stamina = 0, intelligence = 0, agility = 0, maxHp = 0, maxMp = 0;
    std::int32_t ornamentStrength = 0, ornamentStamina = 0, ornamentIntelligence = 0, ornamentAgility = 0,
                 ornamentHp = 0, ornamentMp = 0;
    std::int32_t moveSpeed = 0, attackSpeed = 0;
    std::string skills;
    std::int32_t zhanDouLi = 0;
    std::int32_t unused2 = 0;
    std::uint8_t isNew = 0;
    static auto fields(auto& m) {
        return std::tie(m.followerId, m.unused1, m.grade, m.nowExp, m.unusedText, m.starLevel, m.strength, m.stamina,
                        m.intelligence, m.agility, m.maxHp, m.maxMp, m.ornamentStrength, m.ornamentStamina,
                        m.ornamentIntelligence, m.ornamentAgility, m.ornamentHp, m.ornamentMp, m.moveSpeed,
                        m.attackSpeed, m.skills, m.zhanDouLi, m.unused2, m.isNew);
    }
};

struct GCFollowerListForLead : Message<GCFollowerListForLead, ID_GC_FOLLOWER_LIST_FOR_LEAD> {
    // This integer and the next, 8 bytes together, stand before the entries and have to be gone
    // through first.
    std::int32_t unused1 = 0;
    std::int32_t unused2 = 0;
    Wire::List<std::int32_t, FollowerLeadEntry> entries;
    static auto fields(auto& m) { return std::tie(m.unused1, m.unused2, m.entries); }
};

using HeroMessages = MessageList<CGFollowerListForPage, GCFollowerListForPage, CGFollowerListForLead, CGEquipmentList,
                                 CGSkillList, GCAttributeUpdate, GCSkillList, GCPlayerAttribute, GCFollowerList,
                                 CGFollowerList, GCEquipmentList, GCFollowerListForLead>;

}  // namespace Packets
