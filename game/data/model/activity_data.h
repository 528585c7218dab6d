// The activity centre: which activities may be claimed, the counters of the timed ones, the reward entries of each
// activity kind, the activity shops, the seven carnival days, and each activity's description and time texts.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/model/record.h"

class PlayerData;

class ActivityItemData : public engine::Object {
    DATA_VALUE(int, ActivityRewardId, 0)
    DATA_VALUE(std::uint8_t, State, 0)
    DATA_VALUE(std::string, GoodsStr, {})
    DATA_VALUE(std::string, Desc, {})

public:
    static ActivityItemData* create() { return engine::create<ActivityItemData>(); }
};

class ActivityShopItemData : public engine::Object {
    DATA_VALUE(int, StoreId, 0)
    DATA_VALUE(int, GoodsId, 0)
    DATA_VALUE(std::string, RechargeId, {})
    DATA_VALUE(int, Price, 0)
    DATA_VALUE(std::uint8_t, MoneyType, 0)
    DATA_VALUE(std::uint8_t, IsCanBuy, 0)
    DATA_VALUE(std::string, GoodsStr, {})

public:
    static ActivityShopItemData* create() { return engine::create<ActivityShopItemData>(); }
};

class ActivityCountDownItemData : public engine::Object {
    DATA_VALUE(std::string, Desc, {})
    DATA_VALUE(std::uint8_t, State, 0)
    DATA_VALUE(std::string, GoodsStr, {})

public:
    static ActivityCountDownItemData* create() { return engine::create<ActivityCountDownItemData>(); }
};

class ActivityData : public engine::Object {
    DATA_VALUE(bool, CanReceiveGrade, false)
    DATA_VALUE(bool, CanReceivePower, false)
    DATA_VALUE(bool, CanReceiveArena, false)
    DATA_VALUE(bool, CanArenaTimeLimited, false)
    DATA_VALUE(int, ArenaTimeLimitedNeedNum, 0)
    DATA_VALUE(int, ArenaTimeLimitedNum, 0)
    DATA_VALUE(bool, CanRechargeEveryDay, false)
    DATA_VALUE(bool, CanCumulativeRecharge, false)
    DATA_VALUE(bool, CanLotteryCount, false)
    DATA_VALUE(bool, CanZBGroup, false)
    DATA_VALUE(bool, CanRechargeOne, false)
    DATA_VALUE(int, ServerNum, 0)
    DATA_VALUE(int, ServerTotalNum, 0)
    DATA_VALUE(bool, CanCountDown, false)
    DATA_VALUE(bool, CanShowCountDown, false)
    DATA_VALUE(int, CountDownTime, 0)
    DATA_VALUE(bool, CanCarnival, false)
    DATA_VALUE(bool, CanDayCost, false)
    DATA_VALUE(bool, CanTotalCost, false)
    DATA_VALUE(bool, CanTimeLimit, false)
    DATA_VALUE(bool, CanChapterTalent, false)

public:
    // Something of the town's activities (grade, power and arena ladders, recharges, draws) waits to be claimed.
    bool activitiesReady() const;
    // Something of the welfare window waits: the messengers, the first recharge's day, the carnival, or the day's
    // seven-day gift or sign-in, told and not yet taken today.
    bool welfareReady(const PlayerData& me) const;

    static constexpr int kSingleEntryKind = 15;
    static ActivityData* create() { return engine::create<ActivityData>(); }

    std::string getActivityTime(int id) const { return textOf(times, id); }
    std::string getActivityDesc(int id) const { return textOf(descriptions, id); }
    // Shop kinds 1 and 2 (UI_TYPE_ACTIVITY_SHOP).
    RefList<ActivityShopItemData>* getActivityShopData(int kind);
    RefList<ActivityItemData>* getActivityCarnivalData(int day);
    // The first carnival day with a claimable entry; day 1 when there is none.
    int getActivityCarnivalForReceiveIndex() const;
    // The list an activity kind fills (8, 9, 10, 18, 22, 13, 23 and 27-30), or null.
    RefList<ActivityItemData>* listOfKind(int kind);
    // Stores the texts of an activity and, by its kind, refills its list or the single entry.
    void applyActivity(int id, int kind, std::string desc, std::string time, const RefList<ActivityItemData>& entries);

    std::map<int, RefList<ActivityItemData>> kindLists;  // kinds 8, 9, 10, 18, 22, 13, 23
    RefList<ActivityShopItemData> directPurchase;
    RefList<ActivityShopItemData> preferential;
    RefList<ActivityItemData> serverActivity;
    RefList<ActivityCountDownItemData> countDown;
    std::array<RefList<ActivityShopItemData>, 3> shops;     // [1], [2]
    std::array<RefList<ActivityItemData>, 8> carnivalDays;  // [1] to [7]
    Ref<ActivityItemData> singleEntry = ActivityItemData::create();
    RefList<ActivityItemData> kinds27To30;
    Ref<ActivityItemData> arenaEntry = ActivityItemData::create();
    std::map<int, std::string> descriptions;
    std::map<int, std::string> times;

private:
    static std::string textOf(const std::map<int, std::string>& texts, int id) {
        auto found = texts.find(id);
        return found == texts.end() ? std::string() : found->second;
    }
};
