// The leaderboard controller: the window with a tab for each ranking kind the server enables, the leaderboard and
// treasure tables with the player's own row, a ranked player's card (whoever asked for it, the arena too) and the
// look-up of that player's treasures.
#pragma once

#include <string>
#include <vector>

#include "game/core/events/event_ids.h"
#include "game/data/model/ornament_data.h"
#include "game/features/rankings/ranking_screens.h"
#include "game/ui/screen/base_logic.h"

class RankingPlayerData;

class UIRankingListLogic : public Controller<UIRankingListLogic> {
public:
    static constexpr int kRowsInView = 3;
    static constexpr int kGridRowsInView = 5;
    static constexpr float kTabHeight = 100;  // the tab list's share of height for each tab

    static constexpr auto events() {
        using L = UIRankingListLogic;
        return eventTable(onEvent(Events::CE_UI_DELETE_ALL, &L::onDeleteAll),
                          onEvent(Events::CE_RANKING_REQUEST, &L::onRequest),
                          onEvent(Events::CE_RANKING_HIDE, &L::onHide),
                          onEvent(Events::CE_RANKING_PLAYER_INFO_RECEIVED, &L::onPlayerInfo),
                          onEvent(Events::CE_RANKING_PLAYER_INFO_HIDE, &L::onPlayerInfoHide),
                          onEvent(Events::CE_RANKING_RECEIVED, &L::onReceived),
                          onEvent(Events::CE_RANKING_ORNAMENT_RECEIVED, &L::onTreasures));
    }

    Events::EVENT_EXE onDeleteAll(Events::EventInfo&);
    Events::EVENT_EXE onRequest(Events::EventInfo&);
    Events::EVENT_EXE onHide(Events::EventInfo&);
    Events::EVENT_EXE onPlayerInfo(Events::EventInfo& info);
    Events::EVENT_EXE onPlayerInfoHide(Events::EventInfo&);
    Events::EVENT_EXE onReceived(Events::EventInfo&);
    Events::EVENT_EXE onTreasures(Events::EventInfo& info);

    // The window (ranking_logic.cpp).
    void sendRanking(int kind);
    void sendRankingPersonInfo(int playerId);
    void showUIRankingList();
    void hideUIRankingList();
    void initLeftItem();
    void selectLeftItem(int kind);
    void refreshRankingList();
    void fillRankingRow(UIRankingListBar& row, unsigned index);
    void fillTreasureRow(UIRankingTreasureBar& row, unsigned index);
    void onPlayerIcon(engine::Object* icon);
    void onRowTreasure(engine::Object* slot);
    void deleteUI();

    // The card and the treasures (player_card.cpp).
    void showUIRankingPlayerInfo(RankingPlayerData* card);
    void hideUIRankingPlayerInfo();
    void showUIRankingTreasureLookup(const std::vector<engine::Ref<OrnamentItemData>>& treasures);
    void hideUIRankingTreasureLookup();
    void fillTreasureGridRow(UIRankingTreasureScroll& row, unsigned index);
    void onGridTreasure(engine::Object* slot);
    void refreshTreasureDetail();

    void onClickButtonCallBack_UIRankingListCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIRankingListButtonBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIRankingListBarLookupBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIRankingTreasureBarLookupBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIRankingPlayerInfoCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIRankingPlayerInfoTreasureBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIRankingTreasureLookupCloseBtn(engine::Object*, engine::ControlEvent);

    UIRankingList* window() const { return window_; }
    UIRankingPlayerInfo* card() const { return card_; }
    UIRankingTreasureLookup* lookup() const { return lookup_; }
    const std::vector<engine::Ref<UIRankingListButton>>& tabButtons() const { return tabs_; }
    int kind() const { return kind_; }
    int selectedTreasure() const { return treasure_.selected; }
    const std::string& lookedUpName() const { return treasure_.playerName; }

private:
    // The rows the tables list: a treasure ranking's last row is the player's own and is not listed.
    static unsigned rowCount(int kind);

    engine::Ref<UIRankingList> window_;
    engine::Ref<UIRankingPlayerInfo> card_;
    engine::Ref<UIRankingTreasureLookup> lookup_;
    // Tabs outlive the window, and the next window shows them again.
    std::vector<engine::Ref<UIRankingListButton>> tabs_;
    int kind_ = 0;
    // The look-up: whose treasures, which of them is chosen, and the chosen slot (not held).
    struct Treasures {
        std::vector<engine::Ref<OrnamentItemData>> list;
        int selected = 0;
        UIItemClickSlider* slot = nullptr;
        std::string playerName;
    } treasure_;
};
