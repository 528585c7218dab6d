// Records that describe other players: the entries of the social lists, another player's card, and the arena
// opponent with its heroes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/model/follower_data.h"
#include "game/data/model/record.h"

// What friends, enemies, black-list entries and recent contacts share. SocialData stores them as
// engine::Object under their Id and casts back to this type to add up getDataSize(), so a new kind
// of entry has to derive from it to be counted there.
class SocialBaseData : public engine::Object {
    DATA_VALUE(int, Id, 0)
    DATA_VALUE(std::string, ViewName, {})
    DATA_VALUE(std::string, LastName, {})
    DATA_VALUE(std::uint8_t, IsChangeName, 0)
    DATA_VALUE(std::uint8_t, IsOnLine, 0)
    DATA_VALUE(std::uint8_t, IsMarriage, 0)
    DATA_VALUE(std::uint8_t, HunyanOrBaitan, 0)
    DATA_VALUE(std::int16_t, Level, 0)
    DATA_VALUE(std::string, Party, {})
    DATA_VALUE(std::int16_t, RealmId, 0)
    DATA_VALUE(std::uint8_t, PopSinger, 0)

public:
    std::string getViewNameOnly() const { return getViewName(); }
    // Bytes of the wire form for the current texts, and at most.
    virtual int getDataSize() const = 0;
    virtual int getMaxDataSize() const = 0;

protected:
    // Counts bytes, not characters: a UTF-8 name of two Chinese characters adds 6.
    int textBytes() const { return static_cast<int>(getViewName().size() + getLastName().size() + getParty().size()); }
};

class EnemyData : public SocialBaseData {
    DATA_VALUE(int, Hate, 0)

public:
    static EnemyData* createData() { return engine::create<EnemyData>(); }
    // 26 bytes besides the texts: a view name of 6 bytes, an empty last name and a party of 4 make
    // 36.
    int getDataSize() const override { return 26 + textBytes(); }
    // SocialData::getMaxEnemyDictLen() repeats this number for its 500 entries, so the two have to
    // change together.
    int getMaxDataSize() const override { return 788; }
};

class FriendsData : public SocialBaseData {
    DATA_VALUE(int, Favor, 0)

public:
    static FriendsData* createData() { return engine::create<FriendsData>(); }
    int getDataSize() const override { return 26 + textBytes(); }
    int getMaxDataSize() const override { return 788; }
};

// Adds no field of its own; its fixed part is 4 bytes shorter than that of a friend or an enemy.
class RecentContactsData : public SocialBaseData {
public:
    static RecentContactsData* createData() { return engine::create<RecentContactsData>(); }
    int getDataSize() const override { return 22 + textBytes(); }
    int getMaxDataSize() const override { return 790; }
};

class BlackListData : public SocialBaseData {
public:
    static BlackListData* createData() { return engine::create<BlackListData>(); }
    int getDataSize() const override { return 21 + textBytes(); }
    // Repeated in SocialData::getMaxBlackDicLen(), which has to follow a change here.
    int getMaxDataSize() const override { return 783; }
};

// Stands outside SocialBaseData, so its size methods are not virtual and
// SocialData::getSearchDictlen() sums them in a loop of its own.
class SearchData : public engine::Object {
    DATA_VALUE(int, Id, 0)
    DATA_VALUE(std::string, ViewName, {})
    DATA_VALUE(std::int16_t, Level, 0)
    DATA_VALUE(std::uint8_t, PopSinger, 0)

public:
    static SearchData* createData() { return engine::create<SearchData>(); }
    // ViewName is the one text counted: 12 bytes of name give 21.
    int getDataSize() const { return 9 + static_cast<int>(getViewName().size()); }
    int getMaxDataSize() const { return 265; }
};

class PlayerMessageData : public engine::Object {
    DATA_VALUE(int, Power, 0)
    DATA_VALUE(int, FollowerNum, 0)
    DATA_VALUE(int, Grade, 0)
    DATA_VALUE(int, HeadId, 0)
    DATA_VALUE(std::string, Name, {})
    DATA_VALUE(int, VipGrade, 0)
    DATA_VALUE(std::int64_t, LastLoginTime, 0)
    DATA_VALUE(std::string, GonghuiName, {})
    DATA_VALUE(int, ArenaCode, 0)

public:
    static PlayerMessageData* create() { return engine::create<PlayerMessageData>(); }

    // The card's heroes in the server's order: id, grade and star grade of each.
    std::vector<int> heroIds;
    // Parallel to heroIds: the same index in all three vectors describes one hero, so they have to
    // be filled and reordered together.
    std::vector<int> heroGrades;
    std::vector<int> heroStars;
};

class OtherPlayerData : public engine::Object {
    DATA_VALUE(int, Id, 0)
    DATA_VALUE(bool, IsRobot, false)
    DATA_VALUE(std::string, Name, {})
    DATA_VALUE(Vec2, Position, {})
    DATA_VALUE(int, MoveSpeed, 0)

public:
    static OtherPlayerData* create() { return engine::create<OtherPlayerData>(); }

    RefList<FollowerData> heroes;
};
