// Messages of the player's portrait, name, level-ups and pushed values, and of the assistant.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "game/protocol/message_list.h"
#include "game/protocol/packet.h"
#include "game/protocol/records.h"

namespace Packets {

// Declares the portrait, name, progress and assistant messages as plain structs whose fields()
// tuple is the wire layout: Message reads, writes and measures a body from that tuple, in its
// order. The parity of the id picks the direction, so 10261 (odd) is written by the client, while
// 10262 (even) is read and passed to its installed handler. fields() takes auto& so that one
// definition serves both the const message being written and the mutable one being read. Changing
// a field's type or its place in std::tie therefore changes the protocol.
enum PlayerIds : PacketID {
    ID_CG_PLAYER_CHOOSE_HEAD = 10261,
    ID_GC_PLAYER_CHOOSE_HEAD = 10262,
    ID_CG_ASSISTANT = 10907,
    ID_CG_ASSISTANT_OPEN = 10909,
    ID_CG_ASSISTANT_SET = 10913,
    ID_CG_ASSISTANT_USE = 10917,
    ID_GC_ASSISTANT_USE = 10918,
    ID_CG_PLAYER_MODIFY_NAME = 10939,
    ID_GC_OPEN_LATTICE_NUM = 20010,
    ID_GC_PLAYER_POWER_UP = 20016,
    ID_GC_PLAYER_DATA = 20070,
    ID_GC_PLAYER_UPGRADE = 20082,
    ID_GC_ASSISTANT = 20404,
    ID_GC_ASSISTANT_REWARD_PROMPT = 20406,
};

struct CGPlayerChooseHead : Message<CGPlayerChooseHead, ID_CG_PLAYER_CHOOSE_HEAD> {
    std::int32_t headId = 0;
    static auto fields(auto& m) { return std::tie(m.headId); }
};

struct GCPlayerChooseHead : Message<GCPlayerChooseHead, ID_GC_PLAYER_CHOOSE_HEAD> {
    std::int32_t headId = 0;
    static auto fields(auto& m) { return std::tie(m.headId); }
};

struct CGAssistant : Message<CGAssistant, ID_CG_ASSISTANT> {};
struct CGAssistantOpen : Message<CGAssistantOpen, ID_CG_ASSISTANT_OPEN> {};

// The three bytes go out as isRun, isAutoBuySweep, type, whereas GCAssistant carries type first.
// The bytes 1, 0, 2 mean isRun 1 and type 2 here, but would mean type 1 and isAutoBuySweep 2
// there, so copy between the two by name and not by position.
struct CGAssistantSet : Message<CGAssistantSet, ID_CG_ASSISTANT_SET> {
    std::uint8_t isRun = 0;
    std::uint8_t isAutoBuySweep = 0;
    std::uint8_t type = 0;
    std::int32_t targetId = 0;
    static auto fields(auto& m) { return std::tie(m.isRun, m.isAutoBuySweep, m.type, m.targetId); }
};

struct CGAssistantUse : Message<CGAssistantUse, ID_CG_ASSISTANT_USE> {};

struct GCAssistantUse : Message<GCAssistantUse, ID_GC_ASSISTANT_USE> {
    std::int32_t gold = 0;
    std::int32_t exp = 0;
    Wire::List<std::int32_t, IntPair> goods;
    static auto fields(auto& m) { return std::tie(m.gold, m.exp, m.goods); }
};

struct CGPlayerModifyName : Message<CGPlayerModifyName, ID_CG_PLAYER_MODIFY_NAME> {
    std::string name;
    static auto fields(auto& m) { return std::tie(m.name); }
};

// A single 32-bit value, the same layout as GCPlayerPowerUp and GCPlayerData, so readBody() cannot
// notice if their ids are mixed up.
struct GCOpenLatticeNum : Message<GCOpenLatticeNum, ID_GC_OPEN_LATTICE_NUM> {
    std::int32_t count = 0;
    static auto fields(auto& m) { return std::tie(m.count); }
};

struct GCPlayerPowerUp : Message<GCPlayerPowerUp, ID_GC_PLAYER_POWER_UP> {
    std::int32_t value = 0;
    static auto fields(auto& m) { return std::tie(m.value); }
};

struct GCPlayerData : Message<GCPlayerData, ID_GC_PLAYER_DATA> {
    std::int32_t goodValue = 0;
    static auto fields(auto& m) { return std::tie(m.goodValue); }
};

struct GCPlayerUpgrade : Message<GCPlayerUpgrade, ID_GC_PLAYER_UPGRADE> {
    std::int16_t grade = 0;
    std::int32_t nowSp = 0;
    std::int32_t maxSp = 0;
    // 64 bits wide, unlike the other numbers here; a handler that stores it in a 32-bit integer
    // cannot hold values above 2147483647.
    std::int64_t nowExp = 0;
    static auto fields(auto& m) { return std::tie(m.grade, m.nowSp, m.maxSp, m.nowExp); }
};

struct GCAssistant : Message<GCAssistant, ID_GC_ASSISTANT> {
    std::uint8_t result = 0;
    std::int32_t price = 0;
    std::int32_t dayNum = 0;
    std::int32_t chapterId = 0;
    std::uint8_t type = 0;
    std::uint8_t isRun = 0;
    std::uint8_t isAutoBuySweep = 0;
    std::int32_t instanceId = 0;
    Wire::List<std::int32_t, std::int32_t> ids;
    static auto fields(auto& m) {
        return std::tie(m.result, m.price, m.dayNum, m.chapterId, m.type, m.isRun, m.isAutoBuySweep, m.instanceId,
                        m.ids);
    }
};

// Inherits the empty fields() of Message, so readBody() accepts it only with an empty body; the
// arrival of the id is the whole signal.
struct GCAssistantRewardPrompt : Message<GCAssistantRewardPrompt, ID_GC_ASSISTANT_REWARD_PROMPT> {};

using PlayerMessages =
    MessageList<CGPlayerChooseHead, GCPlayerChooseHead, CGAssistant, CGAssistantOpen, CGAssistantSet, CGAssistantUse,
                GCAssistantUse, CGPlayerModifyName, GCOpenLatticeNum, GCPlayerPowerUp, GCPlayerData, GCPlayerUpgrade,
                GCAssistant, GCAssistantRewardPrompt>;

}  // namespace Packets
