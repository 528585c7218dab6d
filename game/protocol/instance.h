// Messages of instance progress, open instance types, entering and sweeping, and the speed-clear ranking.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "game/protocol/chapter.h"
#include "game/protocol/message_list.h"
#include "game/protocol/packet.h"
#include "game/protocol/records.h"

namespace Packets {

enum InstanceIds : PacketID {
    ID_CG_INSTANCE_INFO = 10227,
    ID_GC_INSTANCE_INFO = 10228,
    ID_CG_INSTANCE_JOIN = 10229,
    ID_GC_INSTANCE_JOIN = 10230,
    ID_CG_INSTANCE_SWEEP = 10231,
    ID_GC_INSTANCE_SWEEP = 10232,
    ID_CG_INSTANCE_TYPE_OPEN = 10311,
    ID_GC_INSTANCE_TYPE_OPEN = 10312,
    ID_CG_INSTANCE_COMPETE_SPEED = 10929,
    ID_GC_INSTANCE_COMPETE_SPEED = 10930,
};

struct CGInstanceInfo : Message<CGInstanceInfo, ID_CG_INSTANCE_INFO> {};

struct GCInstanceInfo : Message<GCInstanceInfo, ID_GC_INSTANCE_INFO> {
    Wire::List<std::int32_t, ProgressEntry> instances;
    static auto fields(auto& m) { return std::tie(m.instances); }
};

struct CGInstanceJoin : Message<CGInstanceJoin, ID_CG_INSTANCE_JOIN> {
    std::int32_t instanceId = 0;
    static auto fields(auto& m) { return std::tie(m.instanceId); }
};

struct GCInstanceJoin : Message<GCInstanceJoin, ID_GC_INSTANCE_JOIN> {
    std::string publicKey;
    std::int32_t instanceId = 0;
    Wire::List<std::int32_t, MonsterDrop> drops;
    static auto fields(auto& m) { return std::tie(m.publicKey, m.instanceId, m.drops); }
};

struct CGInstanceSweep : Message<CGInstanceSweep, ID_CG_INSTANCE_SWEEP> {
    // 0 for an instance.
    std::int16_t chapterLine = 0;
    std::int32_t id = 0;
    static auto fields(auto& m) { return std::tie(m.chapterLine, m.id); }
};

struct GCInstanceSweep : Message<GCInstanceSweep, ID_GC_INSTANCE_SWEEP> {
    std::int16_t chapterLine = 0;
    std::int32_t id = 0;
    std::uint8_t freeNum = 0;
    std::uint8_t type = 0;
    std::int32_t price = 0;
    std::uint8_t isCanEnter = 0;
    Wire::List<std::int32_t, std::int32_t> furtherIds;
    Wire::List<std::int32_t, GoodsCount> rewards;
    static auto fields(auto& m) {
        return std::tie(m.chapterLine, m.id, m.freeNum, m.type, m.price, m.isCanEnter, m.furtherIds, m.rewards);
    }
};

struct CGInstanceTypeOpen : Message<CGInstanceTypeOpen, ID_CG_INSTANCE_TYPE_OPEN> {};

struct InstanceTypeEntry {
    std::int32_t instanceTypeId = 0;
    std::uint8_t isOpen = 0;
    std::string openTimeStr;
    std::uint8_t type = 0;
    std::int32_t remainingTime = 0;
    std::string desc;
    std::int32_t spDiscount = 0;
    static auto fields(auto& m) {
        return std::tie(m.instanceTypeId, m.isOpen, m.openTimeStr, m.type, m.remainingTime, m.desc, m.spDiscount);
    }
};

struct GCInstanceTypeOpen : Message<GCInstanceTypeOpen, ID_GC_INSTANCE_TYPE_OPEN> {
    Wire::List<std::int32_t, InstanceTypeEntry> types;
    static auto fields(auto& m) { return std::tie(m.types); }
};

struct CGInstanceCompeteSpeed : Message<CGInstanceCompeteSpeed, ID_CG_INSTANCE_COMPETE_SPEED> {
    std::uint8_t sceneType = 0;
    std::int32_t id = 0;
    static auto fields(auto& m) { return std::tie(m.sceneType, m.id); }
};

// A place of the speed ranking: the player, the clear time in seconds and the rank. The leading value is kept, not
// shown.
struct SpeedEntry {
    std::int32_t unused = 0;
    std::string name;
    std::int32_t time = 0;
    std::int32_t rank = 0;
    static auto fields(auto& m) { return std::tie(m.unused, m.name, m.time, m.rank); }
};

struct GCInstanceCompeteSpeed : Message<GCInstanceCompeteSpeed, ID_GC_INSTANCE_COMPETE_SPEED> {
    std::uint8_t type = 0;
    std::int32_t unused = 0;
    std::int32_t time = 0;
    Wire::List<std::int32_t, SpeedEntry> entries;
    static auto fields(auto& m) { return std::tie(m.type, m.unused, m.time, m.entries); }
};

using InstanceMessages =
    MessageList<CGInstanceInfo, GCInstanceInfo, CGInstanceJoin, GCInstanceJoin, CGInstanceSweep, GCInstanceSweep,
                CGInstanceTypeOpen, GCInstanceTypeOpen, CGInstanceCompeteSpeed, GCInstanceCompeteSpeed>;

}  // namespace Packets
