// The player's standing in the arena with its combat log, and what the real-time PvP messages deliver: units coming
// into view with their members, skill uses with their targets, and buff lists.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/model/record.h"

// Keeps what the arena and the real-time PvP screens need as plain engine objects, filled through
// their accessors and public vectors. The arena standing owns its combat log entries, while a
// separate reusable record is emptied by one call. The PvP records pair a Len field with vectors,
// and each works out its own byte size from fixed field widths plus the variable parts. Those
// widths are written as numbers, so a change to a field has to be matched in the size method.
class ArenaCombatLog : public engine::Object {
    DATA_VALUE(int, Result, 0)
    DATA_VALUE(int, Point, 0)
    DATA_VALUE(int, HeadId, 0)
    DATA_VALUE(int, PlayerId, 0)
    DATA_VALUE(int, Grade, 0)
    DATA_VALUE(int, VipGrade, 0)
    DATA_VALUE(std::string, Name, {})
    DATA_VALUE(std::int64_t, Time, 0)

public:
    static ArenaCombatLog* create() { return engine::create<ArenaCombatLog>(); }
};

class ArenaData : public engine::Object {
    DATA_VALUE(int, GroupId, 0)
    DATA_VALUE(int, PlayerPoint, 0)
    DATA_VALUE(int, TotalGames, 0)
    DATA_VALUE(int, TotalGamesVictory, 0)
    DATA_VALUE(int, WeekBadgeAmount, 0)
    DATA_VALUE(int, MaxBadgeAmount, 0)
    DATA_VALUE(int, StreakAmount, 0)
    DATA_VALUE(int, MaxPointHistory, 0)
    DATA_VALUE(int, MaxGroupIdHistory, 0)
    DATA_VALUE(int, Rank, 0)
    DATA_VALUE(int, ListSize, 0)
    DATA_VALUE(int, CanTotalGames, 0)
    DATA_VALUE(int, CanGames, 0)
    DATA_VALUE(int, BuyEnterPrice, 0)

public:
    static ArenaData* create() { return engine::create<ArenaData>(); }

    // One entry an arena group: its id and two reward values.
    std::vector<int> groupIds;
    // Index i of the three vectors belongs to the same group, so they have to be filled and
    // cleared together.
    std::vector<int> firstRewards;
    std::vector<int> secondRewards;
    RefList<ArenaCombatLog> combatLog;
};

class ArenaDataItem : public engine::Object {
    DATA_VALUE(int, Amount, 0)

public:
    static ArenaDataItem* create() { return engine::create<ArenaDataItem>(); }
    // Empties the record in place, so a holder can keep the same object and refill it. A list
    // added to the class has to be cleared here too, or old entries would mix with new ones.
    void clearData() {
        setAmount(0);
        first.clear();
        second.clear();
        third.clear();
        texts.clear();
    }

    std::vector<int> first, second, third;
    std::vector<std::string> texts;
};

class PvpRankData : public engine::Object {
    DATA_VALUE(std::uint8_t, Type, 0)
    DATA_VALUE(int, Id, 0)
    DATA_VALUE(int, OwnerId, 0)
    DATA_VALUE(std::uint8_t, OwnerType, 0)
    DATA_VALUE(int, TeamId, 0)
    DATA_VALUE(int, PointX, 0)
    DATA_VALUE(int, PointY, 0)
    DATA_VALUE(std::string, Name, {})
    DATA_VALUE(int, Len, 0)

public:
    static PvpRankData* create() { return engine::create<PvpRankData>(); }

    struct Member {
        int followerId = 0;
        int characterId = 0;
        // Two bytes wide, and counted as two in getSize.
        std::int16_t grade = 0;
        int strength = 0, stamina = 0, intelligence = 0, agility = 0;
        int maxHp = 0, maxMp = 0, hp = 0, mp = 0;
        int moveSpeed = 0, attackSpeed = 0;
        std::uint8_t starLevel = 0;
        // The one part of a member whose size varies; getSize adds its length to the fixed 53.
        std::string skillIds;
    };
    // The unit's size on the wire: the full form carries the name.
    int getSize(bool full) const {
        // Type, Id, OwnerId, OwnerType, TeamId, the point and Len take 26 bytes, and two more are
        // counted beside the name's characters. A full unit named "Tom" without members gives 31,
        // the short form 9.
        int size = full ? 28 + static_cast<int>(getName().size()) : 9;
        // Members count in both forms. A member with the skill text "1,2" adds 56.
        for (const Member& member : members) size += 53 + static_cast<int>(member.skillIds.size());
        return size;
    }

    std::vector<Member> members;
};

class PvpUseSkillData : public engine::Object {
    DATA_VALUE(int, FollowerId, 0)
    DATA_VALUE(int, SkillId, 0)
    DATA_VALUE(int, Len, 0)

public:
    static PvpUseSkillData* create() { return engine::create<PvpUseSkillData>(); }

    struct Target {
        std::uint8_t kind = 0;
        int id = 0;
        std::vector<int> values;
    };
    // Three ints, then per target a kind, an id, a count and the values.
    int getSize() const {
        int size = 12;
        // Stops at the smaller of Len and the vector's size, so a Len of 3 with two targets reads
        // only two. With one and three values those two give 12 + 13 + 21 = 46.
        for (int i = 0; i < getLen() && i < static_cast<int>(targets.size()); ++i) {
            size += 9 + 4 * static_cast<int>(targets[static_cast<std::size_t>(i)].values.size());
        }
        return size;
    }

    std::vector<Target> targets;
};

class PvpBuffInfo : public engine::Object {
    DATA_VALUE(int, Id, 0)
    DATA_VALUE(int, Len, 0)

public:
    static PvpBuffInfo* create() { return engine::create<PvpBuffInfo>(); }
    // Eight bytes for Id and Len, then a one-byte kind and a four-byte value per buff: a Len of 3
    // gives 23. The vectors are not consulted, so Len must be set along with them; a negative Len
    // counts as zero.
    int getSize() const { return 8 + 5 * std::max(getLen(), 0); }

    std::vector<std::uint8_t> kinds;
    std::vector<int> values;
};
