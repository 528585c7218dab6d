// Messages of hero recruitment: the draw boxes and their free draws, a draw, and what a box can hold.
#pragma once

#include <cstdint>
#include <tuple>

#include "game/protocol/message_list.h"
#include "game/protocol/packet.h"
#include "game/protocol/records.h"

namespace Packets {

enum LotteryIds : PacketID {
    ID_CG_LOTTERY = 10203,
    ID_CG_LOTTERYED = 10205,
    ID_GC_LOTTERYED = 10206,
    ID_CG_BOX_CONTENT = 11207,
    ID_GC_BOX_CONTENT = 11208,
    ID_GC_LOTTERY = 20068,
};

struct CGLottery : Message<CGLottery, ID_CG_LOTTERY> {};

// A draw of `count` (1 or 10) from the boxes of a lottery type.
struct CGLotteryed : Message<CGLotteryed, ID_CG_LOTTERYED> {
    std::uint8_t lotteryType = 0;
    std::uint8_t count = 0;
    static auto fields(auto& m) { return std::tie(m.lotteryType, m.count); }
};

// What a draw gave: goods id and amount pairs.
struct GCLotteryed : Message<GCLotteryed, ID_GC_LOTTERYED> {
    std::uint8_t draws = 0;
    std::uint8_t lotteryType = 0;
    Wire::List<std::uint8_t, IntPair> pairs;
    static auto fields(auto& m) { return std::tie(m.draws, m.lotteryType, m.pairs); }
};

struct LotteryBox {
    // Milliseconds until the next free draw.
    std::int32_t countdown = 0;
    std::uint8_t lotteryType = 0;
    std::int32_t price1 = 0;
    std::int32_t price2 = 0;
    std::int32_t freeLeft = 0;
    std::uint8_t hintCount = 0;
    std::uint8_t hintQuality = 0;
    static auto fields(auto& m) {
        return std::tie(m.countdown, m.lotteryType, m.price1, m.price2, m.freeLeft, m.hintCount, m.hintQuality);
    }
};

struct GCLottery : Message<GCLottery, ID_GC_LOTTERY> {
    std::uint8_t kind = 0;
    Wire::List<std::uint8_t, LotteryBox> boxes;
    static auto fields(auto& m) { return std::tie(m.kind, m.boxes); }
};

struct CGBoxContent : Message<CGBoxContent, ID_CG_BOX_CONTENT> {
    std::uint8_t kind = 0;
    static auto fields(auto& m) { return std::tie(m.kind); }
};

struct GCBoxContent : Message<GCBoxContent, ID_GC_BOX_CONTENT> {
    std::uint8_t kind = 0;
    Wire::List<std::int32_t, std::int32_t> ids;
    static auto fields(auto& m) { return std::tie(m.kind, m.ids); }
};

using LotteryMessages = MessageList<CGLottery, CGLotteryed, GCLotteryed, CGBoxContent, GCBoxContent, GCLottery>;

}  // namespace Packets
