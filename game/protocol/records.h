// Small wire records that several features share.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "game/protocol/wire.h"

namespace Packets {

struct IntPair {
    std::int32_t first = 0;
    std::int32_t second = 0;
    static auto fields(auto& m) { return std::tie(m.first, m.second); }
};

struct GoodsCount {
    std::int32_t goodsId = 0;
    std::int32_t count = 0;
    static auto fields(auto& m) { return std::tie(m.goodsId, m.count); }
};

// A goods that a monster drops when it dies, by the monster's key on the map.
struct MonsterDrop {
    std::int32_t monsterKey = 0;
    std::int32_t goodsId = 0;
    static auto fields(auto& m) { return std::tie(m.monsterKey, m.goodsId); }
};

// The signed outcome that the client reports at the end of a chapter or tower battle; the digest is the
// lower-case hexadecimal MD5 of the signed text.
struct BattleReport {
    std::string digest;
    // 1 won, 0 lost or abandoned, 2 quit.
    std::uint8_t result = 0;
    // Seconds.
    std::int32_t fightTime = 0;
    std::uint8_t heroesLeft = 0;
    std::string killMonsterIds;
    std::int32_t killMonsterNum = 0;
    static auto fields(auto& m) {
        return std::tie(m.digest, m.result, m.fightTime, m.heroesLeft, m.killMonsterIds, m.killMonsterNum);
    }
};

}  // namespace Packets

namespace Packets {

// A bonus of a treasure. Value kind 1 is a share of the base in units of 1/10000, rounded up; else a flat amount.
struct OrnamentAttribute {
    std::uint8_t valueKind = 0;
    // A DB_TYPE_PROPERTY id.
    std::uint8_t propertyType = 0;
    std::int32_t value = 0;
    static auto fields(auto& m) { return std::tie(m.valueKind, m.propertyType, m.value); }
    bool operator==(const OrnamentAttribute&) const = default;
};

// A treasure in its long form, as the treasure store holds it.
struct OrnamentRecord {
    std::int32_t ornamentOnlyId = 0;
    std::int32_t ornamentRealId = 0;
    std::uint8_t quality = 0;
    std::int32_t currencyNum = 0;
    std::int32_t scroe = 0;
    // Non-zero when locked.
    std::uint8_t isLock = 0;
    Wire::List<std::int32_t, OrnamentAttribute> attributes;
    static auto fields(auto& m) {
        return std::tie(m.ornamentOnlyId, m.ornamentRealId, m.quality, m.currencyNum, m.scroe, m.isLock, m.attributes);
    }
    bool operator==(const OrnamentRecord&) const = default;
};

// A treasure in its short form, as rankings and battle rewards carry it.
struct OrnamentBrief {
    std::int32_t ornamentRealId = 0;
    std::uint8_t quality = 0;
    std::int32_t scroe = 0;
    Wire::List<std::int32_t, OrnamentAttribute> attributes;
    static auto fields(auto& m) { return std::tie(m.ornamentRealId, m.quality, m.scroe, m.attributes); }
};

}  // namespace Packets

namespace Packets {

// The drops of one monster team.
struct DropRecord {
    struct Entry {
        std::int32_t id = 0;
        std::uint8_t flag = 0;
        static auto fields(auto& m) { return std::tie(m.id, m.flag); }
    };
    std::int32_t monsterTeamId = 0;
    Wire::List<std::int32_t, Entry> entries;
    Wire::List<std::int32_t, GoodsCount> goods;
    static auto fields(auto& m) { return std::tie(m.monsterTeamId, m.entries, m.goods); }
};

}  // namespace Packets
