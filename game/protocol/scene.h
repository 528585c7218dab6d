// Messages of scene entry, the battle the player is in, returning home, quitting, notices and settings.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "game/protocol/message_list.h"
#include "game/protocol/packet.h"

namespace Packets {

// Binds each scene message to a numeric id and exposes its data through one function, fields(), so
// that generic code can walk a message without knowing its struct. Each struct hands its own type
// and id to Message, and those with data return references to their members, in a fixed order,
// with std::tie. Because fields() takes auto&, it serves const and mutable objects alike.
// SceneMessages gathers the types, so a new message needs an id, a struct and an entry there.
enum SceneIds : PacketID {
    ID_CG_GO_HOME = 10115,
    ID_GC_GO_HOME = 10116,
    ID_CG_INTO_SCENE = 10253,
    ID_CG_GAME_END = 10255,
    ID_CG_GAME_SET = 10299,
    ID_CG_NOTICE = 10923,
    ID_GC_NOTICE = 10924,
    ID_CG_GAME_SCENE = 10925,
    ID_GC_GAME_SET = 20114,
    ID_GC_VITALITY_RECOVERY_TIMER_OPEN = 20118,
    ID_GC_GAME_SCENE = 20408,
    ID_GC_TALKING_DATA = 20618,
};

struct CGGoHome : Message<CGGoHome, ID_CG_GO_HOME> {};

struct GCGoHome : Message<GCGoHome, ID_GC_GO_HOME> {
    // 0 when there is nothing to say.
    std::int32_t showMsgId = 0;
    static auto fields(auto& m) { return std::tie(m.showMsgId); }
};

struct CGIntoScene : Message<CGIntoScene, ID_CG_INTO_SCENE> {
    std::int32_t sceneId = 0;
    static auto fields(auto& m) { return std::tie(m.sceneId); }
};

struct CGGameEnd : Message<CGGameEnd, ID_CG_GAME_END> {};

// A setting is on only when its byte is 1.
struct CGGameSet : Message<CGGameSet, ID_CG_GAME_SET> {
    // All three start at 0, so a message left unfilled asks for everything to be off; a byte of 2
    // counts as off too.
    std::uint8_t music = 0;
    std::uint8_t effects = 0;
    std::uint8_t skillNames = 0;
    static auto fields(auto& m) { return std::tie(m.music, m.effects, m.skillNames); }
};

// Same three bytes in the same order as CGGameSet, but the ids are 10299 and 20114, so the pair
// cannot be matched by adding one.
struct GCGameSet : Message<GCGameSet, ID_GC_GAME_SET> {
    std::uint8_t music = 0;
    std::uint8_t effects = 0;
    std::uint8_t skillNames = 0;
    static auto fields(auto& m) { return std::tie(m.music, m.effects, m.skillNames); }
};

struct CGNotice : Message<CGNotice, ID_CG_NOTICE> {};

struct GCNotice : Message<GCNotice, ID_GC_NOTICE> {
    std::string title;
    std::string content;
    static auto fields(auto& m) { return std::tie(m.title, m.content); }
};

struct CGGameScene : Message<CGGameScene, ID_CG_GAME_SCENE> {};

// Instance kinds: 1 treasure instance, 2 instance, 3 chapter; anything else is no battle.
struct GCGameScene : Message<GCGameScene, ID_GC_GAME_SCENE> {
    std::string publicKey;
    std::int32_t instanceId = 0;
    // Look at this before using instanceId: the default 0 is none of the battle kinds, so an
    // unfilled message means no battle.
    std::uint8_t instanceType = 0;
    static auto fields(auto& m) { return std::tie(m.publicKey, m.instanceId, m.instanceType); }
};

struct GCVitalityRecoveryTimerOpen : Message<GCVitalityRecoveryTimerOpen, ID_GC_VITALITY_RECOVERY_TIMER_OPEN> {
    // Milliseconds to the next vitality point.
    std::int32_t nextTime = 0;
    // A signed 32-bit count of milliseconds ends at 2,147,483,647, a little under 25 days.
    static auto fields(auto& m) { return std::tie(m.nextTime); }
};

// secondValue is a single byte between 32-bit integers, so the order and the widths in fields()
// must change together with the members.
struct GCTalkingData : Message<GCTalkingData, ID_GC_TALKING_DATA> {
    std::int32_t firstValue = 0;
    std::uint8_t secondValue = 0;
    std::int32_t thirdValue = 0;
    std::int32_t fourthValue = 0;
    std::string firstText;
    std::string secondText;
    static auto fields(auto& m) {
        return std::tie(m.firstValue, m.secondValue, m.thirdValue, m.fourthValue, m.firstText, m.secondText);
    }
};

using SceneMessages = MessageList<CGGoHome, GCGoHome, CGIntoScene, CGGameEnd, CGGameSet, GCGameSet, CGNotice, GCNotice,
                                  CGGameScene, GCGameScene, GCVitalityRecoveryTimerOpen, GCTalkingData>;

}  // namespace Packets
