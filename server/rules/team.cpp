// Team rooms: up to three players wait in a room for one instance and go in together. The server keeps the rooms,
// refuses a room for an instance the role's level does not reach or a level setting outside the instance's range,
// and starts the instance for every member once the room is full, through the instance entry of shared battles.
// Standing rooms of the server's own players are never empty, so a newcomer always finds a room to join.
// The start gives every player in the room a key for the battle's one result: a signed win pays the instance's
// reward once, a loss pays nothing, and leaving the shared battle sends the player home.
#include "server/rules/team.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "game/data/tables/rows_world.h"
#include "game/protocol/pvp.h"
#include "game/protocol/scene.h"
#include "game/protocol/team.h"
#include "server/core/battles.h"
#include "server/core/roles.h"
#include "server/rules/battle_end.h"
#include "server/rules/features.h"
#include "server/rules/heroes.h"
#include "server/rules/instances.h"
#include "server/rules/prompts.h"
#include "server/rules/rewards.h"

namespace server {
namespace {

using namespace Packets;

constexpr std::size_t kRoomSize = 3;
// Seconds a player's room waits for members; a standing room's wait starts again whenever it runs out.
constexpr std::int64_t kWaitSeconds = 300;
// The instance types rooms are made for, and their instances, in the order the create screen lists them.
struct TeamType {
    std::int32_t typeId;
    std::array<std::int32_t, 3> instances;  // 0: none
};
constexpr std::array kTeamTypes = {
    TeamType{800011, {710001, 710002, 710003}},
    TeamType{800021, {720001, 720002, 0}},
};

std::optional<std::int32_t> typeOfInstance(std::int32_t instanceId) {
    for (const TeamType& type : kTeamTypes) {
        if (instanceId != 0 && std::ranges::find(type.instances, instanceId) != type.instances.end())
            return type.typeId;
    }
    return std::nullopt;
}

struct Member {
    std::int64_t roleId = 0;  // 0 for one of the server's own players
    std::string name;
    std::int32_t level = 0;
    std::int32_t head = 0;
    std::int32_t power = 0;
};

struct Room {
    std::int64_t id = 0;
    std::int32_t instanceId = 0;
    std::int64_t owner = 0;
    std::int32_t level = 0;
    std::int64_t openedMs = 0;
    bool standing = false;
    std::vector<Member> members;
};

std::vector<Member> membersOf(Context& context, std::int64_t room) {
    auto rows = context.db.prepare(
        "SELECT role_id, name, level, head, power FROM team_members WHERE room_id = ? ORDER BY slot");
    rows.bindAll(room);
    std::vector<Member> members;
    while (rows.step()) {
        members.push_back({rows.integer(0), rows.text(1), static_cast<std::int32_t>(rows.integer(2)),
                           static_cast<std::int32_t>(rows.integer(3)), static_cast<std::int32_t>(rows.integer(4))});
    }
    return members;
}

template <class... Args>
std::vector<Room> roomsWhere(Context& context, std::string_view where, const Args&... args) {
    auto rows = context.db.prepare(fmt::format(
        "SELECT id, instance_id, owner, level, opened_ms, standing FROM team_rooms WHERE {} ORDER BY id", where));
    rows.bindAll(args...);
    std::vector<Room> rooms;
    while (rows.step()) {
        rooms.push_back({rows.integer(0), static_cast<std::int32_t>(rows.integer(1)), rows.integer(2),
                         static_cast<std::int32_t>(rows.integer(3)), rows.integer(4), rows.integer(5) != 0, {}});
    }
    for (Room& room : rooms) room.members = membersOf(context, room.id);
    return rooms;
}

std::int32_t secondsLeft(Context& context, const Room& room) {
    const std::int64_t waited = std::max<std::int64_t>(context.nowMs() - room.openedMs, 0) / 1000;
    if (room.standing) return static_cast<std::int32_t>(kWaitSeconds - waited % kWaitSeconds);
    return static_cast<std::int32_t>(std::max<std::int64_t>(kWaitSeconds - waited, 0));
}

void removeRoom(Context& context, std::int64_t room) {
    context.db.run("DELETE FROM team_members WHERE room_id = ?", room);
    context.db.run("DELETE FROM team_rooms WHERE id = ?", room);
}

// Players' rooms whose wait ran out close, and their members are free again.
void expire(Context& context) {
    for (const Room& room : roomsWhere(context, "standing = 0 AND opened_ms <= ?", context.nowMs() - kWaitSeconds * 1000))
        removeRoom(context, room.id);
}

std::optional<Room> roomOfRole(Context& context, std::int64_t role) {
    auto found = roomsWhere(context, "id IN (SELECT room_id FROM team_members WHERE role_id = ?)", role);
    if (found.empty()) return std::nullopt;
    return found.front();
}

std::optional<Room> roomById(Context& context, std::int64_t id) {
    auto found = roomsWhere(context, "id = ?", id);
    if (found.empty()) return std::nullopt;
    return found.front();
}

Member memberFor(Context& context, std::int64_t role) {
    const auto row = Roles::find(context.db, role);
    Member member;
    member.roleId = role;
    member.name = row ? row->name : std::string();
    member.level = static_cast<std::int32_t>(Roles::value(context.db, role, Value::kLevel, 1));
    member.head = row ? row->headId : 0;
    member.power = static_cast<std::int32_t>(std::min<std::int64_t>(Heroes::mainStrength(context, role), INT32_MAX));
    return member;
}

void addMember(Context& context, std::int64_t room, const Member& member) {
    const std::int64_t slot =
        context.db.integer("SELECT COALESCE(MAX(slot), 0) + 1 FROM team_members WHERE room_id = ?", room).value_or(1);
    context.db.run("INSERT INTO team_members (room_id, slot, role_id, name, level, head, power) VALUES (?, ?, ?, ?, ?, ?, ?)",
                   room, slot, member.roleId, member.name, member.level, member.head, member.power);
}

GCTeamJoinRoom joined(Context& context, const Room& room) {
    GCTeamJoinRoom answer;
    answer.roomId = static_cast<std::int32_t>(room.id);
    answer.instanceId = room.instanceId;
    answer.roomOwnerId = static_cast<std::int32_t>(room.owner);
    answer.countDown = secondsLeft(context, room);
    for (const Member& m : room.members) {
        answer.players.push_back({static_cast<std::int32_t>(m.roleId), m.name, m.level, m.head, m.power});
    }
    return answer;
}

void refuse(Context& context, std::int32_t prompt) {
    GCTeamJoinRoom answer;
    answer.result = prompt;
    context.send(answer);
}

// The room as it now stands, to every player in it.
void pushRoom(Context& context, const Room& room) {
    const GCTeamJoinRoom answer = joined(context, room);
    for (const Member& m : room.members) {
        if (m.roleId != 0) context.sendToRole(m.roleId, answer);
    }
}

// The kinds of battle a role may still hold open from before; the team battle replaces them, so that its result is
// answered here.
constexpr std::array<std::string_view, 2> kOtherBattleKinds = {Instances::kBattleKind, "chapter"};

// A full room goes in: each player gets the battle's key, enters the instance at its first scene's start, and leaves
// the room, which closes unless it is one of the server's own.
void start(Context& context, const Room& room) {
    GCPVPInstanceInto into;
    into.instanceId = room.instanceId;
    if (const auto instance = context.data.byId<T_INSTANCE>(room.instanceId)) {
        const std::int32_t firstScene = std::atoi(instance->scenes.c_str());
        if (const auto scene = context.data.byId<T_SCENE>(firstScene)) {
            into.x = scene->birthX;
            into.y = scene->birthY;
        }
    }
    for (const Member& m : room.members) {
        if (m.roleId == 0) continue;
        for (const std::string_view kind : kOtherBattleKinds) Battles::take(context.db, m.roleId, kind);
        // The scene message carries the key; kind 0 leaves the client's scene kind to the shared entry.
        GCGameScene key;
        key.publicKey = Battles::open(context.db, m.roleId, Team::kBattleKind, room.instanceId, context.nowMs());
        key.instanceId = room.instanceId;
        context.sendToRole(m.roleId, key);
        context.sendToRole(m.roleId, into);
    }
    if (room.standing) {
        context.db.run("DELETE FROM team_members WHERE room_id = ? AND role_id != 0", room.id);
    } else {
        removeRoom(context, room.id);
    }
}

void instanceList(Context& context, const CGTeamInstanceList&) {
    GCTeamInstanceList answer;
    for (const TeamType& type : kTeamTypes) {
        CTeamInstanceList group;
        group.groupId = type.typeId;
        for (const std::int32_t id : type.instances) {
            if (id != 0) group.instanceIds.push_back(id);
        }
        answer.groups.push_back(group);
    }
    context.send(answer);
}

void roomList(Context& context, const CGTeamList& request) {
    expire(context);
    GCTeamList answer;
    // The list carries each member's name with the tag of the server the player plays on, four characters long.
    const std::string tag = fmt::format("#{:03}", context.link.serverId % 1000);
    for (const Room& room : roomsWhere(context, "1")) {
        if (typeOfInstance(room.instanceId) != request.groupId || room.members.size() >= kRoomSize) continue;
        TeamRoom entry;
        entry.roomId = static_cast<std::int32_t>(room.id);
        entry.instanceId = room.instanceId;
        entry.roomOwnerId = static_cast<std::int32_t>(room.owner);
        entry.countDown = secondsLeft(context, room);
        for (const Member& m : room.members) {
            entry.players.push_back({static_cast<std::int32_t>(m.roleId), m.name + tag, m.level, m.head});
        }
        answer.rooms.push_back(entry);
    }
    context.send(answer);
}

// Minimum <= level < maximum; an instance without a maximum takes its minimum only.
bool levelInRange(const T_INSTANCE& instance, std::int32_t level) {
    if (instance.maxGrade <= 0) return level == instance.minGrade;
    return level >= instance.minGrade && level < instance.maxGrade;
}

void createRoom(Context& context, const CGTeamCreateRoom& request) {
    const std::int64_t role = context.link.roleId;
    expire(context);
    const auto instance = context.data.byId<T_INSTANCE>(request.instanceId);
    if (!instance || !typeOfInstance(request.instanceId)) return refuse(context, Prompt::kNotTeamBattle);
    if (roomOfRole(context, role)) return refuse(context, Prompt::kInRoomAlready);
    if (Roles::value(context.db, role, Value::kLevel, 1) < instance->minGrade)
        return refuse(context, Prompt::kLevelTooLow);
    if (!levelInRange(*instance, request.number)) return refuse(context, Prompt::kRoomLevelOutOfRange);
    context.db.run("INSERT INTO team_rooms (instance_id, owner, level, opened_ms, standing) VALUES (?, ?, ?, ?, 0)",
                   instance->id, role, request.number, context.nowMs());
    const std::int64_t id = context.db.lastId();
    addMember(context, id, memberFor(context, role));
    if (const auto room = roomById(context, id)) pushRoom(context, *room);
}

void joinRoom(Context& context, const CGTeamJoinRoom& request) {
    const std::int64_t role = context.link.roleId;
    expire(context);
    auto room = roomById(context, request.roomId);
    if (!room) return refuse(context, Prompt::kRoomGone);
    if (roomOfRole(context, role)) return refuse(context, Prompt::kInRoomAlready);
    if (room->members.size() >= kRoomSize) return refuse(context, Prompt::kRoomFull);
    const std::int64_t level = Roles::value(context.db, role, Value::kLevel, 1);
    const auto instance = context.data.byId<T_INSTANCE>(room->instanceId);
    if (!instance || level < instance->minGrade) return refuse(context, Prompt::kLevelTooLow);
    if (level < room->level) return refuse(context, Prompt::kBelowRoomLevel);
    addMember(context, room->id, memberFor(context, role));
    room = roomById(context, room->id);
    pushRoom(context, *room);
    if (room->members.size() >= kRoomSize) start(context, *room);
}

void leaveRoom(Context& context, const CGTeamLeaveRoom&) {
    const std::int64_t role = context.link.roleId;
    context.send(GCTeamLeaveRoom{});
    const auto room = roomOfRole(context, role);
    if (!room) return;
    context.db.run("DELETE FROM team_members WHERE room_id = ? AND role_id = ?", room->id, role);
    const auto left = roomById(context, room->id);
    const bool playersLeft = left && std::ranges::any_of(left->members, [](const Member& m) { return m.roleId != 0; });
    if (!room->standing && !playersLeft) return removeRoom(context, room->id);
    if (!room->standing && room->owner == role && playersLeft) {
        const auto next = std::ranges::find_if(left->members, [](const Member& m) { return m.roleId != 0; });
        context.db.run("UPDATE team_rooms SET owner = ? WHERE id = ?", next->roleId, room->id);
    }
    if (const auto now = roomById(context, room->id)) pushRoom(context, *now);
}

// Leaving the shared battle ends it without a result: the key goes, and the player goes home.
void exitBattle(Context& context, const CGPVPExit&) {
    BattleEnd::judge(context, Team::kBattleKind, "team", {}, Battles::kQuit, 0);
    GCChapterEnd answer;
    answer.verdict = VERDICT_GO_HOME;
    context.send(answer);
}

}  // namespace

bool Team::end(Context& context, const CGChapterEnd& request) {
    const std::int64_t role = context.link.roleId;
    const auto open = Battles::peek(context.db, role, kBattleKind);
    if (!open) return false;
    // A chapter or instance entered since the team battle is what the report ends: the team battle's key, left by a
    // player who never came back from it, goes.
    for (const std::string_view kind : kOtherBattleKinds) {
        const auto other = Battles::peek(context.db, role, kind);
        if (other && other->openedMs >= open->openedMs) {
            Battles::take(context.db, role, kBattleKind);
            return false;
        }
    }
    auto judged = BattleEnd::judge(context, kBattleKind, "team", request.digest, request.result, request.fightTime);
    GCChapterEnd answer;
    answer.chapterFlag = 0;
    answer.id = judged.battle->target;
    answer.time = request.fightTime;
    const auto instance = context.data.byId<T_INSTANCE>(judged.battle->target);
    if (judged.won() && !instance) judged = BattleEnd::reject(context, "team", std::move(judged));
    answer.verdict = BattleEnd::verdictCode(judged.verdict);
    if (!judged.won()) {
        context.send(answer);
        return true;
    }
    answer.star = static_cast<std::uint8_t>(Rewards::starsFor(instance, request.fightTime));
    answer.minTime = BattleEnd::keepBest(context, role, {"role_team_battles", {{"instance_id", instance->id}}},
                                         answer.star, request.fightTime);
    Rewards::grantForVictory(context, role, instance->rewardId, answer.rewards);
    BattleEnd::send(context, role, answer);
    return true;
}

void addTeamRules(Rules& rules) {
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS team_rooms (id INTEGER PRIMARY KEY AUTOINCREMENT, instance_id INTEGER NOT NULL,"
        " owner INTEGER NOT NULL, level INTEGER NOT NULL, opened_ms INTEGER NOT NULL, standing INTEGER NOT NULL)");
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS team_members (room_id INTEGER NOT NULL, slot INTEGER NOT NULL,"
        " role_id INTEGER NOT NULL, name TEXT NOT NULL, level INTEGER NOT NULL, head INTEGER NOT NULL,"
        " power INTEGER NOT NULL, PRIMARY KEY (room_id, slot))");
    // The standing rooms and the server's own players who wait in them.
    rules.addSchema(
        "INSERT OR IGNORE INTO team_rooms (id, instance_id, owner, level, opened_ms, standing) VALUES"
        " (1, 710001, 0, 1, 0, 1), (2, 710001, 0, 1, 0, 1), (3, 720001, 0, 1, 0, 1), (4, 710002, 0, 10, 0, 1)");
    rules.addSchema(
        "INSERT OR IGNORE INTO team_members (room_id, slot, role_id, name, level, head, power) VALUES"
        " (1, 1, 0, 'Maren', 14, 100005, 2400), (1, 2, 0, 'Tobin', 12, 100009, 1900),"
        " (2, 1, 0, 'Isolde', 18, 100013, 3100),"
        " (3, 1, 0, 'Brynna', 9, 100003, 1200), (3, 2, 0, 'Corwin', 11, 100007, 1500),"
        " (4, 1, 0, 'Edric', 16, 100011, 2800), (4, 2, 0, 'Fenna', 13, 100015, 2100)");
    rules.on<CGTeamInstanceList>(Access::Role, instanceList);
    rules.on<CGTeamList>(Access::Role, roomList);
    rules.on<CGTeamCreateRoom>(Access::Role, createRoom);
    rules.on<CGTeamJoinRoom>(Access::Role, joinRoom);
    rules.on<CGTeamLeaveRoom>(Access::Role, leaveRoom);
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_team_battles (role_id INTEGER NOT NULL, instance_id INTEGER NOT NULL,"
        " stars INTEGER NOT NULL, best_time INTEGER NOT NULL, PRIMARY KEY (role_id, instance_id))");
    rules.on<CGPVPExit>(Access::Role, exitBattle);
}

}  // namespace server
