// Messages of the treasure expedition: its kinds, the bar, entering with the drops, and the signed exit.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "game/protocol/instance.h"
#include "game/protocol/message_list.h"
#include "game/protocol/packet.h"
#include "game/protocol/records.h"

namespace Packets {

// Each CG id is followed by its GC id, one higher. The type pair sits apart at 10921 and 10922,
// outside the run from 10613 to 10618.
enum ExpeditionIds : PacketID {
    ID_CG_ORNAMENT = 10613,
    ID_GC_ORNAMENT = 10614,
    ID_CG_ORNAMENT_INTO = 10615,
    ID_GC_ORNAMENT_INTO = 10616,
    ID_CG_ORNAMENT_EXIT = 10617,
    ID_GC_ORNAMENT_EXIT = 10618,
    ID_CG_ORNAMENT_TYPE = 10921,
    ID_GC_ORNAMENT_TYPE = 10922,
};

struct CGOrnament : Message<CGOrnament, ID_CG_ORNAMENT> {
    std::int32_t value = 0;
    static auto fields(auto& m) { return std::tie(m.value); }
};

// A room open in the bar, by its position, with the stars it was cleared with.
struct OrnamentBarEntry {
    std::int16_t position = 0;
    std::uint8_t stars = 0;
    static auto fields(auto& m) { return std::tie(m.position, m.stars); }
};

struct GCOrnament : Message<GCOrnament, ID_GC_ORNAMENT> {
    std::int16_t openLevel = 0;
    std::int32_t ornamentType = 0;
    Wire::List<std::int32_t, OrnamentBarEntry> entries;
    static auto fields(auto& m) { return std::tie(m.openLevel, m.ornamentType, m.entries); }
};

struct CGOrnamentInto : Message<CGOrnamentInto, ID_CG_ORNAMENT_INTO> {
    std::int16_t key = 0;
    std::int32_t ornamentType = 0;
    static auto fields(auto& m) { return std::tie(m.key, m.ornamentType); }
};

struct GCOrnamentInto : Message<GCOrnamentInto, ID_GC_ORNAMENT_INTO> {
    std::string publicKey;
    std::int16_t key = 0;
    Wire::List<std::int32_t, DropRecord> drops;
    std::int32_t ornamentType = 0;
    // The drops stand between key and ornamentType, which are neighbours in CGOrnamentInto, so the
    // request and the answer cannot share one field order.
    static auto fields(auto& m) { return std::tie(m.publicKey, m.key, m.drops, m.ornamentType); }
};

struct CGOrnamentExit : Message<CGOrnamentExit, ID_CG_ORNAMENT_EXIT> {
    std::string digest;
    // 1 won, 0 lost.
    std::uint8_t result = 0;
    std::int32_t secondsUsed = 0;
    std::uint8_t heroes = 0;
    std::int32_t killMonsterNum = 0;
    // The digest comes first, and as its length varies, none of the values behind it has a fixed
    // offset.
    static auto fields(auto& m) { return std::tie(m.digest, m.result, m.secondsUsed, m.heroes, m.killMonsterNum); }
};

// Result 0 won, 1 go home, 2 nothing; anything else is a ShowMsg id.
struct GCOrnamentExit : Message<GCOrnamentExit, ID_GC_ORNAMENT_EXIT> {
    // Runs the other way from the request: CGOrnamentExit has 1 for won and this has 0, so a value
    // must not be copied from one to the other. The default therefore reads as won here, while an
    // untouched request reads as lost.
    std::int32_t result = 0;
    std::uint8_t star = 0;
    std::int32_t exp = 0;
    std::int32_t gold = 0;
    // Seconds.
    std::int32_t time = 0;
    std::int32_t minTime = 0;
    // Ornaments have their own list beside the goods, so showing the rewards means walking both,
    // and either may be empty.
    Wire::List<std::int32_t, OrnamentBrief> ornaments;
    Wire::List<std::int32_t, GoodsCount> goods;
    static auto fields(auto& m) {
        return std::tie(m.result, m.star, m.exp, m.gold, m.time, m.minTime, m.ornaments, m.goods);
    }
};

struct CGOrnamentType : Message<CGOrnamentType, ID_CG_ORNAMENT_TYPE> {};

struct GCOrnamentType : Message<GCOrnamentType, ID_GC_ORNAMENT_TYPE> {
    // InstanceTypeEntry is declared outside this header, so a change to its fields changes this
    // message too.
    Wire::List<std::int32_t, InstanceTypeEntry> types;
    static auto fields(auto& m) { return std::tie(m.types); }
};

using ExpeditionMessages = MessageList<CGOrnament, GCOrnament, CGOrnamentInto, GCOrnamentInto, CGOrnamentExit,
                                       GCOrnamentExit, CGOrnamentType, GCOrnamentType>;

}  // namespace Packets
