// Records of features this client has no messages or screens for. Nothing fills them; they are plain values with
// the fields those features would carry.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct VipData {
    int a = 0, b = 0;
    std::uint8_t c = 0;
    std::int16_t d = 0;
    int e = 0, f = 0;
    std::uint8_t g = 0;
    std::int16_t h = 0, i = 0;
    std::uint8_t j = 0;
    std::int16_t k = 0;
    std::array<std::uint8_t, 14> first{};
    std::array<std::uint8_t, 14> second{};
    std::array<std::uint8_t, 13> third{};
    std::array<std::uint8_t, 18> fourth{};
    int l = 0, m = 0;
};

struct SkillItem {
    int skillid = 0, slevel = 0, odds = 0, odds_add = 0, exp = 0, maxexp = 0, nLevel = 0;
    // Overwrites everything, the id included, so the entry takes on the other item's identity.
    void updateItem(const SkillItem& other) { *this = other; }
};

struct CimeliaItem {
    int id = 0;
    std::string name;
    int modelid = 0, grade = 0, level = 0;
    bool bstatus = false;
    std::string desc;
    int type = 0, avaid = 0, attack = 0, defence = 0, hp = 0, mp = 0, sp = 0, baoji = 0, dodge = 0;
    std::array<SkillItem, 3> skills{};
    void updateItem(const CimeliaItem& other) { *this = other; }
};

// Holds at most one item per type as long as items go in through addCimeliaToDict. The getters
// return pointers into the vector, which a later append can invalidate, so they should not be kept
// across an add.
struct CimeliaData {
    std::vector<CimeliaItem> items;
    int getCimeliaCount() const { return static_cast<int>(items.size()); }
    const CimeliaItem* getCimeliaByID(int id) const {
        return first([&](const CimeliaItem& c) { return c.id == id; });
    }
    const CimeliaItem* getCimeliaByType(int type) const {
        return first([&](const CimeliaItem& c) { return c.type == type; });
    }
    // The earliest item with bstatus set wins; adding an item does not clear the flag on the
    // others.
    const CimeliaItem* getCurCimelia() const {
        return first([](const CimeliaItem& c) { return c.bstatus; });
    }
    bool IsHasCimelia(int type) const { return getCimeliaByType(type) != nullptr; }
    // Updates the entry of the item's type in place, or appends a copy.
    void addCimeliaToDict(const CimeliaItem& item) {
        for (CimeliaItem& held : items) {
            // Matched by type, not id: an item with id 8 and type 3 overwrites a held one with id
            // 5 and type 3, and id 5 is then no longer found.
            if (held.type == item.type) {
                held.updateItem(item);
                return;
            }
        }
        items.push_back(item);
    }

private:
    template <class Match>
    const CimeliaItem* first(Match match) const {
        for (const CimeliaItem& item : items) {
            if (match(item)) return &item;
        }
        return nullptr;
    }
};

struct TeamItem {
    int id = 0;
    std::string name;
    std::int16_t a = 0;
    std::uint8_t b = 0, c = 0;
    std::string d;
    std::array<int, 5> values{};
    std::uint8_t captain = 0;
    std::uint8_t e = 1;
    std::string f;
    std::int16_t g = 0, h = 0;
};

// The map finds a team by id, and the separate id list remembers the order of adding, which the
// map would lose by sorting. Both must change together, as the add and remove methods do. Neither
// method touches teamCount.
struct TeamInformationData {
    std::map<int, TeamItem> byId;
    std::vector<int> order;
    int ownTeamId = -1;
    int captainId = -1;
    int teamCount = 0;
    std::string text;

    void addTeamItem(const TeamItem& item) {
        byId[item.id] = item;
        order.push_back(item.id);
    }
    void removeTeamItem(int id) {
        byId.erase(id);
        // Removes every occurrence, so an id that was added twice is gone from the order after one
        // call.
        std::erase(order, id);
    }
    void setNewCaptain(int id) {
        // Rewrites the flag on every entry so that no earlier captain remains: with ids 4, 7 and
        // 9, a call with 7 leaves 0, 1, 0. An id that is not in the map clears all the flags and
        // is still stored as captainId.
        for (auto& [key, item] : byId) item.captain = key == id ? 1 : 0;
        captainId = id;
    }
    void removeAllTeam() {
        byId.clear();
        order.clear();
        ownTeamId = -1;
        teamCount = 0;
    }
};

struct ShengWangData {
    int a = 0, b = 0;
    std::uint8_t c = 0;
    int d = 0;
};

struct SubLineData {
    std::uint8_t a = 0;
    std::string b, c, d;
    int e = 0;
};

struct FaceLiftData {
    std::array<int, 5> values{};
};

struct NetTalkData {
    int a = 0;
    std::uint8_t b = 0;
};

struct DigTreasureData {
    std::array<int, 5> values{};
    std::uint8_t flag = 0;
};
