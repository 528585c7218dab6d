// Handlers of the town's services: the shop, recruitment boxes, recharge, the assistant, the idle battle, team
// rooms and the activity centre.
#include <algorithm>

#include "engine/base/object.h"
#include "game/data/model/data_manager.h"
#include "game/handlers/feature_handlers.h"
#include "game/handlers/handler.h"
#include "game/protocol/activity.h"
#include "game/protocol/hang.h"
#include "game/protocol/lottery.h"
#include "game/protocol/player.h"
#include "game/protocol/recharge.h"
#include "game/protocol/shop.h"
#include "game/protocol/signin.h"
#include "game/protocol/team.h"

namespace Packets {
namespace {

using namespace Handlers;

// Replaces the whole shop with the offers of the message. Its event is shared with the purchase
// handler, and the integer in it tells the two apart: 0 after a new list, 1 after a purchase.
struct GCShopHandler_20066 : Handles<GCShop> {
    static int ExecuteHandler(GCShop* m) {
        ShopData* shop = data()->getShopData();
        shop->setBatch(m->batch);
        shop->setStoreType(m->storeType);
        shop->setUpdateMoney(m->updateMoney);
        shop->setUpdateTime(m->updateTime);
        // The shop object lives on between messages, so without this the new offers would be added
        // behind the old ones.
        shop->items.clear();
        for (const auto& offer : m->offers) {
            ShopDataItem* item = ShopDataItem::create();
            item->setId(offer.id);
            item->setGoodsId(offer.goodsId);
            item->setAmount(offer.amount);
            item->setMoneyType(offer.moneyType);
            item->setPrice(offer.price);
            shop->items.emplace_back(item);
        }
        raise(Events::CE_SHOP_RECEIVED, withInt(0));
        return 0;
    }
};

// Success is 1 here.
struct GCShopPurchaseHandler_10200 : Handles<GCShopPurchase> {
    static int ExecuteHandler(GCShopPurchase* m) {
        // Any other result ends here without a message or an event, and the shop stays as it was.
        if (m->result != 1) return 0;
        // The bought offer stays in the list with an amount of 0, so the positions of the other
        // offers do not shift. The offer is found by its offer id, not by its goods id.
        for (auto& item : data()->getShopData()->items)
            if (item->getId() == m->offerId) item->setAmount(0);
        raise(Events::CE_SHOP_RECEIVED, withInt(1));
        raise(Events::CE_TASK_TRACK_MALL_BUY);
        return 0;
    }
};

// Starts from cleared data and refills the boxes. Both events come last, since the first of them
// carries a figure worked out from the boxes just stored.
struct GCLotteryHandler_20068 : Handles<GCLottery> {
    static int ExecuteHandler(GCLottery* m) {
        LotteryData* lottery = data()->getLotteryData();
        lottery->clearData();
        lottery->setHDType(m->kind);
        // The countdown is divided by 1000 as an integer, which drops the remainder: 61999 becomes
        // 61, and anything below 1000 becomes 0. The other values are passed on unchanged, by
        // position.
        for (const auto& b : m->boxes)
            lottery->boxes.push_back(
                {b.countdown / 1000, b.value1, b.value2, b.value3, b.freeLeft, b.value4, b.value5});
        raise(Events::MainTreasuresRefresh{.readyBoxes = lottery->readyBoxes()});
        raise(Events::CE_GET_MEMBER_SHOW);
        return 0;
    }
};

// Splits the drawn pairs into two parallel lists and sends them out in one event, followed by the
// task tracking and the guide step. Nothing is kept in the shared data.
struct GCLotteryedHandler_10206 : Handles<GCLotteryed> {
    static int ExecuteHandler(GCLotteryed* m) {
        // An event parameter carries objects, not plain vectors, so each list is wrapped in one.
        // The first goes in through the constructor below, the second through obj184.
        auto* firsts = box(std::vector<int>{});
        auto* seconds = box(std::vector<int>{});
        for (const auto& pair : m->pairs) {
            firsts->value.push_back(pair.first);
            seconds->value.push_back(pair.second);
        }
        EVENTPARAM result(firsts);
        result.obj184 = seconds;
        result.i8 = m->value2;
        raise(Events::CE_GET_MEMBER_RESULT, result);
        raise(Events::CE_TASK_TRACK_GOOD_DRAW, withInt(m->value1));
        reportGuideStep(210, 6);
        return 0;
    }
};

// Stores the kind and the ids of one box content, each answer overwriting the last. The event is
// bare, so both must be stored before it is raised.
struct GCBoxContentHandler_11208 : Handles<GCBoxContent> {
    static int ExecuteHandler(GCBoxContent* m) {
        data()->setBoxContentType(m->kind);
        data()->setBoxContent(std::vector<int>(m->ids.begin(), m->ids.end()));
        raise(Events::CE_BOX_CONTENT_RECEIVED);
        return 0;
    }
};

// Rebuilds the recharge data in one pass: the two leading values, the first list, then tiers, gold
// offers and key offers. The kind travels in the event, while the field named kind is filled from
// the message's extra value.
struct GCRechargeHandler_10188 : Handles<GCRecharge> {
    static int ExecuteHandler(GCRecharge* m) {
        RechargeData* r = data()->getRechargeData();
        // The tiers and gold offers below are appended without a clear of their own, so this reset
        // has to come before them.
        r->clearData();
        r->leading = {m->value1, m->value2};
        r->firstList.assign(m->values.begin(), m->values.end());
        // Filled by position, so the order here must follow the order of the fields in the tier
        // type. The last one turns the flag into a bool: 1 is true, every other value false.
        for (const auto& t : m->tiers)
            r->tiers.push_back({t.productCode, t.amount, t.price, t.rewardId, t.badge, t.iconId, t.purchaseFlag,
                                t.description, t.value, t.entryKind, t.description2, t.productName, t.bonus,
                                t.flag == 1});
        for (const auto& g : m->goldOffers)
            r->goldOffers.push_back({g.id, g.amount, g.value, g.extra, g.badge, g.iconId});
        r->kind = m->extra;
        r->keyOffers.clear();
        // Also filled by position. Several neighbours are plain numbers, so two swapped values
        // could still compile.
        for (const auto& k : m->keyOffers)
            r->keyOffers.push_back({k.id, k.amount, k.extra, k.flag, k.value, k.count, k.iconId, k.badge});
        raise(Events::CE_RECHARGE_RECEIVED, withInt(m->kind));
        return 0;
    }
};

// Marks one gift state as 2 and tells the listeners, who read the states from the player data.
struct GCVipGiftGetHandler_10198 : Handles<GCVipGiftGet> {
    static int ExecuteHandler(GCVipGiftGet* m) {
        auto& states = data()->getPlayerData(true)->VipGiftStates;
        // The index comes from the message and is checked at both ends. With five states, 4
        // changes the last one, while 5 or -1 changes nothing; the event below is raised either
        // way.
        if (m->index >= 0 && m->index < static_cast<int>(states.size())) states[static_cast<std::size_t>(m->index)] = 2;
        raise(Events::CE_VIP_GIFT_RECEIVED);
        return 0;
    }
};

// Passes the three values straight on in the event and stores none of them, so a listener has to
// take them from there.
struct GCEnergyRechargedataHandler_10258 : Handles<GCEnergyRechargedata> {
    static int ExecuteHandler(GCEnergyRechargedata* m) {
        raise(Events::EnergyRechargeDataReceived{.first = m->value1, .price = m->value2, .stamina = m->value3});
        return 0;
    }
};

// Mirrors the server's view of the assistant into the shared data, overwriting every setting it
// carries, and then raises a bare event for the screens to read it.
struct GCAssistantHandler_20404 : Handles<GCAssistant> {
    static int ExecuteHandler(GCAssistant* m) {
        AssistantData* a = data()->getAssistantData();
        a->setResult(m->result);
        a->setPrice(m->price);
        a->setDayNum(m->dayNum);
        a->setChapterId(m->chapterId);
        a->setType(m->type);
        a->setIsRun(m->isRun);
        a->setIsAutoBuySweep(m->isAutoBuySweep);
        a->setInstanceId(m->instanceId);
        // Counted from the same list that is copied below, so the amount and the instance ids stay
        // in step.
        a->setAmount(static_cast<int>(m->ids.size()));
        a->instanceIds.assign(m->ids.begin(), m->ids.end());
        raise(Events::CE_ASSISTANT_RECEIVED);
        return 0;
    }
};

// Shows what the assistant earned and then takes back the reward prompt. The result is a new
// object that travels in the event only.
struct GCAssistantUseHandler_10918 : Handles<GCAssistantUse> {
    static int ExecuteHandler(GCAssistantUse* m) {
        AssistantResultData* result = AssistantResultData::create();
        result->setGold(m->gold);
        result->setExp(m->exp);
        result->setAmount(static_cast<int>(m->goods.size()));
        for (const auto& goods : m->goods) {
            result->goodsIds.push_back(goods.first);
            result->goodsAmounts.push_back(goods.second);
        }
        raise(Events::AssistantUseResult{.result = result});
        // Lowered before the prompt event, which says only that the flag changed; a listener that
        // reads the flag then finds false. The prompt handler below raises it again.
        data()->getAssistantData()->setRewardPrompt(false);
        raise(Events::CE_ASSISTANT_REWARD_PROMPT);
        return 0;
    }
};

// The message body is not read: its arrival alone means that a reward is waiting. The flag stays
// up until an answer to the use request lowers it.
struct GCAssistantRewardPromptHandler_20406 : Handles<GCAssistantRewardPrompt> {
    static int ExecuteHandler(GCAssistantRewardPrompt*) {
        data()->getAssistantData()->setRewardPrompt(true);
        raise(Events::CE_ASSISTANT_REWARD_PROMPT);
        return 0;
    }
};

// Refreshes the reward counts, time and goods text of the idle battle. The costs are not part of
// this message; the three handlers that follow bring them.
struct GCHangInfoHandler_10452 : Handles<GCHang> {
    static int ExecuteHandler(GCHang* m) {
        HangData* hang = data()->getHangData();
        hang->setNowRewardTimes(m->nowRewardTimes);
        hang->setMaxRewardTimes(m->maxRewardTimes);
        hang->setTime(m->time);
        hang->setGoodStr(m->goodStr);
        // Switched on by each info message, whatever its value was before.
        hang->setShowGoodIdTips(true);
        raise(Events::CE_HANG_INFO_RECEIVED);
        return 0;
    }
};

struct GCHangStopInfoHandler_10456 : Handles<GCHangStop> {
    static int ExecuteHandler(GCHangStop* m) {
        // Every result but 0 is a refusal and returns before the costs are touched, so a failed
        // request leaves the old price standing.
        if (refuse(m->result, Refusal::NonZero)) return 0;
        // Written as a plain 0 because no other result can get past the check above.
        data()->getHangStopData()->setResult(0);
        // The new speed-up cost goes to the general idle data, not to the stop data, so it lands
        // in the same fields that the search answer fills.
        data()->getHangData()->setSpeedUpCostType(m->speedUpCostType);
        data()->getHangData()->setSpeedUpCostAmount(m->speedUpCostAmount);
        raise(Events::CE_HANG_STOP_RECEIVED);
        return 0;
    }
};

// The counterpart of the stop handler for expanding: same refusal rule and same order, but it
// updates the expand cost and leaves the speed-up cost alone.
struct GCHangAddInfoHandler_10458 : Handles<GCHangAdd> {
    static int ExecuteHandler(GCHangAdd* m) {
        if (refuse(m->result, Refusal::NonZero)) return 0;
        data()->getHangAddData()->setResult(0);
        data()->getHangData()->setExpandCostType(m->expandCostType);
        data()->getHangData()->setExpandCostAmount(m->expandCostAmount);
        raise(Events::CE_HANG_ADD_RECEIVED);
        return 0;
    }
};

// Sets both pairs of costs at once and raises no event, so a screen that is already open is not
// told; the values are there for the next read.
struct GCHangSearchInfoHandler_20144 : Handles<GCHangSearch> {
    static int ExecuteHandler(GCHangSearch* m) {
        HangData* hang = data()->getHangData();
        hang->setSpeedUpCostType(m->speedUpCostType);
        hang->setSpeedUpCostAmount(m->speedUpCostAmount);
        hang->setExpandCostType(m->expandCostType);
        hang->setExpandCostAmount(m->expandCostAmount);
        return 0;
    }
};

// Rebuilds the room list from the message and then raises a bare event, so the rooms must be
// complete in the team data by then.
struct GCTeamListHandler_10462 : Handles<GCTeamList> {
    static int ExecuteHandler(GCTeamList* m) {
        auto& rooms = data()->getTeamData()->rooms;
        rooms.clear();
        for (const auto& r : m->rooms) {
            TeamRoomData* room = TeamRoomData::create();
            room->setRoomId(r.roomId);
            room->setInstanceId(r.instanceId);
            room->setRoomOwnerId(r.roomOwnerId);
            room->setCountDown(r.countDown);
            room->setPlayerAmount(static_cast<int>(r.players.size()));
            for (const auto& p : r.players) {
                TeamPlayerData* player = TeamPlayerData::create();
                player->roleId = p.roleId;
                player->name = p.name;
                // Two of the message's values go into slots 0 and 1, which readers address by
                // position. Slot 2 is filled only when a room is joined.
                player->values[0] = p.value3;
                player->values[1] = p.value4;
                room->players.emplace_back(player);
            }
            rooms.emplace_back(room);
        }
        raise(Events::CE_TEAM_LIST_RECEIVED);
        return 0;
    }
};

// Stores the instance groups twice, as ids in the order received and as a lookup from id to
// instances. Both are emptied first, so a group that is no longer sent vanishes from both.
struct GCTeamInstanceListHandler_10472 : Handles<GCTeamInstanceList> {
    static int ExecuteHandler(GCTeamInstanceList* m) {
        TeamData* team = data()->getTeamData();
        team->groups.clear();
        team->groupIds.clear();
        for (const auto& group : m->groups) {
            team->groupIds.push_back(group.groupId);
            // Assigning replaces the list under that id, so if an id came twice the later
            // instances would win.
            team->groups[group.groupId].assign(group.instanceIds.begin(), group.instanceIds.end());
        }
        raise(Events::CE_TEAM_INSTANCE_LIST_RECEIVED);
        return 0;
    }
};

// Results of 1 and above are refusals.
struct GCTeamJoinRoomHandler_20700 : Handles<GCTeamJoinRoom> {
    static int ExecuteHandler(GCTeamJoinRoom* m) {
        // A refusal returns here with the current room unchanged and no joined event raised.
        if (refuse(m->result, Refusal::AtLeastOne)) return 0;
        TeamRoomData* room = data()->getTeamData()->currentRoom;
        room->setRoomId(m->roomId);
        room->setInstanceId(m->instanceId);
        room->setRoomOwnerId(m->roomOwnerId);
        room->setCountDown(m->countDown);
        // The room object is reused from one join to the next, so the players of the previous room
        // have to go first.
        room->players.clear();
        for (const auto& p : m->players) {
            TeamPlayerData* player = TeamPlayerData::create();
            player->roleId = p.roleId;
            player->name = p.name;
            player->values[0] = p.value3;
            player->values[1] = p.value4;
            player->values[2] = p.value5;
            room->players.emplace_back(player);
        }
        raise(Events::CE_TEAM_ROOM_JOINED);
        return 0;
    }
};

ActivityData* activity() {
    return data()->getActivityData();
}

// Turns one reward of a message into the item the screens use. The grade, server and carnival
// handlers reach it through makeRewards.
Ref<ActivityItemData> makeReward(const ActivityReward& r) {
    Ref<ActivityItemData> item = ActivityItemData::create();
    item->setActivityRewardId(r.activityRewardId);
    item->setState(r.state);
    item->setGoodsStr(r.goodsStr);
    item->setDesc(r.desc);
    return item;
}

// Returns a fresh list in the order of the message. Callers assign or pass on the whole list, so
// old rewards are replaced and never mixed with new ones; an empty message gives an empty list.
RefList<ActivityItemData> makeRewards(const std::vector<ActivityReward>& rewards) {
    RefList<ActivityItemData> items;
    for (const auto& r : rewards) items.push_back(makeReward(r));
    return items;
}

// Texts are kept by activity id: a second answer for the same id overwrites its texts, and those
// of other activities stay.
void storeTexts(int id, const std::string& desc, const std::string& time) {
    activity()->descriptions[id] = desc;
    activity()->times[id] = time;
}

// The activity handlers share this one event. The id in it is what tells a screen whether the news
// concerns it, so it is raised after the data is stored.
void raiseDetail(int id) {
    raise(Events::CE_ACTIVITY_DETAIL_RECEIVED, withInt(id));
}

// Activity 1 is the seven-day activity, hidden once its day count passes six.
constexpr int kSevenDayActivity = 1, kVipActivityType = 3;

// Sorts the activities into two groups, looks for a VIP activity on the way, and chooses the event
// that opens the centre.
struct GCActivityListHandler_20112 : Handles<GCActivityList> {
    static int ExecuteHandler(GCActivityList* m) {
        for (auto& group : data()->activityGroups) group = {};
        bool vip = false;
        for (std::size_t i = 0; i < m->activities.size(); ++i) {
            const auto& e = m->activities[i];
            // Day 6 still shows the activity and day 7 hides it. Skipping here, before the
            // grouping, keeps it out of both the groups and the VIP test.
            if (e.id == kSevenDayActivity && data()->getPlayerData(true)->getReceiveDay_7Day() > 6) continue;
            if (e.group == 1 || e.group == 2) {
                // Groups are numbered from 1 and the array from 0, so group 2 lands at index 1.
                // The test above keeps every other number away from the array.
                auto& group = data()->activityGroups[e.group - 1u];
                group.ids.push_back(e.id);
                group.names.push_back(e.name);
                // The type is stored by id and not by position, so it can be looked up without
                // knowing where the activity stands in the list.
                group.kinds[e.id] = e.type;
            }
            // Outside the group test on purpose of reach: a VIP activity counts even when its
            // group is neither 1 nor 2. If there are several, the last one sets the id and page.
            if (e.type == kVipActivityType) {
                data()->setVipId(e.id);
                // The page is the position in the message, counted from 0, not the place within a
                // group.
                data()->setVipPage(static_cast<int>(i));
                vip = true;
            }
        }
        // The new screen needs both the setting and a VIP activity in this very message; if either
        // is missing, the ordinary one is shown.
        raise(data()->getIsShowVip() && vip ? Events::CE_ACTIVITY_NEW_SHOW : Events::CE_ACTIVITY_SHOW);
        return 0;
    }
};

// Hands texts, kind and rewards to the activity data in a single call, which picks the place for
// them; the handlers below write to a fixed list of their own.
struct GCActivityGradeHandler_20602 : Handles<GCActivityGrade> {
    static int ExecuteHandler(GCActivityGrade* m) {
        activity()->applyActivity(m->activityId, m->kind, m->desc, m->time, makeRewards(m->rewards));
        raiseDetail(m->activityId);
        return 0;
    }
};

// Stores the texts, the two server counts and the rewards of this activity, then reports its id.
// The rewards replace the previous list as a whole.
struct GCActivityServerHandler_20610 : Handles<GCActivityServer> {
    static int ExecuteHandler(GCActivityServer* m) {
        storeTexts(m->activityId, m->desc, m->time);
        activity()->setServerNum(m->serverNum);
        activity()->setServerTotalNum(m->serverTotalNum);
        activity()->serverActivity = makeRewards(m->rewards);
        raiseDetail(m->activityId);
        return 0;
    }
};

struct GCActivityArenaTimeLimitedHandler_20604 : Handles<GCActivityArenaTimeLimited> {
    static int ExecuteHandler(GCActivityArenaTimeLimited* m) {
        storeTexts(m->activityId, m->desc, m->time);
        activity()->setArenaTimeLimitedNeedNum(m->needNum);
        activity()->setArenaTimeLimitedNum(m->num);
        // This activity has a single reward, so one standing entry is updated in place. Its
        // description is not in the message's reward fields and is left as it was.
        activity()->arenaEntry->setActivityRewardId(m->activityRewardId);
        activity()->arenaEntry->setState(m->state);
        activity()->arenaEntry->setGoodsStr(m->goodsStr);
        raiseDetail(m->activityId);
        return 0;
    }
};

// Day lists 1 to 7; later days are read and passed over.
struct GCActivity7NianHuaHandler_20600 : Handles<GCActivity7NianHua> {
    static int ExecuteHandler(GCActivity7NianHua* m) {
        storeTexts(m->activityId, m->desc, m->time);
        // Stops at whichever ends first, the days sent or the lists held. The index counts from 0
        // and the lists from 1, so index 0 fills day 1. If fewer days are sent, the remaining
        // lists keep their content.
        for (std::size_t day = 0; day < m->carnival.days.size() && day < CarnivalDays::kDays; ++day)
            *activity()->getActivityCarnivalData(static_cast<int>(day) + 1) = makeRewards(m->carnival.days[day]);
        raiseDetail(m->activityId);
        return 0;
    }
};

// Refills the direct purchase list from the message. These items get no price or currency, because
// the entries carry only goods and a buy state.
struct GCActivityDirectHandler_20606 : Handles<GCActivityDirect> {
    static int ExecuteHandler(GCActivityDirect* m) {
        storeTexts(m->activityId, m->desc, m->time);
        auto& list = activity()->directPurchase;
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

// Works like the direct purchase handler on a list of its own, with price and money type added to
// each item.
struct GCActivityPreferentialHandler_20608 : Handles<GCActivityPreferential> {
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

// Raises one flag for each tip and then a single refresh event, however many tips came. Tips of
// kind 7 and 15 set the carnival and the daily recharge flag and leave the others untouched.
struct GCActivityRewardTipsHandler_20614 : Handles<GCActivityRewardTips> {
    static int ExecuteHandler(GCActivityRewardTips* m) {
        ActivityData* a = activity();
        for (const auto& tip : m->tips) {
            // Flags are only ever set here, never lowered: a kind that is absent from the message
            // keeps its earlier value.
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
                // A kind without a flag is passed over, so it does not disturb the tips that
                // follow.
                default: break;
            }
        }
        raise(Events::CE_ACTIVITY_STATE_REFRESH);
        return 0;
    }
};

// Shared by both shop lists. It carries a store id and a recharge id besides the goods, which the
// direct and preferential items above do not set.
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

struct GCActivityShopHandler_11306 : Handles<GCActivityShop> {
    static int ExecuteHandler(GCActivityShop* m) {
        // Kind 1 takes the first list of the message and kind 2 the second. Each is cleared before
        // filling, so a list that arrives empty also empties the shop.
        for (int kind : {1, 2}) {
            auto* list = activity()->getActivityShopData(kind);
            list->clear();
            for (const auto& r : kind == 1 ? m->first : m->second) list->push_back(makeShopItem(r));
        }
        raise(Events::CE_ACTIVITY_SHOP_RECEIVED);
        return 0;
    }
};

// Replaces the countdown rewards and derives two flags from their states in the same loop: whether
// one can be taken, and whether the countdown is still worth showing.
struct GCActivityCountDownHandler_20612 : Handles<GCActivityCountDown> {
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
            // One match is enough for each flag. States 2, 0 give shown but not takeable, 2, 1
            // give both, and 2, 2 or no records at all give neither.
            takeable = takeable || r.state == 1;
            shown = shown || r.state != 2;
        }
        // Written after the loop even when false, so a flag left over from an earlier message is
        // lowered again.
        a->setCanCountDown(takeable);
        a->setCanShowCountDown(shown);
        raise(Events::CE_ACTIVITY_COUNTDOWN_RECEIVED);
        raise(Events::CE_ACTIVITY_COUNTDOWN_REFRESH);
        return 0;
    }
};

// Spreads one message over two places: the two monthly states go to the player, the day number and
// entries to the shared data. Both events follow once everything is stored.
struct GCMonthPayDataHandler_10304 : Handles<GCMonthPayData> {
    static int ExecuteHandler(GCMonthPayData* m) {
        PlayerData* p = data()->getPlayerData(true);
        p->setMonthPayActive(m->monthPayActive);
        p->setMonthPayRewardGet(m->monthPayRewardGet);
        data()->setMonthPayDayNum(m->dayNum);
        // Every list is emptied before the loop, which fills 0 and 1 side by side: index i in both
        // belongs to the same entry.
        for (auto& list : data()->monthPayLists) list.clear();
        for (const auto& e : m->entries) {
            data()->monthPayLists[0].push_back(e.first);
            data()->monthPayLists[1].push_back(e.second);
        }
        raise(Events::CE_MONTH_PAY_DATA_RECEIVED);
        raise(Events::CE_MONTH_PAY_STATE_REFRESH);
        return 0;
    }
};

}  // namespace

// The structs above are tied to their message type by their base, but only this list installs
// them; a new handler has to be added here as well.
void registerTownHandlers() {
    install<GCShopHandler_20066, GCShopPurchaseHandler_10200, GCLotteryHandler_20068, GCLotteryedHandler_10206,
            GCBoxContentHandler_11208, GCRechargeHandler_10188, GCVipGiftGetHandler_10198,
            GCEnergyRechargedataHandler_10258, GCAssistantHandler_20404, GCAssistantUseHandler_10918,
            GCAssistantRewardPromptHandler_20406, GCHangInfoHandler_10452, GCHangStopInfoHandler_10456,
            GCHangAddInfoHandler_10458, GCHangSearchInfoHandler_20144, GCTeamListHandler_10462,
            GCTeamInstanceListHandler_10472, GCTeamJoinRoomHandler_20700, GCActivityListHandler_20112,
            GCActivityGradeHandler_20602, GCActivityServerHandler_20610, GCActivityArenaTimeLimitedHandler_20604,
            GCActivity7NianHuaHandler_20600, GCActivityDirectHandler_20606, GCActivityPreferentialHandler_20608,
            GCActivityRewardTipsHandler_20614, GCActivityShopHandler_11306, GCActivityCountDownHandler_20612,
            GCMonthPayDataHandler_10304>();
}

}  // namespace Packets
