// Messages of the tower: its floors, entering a tower battle, its signed outcome and the tower ranking.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "game/protocol/message_list.h"
#include "game/protocol/packet.h"
#include "game/protocol/records.h"

namespace Packets {

// Runs the tower in three exchanges: GCBabel lists the open floors, a battle starts with an
// instance id and ends with a report and its verdict, and the ranking is asked for by kind. In
// each, the reply's id is the request's plus one. The closing report is not written out here but
// inherited from BattleReport in records.h, so a change there alters CGBabelBattleEnd as well.
enum TowerIds : PacketID {
    ID_CG_BABEL = 10931,
    ID_GC_BABEL = 10932,
    ID_CG_BABEL_BATTLE = 10933,
    ID_GC_BABEL_BATTLE = 10934,
    ID_CG_BABEL_BATTLE_END = 10935,
    ID_GC_BABEL_BATTLE_END = 10936,
    ID_CG_BABEL_RANKING = 10937,
    ID_GC_BABEL_RANKING = 10938,
};

struct CGBabel : Message<CGBabel, ID_CG_BABEL> {};

// A floor open at a difficulty; stars above 0 mark it done.
struct BabelFloor {
    std::int16_t floor = 0;
    std::uint8_t stars = 0;
    std::uint8_t unused = 0;
    static auto fields(auto& m) { return std::tie(m.floor, m.stars, m.unused); }
};

struct GCBabel : Message<GCBabel, ID_GC_BABEL> {
    std::int32_t spDiscount = 0;
    std::int32_t nextUpdateTime = 0;
    // Both lists hold the same record type, which has no difficulty of its own; a floor's
    // difficulty is known only from the list it is in. Floor 5 may therefore appear in both with
    // different stars.
    Wire::List<std::int32_t, BabelFloor> normalFloors;
    Wire::List<std::int32_t, BabelFloor> hardFloors;
    static auto fields(auto& m) { return std::tie(m.spDiscount, m.nextUpdateTime, m.normalFloors, m.hardFloors); }
};

struct CGBabelBattle : Message<CGBabelBattle, ID_CG_BABEL_BATTLE> {
    std::int32_t instanceId = 0;
    static auto fields(auto& m) { return std::tie(m.instanceId); }
};

// Starts with publicKey and instanceId, as GCGameScene does, then adds the drops where that
// message has a kind byte.
struct GCBabelBattle : Message<GCBabelBattle, ID_GC_BABEL_BATTLE> {
    std::string publicKey;
    std::int32_t instanceId = 0;
    Wire::List<std::int32_t, MonsterDrop> drops;
    static auto fields(auto& m) { return std::tie(m.publicKey, m.instanceId, m.drops); }
};

// Gets its identity from Message and its data from BattleReport. The using-declaration puts
// BattleReport's fields in this struct's own scope, so a lookup finds it here and does not have to
// choose between two bases.
struct CGBabelBattleEnd : Message<CGBabelBattleEnd, ID_CG_BABEL_BATTLE_END>, BattleReport {
    using BattleReport::fields;
};

struct GCBabelBattleEnd : Message<GCBabelBattleEnd, ID_GC_BABEL_BATTLE_END> {
    std::int32_t verdict = 0;
    std::uint8_t star = 0;
    std::int32_t instanceId = 0;
    std::int32_t gold = 0;
    std::int32_t exp = 0;
    std::int32_t time = 0;
    std::int32_t minTime = 0;
    Wire::List<std::int32_t, GoodsCount> rewards;
    // Eight members, six of them 32-bit integers. time and minTime stand side by side, so swapping
    // them would compile and present the best time as the current one.
    static auto fields(auto& m) {
        return std::tie(m.verdict, m.star, m.instanceId, m.gold, m.exp, m.time, m.minTime, m.rewards);
    }
};

struct CGBabelRanking : Message<CGBabelRanking, ID_CG_BABEL_RANKING> {
    std::uint8_t kind = 0;
    static auto fields(auto& m) { return std::tie(m.kind); }
};

// level has 16 bits here but 32 in the team records, so the types do not match when a player is
// copied between them.
struct BabelRankingEntry {
    std::int32_t roleId = 0;
    std::string name;
    std::int16_t topFloor = 0;
    std::int32_t headId = 0;
    std::int16_t level = 0;
    static auto fields(auto& m) { return std::tie(m.roleId, m.name, m.topFloor, m.headId, m.level); }
};

struct GCBabelRanking : Message<GCBabelRanking, ID_GC_BABEL_RANKING> {
    // The reply repeats the kind, so an answer can be filed under the right ranking even if
    // another kind was requested meanwhile.
    std::uint8_t kind = 0;
    Wire::List<std::int32_t, BabelRankingEntry> entries;
    static auto fields(auto& m) { return std::tie(m.kind, m.entries); }
};

using TowerMessages = MessageList<CGBabel, GCBabel, CGBabelBattle, GCBabelBattle, CGBabelBattleEnd, GCBabelBattleEnd,
                                  CGBabelRanking, GCBabelRanking>;

}  // namespace Packets
