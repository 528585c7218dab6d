// The recharge controller: asks the server for the catalogue, opens the recharge window on the page the answer names
// (or diverts to the first-recharge offers), switches and pages its four pages, and starts purchases: real-money
// products through the gateway's pay order and the platform's payment, silver and gold keys through one request each.
// When the platform reports a finished payment it hands the order to the server, which credits it.
#pragma once

#include <string>
#include <vector>

#include "engine/controls/table_view.h"
#include "game/core/events/event_ids.h"
#include "game/data/model/social_data.h"
#include "game/features/recharge/recharge_screens.h"
#include "game/ui/screen/base_logic.h"
#include "game/ui/widgets/scroll_bar.h"

class UIRechargeLogic : public Controller<UIRechargeLogic>, public engine::TableViewDelegate {
public:
    // The window's pages (UI_TYPE_RECHARGE).
    enum Page { kVip = 0, kMoney = 1, kSilver = 2, kGoldKeys = 3 };
    static constexpr int kProductsInView = 4;
    static constexpr int kVipLineHeight = 25;
    static constexpr int kTabStep = 160;     // the tabs' spacing, right to left
    static constexpr float kBarWidth = 316;  // a full VIP bar, drawn from a 1000-px picture
    static constexpr int kBuySound = 1018;
    static constexpr int kCloseSound = 1005;

    static constexpr auto events() {
        using L = UIRechargeLogic;
        return eventTable(onEvent(Events::CE_UI_DELETE_ALL, &L::onDeleteAll),
                          onEvent(Events::CE_RECHARGE_RECEIVED, &L::onReceived),
                          onEvent(Events::CE_RECHARGE_SHOW, &L::onShow),
                          onEvent(Events::CE_RECHARGE_HIDE, &L::onHide),
                          onEvent(Events::CE_VIP_GIFT_RECEIVED, &L::onVipGift),
                          onEvent(Events::CE_RECHARGE_DIAMOND_REQUEST, &L::onDiamondRequest),
                          onEvent(Events::CE_RECHARGE_COIN_REQUEST, &L::onCoinRequest),
                          onEvent(Events::CE_RECHARGE_BUY, &L::onBuy),
                          onEvent(Events::CE_RECHARGE_GOLD_KEY_REQUEST, &L::onGoldKeyRequest),
                          onEvent(Events::CE_PLATFORM_RECHARGE_SEND, &L::onPlatformRecharge),
                          onEvent(Events::CE_OS_RECHARGE_SEND, &L::onOsRecharge),
                          onEvent(Events::CE_GOLD_REFRESH, &L::onGoldRefresh),
                          onEvent(Events::CE_NET_RECONNECT_RESULT, &L::onReconnected),
                          onEvent(Events::CE_ROLE_DATA_READY, &L::onRoleReady));
    }

    Events::EVENT_EXE onDeleteAll(Events::EventInfo&);
    Events::EVENT_EXE onReceived(Events::EventInfo& info);
    Events::EVENT_EXE onShow(Events::EventInfo&);
    Events::EVENT_EXE onHide(Events::EventInfo&);
    Events::EVENT_EXE onVipGift(Events::EventInfo&) { return Events::EVENT_EXE_DONE; }
    Events::EVENT_EXE onDiamondRequest(Events::EventInfo&);
    Events::EVENT_EXE onCoinRequest(Events::EventInfo&);
    Events::EVENT_EXE onGoldKeyRequest(Events::EventInfo&);
    Events::EVENT_EXE onBuy(Events::EventInfo& info);
    Events::EVENT_EXE onPlatformRecharge(Events::EventInfo& info);
    Events::EVENT_EXE onOsRecharge(Events::EventInfo& info);
    Events::EVENT_EXE onGoldRefresh(Events::EventInfo&);
    // A kept unsettled order goes to the server again once the role is in: after a reconnection or at a login.
    Events::EVENT_EXE onReconnected(Events::EventInfo& info);
    Events::EVENT_EXE onRoleReady(Events::EventInfo&);

    // The window (recharge_logic.cpp).
    void showUIRecharge();
    void hideUIRecharge();
    // A request left unanswered by a return to the login is forgotten with the window, so that the catalogue the
    // next login brings opens nothing.
    void deleteUI() {
        pending_ = false;
        hideUIRecharge();
    }
    void changeUI(int page);
    void refreshGold();
    void nextPage();
    void previousPage();

    // Purchases (recharge_logic.cpp).
    void sendRecharge(int page);
    void endRecharge(int index);
    void sendPalyOrder(engine::Object* boxedIndex);
    void endRechaegeGold(int index);
    void endRechaegeKey(int index);
    void sendQVRecharge(const std::string& order);
    void sendOSRecharge(int kind, const std::string& order);
    void resendUnsettled();

    // What the window shows (recharge_pages.cpp).
    void initVipHeader();
    void initVip(int grade);
    unsigned productCount() const;
    void fillProduct(UIRechargeBar& row, unsigned cell);
    void RechargeTableViewDidScroll();
    // The product table's scrolling moves its arrows; the VIP lines' view scrolls with nothing to follow.
    void scrollViewDidScroll(engine::ScrollView& view) override;
    void callBackGoodItem(engine::Object* boxedGoods);

    void onClickButtonCallBack_UIRechargeRechargeBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIRechargeRechargeGoldBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIRechargeGoldKeyBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIRechargePrivilegeBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIRechargePreviousBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIRechargeNextBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIRechargeCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIRechargeVIPGiftBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIRechargeBarBuyBtn(engine::Object* sender, engine::ControlEvent);

    UIRecharge* window() const { return window_; }
    int page() const { return page_; }
    int vipPageIndex() const { return vipPageIndex_; }
    bool requestPending() const { return pending_; }
    const std::vector<engine::Ref<UIRechargeScrollView>>& vipLines() const { return vipLines_; }

private:
    static RechargeData* recharge();
    int vipGradeCount() const;
    void createAndInitScrollBar();
    void layOutTabs();

    int vipPageIndex_ = 0;
    int page_ = kMoney;
    bool pending_ = false;
    engine::Ref<UIRecharge> window_;
    engine::Ref<CustomScrollBar> scrollBar_;
    std::vector<engine::Ref<UIRechargeScrollView>> vipLines_;
};
