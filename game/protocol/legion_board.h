// Messages of life inside a legion: the message board, devotion, upgrades, the soul-stone donations and rankings.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "game/protocol/legion.h"
#include "game/protocol/message_list.h"
#include "game/protocol/packet.h"

namespace Packets {

enum LegionBoardIds : PacketID {
    ID_CG_MESSAGE_LEGION = 10427,
    ID_GC_MESSAGE_LEGION = 10428,
    ID_CG_SPEAK_LEGION = 10429,
    ID_GC_SPEAK_LEGION = 10430,
    ID_CG_ISSUED_DONATTON_LEGION = 10431,
    ID_GC_ISSUED_DONATTON_LEGION = 10432,
    ID_CG_DONATTON_LEGION = 10433,
    ID_GC_DONATTON_LEGION = 10434,
    ID_CG_DONATTON_LEGION_LIST = 10435,
    ID_GC_DONATTON_LEGION_LIST = 10436,
    ID_CG_RANKING_LEGION = 10437,
    ID_GC_RANKING_LEGION = 10438,
    ID_CG_DONATTON_LEGION_RESULT = 10439,
    ID_GC_DONATTON_LEGION_RESULT = 10440,
    ID_CG_UPGRADE_LEGION = 10481,
    ID_GC_UPGRADE_LEGION = 10482,
    ID_CG_DEVOTE_LEGION = 10483,
    ID_GC_DEVOTE_LEGION = 10484,
    ID_CG_DEVOTE_LEGION_RANKING = 10485,
    ID_GC_DEVOTE_LEGION_RANKING = 10486,
};

// Ranking kinds; kinds 1 and 2 share one list.
enum LegionRankingKind : std::uint8_t {
    LEGION_RANKING_DONATION = 0,
    LEGION_RANKING_ACTIVITY = 1,
    LEGION_RANKING_POWER = 2
};

struct CGMessageLegion : Message<CGMessageLegion, ID_CG_MESSAGE_LEGION> {};

struct BoardEntry {
    std::int32_t characterId = 0;
    std::string characterName;
    std::int32_t headId = 0;
    std::int32_t grade = 0;
    std::int32_t vipGrade = 0;
    std::string msg;
    static auto fields(auto& m) {
        return std::tie(m.characterId, m.characterName, m.headId, m.grade, m.vipGrade, m.msg);
    }
};

struct GCMessageLegion : Message<GCMessageLegion, ID_GC_MESSAGE_LEGION> {
    Wire::List<std::int32_t, BoardEntry> entries;
    static auto fields(auto& m) { return std::tie(m.entries); }
};

struct CGSpeakLegion : Message<CGSpeakLegion, ID_CG_SPEAK_LEGION> {
    std::string text;
    static auto fields(auto& m) { return std::tie(m.text); }
};

struct GCSpeakLegion : Message<GCSpeakLegion, ID_GC_SPEAK_LEGION> {
    std::int32_t result = 0;
    std::string text;
    static auto fields(auto& m) { return std::tie(m.result, m.text); }
};

struct CGIssuedDonattonLegion : Message<CGIssuedDonattonLegion, ID_CG_ISSUED_DONATTON_LEGION> {
    std::int32_t goodsId = 0;
    static auto fields(auto& m) { return std::tie(m.goodsId); }
};

struct GCIssuedDonattonLegion : Message<GCIssuedDonattonLegion, ID_GC_ISSUED_DONATTON_LEGION> {
    std::int32_t unused = 0;
    std::int32_t result = 0;
    static auto fields(auto& m) { return std::tie(m.unused, m.result); }
};

struct CGDonattonLegion : Message<CGDonattonLegion, ID_CG_DONATTON_LEGION> {
    std::int32_t characterId = 0;
    static auto fields(auto& m) { return std::tie(m.characterId); }
};

struct GCDonattonLegion : Message<GCDonattonLegion, ID_GC_DONATTON_LEGION> {
    std::int32_t unused = 0;
    // Shown in the thank-you prompt.
    std::int32_t value = 0;
    std::int32_t result = 0;
    static auto fields(auto& m) { return std::tie(m.unused, m.value, m.result); }
};

struct CGDonattonLegionList : Message<CGDonattonLegionList, ID_CG_DONATTON_LEGION_LIST> {};

struct DonationRequest : LegionPlayer {
    std::int32_t goodId = 0;
    std::int32_t goodNum = 0;
    std::int32_t goodTotalNum = 0;
    // 1 when this player has given to the request.
    std::uint8_t given = 0;
    static auto fields(auto& m) {
        return std::tuple_cat(LegionPlayer::fields(m), std::tie(m.goodId, m.goodNum, m.goodTotalNum, m.given));
    }
};

struct GCDonattonLegionList : Message<GCDonattonLegionList, ID_GC_DONATTON_LEGION_LIST> {
    Wire::List<std::int32_t, DonationRequest> requests;
    static auto fields(auto& m) { return std::tie(m.requests); }
};

struct CGRankingLegion : Message<CGRankingLegion, ID_CG_RANKING_LEGION> {
    std::uint8_t kind = 0;
    static auto fields(auto& m) { return std::tie(m.kind); }
};

struct GCRankingLegion : Message<GCRankingLegion, ID_GC_RANKING_LEGION> {
    std::uint8_t kind = 0;
    Wire::List<std::int32_t, LegionEntry> legions;
    static auto fields(auto& m) { return std::tie(m.kind, m.legions); }
};

struct CGDonattonLegionResult : Message<CGDonattonLegionResult, ID_CG_DONATTON_LEGION_RESULT> {};

struct DonationGiver {
    std::int32_t characterId = 0;
    std::string characterName;
    std::int32_t headIconId = 0;
    std::int32_t grade = 0;
    std::int32_t unused = 0;
    static auto fields(auto& m) { return std::tie(m.characterId, m.characterName, m.headIconId, m.grade, m.unused); }
};

// Its size counts every field of each giver, so that a non-empty list is accepted.
struct GCDonattonLegionResult : Message<GCDonattonLegionResult, ID_GC_DONATTON_LEGION_RESULT> {
    Wire::List<std::int32_t, DonationGiver> givers;
    static auto fields(auto& m) { return std::tie(m.givers); }
};

struct CGUpgradeLegion : Message<CGUpgradeLegion, ID_CG_UPGRADE_LEGION> {};

// Refused only by a result above 0.
struct GCUpgradeLegion : Message<GCUpgradeLegion, ID_GC_UPGRADE_LEGION> {
    std::int32_t result = 0;
    LegionStanding standing;
    static auto fields(auto& m) { return std::tie(m.result, m.standing); }
};

// Gold (amount, 0, 0) or goods (0, goods id, count).
struct CGDevoteLegion : Message<CGDevoteLegion, ID_CG_DEVOTE_LEGION> {
    std::int32_t gold = 0;
    std::int32_t goodsId = 0;
    std::int32_t goodsCount = 0;
    static auto fields(auto& m) { return std::tie(m.gold, m.goodsId, m.goodsCount); }
};

// Refused only by a result above 0.
struct GCDevoteLegion : Message<GCDevoteLegion, ID_GC_DEVOTE_LEGION> {
    std::int32_t result = 0;
    std::int64_t gold = 0;
    std::int32_t prosperity = 0;
    std::int64_t myGold = 0;
    std::int32_t myProsperity = 0;
    std::int32_t characterId = 0;
    static auto fields(auto& m) {
        return std::tie(m.result, m.gold, m.prosperity, m.myGold, m.myProsperity, m.characterId);
    }
};

struct CGDevoteLegionRanking : Message<CGDevoteLegionRanking, ID_CG_DEVOTE_LEGION_RANKING> {};

struct DevotionEntry {
    std::int32_t characterId = 0;
    std::string name;
    std::int64_t gold = 0;
    std::int32_t prosperity = 0;
    static auto fields(auto& m) { return std::tie(m.characterId, m.name, m.gold, m.prosperity); }
};

struct GCDevoteLegionRanking : Message<GCDevoteLegionRanking, ID_GC_DEVOTE_LEGION_RANKING> {
    std::int32_t unused = 0;
    Wire::List<std::int32_t, DevotionEntry> entries;
    static auto fields(auto& m) { return std::tie(m.unused, m.entries); }
};

using LegionBoardMessages =
    MessageList<CGMessageLegion, GCMessageLegion, CGSpeakLegion, GCSpeakLegion, CGIssuedDonattonLegion,
                GCIssuedDonattonLegion, CGDonattonLegion, GCDonattonLegion, CGDonattonLegionList, GCDonattonLegionList,
                CGRankingLegion, GCRankingLegion, CGDonattonLegionResult, GCDonattonLegionResult, CGUpgradeLegion,
                GCUpgradeLegion, CGDevoteLegion, GCDevoteLegion, CGDevoteLegionRanking, GCDevoteLegionRanking>;

}  // namespace Packets
