// The arena controller: the arena window on its three pages, the match and the purchase of more challenges, the shop
// button, the rank table loaded in pages as it is scrolled, the combat log with its way to an opponent's card, and
// the rules popup.
#pragma once

#include "game/core/events/event_ids.h"
#include "game/features/arena/arena_screens.h"
#include "game/ui/screen/base_logic.h"

class ArenaCombatLog;

class UIArenaLogic : public Controller<UIArenaLogic> {
public:
    static constexpr int kPageRows = 50;  // rows of one page of the rank table
    // Rows left below a filled one at which the next page is asked for.
    static constexpr int kRowsBeforeNextPage = 9;
    static constexpr float kMatchWaitSeconds = 15;
    static constexpr int kShopNumber = 205;  // the medal store
    static constexpr int kMedalGoods = 1001;

    static constexpr auto events() {
        using L = UIArenaLogic;
        return eventTable(onEvent(Events::CE_ARENA_INFO_RECEIVED, &L::onInfoReceived),
                          onEvent(Events::CE_ARENA_CLOSE, &L::onClose),
                          onEvent(Events::CE_ARENA_RANK_REFRESH, &L::onRankRefresh),
                          onEvent(Events::CE_ARENA_COMBAT_LOG_RECEIVED, &L::onCombatLogReceived));
    }

    Events::EVENT_EXE onInfoReceived(Events::EventInfo& info);
    Events::EVENT_EXE onClose(Events::EventInfo&);
    Events::EVENT_EXE onRankRefresh(Events::EventInfo& info);
    Events::EVENT_EXE onCombatLogReceived(Events::EventInfo&);

    // The window (arena_logic.cpp).
    void showUIArenaInfo(int page);
    void hideUIArenaInfo();
    void refreshUI();
    void initUIArenaInfo(int page);
    void refreshLadder();
    void refreshRules();
    // Every screen of the arena closed, as a test's end wants it: the game's clearing does not close them.
    void deleteUI();

    // The rank table, the combat log and the rules popup (arena_lists.cpp).
    void sendArenaAdd();
    void showRankPage();
    void fillRankRow(UIArenaNewRankTableView& row, unsigned index);
    void showUIArenaNewCombatLog();
    void hideUIArenaNewCombatLog();
    void fillCombatLogRow(UIArenaNewCombatLogBar& row, unsigned index);
    void onOpponent(engine::Object* icon);
    void showUIArenaNewRole();
    void hideUIArenaNewRole();

    void onClickButtonCallBack_UIArenaCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIArenaRankBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIArenaBattleBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIArenaRoleBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIArenaNewMatchBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIArenaNewShopBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIArenaNewCombatLogBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIArenaNewBuyBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIArenaNewRankScrollViewLookupBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UITaskCloseBtn(engine::Object* sender, engine::ControlEvent);

    UIArenaNew* window() const { return window_; }
    UIArenaNewCombatLog* combatLog() const { return log_; }
    UIArenaNewRole* rulesPopup() const { return rules_; }
    int page() const { return page_; }
    bool moreRanks() const { return moreRanks_; }

private:
    // The reward of the last level-list row of the current level, 0 when none names it.
    static int currentReward();

    engine::Ref<UIArenaNew> window_;
    engine::Ref<UIArenaNewRole> rules_;
    engine::Ref<UIArenaNewCombatLog> log_;
    // Whether another page of the rank table may be asked for.
    bool moreRanks_ = true;
    int page_ = UI_TYPE_ARENA_LADDER;
};
