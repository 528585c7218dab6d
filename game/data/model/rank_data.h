// One line-up: up to ten heroes on numbered formation slots, with the line-up's averaged attributes, its fighting
// power and its total strength. The line-up of type 1 is the main one.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "game/data/model/follower_data.h"
#include "game/data/model/record.h"

class RankData : public engine::Object {
    FIGHTING_ATTRIBUTES()
    DATA_VALUE(int, Type, 0)
    DATA_VALUE(int, ID, 1)
    DATA_VALUE(std::int64_t, LiLiang, 0)
    DATA_VALUE(std::int64_t, PowerAdd, 0)

public:
    static constexpr int kSlots = 10;

    static RankData* create() { return engine::create<RankData>(); }

    FollowerData* GetFollowerDataForIndex(int slot) const;
    bool isRankFollower(int heroId) const;
    // Places the hero on the first free slot in screen order; nothing when all ten are taken.
    void addFollower(FollowerData* hero);
    void leaveFollowerId(int heroId);
    // Swaps the members at two screen positions; onto an empty slot the member just moves.
    void rearrangement(int positionA, int positionB);
    // At least as many members as the player has open slots.
    bool isFull() const;
    // Member set-up id -> itself, one entry a member.
    std::map<int, int> getTeamIds() const;
    // The combination skills the members make together, by skill id; each fights at grade 1.
    std::vector<int> getCombinationSkillIds() const;
    void refreshData();

    RefList<FollowerData> Followers;
};
