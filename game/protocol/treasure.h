// Messages of the treasure store: loading, selling, locking, putting on and taking off, and the revival answer.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "game/protocol/message_list.h"
#include "game/protocol/packet.h"
#include "game/protocol/records.h"

namespace Packets {

// Keeps a store of treasures in step with the server. GCAllOrnamentInfo loads it, GCDeleteOrnament
// names entries to remove, and the sell, lock, dress and unload messages report single changes by
// onlyId. Dress and unload also carry a followerId, and GCOrnamentSearchRetinue brings one
// follower's pieces in full. The types are split over two lists: TreasureMessages, and a second
// for requests that get no factory, so a new message must go into the one that fits its direction.
enum TreasureIds : PacketID {
    ID_CG_ALL_ORNAMENT_INFO = 10601,
    ID_CG_ORNAMENT_SEARCH = 10603,
    ID_GC_ORNAMENT_SEARCH = 10604,
    ID_CG_ORNAMENT_SELL = 10605,
    ID_GC_ORNAMENT_SELL = 10606,
    ID_CG_ORNAMENT_DRESS = 10607,
    ID_GC_ORNAMENT_DRESS = 10608,
    ID_CG_ORNAMENT_UNLOAD = 10609,
    ID_GC_ORNAMENT_UNLOAD = 10610,
    ID_CG_ORNAMENT_SEARCH_RETINUE = 10611,
    ID_GC_ORNAMENT_SEARCH_RETINUE = 10612,
    ID_CG_ORNAMENT_LOCK = 10619,
    ID_GC_ORNAMENT_LOCK = 10620,
    ID_CG_ORNAMENT_RESURRECTION = 10905,
    ID_GC_ORNAMENT_RESURRECTION = 10906,
    ID_GC_ALL_ORNAMENT_INFO = 20140,
    ID_GC_DELETE_ORNAMENT = 20142,
};

struct CGAllOrnamentInfo : Message<CGAllOrnamentInfo, ID_CG_ALL_ORNAMENT_INFO> {};

struct CGOrnamentSearch : Message<CGOrnamentSearch, ID_CG_ORNAMENT_SEARCH> {
    std::int32_t value = 0;
    static auto fields(auto& m) { return std::tie(m.value); }
};

// Three fillers of two widths. They have no use by name, yet each entry needs them in fields() so
// that the next entry starts at the right place.
struct OrnamentSearchEntry {
    std::uint8_t unused1 = 0;
    std::uint8_t unused2 = 0;
    std::int32_t unused3 = 0;
    static auto fields(auto& m) { return std::tie(m.unused1, m.unused2, m.unused3); }
};

struct GCOrnamentSearch : Message<GCOrnamentSearch, ID_GC_ORNAMENT_SEARCH> {
    std::int32_t unused1 = 0;
    std::uint8_t unused2 = 0;
    Wire::List<std::int32_t, OrnamentSearchEntry> entries;
    static auto fields(auto& m) { return std::tie(m.unused1, m.unused2, m.entries); }
};

// Sells several pieces at once by their onlyId. The list is sent as it stands, so an id put in
// twice stays in twice.
struct CGOrnamentSell : Message<CGOrnamentSell, ID_CG_ORNAMENT_SELL> {
    Wire::List<std::int32_t, std::int32_t> onlyIds;
    static auto fields(auto& m) { return std::tie(m.onlyIds); }
};

// The list comes first and the result last, so check result before removing the listed ids from
// the store.
struct GCOrnamentSell : Message<GCOrnamentSell, ID_GC_ORNAMENT_SELL> {
    Wire::List<std::int32_t, std::int32_t> onlyIds;
    std::int32_t result = 0;
    static auto fields(auto& m) { return std::tie(m.onlyIds, m.result); }
};

// The piece to put on and the piece it replaces are both plain 32-bit ids; only their order in
// fields() keeps them apart.
struct CGOrnamentDress : Message<CGOrnamentDress, ID_CG_ORNAMENT_DRESS> {
    std::int32_t followerId = 0;
    std::int32_t onlyId = 0;
    // 0 when the place is empty.
    std::int32_t replacedId = 0;
    static auto fields(auto& m) { return std::tie(m.followerId, m.onlyId, m.replacedId); }
};

// Names the piece put on and the piece taken off, so both can be updated from one reply. Test
// takenOffId with < 1, not == 0, since a value such as -1 also means nothing came off; this is
// looser than the 0 that CGOrnamentDress uses.
struct GCOrnamentDress : Message<GCOrnamentDress, ID_GC_ORNAMENT_DRESS> {
    std::int32_t followerId = 0;
    std::int32_t onlyId = 0;
    // Below 1 when nothing was taken off.
    std::int32_t takenOffId = 0;
    std::int32_t result = 0;
    static auto fields(auto& m) { return std::tie(m.followerId, m.onlyId, m.takenOffId, m.result); }
};

struct CGOrnamentUnload : Message<CGOrnamentUnload, ID_CG_ORNAMENT_UNLOAD> {
    std::int32_t followerId = 0;
    std::int32_t onlyId = 0;
    static auto fields(auto& m) { return std::tie(m.followerId, m.onlyId); }
};

// Repeats both ids from CGOrnamentUnload and adds the result, so the reply can be applied without
// remembering the request.
struct GCOrnamentUnload : Message<GCOrnamentUnload, ID_GC_ORNAMENT_UNLOAD> {
    std::int32_t followerId = 0;
    std::int32_t onlyId = 0;
    std::int32_t result = 0;
    static auto fields(auto& m) { return std::tie(m.followerId, m.onlyId, m.result); }
};

struct CGOrnamentSearchRetinue : Message<CGOrnamentSearchRetinue, ID_CG_ORNAMENT_SEARCH_RETINUE> {
    std::int32_t followerId = 0;
    static auto fields(auto& m) { return std::tie(m.followerId); }
};

// Full records for one follower, of the same type as those in GCAllOrnamentInfo, so both can be
// stored by the same code.
struct GCOrnamentSearchRetinue : Message<GCOrnamentSearchRetinue, ID_GC_ORNAMENT_SEARCH_RETINUE> {
    std::int32_t followerId = 0;
    Wire::List<std::int32_t, OrnamentRecord> ornaments;
    static auto fields(auto& m) { return std::tie(m.followerId, m.ornaments); }
};

// Sends no wanted state, only the id. The state after the request is known from isLock in
// GCOrnamentLock and should be taken from there.
struct CGOrnamentLock : Message<CGOrnamentLock, ID_CG_ORNAMENT_LOCK> {
    std::int32_t onlyId = 0;
    static auto fields(auto& m) { return std::tie(m.onlyId); }
};

struct GCOrnamentLock : Message<GCOrnamentLock, ID_GC_ORNAMENT_LOCK> {
    std::int32_t onlyId = 0;
    std::uint8_t isLock = 0;
    static auto fields(auto& m) { return std::tie(m.onlyId, m.isLock); }
};

struct CGOrnamentResurrection : Message<CGOrnamentResurrection, ID_CG_ORNAMENT_RESURRECTION> {};

// Accepted only when its time is newer than the last accepted one and its digest signs that time.
struct GCOrnamentResurrection : Message<GCOrnamentResurrection, ID_GC_ORNAMENT_RESURRECTION> {
    std::uint8_t result = 0;
    // An equal time is refused as well as an older one: after 1000 was accepted, 999 and 1000 fail
    // this test and 1001 passes it. The value has 64 bits, so keep the last accepted one in a type
    // as wide.
    std::int64_t time = 0;
    // 32 lower-case hexadecimal characters.
    std::string digest;
    static auto fields(auto& m) { return std::tie(m.result, m.time, m.digest); }
};

// A long store can come in several messages, and their order matters: 50 records with 0, then 30
// others with 1, leave 80, but a 0 in the second message would leave only 30. The default is 0, so
// an unfilled message means replace.
struct GCAllOrnamentInfo : Message<GCAllOrnamentInfo, ID_GC_ALL_ORNAMENT_INFO> {
    // 0 replaces the store; otherwise the list adds to it.
    std::uint8_t continuation = 0;
    Wire::List<std::int32_t, OrnamentRecord> ornaments;
    static auto fields(auto& m) { return std::tie(m.continuation, m.ornaments); }
};

// Same layout as CGOrnamentSell but in the other direction: the ids are pieces to drop from the
// store. An empty list removes nothing.
struct GCDeleteOrnament : Message<GCDeleteOrnament, ID_GC_DELETE_ORNAMENT> {
    Wire::List<std::int32_t, std::int32_t> onlyIds;
    static auto fields(auto& m) { return std::tie(m.onlyIds); }
};

using TreasureMessages =
    MessageList<GCOrnamentSearch, CGOrnamentSell, GCOrnamentSell, GCOrnamentDress, GCOrnamentUnload,
                GCOrnamentSearchRetinue, CGOrnamentLock, GCOrnamentLock, CGOrnamentResurrection, GCOrnamentResurrection,
                GCAllOrnamentInfo, GCDeleteOrnament>;

// The client never receives these, so they have no factory.
using TreasureRequestsWithoutFactory =
    MessageList<CGAllOrnamentInfo, CGOrnamentSearch, CGOrnamentDress, CGOrnamentUnload, CGOrnamentSearchRetinue>;

}  // namespace Packets
