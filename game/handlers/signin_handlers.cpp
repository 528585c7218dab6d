// Handlers of the daily rewards (sign-in, seven days, first recharge, month card and its state), the notice
// panel and the quiz.
#include <vector>

#include "engine/base/object.h"
#include "game/data/model/data_manager.h"
#include "game/handlers/feature_handlers.h"
#include "game/handlers/handler.h"
#include "game/protocol/signin.h"

namespace Packets {
namespace {

using namespace Handlers;

// These write the player's own record: a reward-task fight only borrows the current one.
PlayerData* ownPlayer() {
    return DataManager::getInstance()->getPlayerData(true);
}

// Tells both the month card's data listeners and its state listeners. Callers write the player's
// record first, since the events carry no values and listeners have to read them from there.
void raiseMonthPay() {
    raise(Events::CE_MONTH_PAY_DATA_RECEIVED);
    raise(Events::CE_MONTH_PAY_STATE_REFRESH);
}

template <>
struct Handler<GCFirstRecharge> {
    static int ExecuteHandler(GCFirstRecharge* m) {
        // Stored before the event, which carries no state of its own.
        ownPlayer()->setFirstRechargeReward(m->state);
        raise(Events::CE_OPEN_GAME_UI);
        return 0;
    }
};

// Marks the seven-day data as queried and copies the message into the player's own record. The
// texts are assigned, not appended, so asking again does not double them. The refresh comes last
// because it carries no data.
template <>
struct Handler<GCQuery7Days> {
    static int ExecuteHandler(GCQuery7Days* m) {
        DataManager::getInstance()->setQuery7Days(true);
        PlayerData* p = ownPlayer();
        p->setShowIsTodayReceive_7Day(true);
        p->setReceiveDay_7Day(m->receiveDay);
        p->setIsTodayReceive_7Day(m->isTodayReceive);
        p->setActivity7DayDesc(m->desc);
        p->setActivity7DayTime(m->time);
        p->Activity7DayTexts.assign(m->texts.begin(), m->texts.end());
        raise(Events::CE_ACTIVITY_STATE_REFRESH);
        return 0;
    }
};

// Fills the sign-in fields that stand beside the seven-day ones and ends with the same refresh
// event, so a listener of that event cannot tell from it which of the two activities changed.
template <>
struct Handler<GCActivitySignIn> {
    static int ExecuteHandler(GCActivitySignIn* m) {
        PlayerData* p = ownPlayer();
        p->setReceiveDay_SignIn(m->receiveDay);
        p->setIsTodayReceive_SignIn(m->isTodayReceive);
        p->setShowIsTodayReceive_SignIn(true);
        p->setMonth(m->month);
        p->setDaysOfMonth(m->daysOfMonth);
        raise(Events::CE_ACTIVITY_STATE_REFRESH);
        return 0;
    }
};

// A day's gift is said in the "You received" popup, once the list's badges know it is taken.
void showDayGift(const Wire::List<std::int32_t, GoodsCount>& gift) {
    // Raised before the check for an empty gift, so the badges are brought up to date even when
    // there is nothing to show in a popup.
    raise(Events::CE_ACTIVITY_REWARD_RECEIVED);
    if (gift.empty()) return;
    // Two parallel lists: goods[i] was given amounts[i] times.
    std::vector<int> goods, amounts;
    for (const auto& g : gift) {
        goods.push_back(g.goodsId);
        amounts.push_back(g.count);
    }
    // The event takes a pointer to a list of ornaments as well. A day's gift has none, so an empty
    // list is passed.
    const std::vector<int> ornaments;
    raise(Events::ItemsRewardShow{.goodsIds = &goods, .amounts = &amounts, .ornamentIds = &ornaments});
}

template <>
struct Handler<GCActivity7DaysRewardGet> {
    static int ExecuteHandler(GCActivity7DaysRewardGet* m) {
        showDayGift(m->goods);
        return 0;
    }
};

template <>
struct Handler<GCActivitySignInRewardGet> {
    static int ExecuteHandler(GCActivitySignInRewardGet* m) {
        showDayGift(m->goods);
        return 0;
    }
};

// Writes both halves of the month card's state, whether it is active and whether its reward was
// taken, before the two events go out.
template <>
struct Handler<GCMonthPayBuy> {
    static int ExecuteHandler(GCMonthPayBuy* m) {
        ownPlayer()->setMonthPayActive(m->monthPayActive);
        ownPlayer()->setMonthPayRewardGet(m->monthPayRewardGet);
        raiseMonthPay();
        return 0;
    }
};

// Only the reward's state changes here; whether the card is active stays as last stored.
template <>
struct Handler<GCMonthPayRewardGet> {
    static int ExecuteHandler(GCMonthPayRewardGet* m) {
        ownPlayer()->setMonthPayRewardGet(m->monthPayRewardGet);
        raiseMonthPay();
        return 0;
    }
};

template <>
struct Handler<GCAffiche> {
    static int ExecuteHandler(GCAffiche* m) {
        // The event points into the message's own strings, so they have to be copied if they are
        // needed after the handler.
        raise(Events::AfficheShow{.title = &m->title, .content = &m->content});
        return 0;
    }
};

template <>
struct Handler<GCQuestion> {
    static int ExecuteHandler(GCQuestion* m) {
        PlayerData* p = ownPlayer();
        p->setTodayAskNum(m->todayAskNum);
        p->setAskTotalNum(m->askTotalNum);
        p->setAnswerId(m->answerId);
        // Stored in units of 1000 of the server's value, rounded down, and read back in that form
        // by the next line.
        p->setAskTime(m->askTime / 1000);
        // Computed from the stored values, so the time, the total and today's number have to be
        // set first. The tip shows while at least one question is left and goes off at 0.
        p->setShowBookTip(questionsLeft(p->getAskTime(), p->getAskTotalNum(), p->getTodayAskNum()) > 0);
        reportGuideStep(208, 4);
        raise(Events::CE_ANSWER_BOOK_REFRESH);
        raise(Events::CE_ASK_NUM_REFRESH);
        return 0;
    }
};

// Refreshes the month card in full: the state goes to the player's own record, the number of days
// and the rewards to the data model.
template <>
struct Handler<GCMonthPayData> {
    static int ExecuteHandler(GCMonthPayData* m) {
        PlayerData* p = data()->getPlayerData(true);
        p->setMonthPayActive(m->monthPayActive);
        p->setMonthPayRewardGet(m->monthPayRewardGet);
        data()->setMonthPayDayNum(m->dayNum);
        // Cleared first because the loop below appends; a second message would otherwise lengthen
        // the lists.
        for (auto& list : data()->monthPayLists) list.clear();
        // The pairs are split by column: (5, 1) and (6, 2) give {5, 6} in list 0 and {1, 2} in
        // list 1, so the same index in both lists belongs to one entry.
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

void registerSignInHandlers() {
    installHandlers<SignInMessages>();
}

}  // namespace Packets
