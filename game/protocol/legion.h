// Messages of legion membership and management, and of another player's card.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "game/protocol/message_list.h"
#include "game/protocol/packet.h"

namespace Packets {

enum LegionIds : PacketID {
    ID_CG_CREATE_LEGION = 10401,
    ID_GC_CREATE_LEGION = 10402,
    ID_CG_MY_LEGION = 10403,
    ID_GC_MY_LEGION = 10404,
    ID_CG_RETRIEVAL_LEGION = 10405,
    ID_GC_RETRIEVAL_LEGION = 10406,
    ID_CG_APPLY_LEGION = 10407,
    ID_GC_APPLY_LEGION = 10408,
    ID_CG_SIGNOUT_LEGION = 10409,
    ID_GC_SIGNOUT_LEGION = 10410,
    ID_CG_MODIFY_LEGION = 10411,
    ID_GC_MODIFY_LEGION = 10412,
    ID_CG_VICEPRESIDENT_LEGION = 10413,
    ID_GC_VICEPRESIDENT_LEGION = 10414,
    ID_CG_LEGION_APPLY_LIST = 10415,
    ID_GC_LEGION_APPLY_LIST = 10416,
    ID_CG_SEAT_LEGION = 10417,
    ID_GC_SEAT_LEGION = 10418,
    ID_CG_DELETE_LEGION = 10419,
    ID_GC_DELETE_LEGION = 10420,
    ID_CG_APPROVAL_LEGION = 10421,
    ID_GC_APPROVAL_LEGION = 10422,
    ID_CG_RECALL_LEGION = 10423,
    ID_GC_RECALL_LEGION = 10424,
    ID_CG_CAMPAIGN_LEGION = 10425,
    ID_GC_CAMPAIGN_LEGION = 10426,
    ID_CG_PLAYER_MESSAGE = 10701,
    ID_GC_PLAYER_MESSAGE = 10702,
    ID_GC_ADD_SUCCEED = 20200,
    ID_GC_KICK_OUT = 20202,
    ID_GC_LEGION_TRANSFER = 20204,
};

// Member types of a legion member record.
enum LegionMemberType : std::uint8_t { LEGION_MEMBER_ORDINARY = 0, LEGION_MEMBER_VICEPRESIDENT = 2 };

struct CGCreateLegion : Message<CGCreateLegion, ID_CG_CREATE_LEGION> {
    std::string name;
    std::int32_t flagId = 0;
    static auto fields(auto& m) { return std::tie(m.name, m.flagId); }
};

struct GCCreateLegion : Message<GCCreateLegion, ID_GC_CREATE_LEGION> {
    std::string name;
    std::int32_t unused = 0;
    std::int32_t result = 0;
    static auto fields(auto& m) { return std::tie(m.name, m.unused, m.result); }
};

struct CGMyLegion : Message<CGMyLegion, ID_CG_MY_LEGION> {};

struct LegionMember {
    std::int32_t characterId = 0;
    std::string characterName;
    std::int32_t headIconId = 0;
    std::uint8_t memberType = 0;
    std::int32_t grade = 0;
    std::int32_t vipGrade = 0;
    std::int32_t lastOnlineTime = 0;
    std::int32_t fightScore = 0;
    std::int32_t activityScore = 0;
    std::int32_t zhanli = 0;
    static auto fields(auto& m) {
        return std::tie(m.characterId, m.characterName, m.headIconId, m.memberType, m.grade, m.vipGrade,
                        m.lastOnlineTime, m.fightScore, m.activityScore, m.zhanli);
    }
};

// A legion's grade with its gold, prosperity and room, and what the next grade asks and gives.
struct LegionStanding {
    std::int16_t grade = 0;
    std::int64_t gold = 0;
    std::int32_t prosperity = 0;
    std::int32_t maxAmount = 0;
    std::int64_t nextGold = 0;
    std::int32_t nextProsperity = 0;
    std::int32_t nextMaxAmount = 0;
    static auto fields(auto& m) {
        return std::tie(m.grade, m.gold, m.prosperity, m.maxAmount, m.nextGold, m.nextProsperity, m.nextMaxAmount);
    }
};

struct GCMyLegion : Message<GCMyLegion, ID_GC_MY_LEGION> {
    std::int32_t unused = 0;
    std::string name;
    std::string manifesto;
    std::int32_t ownerId = 0;
    std::string ownerName;
    std::int32_t flagId = 0;
    std::int32_t fightScore = 0;
    std::int32_t activityScore = 0;
    std::int32_t fightRanking = 0;
    std::int32_t activityRanking = 0;
    std::uint8_t ownerStatus = 0;
    LegionStanding standing;
    Wire::List<std::int32_t, LegionMember> members;
    static auto fields(auto& m) {
        return std::tie(m.unused, m.name, m.manifesto, m.ownerId, m.ownerName, m.flagId, m.fightScore, m.activityScore,
                        m.fightRanking, m.activityRanking, m.ownerStatus, m.standing, m.members);
    }
};

struct CGRetrievalLegion : Message<CGRetrievalLegion, ID_CG_RETRIEVAL_LEGION> {
    std::string text;
    static auto fields(auto& m) { return std::tie(m.text); }
};

// A legion in the search list and in the legion ranking.
struct LegionEntry {
    std::int32_t factionId = 0;
    std::string factionName;
    std::int16_t grade = 0;
    std::string factionMsg;
    std::int32_t ownerId = 0;
    std::string ownerName;
    std::int32_t falgId = 0;
    std::int32_t number = 0;
    std::int32_t fightScore = 0;
    std::int32_t activityScore = 0;
    std::int32_t fightRanking = 0;
    std::int32_t activityRanking = 0;
    std::int64_t totalZhanli = 0;
    std::int32_t zhanliRanking = 0;
    static auto fields(auto& m) {
        return std::tie(m.factionId, m.factionName, m.grade, m.factionMsg, m.ownerId, m.ownerName, m.falgId, m.number,
                        m.fightScore, m.activityScore, m.fightRanking, m.activityRanking, m.totalZhanli,
                        m.zhanliRanking);
    }
};

struct GCRetrievalLegion : Message<GCRetrievalLegion, ID_GC_RETRIEVAL_LEGION> {
    std::int32_t listValue = 0;
    Wire::List<std::int32_t, LegionEntry> legions;
    static auto fields(auto& m) { return std::tie(m.listValue, m.legions); }
};

struct CGApplyLegion : Message<CGApplyLegion, ID_CG_APPLY_LEGION> {
    std::int32_t legionId = 0;
    static auto fields(auto& m) { return std::tie(m.legionId); }
};

struct GCApplyLegion : Message<GCApplyLegion, ID_GC_APPLY_LEGION> {
    std::string name;
    std::int32_t result = 0;
    static auto fields(auto& m) { return std::tie(m.name, m.result); }
};

struct CGSignoutLegion : Message<CGSignoutLegion, ID_CG_SIGNOUT_LEGION> {};

struct GCSignoutLegion : Message<GCSignoutLegion, ID_GC_SIGNOUT_LEGION> {
    std::int32_t result = 0;
    static auto fields(auto& m) { return std::tie(m.result); }
};

struct CGModifyLegion : Message<CGModifyLegion, ID_CG_MODIFY_LEGION> {
    std::string manifesto;
    std::int32_t flagId = 0;
    static auto fields(auto& m) { return std::tie(m.manifesto, m.flagId); }
};

struct GCModifyLegion : Message<GCModifyLegion, ID_GC_MODIFY_LEGION> {
    std::int32_t result = 0;
    std::string unusedText;
    std::int32_t unused = 0;
    static auto fields(auto& m) { return std::tie(m.result, m.unusedText, m.unused); }
};

struct CGVicepresidentLegion : Message<CGVicepresidentLegion, ID_CG_VICEPRESIDENT_LEGION> {
    std::int32_t characterId = 0;
    // 1 appoints, 0 dismisses.
    std::uint8_t appoint = 0;
    static auto fields(auto& m) { return std::tie(m.characterId, m.appoint); }
};

struct GCVicepresidentLegion : Message<GCVicepresidentLegion, ID_GC_VICEPRESIDENT_LEGION> {
    std::int32_t characterId = 0;
    std::uint8_t appoint = 0;
    std::int32_t result = 0;
    static auto fields(auto& m) { return std::tie(m.characterId, m.appoint, m.result); }
};

struct CGLegionApplyList : Message<CGLegionApplyList, ID_CG_LEGION_APPLY_LIST> {};

// Who a legion's list names: the head of an applicant's entry and of a donation request.
struct LegionPlayer {
    std::int32_t characterId = 0;
    std::string characterName;
    std::int32_t headIconId = 0;
    std::int32_t grade = 0;
    std::int32_t vipGrade = 0;
    static auto fields(auto& m) { return std::tie(m.characterId, m.characterName, m.headIconId, m.grade, m.vipGrade); }
};

struct LegionApplicant : LegionPlayer {
    std::int32_t unused = 0;
    static auto fields(auto& m) { return std::tuple_cat(LegionPlayer::fields(m), std::tie(m.unused)); }
};

struct GCLegionApplyList : Message<GCLegionApplyList, ID_GC_LEGION_APPLY_LIST> {
    Wire::List<std::int32_t, LegionApplicant> applicants;
    static auto fields(auto& m) { return std::tie(m.applicants); }
};

struct CGSeatLegion : Message<CGSeatLegion, ID_CG_SEAT_LEGION> {
    std::int32_t characterId = 0;
    static auto fields(auto& m) { return std::tie(m.characterId); }
};

struct GCSeatLegion : Message<GCSeatLegion, ID_GC_SEAT_LEGION> {
    std::int32_t characterId = 0;
    std::int32_t result = 0;
    static auto fields(auto& m) { return std::tie(m.characterId, m.result); }
};

struct CGDeleteLegion : Message<CGDeleteLegion, ID_CG_DELETE_LEGION> {
    std::int32_t characterId = 0;
    static auto fields(auto& m) { return std::tie(m.characterId); }
};

struct GCDeleteLegion : Message<GCDeleteLegion, ID_GC_DELETE_LEGION> {
    std::int32_t characterId = 0;
    std::int32_t result = 0;
    static auto fields(auto& m) { return std::tie(m.characterId, m.result); }
};

struct CGApprovalLegion : Message<CGApprovalLegion, ID_CG_APPROVAL_LEGION> {
    // 0 for every applicant.
    std::int32_t characterId = 0;
    std::uint8_t agree = 0;
    static auto fields(auto& m) { return std::tie(m.characterId, m.agree); }
};

struct GCApprovalLegion : Message<GCApprovalLegion, ID_GC_APPROVAL_LEGION> {
    std::int32_t characterId = 0;
    std::uint8_t agree = 0;
    std::int32_t result = 0;
    static auto fields(auto& m) { return std::tie(m.characterId, m.agree, m.result); }
};

struct CGRecallLegion : Message<CGRecallLegion, ID_CG_RECALL_LEGION> {};
struct GCRecallLegion : Message<GCRecallLegion, ID_GC_RECALL_LEGION> {};
struct CGCampaignLegion : Message<CGCampaignLegion, ID_CG_CAMPAIGN_LEGION> {};
struct GCCampaignLegion : Message<GCCampaignLegion, ID_GC_CAMPAIGN_LEGION> {};

struct CGPlayerMessage : Message<CGPlayerMessage, ID_CG_PLAYER_MESSAGE> {
    std::int32_t characterId = 0;
    static auto fields(auto& m) { return std::tie(m.characterId); }
};

struct CardHero {
    std::int32_t followerId = 0;
    std::int16_t grade = 0;
    std::uint8_t starGrade = 0;
    static auto fields(auto& m) { return std::tie(m.followerId, m.grade, m.starGrade); }
};

struct GCPlayerMessage : Message<GCPlayerMessage, ID_GC_PLAYER_MESSAGE> {
    std::int32_t power = 0;
    std::int16_t followerNum = 0;
    std::int16_t grade = 0;
    std::int32_t headId = 0;
    std::string name;
    std::uint8_t vipGrade = 0;
    std::int64_t lastLoginTime = 0;
    std::int32_t arenaCode = 0;
    std::string gonghuiName;
    Wire::List<std::uint8_t, CardHero> heroes;
    static auto fields(auto& m) {
        return std::tie(m.power, m.followerNum, m.grade, m.headId, m.name, m.vipGrade, m.lastLoginTime, m.arenaCode,
                        m.gonghuiName, m.heroes);
    }
};

struct GCAddSucceed : Message<GCAddSucceed, ID_GC_ADD_SUCCEED> {
    std::int32_t legionId = 0;
    std::string name;
    static auto fields(auto& m) { return std::tie(m.legionId, m.name); }
};

struct GCKickOut : Message<GCKickOut, ID_GC_KICK_OUT> {
    std::int32_t unused = 0;
    std::string unusedText;
    static auto fields(auto& m) { return std::tie(m.unused, m.unusedText); }
};

struct GCLegionTransfer : Message<GCLegionTransfer, ID_GC_LEGION_TRANSFER> {
    std::int32_t unused1 = 0;
    std::int32_t unused2 = 0;
    static auto fields(auto& m) { return std::tie(m.unused1, m.unused2); }
};

using LegionMessages =
    MessageList<CGCreateLegion, GCCreateLegion, CGMyLegion, GCMyLegion, CGRetrievalLegion, GCRetrievalLegion,
                CGApplyLegion, GCApplyLegion, CGSignoutLegion, GCSignoutLegion, CGModifyLegion, GCModifyLegion,
                CGVicepresidentLegion, GCVicepresidentLegion, CGLegionApplyList, GCLegionApplyList, CGSeatLegion,
                GCSeatLegion, CGDeleteLegion, GCDeleteLegion, CGApprovalLegion, GCApprovalLegion, CGRecallLegion,
                GCRecallLegion, CGCampaignLegion, GCCampaignLegion, CGPlayerMessage, GCPlayerMessage, GCAddSucceed,
                GCKickOut, GCLegionTransfer>;

}  // namespace Packets
