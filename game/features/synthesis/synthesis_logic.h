// The synthesis controller: six soul stones of one quality, or six unlocked treasures of one quality, chosen from a
// list of candidates into six slots and sent to the server, which answers with the item it made; the window shows
// that item in its large slot.
#pragma once

#include <utility>
#include <vector>

#include "game/core/events/event_ids.h"
#include "game/features/synthesis/synthesis_screens.h"
#include "game/ui/screen/base_logic.h"

class UISynthsisLogic : public Controller<UISynthsisLogic> {
public:
    static constexpr int kStoneTab = 0, kTreasureTab = 1;
    static constexpr int kSlots = UISynthsis::kSlots;
    static constexpr int kPerRow = UISynthsisScrollView::kIcons;
    static constexpr int kRowsInView = 4;
    static constexpr float kReshowSeconds = 2.0f;

    static constexpr auto events() {
        using L = UISynthsisLogic;
        return eventTable(
            onEvent(Events::CE_UI_DELETE_ALL, &L::onDeleteAll), onEvent(Events::CE_SYNTHESIS_SHOW, &L::onShow),
            onEvent(Events::CE_SYNTHESIS_HIDE, &L::onHide), onEvent(Events::CE_SYNTHESIS_SUCCESS, &L::onSuccess),
            onEvent(Events::CE_TREASURE_CHANGED, &L::onTreasureChanged));
    }

    Events::EVENT_EXE onDeleteAll(Events::EventInfo&);
    Events::EVENT_EXE onShow(Events::EventInfo&);
    Events::EVENT_EXE onHide(Events::EventInfo&);
    Events::EVENT_EXE onSuccess(Events::EventInfo& info);
    Events::EVENT_EXE onTreasureChanged(Events::EventInfo&);

    // The window.
    void showUISynthsis();
    void hideUIRankingList();
    void deleteUI() { hideUIRankingList(); }
    void refreshUISynthsis();
    void refreshUISynthsisLine();
    void refreshViewContent();
    void setUpdateUI();
    void updateUI(float);

    // The slots.
    void AddPostionId(int id);
    void deletePostionId(int slot);
    int getSelectSynthsisGoodsNum(int id) const;
    int getGoodsQuality(int tab, int id) const;
    void synthsisSuccess(int tab, int resultId);

    // The candidate rows.
    unsigned candidateRows() const;
    void setUISynthsisScrollViewInfo(UISynthsisScrollView& row, unsigned index);

    void onClickButtonCallBack_UISynthsisCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UISynthsisHunShiBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UISynthsisBaoZangBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UISynthsisToDoBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UISynthsisItemBtn1(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UISynthsisItemBtn2(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UISynthsisItemBtn3(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UISynthsisItemBtn4(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UISynthsisItemBtn5(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UISynthsisItemBtn6(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UISynthsisFilterBtn(engine::Object*, engine::ControlEvent);

    // Icon callbacks: a candidate of either tab, a filled slot, the result.
    void callBackGoodItem(engine::Object* icon);
    void callBackGoodItem2(engine::Object* icon);
    void callBackGoodItemD1(engine::Object* icon);
    void callBackGoodItemShow(engine::Object* icon);

    UISynthsis* window() const { return window_; }
    int tab() const { return tab_; }
    int resultId() const { return resultId_; }
    int inputQuality() const { return inputQuality_; }
    bool refreshPending() const { return refreshPending_; }
    const std::vector<int>& candidates() const { return candidates_; }
    // The input in slot k (0-5), or 0 when it is empty.
    int slotId(int slot) const;
    int filledSlots() const { return static_cast<int>(selection_.size()); }

private:
    void rebuildCandidates(bool leaveOutChosen);
    // The slots go with the answer, a change of tab or the close, and a request made of them is waited for no more.
    void emptySelection() {
        selection_.clear();
        inputQuality_ = 0;
        awaiting_ = false;
    }

    engine::Ref<UISynthsis> window_;
    int tab_ = kStoneTab;
    int resultId_ = 0;
    int inputQuality_ = 0;
    // Slot -> input id, in the order the slots were filled: the request lists its ids in this order.
    std::vector<std::pair<int, int>> selection_;
    std::vector<int> candidates_;
    bool refreshPending_ = false;
    // A synthesis was asked for and its answer has not come: the slots it took may not be sent again.
    bool awaiting_ = false;
};
