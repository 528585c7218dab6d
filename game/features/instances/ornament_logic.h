// The timed treasure instances' controller: the list of instance types, one type's panel, entering an instance and
// the signed report of its end.
#pragma once

#include <map>
#include <vector>

#include "game/core/events/event_ids.h"
#include "game/data/model/instance_records.h"
#include "game/features/instances/ornament_screens.h"
#include "game/ui/screen/base_logic.h"
#include "game/ui/widgets/scroll_bar.h"

class UICharacterClickSlider;
class UIItemClickSlider;

class UIOrnamentBarLogic : public Controller<UIOrnamentBarLogic>, public engine::TableViewDelegate {
public:
    static constexpr int kFullPrice = 6;  // stamina discounts are in sixths

    static constexpr auto events() {
        using L = UIOrnamentBarLogic;
        return eventTable(
            onEvent(Events::CE_UI_DELETE_ALL, &L::onDeleteAll), onEvent(Events::CE_ORNAMENT_BAR_SHOW, &L::onBarShow),
            onEvent(Events::CE_ORNAMENT_BAR_HIDE, &L::onBarHide),
            onEvent(Events::CE_ORNAMENT_TYPE_REQUEST, &L::onTypeRequest),
            onEvent(Events::CE_ORNAMENT_EXIT_SEND, &L::onExitSend), onEvent(Events::CE_ORNAMENT_SHOW, &L::onShow),
            onEvent(Events::CE_ORNAMENT_REQUEST, &L::onRequest),
            onEvent(Events::CE_ORNAMENT_INTO_REQUEST, &L::onIntoRequest));
    }

    Events::EVENT_EXE onDeleteAll(Events::EventInfo&);
    Events::EVENT_EXE onBarShow(Events::EventInfo&);
    Events::EVENT_EXE onBarHide(Events::EventInfo&);
    Events::EVENT_EXE onTypeRequest(Events::EventInfo&);
    Events::EVENT_EXE onExitSend(Events::EventInfo& info);
    Events::EVENT_EXE onShow(Events::EventInfo& info);
    Events::EVENT_EXE onRequest(Events::EventInfo& info);
    Events::EVENT_EXE onIntoRequest(Events::EventInfo& info);

    void sendOrnamentType();
    void sendOrnament(int type);
    void sendOrnamentInto(int position);
    void sendOrnamentInto(int position, int type);
    void sendOrnamentExit(int result, int seconds);
    void showUIOrnament(const std::vector<engine::Ref<InstanceDataTypeItem>>& types);
    void hideUIOrnament();
    void showUIOrnamentBar();
    void hideUIOrnamentBar();
    void deleteUI();
    // Selects the instance at a 1-based position of the shown type.
    void selectedLeftItem(int position);
    void selectedLeftItem(UIOrnamentBarScrollView* row);

    // The instances a type shows: as many as it has, up to those the server has revealed.
    int rowCount() const;
    // Instances the player may enter: the first `unlocked` positions.
    int unlockedCount() const;
    // The stamina of an instance of the type after its discount, rounded up.
    int staminaCost(int instanceId, int type) const;

    UIOrnament* typeList() const { return list_; }
    UIOrnamentBar* panel() const { return bar_; }
    int selectedPosition() const { return selected_; }
    const std::vector<int>& enemies() const { return monsterTeamIds_; }
    const std::vector<int>& rewardTreasures() const { return rewardIds_; }

    void onClickButtonCallBack_UIOrnamentSelectButton(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIOrnamentCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIOrnamentPreviousBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIOrnamentNextBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIOrnamentBarCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIOrnamentBarBattleBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIOrnamentBarRankingBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIOrnamentBarScrollViewBtn(engine::Object* sender, engine::ControlEvent);
    void lookMonster(engine::Object* icon);
    void callBackUIOrnamentSelect(engine::Object*) {}

private:
    void buildCard(const InstanceDataTypeItem& entry, int index, float height);
    void bindPanelLists();
    static engine::Size iconSize(engine::TableView* view);
    void fillRow(UIOrnamentBarScrollView* row, unsigned index);
    void fillEnemy(UICharacterClickSlider& icon, unsigned index);
    void fillReward(UIItemClickSlider& icon, unsigned index);
    void refreshOrnamentBar();

    engine::Ref<UIOrnamentBar> bar_;
    std::vector<int> monsterTeamIds_;
    std::vector<int> rewardIds_;
    int selected_ = 1;
    UIOrnamentBarScrollView* selectedRow_ = nullptr;  // a row of the panel's table, which owns it
    engine::Ref<UIOrnament> list_;
    std::map<int, int> discounts_;  // type id -> stamina discount
};
