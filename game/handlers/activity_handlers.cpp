// Handlers of the activity centre: the list, each kind's details, reward tips, the gift-pack shop and the count-down.
#include "engine/base/object.h"
#include "game/data/model/data_manager.h"
#include "game/handlers/feature_handlers.h"
#include "game/handlers/handler.h"
#include "game/protocol/activity.h"

namespace Packets {
namespace {

using namespace Handlers;

// The handlers below reach the activity record through this call and write into it directly. They
// store first and raise their event last, so a listener that reads the record on the event finds
// the new values.
ActivityData* activity() {
    return data()->getActivityData();
}

// Builds a new item for each record. The Ref holds the item from its creation on, and the caller's
// list then takes over the hold.
Ref<ActivityItemData> makeReward(const ActivityReward& r) {
    Ref<ActivityItemData> item = ActivityItemData::create();
    item->setActivityRewardId(r.activityRewardId);
    item->setState(r.state);
    item->setGoodsStr(r.goodsStr);
    item->setDesc(r.desc);
    return item;
}

// Keeps the message's order. Empty input gives an empty list, so a handler that assigns the result
// over a stored list also drops the rewards that stood there before.
RefList<ActivityItemData> makeRewards(const std::vector<ActivityReward>& rewards) {
    RefList<ActivityItemData> items;
    for (const auto& r : rewards) items.push_back(makeReward(r));
    return items;
}

// The texts are kept under the activity's id: a later message for the same id replaces them, and
// those of other activities stay.
void storeTexts(int id, const std::string& desc, const std::string& time) {
    activity()->descriptions[id] = desc;
    activity()->times[id] = time;
}

// The event carries the id and no details, so whatever a screen is to read must be stored before
// this call.
void raiseDetail(int id) {
    raise(Events::ActivityDetailReceived{.activityId = id});
}

// Activity 1 is the seven-day activity, hidden once its day count passes six.
constexpr int kSevenDayActivity = 1, kVipActivityType = 3;

// Serves the gift-pack shop alone. The direct and preferential lists carry a goods string and no
// store or recharge id, so their handlers fill their items themselves.
Ref<ActivityShopItemData> makeShopItem(const ActivityShopRecord& r) {
    Ref<ActivityShopItemData> item = ActivityShopItemData::create();
    item->setStoreId(r.storeId);
    item->setGoodsId(r.goodsId);
    item->setRechargeId(r.rechargeId);
    item->setPrice(r.price);
    item->setMoneyType(r.moneyType);
    item->setIsCanBuy(r.isCanBuy);
    return item;
}

template <>
struct Handler<GCActivityList> {
    // Rebuilds both groups from nothing, so an activity missing from the new list disappears. An
    // entry of a group other than 1 or 2 joins neither, yet it can still set the VIP id and page.
    static int ExecuteHandler(GCActivityList* m) {
        for (auto& group : data()->activityGroups) group = {};
        bool vip = false;
        for (std::size_t i = 0; i < m->activities.size(); ++i) {
            const auto& e = m->activities[i];
            // Day 6 still lists the activity, day 7 drops it. The skip comes before the VIP test
            // too, so a dropped entry sets nothing.
            if (e.id == kSevenDayActivity && data()->getPlayerData(true)->getReceiveDay_7Day() > 6) continue;
            if (e.group == 1 || e.group == 2) {
                // Groups count from 1 and the array from 0, so group 2 lands in slot 1. The test
                // above keeps the index within these two slots.
                auto& group = data()->activityGroups[e.group - 1u];
                group.ids.push_back(e.id);
                group.names.push_back(e.name);
                group.kinds[e.id] = e.type;
            }
            if (e.type == kVipActivityType) {
                data()->setVipId(e.id);
                // The page is the entry's place in the whole message, skipped entries and other
                // groups included. With a dropped seven-day entry at 0, a plain one at 1 and the
                // VIP one at 2, the page is 2, although its group may hold it at index 1. Of
                // several VIP entries the last one counts.
                data()->setVipPage(static_cast<int>(i));
                vip = true;
            }
        }
        // The new display needs both the stored switch and a VIP entry in this very list. Without
        // such an entry the stored VIP id and page keep their old values, so the local flag
        // decides and not the id.
        raise(data()->getIsShowVip() && vip ? Events::CE_ACTIVITY_NEW_SHOW : Events::CE_ACTIVITY_SHOW);
        return 0;
    }
};

// Day lists 1 to 7; later days are read and passed over.
template <>
struct Handler<GCActivity7NianHua> {
    static int ExecuteHandler(GCActivity7NianHua* m) {
        storeTexts(m->activityId, m->desc, m->time);
        // The loop stops at the shorter of the message and the day lists. Index 0 fills list 1; if
        // three days are sent, lists 1 to 3 are replaced and the later ones keep what they had.
        for (std::size_t day = 0; day < m->carnival.days.size() && day < CarnivalDays::kDays; ++day)
            *activity()->getActivityCarnivalData(static_cast<int>(day) + 1) = makeRewards(m->carnival.days[day]);
        raiseDetail(m->activityId);
        return 0;
    }
};

template <>
struct Handler<GCActivityGrade> {
    // The message names its own kind, so texts and rewards go to applyActivity together with it,
    // and storeTexts is not called here.
    static int ExecuteHandler(GCActivityGrade* m) {
        activity()->applyActivity(m->activityId, m->kind, m->desc, m->time, makeRewards(m->rewards));
        raiseDetail(m->activityId);
        return 0;
    }
};

template <>
struct Handler<GCActivityArenaTimeLimited> {
    static int ExecuteHandler(GCActivityArenaTimeLimited* m) {
        storeTexts(m->activityId, m->desc, m->time);
        activity()->setArenaTimeLimitedNeedNum(m->needNum);
        activity()->setArenaTimeLimitedNum(m->num);
        // The entry is changed in place and not replaced, so it must exist before the message
        // arrives, and whoever holds it sees the new state.
        activity()->arenaEntry->setActivityRewardId(m->activityRewardId);
        activity()->arenaEntry->setState(m->state);
        activity()->arenaEntry->setGoodsStr(m->goodsStr);
        raiseDetail(m->activityId);
        return 0;
    }
};

template <>
struct Handler<GCActivityDirect> {
    static int ExecuteHandler(GCActivityDirect* m) {
        storeTexts(m->activityId, m->desc, m->time);
        auto& list = activity()->directPurchase;
        // The message is the full list: clearing first keeps a repeated message from doubling the
        // items.
        list.clear();
        for (const auto& e : m->entries) {
            ActivityShopItemData* item = ActivityShopItemData::create();
            item->setGoodsId(e.goodsId);
            item->setGoodsStr(e.goodsStr);
            item->setIsCanBuy(e.isCanBuy);
            list.emplace_back(item);
        }
        raiseDetail(m->activityId);
        return 0;
    }
};

template <>
struct Handler<GCActivityPreferential> {
    // Works as the direct purchase does, but its items also carry a price and a money type.
    static int ExecuteHandler(GCActivityPreferential* m) {
        storeTexts(m->activityId, m->desc, m->time);
        auto& list = activity()->preferential;
        list.clear();
        for (const auto& e : m->entries) {
            ActivityShopItemData* item = ActivityShopItemData::create();
            item->setGoodsId(e.goodsId);
            item->setGoodsStr(e.goodsStr);
            item->setPrice(e.price);
            item->setMoneyType(e.moneyType);
            item->setIsCanBuy(e.isCanBuy);
            list.emplace_back(item);
        }
        raiseDetail(m->activityId);
        return 0;
    }
};

template <>
struct Handler<GCActivityServer> {
    static int ExecuteHandler(GCActivityServer* m) {
        storeTexts(m->activityId, m->desc, m->time);
        activity()->setServerNum(m->serverNum);
        activity()->setServerTotalNum(m->serverTotalNum);
        activity()->serverActivity = makeRewards(m->rewards);
        raiseDetail(m->activityId);
        return 0;
    }
};

template <>
struct Handler<GCActivityRewardTips> {
    // A tip can only switch its flag on. A flag whose kind is not among the tips keeps its value,
    // a repeated tip changes nothing, and an unknown kind is passed over. The refresh event goes
    // out even for an empty list.
    static int ExecuteHandler(GCActivityRewardTips* m) {
        ActivityData* a = activity();
        for (const auto& tip : m->tips) {
            switch (tip.kind) {
                case 7: a->setCanCarnival(true); break;
                case 8: a->setCanReceiveGrade(true); break;
                case 9: a->setCanReceivePower(true); break;
                case 10: a->setCanReceiveArena(true); break;
                case 11: a->setCanArenaTimeLimited(true); break;
                case 15: a->setCanRechargeEveryDay(true); break;
                case 18: a->setCanCumulativeRecharge(true); break;
                case 22: a->setCanLotteryCount(true); break;
                case 23: a->setCanRechargeOne(true); break;
                case 27: a->setCanDayCost(true); break;
                case 28: a->setCanTotalCost(true); break;
                case 29: a->setCanTimeLimit(true); break;
                case 30: a->setCanChapterTalent(true); break;
                default: break;
            }
        }
        raise(Events::CE_ACTIVITY_STATE_REFRESH);
        return 0;
    }
};

template <>
struct Handler<GCActivityShop> {
    static int ExecuteHandler(GCActivityShop* m) {
        // Both lists are cleared on each message, so one that arrives empty empties its shop page.
        for (int kind : {1, 2}) {
            auto* list = activity()->getActivityShopData(kind);
            list->clear();
            for (const auto& r : kind == 1 ? m->first : m->second) list->push_back(makeShopItem(r));
        }
        raise(Events::CE_ACTIVITY_SHOP_RECEIVED);
        return 0;
    }
};

template <>
struct Handler<GCActivityCountDown> {
    static int ExecuteHandler(GCActivityCountDown* m) {
        ActivityData* a = activity();
        a->setCountDownTime(m->countDownTime);
        a->countDown.clear();
        bool takeable = false, shown = false;
        for (const auto& r : m->records) {
            ActivityCountDownItemData* item = ActivityCountDownItemData::create();
            item->setDesc(r.desc);
            item->setState(r.state);
            item->setGoodsStr(r.goodsStr);
            a->countDown.emplace_back(item);
            // State 1 alone makes the count-down takeable, while any state but 2 keeps it shown.
            // States 2, 0 give shown but not takeable; 2, 1 give both; 2, 2 or no records give
            // neither.
            takeable = takeable || r.state == 1;
            shown = shown || r.state != 2;
        }
        a->setCanCountDown(takeable);
        a->setCanShowCountDown(shown);
        raise(Events::CE_ACTIVITY_COUNTDOWN_RECEIVED);
        raise(Events::CE_ACTIVITY_COUNTDOWN_REFRESH);
        return 0;
    }
};

}  // namespace

// Stands below the handlers because a specialisation of Handler must be declared before the first
// use that would instantiate it.
void registerActivityHandlers() {
    installHandlers<ActivityMessages>();
}

}  // namespace Packets
