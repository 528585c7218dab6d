// The shop controller: asks for a store's offers, shows them as a row of slots with the trader, the currencies the
// store names and its refresh price, refreshes the offers for that price and steps along the chain of stores. A slot's
// button opens the bag's detail of the offer, which buys it.
#pragma once

#include <string>
#include <vector>

#include "game/core/events/event_ids.h"
#include "game/features/shop/shop_screens.h"
#include "game/ui/screen/base_logic.h"
#include "game/ui/widgets/scroll_bar.h"

class UIShopLogic : public Controller<UIShopLogic> {
public:
    static constexpr int kShopDetail = 1;  // the shop's kind of item detail
    static constexpr int kGameSceneTag = 123456789;
    static constexpr int kCloseSound = 1005;

    static constexpr auto events() {
        using L = UIShopLogic;
        return eventTable(onEvent(Events::CE_UI_DELETE_ALL, &L::onDeleteAll),
                          onEvent(Events::CE_SHOP_RECEIVED, &L::onReceived),
                          onEvent(Events::CE_SHOP_HIDE, &L::onHide),
                          onEvent(Events::CE_SHOP_REQUEST, &L::onRequest));
    }

    bool init() override;

    Events::EVENT_EXE onDeleteAll(Events::EventInfo&);
    Events::EVENT_EXE onReceived(Events::EventInfo& info);
    Events::EVENT_EXE onHide(Events::EventInfo&);
    Events::EVENT_EXE onRequest(Events::EventInfo& info);

    void showUIShop(int mode);
    void hideUIShop();
    void deleteUI() { hideUIShop(); }
    void refreshUIShopItems(int mode);
    UIShopBar* getUIShopBar();
    void sendShopData(int storeType);
    void sendShopRefresh(int storeType);
    void nextShop(bool next);

    void onClickButtonCallBack_UIShopCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIShopChangeBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIShopPreviousBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIShopNextBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIShopBarBtn(engine::Object* sender, engine::ControlEvent);
    void oncallback_ok(engine::Object*);
    void oncallback_no(engine::Object*) {}

    UIShop* window() const { return window_; }
    CustomScrollBar* scrollBar() const { return scrollBar_; }
    const std::vector<engine::Ref<UIShopBar>>& slots() const { return slots_; }

private:
    void createAndInitScrollBarWithUIShop();
    void refreshCoins(const std::string& currencies);

    engine::Ref<UIShop> window_;
    engine::Ref<CustomScrollBar> scrollBar_;
    std::vector<engine::Ref<UIShopBar>> slots_;
};
