/*
 * Stores activity entries in lists chosen by kind and answers which of them need the player's
 * attention. applyActivity is the way in: it picks the target through listOfKind, the same lookup
 * that hands lists to callers. The ready checks only combine flags set elsewhere.
 */
#include "game/data/model/activity_data.h"

#include "game/data/model/player_data.h"

RefList<ActivityShopItemData>* ActivityData::getActivityShopData(int kind) {
    return kind == 1 || kind == 2 ? &shops[static_cast<std::size_t>(kind)] : nullptr;
}

RefList<ActivityItemData>* ActivityData::getActivityCarnivalData(int day) {
    return day >= 1 && day <= 7 ? &carnivalDays[static_cast<std::size_t>(day)] : nullptr;
}

int ActivityData::getActivityCarnivalForReceiveIndex() const {
    for (int day = 1; day <= 7; ++day) {
        for (const auto& entry : carnivalDays[static_cast<std::size_t>(day)]) {
            if (entry->getState() == 1) return day;
        }
    }
    // Day 1 is also the answer when no entry has state 1, so the result does not prove that one
    // exists.
    return 1;
}

RefList<ActivityItemData>* ActivityData::listOfKind(int kind) {
    switch (kind) {
        case 8:
        case 9:
        case 10:
        case 13:
        case 18:
        case 22:
        case 23: return &kindLists[kind];
        case 27:
        case 28:
        case 29:
        // These four kinds share one list, so applying one of them replaces the entries of the
        // others.
        case 30: return &kinds27To30;
        default: return nullptr;
    }
}

void ActivityData::applyActivity(int id, int kind, std::string desc, std::string time,
                                 const RefList<ActivityItemData>& entries) {
    descriptions[id] = std::move(desc);
    times[id] = std::move(time);
    if (RefList<ActivityItemData>* list = listOfKind(kind)) {
        *list = entries;
    } else if (kind == kSingleEntryKind && !entries.empty()) {
        // Only the first entry counts, and its fields are copied into the existing object, which
        // is not replaced. With no entries the old values stay.
        singleEntry->setState(entries.front()->getState());
        singleEntry->setActivityRewardId(entries.front()->getActivityRewardId());
        singleEntry->setGoodsStr(entries.front()->getGoodsStr());
    }
}

bool ActivityData::activitiesReady() const {
    return getCanReceiveGrade() || getCanReceivePower() || getCanReceiveArena() || getCanArenaTimeLimited() ||
           getCanRechargeEveryDay() || getCanCumulativeRecharge() || getCanLotteryCount();
}

bool ActivityData::welfareReady(const PlayerData& me) const {
    // A day's gift counts only while its display flag is on and today's has not been received.
    const bool sevenDays = me.getShowIsTodayReceive_7Day() && me.getIsTodayReceive_7Day() == 0;
    const bool signIn = me.getShowIsTodayReceive_SignIn() && me.getIsTodayReceive_SignIn() == 0;
    return getCanZBGroup() || getCanRechargeOne() || getCanCarnival() || sevenDays || signIn;
}
