// Messages of the idle battle: its state, collecting the reward, speed-ups, extensions and their prices.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "game/protocol/message_list.h"
#include "game/protocol/packet.h"

namespace Packets {

// The four CG ids each have a GC id one higher, while 20144 is a GC id with no request beside it.
enum HangIds : PacketID {
    ID_CG_HANG = 10451,
    ID_GC_HANG = 10452,
    ID_CG_HANG_GET_REWARD = 10453,
    ID_GC_HANG_GET_REWARD = 10454,
    ID_CG_HANG_STOP = 10455,
    ID_GC_HANG_STOP = 10456,
    ID_CG_HANG_ADD = 10457,
    ID_GC_HANG_ADD = 10458,
    ID_GC_HANG_SEARCH = 20144,
};

struct CGHang : Message<CGHang, ID_CG_HANG> {};

struct GCHang : Message<GCHang, ID_GC_HANG> {
    // The current number goes before the maximum. They have the same type, so the compiler does
    // not notice a swap in fields.
    std::int32_t nowRewardTimes = 0;
    std::int32_t maxRewardTimes = 0;
    // Seconds.
    std::int32_t time = 0;
    std::string goodStr;
    static auto fields(auto& m) { return std::tie(m.nowRewardTimes, m.maxRewardTimes, m.time, m.goodStr); }
};

struct CGHangGetReward : Message<CGHangGetReward, ID_CG_HANG_GET_REWARD> {};

struct GCHangGetReward : Message<GCHangGetReward, ID_GC_HANG_GET_REWARD> {
    std::int32_t result = 0;
    static auto fields(auto& m) { return std::tie(m.result); }
};

struct CGHangStop : Message<CGHangStop, ID_CG_HANG_STOP> {};

struct GCHangStop : Message<GCHangStop, ID_GC_HANG_STOP> {
    std::int32_t result = 0;
    // A price takes two values, and the amount means nothing without its type. This answer brings
    // the speed-up price along with its result and GCHangAdd brings the extension price, so a
    // handler can renew one price and must leave the other as it was.
    std::uint8_t speedUpCostType = 0;
    std::int32_t speedUpCostAmount = 0;
    static auto fields(auto& m) { return std::tie(m.result, m.speedUpCostType, m.speedUpCostAmount); }
};

struct CGHangAdd : Message<CGHangAdd, ID_CG_HANG_ADD> {};

struct GCHangAdd : Message<GCHangAdd, ID_GC_HANG_ADD> {
    std::int32_t result = 0;
    std::uint8_t expandCostType = 0;
    std::int32_t expandCostAmount = 0;
    static auto fields(auto& m) { return std::tie(m.result, m.expandCostType, m.expandCostAmount); }
};

struct GCHangSearch : Message<GCHangSearch, ID_GC_HANG_SEARCH> {
    // Brings both prices at once and no result: the four values are the price pairs of GCHangStop
    // and GCHangAdd, joined in that order.
    std::uint8_t speedUpCostType = 0;
    std::int32_t speedUpCostAmount = 0;
    std::uint8_t expandCostType = 0;
    std::int32_t expandCostAmount = 0;
    static auto fields(auto& m) {
        return std::tie(m.speedUpCostType, m.speedUpCostAmount, m.expandCostType, m.expandCostAmount);
    }
};

using HangMessages = MessageList<CGHang, GCHang, CGHangGetReward, GCHangGetReward, CGHangStop, GCHangStop, CGHangAdd,
                                 GCHangAdd, GCHangSearch>;

}  // namespace Packets
