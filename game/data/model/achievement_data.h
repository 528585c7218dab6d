// The player's achievements by kind (1-7), a display list per kind, and how many rewards wait in each kind.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "game/data/model/record.h"

class AchievementItemData : public engine::Object {
    DATA_VALUE(int, ID, 0)
    DATA_VALUE(int, Status, 0)  // 1 in progress, 2 done with the reward waiting, 3 reward taken
    DATA_VALUE(int, Value, 0)

public:
    static AchievementItemData* create() { return engine::create<AchievementItemData>(); }
};

class AchievementData : public engine::Object {
    DATA_VALUE(int, AchievementPoint, 0)
    DATA_VALUE(int, AchievementTotalPoint, 1)
    DATA_VALUE(bool, ShowAchievementRewardNum, false)

public:
    static constexpr int kKinds = 7;
    static AchievementData* create() { return engine::create<AchievementData>(); }

    // Stores the item under its kind, replacing one of the same id without leaving its reward count behind. The
    // kind it was filed under, or 0 when the item was left out (no static row, or a kind outside 1-7).
    int addAchievement(AchievementItemData* item);
    // Removes the item, and its count when its reward was waiting; the kind it was in, or 0.
    int deleteAchievement(int id);
    void refreshAchievementDataId(int kind);
    AchievementItemData* getAchievementItemData(int kind, int index);
    int getCount(int kind);
    void clearAchievementDataId(int kind);
    int getAchievementRewardNum(int kind) const { return kind >= 0 && kind <= kKinds ? rewards_[kind] : 0; }
    void clear();

private:
    static bool valid(int kind) { return kind >= 1 && kind <= kKinds; }
    static int kindOf(int id);

    std::array<std::map<int, Ref<AchievementItemData>>, kKinds + 1> items_;
    std::array<std::vector<int>, kKinds + 1> lists_;
    std::array<int, kKinds + 1> rewards_{};
};
