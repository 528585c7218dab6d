// Messages of logging in, role names and creation, keep-alive and reconnection.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "game/protocol/message_list.h"
#include "game/protocol/packet.h"

namespace Packets {

// Defines the message classes for login, naming, keep-alive and reconnection, and gathers them in
// LoginMessages. Each class ties itself to one id through the Message base, and a class with data
// also lists its members in a fields function. That function takes either a const or a mutable
// message and returns a tuple of references, so one list can serve both writing and reading. The
// tuple order therefore matters more than the declaration order, and both ends must agree on it.
enum LoginIds : PacketID {
    ID_CG_HEARTBEAT = 10001,
    ID_GC_HEARTBEAT = 10002,
    ID_CG_IS_CONNECTION = 10003,
    ID_GC_IS_CONNECTION = 10004,
    ID_CG_CHECK_NAME = 10007,
    ID_GC_CHECK_NAME = 10008,
    ID_CG_RANDOM_NAME = 10009,
    ID_GC_RANDOM_NAME = 10010,
    ID_CG_LOGIN = 10011,
    ID_GC_LOGIN = 10012,
    ID_CG_CREATE_ROLE = 10013,
    ID_GC_CREATE_ROLE = 10014,
    ID_CG_RECONNECT = 10021,
    ID_GC_RECONNECT = 10022,
    ID_CG_SHARE = 10901,
    ID_GC_SHARE = 10902,
};

struct CGHeartbeat : Message<CGHeartbeat, ID_CG_HEARTBEAT> {};

struct GCHeartbeat : Message<GCHeartbeat, ID_GC_HEARTBEAT> {
    // With the stream widths of 4 bytes for this value and 8 for the time, the body is 12 bytes.
    std::int32_t value = 0;
    std::int64_t serverTime = 0;
    static auto fields(auto& m) { return std::tie(m.value, m.serverTime); }
};

struct CGIsConnection : Message<CGIsConnection, ID_CG_IS_CONNECTION> {};

struct GCIsConnection : Message<GCIsConnection, ID_GC_IS_CONNECTION> {};

struct CGCheckName : Message<CGCheckName, ID_CG_CHECK_NAME> {
    // A string takes a 2-byte length and then its bytes, so "Bob" makes a body of 5 bytes.
    std::string name;
    static auto fields(auto& m) { return std::tie(m.name); }
};

struct GCCheckName : Message<GCCheckName, ID_GC_CHECK_NAME> {
    std::int32_t result = 0;
    static auto fields(auto& m) { return std::tie(m.result); }
};

struct CGRandomName : Message<CGRandomName, ID_CG_RANDOM_NAME> {
    std::int32_t figureId = 0;
    static auto fields(auto& m) { return std::tie(m.figureId); }
};

struct GCRandomName : Message<GCRandomName, ID_GC_RANDOM_NAME> {
    std::string name;
    static auto fields(auto& m) { return std::tie(m.name); }
};

// The token and session id travel in the clear; they are never logged.
struct CGLogin : Message<CGLogin, ID_CG_LOGIN> {
    std::string version;
    std::int32_t accountId = 0;
    std::string channelId;
    std::string token;
    std::int32_t serverId = 0;
    std::string sessionId;
    std::string rechargeChannelId;
    static auto fields(auto& m) {
        // A member left out of this tuple still compiles but is not carried. Swapping two members
        // of the same type also compiles, and silently exchanges their values.
        return std::tie(m.version, m.accountId, m.channelId, m.token, m.serverId, m.sessionId, m.rechargeChannelId);
    }
};

struct GCLogin : Message<GCLogin, ID_GC_LOGIN> {
    std::int32_t result = 0;
    std::string text;
    static auto fields(auto& m) { return std::tie(m.result, m.text); }
};

struct CGCreateRole : Message<CGCreateRole, ID_CG_CREATE_ROLE> {
    std::int32_t characterId = 0;
    std::string name;
    std::int32_t headId = 0;
    static auto fields(auto& m) { return std::tie(m.characterId, m.name, m.headId); }
};

struct GCCreateRole : Message<GCCreateRole, ID_GC_CREATE_ROLE> {
    std::int32_t result = 0;
    // The unused members keep their places in the tuple because later values are found only by
    // position. Dropping this one would make the reader take the name 4 bytes too early.
    std::int32_t unused1 = 0;
    std::int32_t unused2 = 0;
    std::string name;
    std::int32_t unused3 = 0;
    // Milliseconds.
    std::int64_t createTime = 0;
    static auto fields(auto& m) { return std::tie(m.result, m.unused1, m.unused2, m.name, m.unused3, m.createTime); }
};

struct CGReconnect : Message<CGReconnect, ID_CG_RECONNECT> {
    std::int32_t characterId = 0;
    std::string sessionId;
    static auto fields(auto& m) { return std::tie(m.characterId, m.sessionId); }
};

struct GCReconnect : Message<GCReconnect, ID_GC_RECONNECT> {
    std::int32_t result = 0;
    std::string sessionId;
    static auto fields(auto& m) { return std::tie(m.result, m.sessionId); }
};

struct CGShare : Message<CGShare, ID_CG_SHARE> {};

struct GCShare : Message<GCShare, ID_GC_SHARE> {};

using LoginMessages =
    MessageList<CGHeartbeat, GCHeartbeat, CGIsConnection, GCIsConnection, CGCheckName, GCCheckName, CGRandomName,
                GCRandomName, CGLogin, GCLogin, CGCreateRole, GCCreateRole, CGReconnect, GCReconnect, CGShare, GCShare>;

}  // namespace Packets
