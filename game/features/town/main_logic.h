// UIMainLogic: the controller of what sits over the world; it builds the town HUD and routes its buttons by events.
#pragma once

#include "engine/base/object.h"
#include "game/core/events/event_ids.h"
#include "game/ui/screen/base_logic.h"

class UIMain;
class UIMainScrollLayer;

class UIMainLogic : public Controller<UIMainLogic> {
public:
    // The argument of ShowUIMain.
    enum UI_TYPE_MAIN { UI_TYPE_MAIN_RESET = -1, UI_TYPE_MAIN_TOWN = 0, UI_TYPE_MAIN_BATTLE = 1 };

    static constexpr auto events() {
        using L = UIMainLogic;
        return eventTable(
            onEvent(Events::CE_UI_DELETE_ALL, &L::onHide), onEvent(Events::CE_MAIN_UI_OPEN, &L::onOpen),
            onEvent(Events::CE_MAIN_UI_HIDE, &L::onHide), onEvent(Events::CE_MAIN_UI_SHOW, &L::onShow),
            onEvent(Events::CE_MAIN_UI_HIDE_ONLY, &L::onHideOnly),
            onEvent(Events::CE_PLAYER_DATA_CHANGED, &L::onPlayerChanged),
            onEvent(Events::CE_PLAYER_INFO_REFRESH, &L::onPlayerChanged), onEvent(Events::CE_ARENA_SHOW, &L::onArena),
            onEvent(Events::CE_NET_RECONNECTED, &L::onIgnored), onEvent(Events::CE_MAIN_RESERVED_259, &L::onIgnored),
            onEvent(Events::CE_ENERGY_RECHARGE_DATA_REQUEST, &L::onEnergyRequest),
            onEvent(Events::CE_MAIN_FUNC_YUANZHENG, &L::onExpedition),
            onEvent(Events::CE_MAIN_FUNC_INSTANCE, &L::onInstance), onEvent(Events::CE_MAIN_FUNC_LEGION, &L::onLegion),
            onEvent(Events::CE_MAIN_FUNC_BATTLE, &L::onBattle),
            onEvent(Events::CE_MAIN_FUNC_LOCKED_MSG, &L::onLockedMessage),
            onEvent(Events::CE_NET_DISCONNECTED, &L::onLinkLost), onEvent(Events::CE_NET_CONNECTED, &L::onConnected),
            onEvent(Events::CE_NET_CONNECTION_CONFIRMED, &L::onLinkRestored),
            onEvent(Events::CE_NET_RECONNECT_RESULT, &L::onReconnectResult),
            onEvent(Events::CE_NET_BREAK_OFF_SHOW, &L::onBreakOffShow), onEvent(Events::CE_KICKED_OUT, &L::onKickedOut),
            onEvent(Events::CE_CHEAT_SHOW, &L::onCheat),
            onEvent(Events::CE_PLATFORM_ACCOUNT_CHANGED, &L::onAccountChanged),
            onEvent(Events::CE_PLATFORM_LOGOUT_SUCCEEDED, &L::onPlatformLogout),
            onEvent(Events::CE_SWITCH_ACCOUNT_EXIT_GAME, &L::onSwitchAccount),
            onEvent(Events::CE_MAIN_PLAYERS_WALK, &L::onPlayersWalk));
    }

    void ShowUIMain(int type);
    void hideUIMain();
    void deleteUIMain() { hideUIMain(); }
    void showUIMain();
    void onlyhideUIMain();
    // Every call refreshes the whole town HUD; the kind is accepted for its callers and not read.
    void refreshUIMain(int kind);

    // Level-checked entries: below the opening level they only say which level opens them.
    void showLegion();
    void openInstance();
    void showBattle();
    void showYuanzheng();
    void showArena();

    // The lost link: two automatic reconnects, then the player is asked.
    void showNetToBreakOff();
    void showNetToBreakOff1();
    void sendReconnect();
    void showTiren();
    void showCheat();
    // Logs out of the game and the platform and goes back to login.
    void playerInfoGameOut(engine::Object* = nullptr);

    UIMain* townHud() const { return town_.hud; }
    UIMainScrollLayer* scrollLayer() const { return town_.scroll; }

    void onClickButtonCallBack_MainAddEnergyButton(engine::Object*, engine::ControlEvent);
    void onClickMainFunctionSynthsisButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainAddMoneyButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainAddCoinButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionMemberListButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionFactionButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionTeamButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionGetMemberButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionShopButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionAchievementButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionMailButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionBagButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionChapterButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionTreasureButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionArenaButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionTowerButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionInstanceButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionBattleButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionCampButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionManagerButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainActivityButton3(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainActivityButton5(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionRewardTaskButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionTaskButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainActivityButton2(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainViewVIPButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionFuliButton(engine::Object*, engine::ControlEvent);

private:
    Events::EVENT_EXE onOpen(Events::EventInfo& info);
    Events::EVENT_EXE onHide(Events::EventInfo&);
    Events::EVENT_EXE onShow(Events::EventInfo&);
    Events::EVENT_EXE onHideOnly(Events::EventInfo&);
    Events::EVENT_EXE onPlayerChanged(Events::EventInfo&);
    Events::EVENT_EXE onArena(Events::EventInfo&);
    Events::EVENT_EXE onIgnored(Events::EventInfo&) { return Events::EVENT_EXE_DONE; }
    Events::EVENT_EXE onEnergyRequest(Events::EventInfo&);
    Events::EVENT_EXE onExpedition(Events::EventInfo&);
    Events::EVENT_EXE onInstance(Events::EventInfo&);
    Events::EVENT_EXE onLegion(Events::EventInfo&);
    Events::EVENT_EXE onBattle(Events::EventInfo&);
    Events::EVENT_EXE onLockedMessage(Events::EventInfo&);

    Events::EVENT_EXE onPlayersWalk(Events::EventInfo&);
    Events::EVENT_EXE onLinkLost(Events::EventInfo&);
    Events::EVENT_EXE onConnected(Events::EventInfo&);
    Events::EVENT_EXE onLinkRestored(Events::EventInfo&);
    Events::EVENT_EXE onReconnectResult(Events::EventInfo& info);
    Events::EVENT_EXE onBreakOffShow(Events::EventInfo&);
    Events::EVENT_EXE onKickedOut(Events::EventInfo&);
    Events::EVENT_EXE onCheat(Events::EventInfo&);
    Events::EVENT_EXE onAccountChanged(Events::EventInfo&);
    Events::EVENT_EXE onPlatformLogout(Events::EventInfo&);
    Events::EVENT_EXE onSwitchAccount(Events::EventInfo&);
    void reconnect(int count);
    void askAfterLoss();
    void connectAgain(engine::Object*);
    void giveUpLink(engine::Object*);
    void toLogin(engine::Object*);
    void endProgram(engine::Object*);

    // The row of function buttons shown: 1 the town's, 2 the battle entries.
    void showButtonGroup(int group);

    struct Town {
        UIMain* hud = nullptr;  // held by its parent while shown
        UIMainScrollLayer* scroll = nullptr;
        bool bagMark = false;
    } town_;
};

void registerTownFeature();
