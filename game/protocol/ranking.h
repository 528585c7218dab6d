// Messages of the leaderboards, the treasure ranking, and a ranked player's details and treasures.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "game/protocol/message_list.h"
#include "game/protocol/packet.h"
#include "game/protocol/records.h"

namespace Packets {

// Declares the leaderboard requests and the server's lists, each body laid out by its fields()
// tuple. The ids from 10215 to 10218 and 10941 to 10942 form pairs in which the server message is
// the request's id plus one; 20154 has no request beside it. Some answers do not repeat what was
// asked, so the code that sends a request has to remember it until the handler runs.
enum RankingIds : PacketID {
    ID_CG_RANKING = 10215,
    ID_GC_RANKING = 10216,
    ID_CG_RANKING_PERSON_INFO = 10217,
    ID_GC_RANKING_PERSON_INFO = 10218,
    ID_CG_RANKING_PLAYER_ORNAMENT = 10941,
    ID_GC_RANKING_PLAYER_ORNAMENT = 10942,
    ID_GC_RANKING_ORNAMENT = 20154,
};

struct CGRanking : Message<CGRanking, ID_CG_RANKING> {
    // GCRanking does not carry this value back, so its handler cannot tell from the message alone
    // which board the entries belong to.
    std::uint8_t kind = 0;
    static auto fields(auto& m) { return std::tie(m.kind); }
};

struct RankingEntry {
    std::int32_t headId = 0;
    std::int32_t playerId = 0;
    std::int32_t rank = 0;
    std::int16_t level = 0;
    std::string name;
    std::int32_t rankedValue = 0;
    std::uint8_t seventhValue = 0;
    static auto fields(auto& m) {
        return std::tie(m.headId, m.playerId, m.rank, m.level, m.name, m.rankedValue, m.seventhValue);
    }
};

struct GCRanking : Message<GCRanking, ID_GC_RANKING> {
    std::int32_t myRanking = 0;
    std::int32_t myValue = 0;
    // Counted with a 16-bit integer, where GCRankingOrnament uses 32 bits and GCRankingPersonInfo
    // 8; the width is part of the layout.
    Wire::List<std::int16_t, RankingEntry> entries;
    static auto fields(auto& m) { return std::tie(m.myRanking, m.myValue, m.entries); }
};

struct CGRankingPersonInfo : Message<CGRankingPersonInfo, ID_CG_RANKING_PERSON_INFO> {
    std::int32_t playerId = 0;
    static auto fields(auto& m) { return std::tie(m.playerId); }
};

struct PersonInfoEntry {
    std::int32_t characterId = 0;
    std::int16_t level = 0;
    std::uint8_t starGrade = 0;
    static auto fields(auto& m) { return std::tie(m.characterId, m.level, m.starGrade); }
};

struct GCRankingPersonInfo : Message<GCRankingPersonInfo, ID_GC_RANKING_PERSON_INFO> {
    std::int32_t playerId = 0;
    std::int32_t power = 0;
    // A value of its own that nothing here ties to the number of entries; loop over entries, not
    // up to this count.
    std::int16_t followerNum = 0;
    std::int32_t jjcRanking = 0;
    std::int32_t score = 0;
    std::int16_t grade = 0;
    std::int32_t characterSetupId = 0;
    std::string name;
    std::uint8_t vipGrade = 0;
    Wire::List<std::uint8_t, PersonInfoEntry> entries;
    static auto fields(auto& m) {
        return std::tie(m.playerId, m.power, m.followerNum, m.jjcRanking, m.score, m.grade, m.characterSetupId, m.name,
                        m.vipGrade, m.entries);
    }
};

struct CGRankingPlayerOrnament : Message<CGRankingPlayerOrnament, ID_CG_RANKING_PLAYER_ORNAMENT> {
    std::int32_t playerId = 0;
    static auto fields(auto& m) { return std::tie(m.playerId); }
};

// Has no player id, unlike GCRankingPersonInfo, so the receiver has to know whose treasures it
// requested.
struct GCRankingPlayerOrnament : Message<GCRankingPlayerOrnament, ID_GC_RANKING_PLAYER_ORNAMENT> {
    Wire::List<std::int32_t, OrnamentBrief> ornaments;
    static auto fields(auto& m) { return std::tie(m.ornaments); }
};

// Puts playerId before headId, the reverse of RankingEntry, and has no rank field. Both ids are
// 32-bit, so using the other order would go unnoticed by the size check.
struct OrnamentRankingEntry {
    std::int32_t playerId = 0;
    std::string name;
    std::int32_t headId = 0;
    std::int16_t level = 0;
    OrnamentBrief ornament;
    static auto fields(auto& m) { return std::tie(m.playerId, m.name, m.headId, m.level, m.ornament); }
};

struct GCRankingOrnament : Message<GCRankingOrnament, ID_GC_RANKING_ORNAMENT> {
    std::int32_t myRanking = 0;
    Wire::List<std::int32_t, OrnamentRankingEntry> entries;
    static auto fields(auto& m) { return std::tie(m.myRanking, m.entries); }
};

using RankingMessages = MessageList<CGRanking, GCRanking, CGRankingPersonInfo, GCRankingPersonInfo,
                                    CGRankingPlayerOrnament, GCRankingPlayerOrnament, GCRankingOrnament>;

}  // namespace Packets
