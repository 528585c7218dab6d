// The achievement controller: the seven kinds as a column of tabs with their ready-reward badges, the rows of the
// chosen kind with their stars and progress, the points bar, claiming and the reward popup.
#pragma once

#include <vector>

#include "game/core/events/event_ids.h"
#include "game/features/tasks/achievement_screens.h"
#include "game/ui/screen/base_logic.h"
#include "game/ui/widgets/list_binding.h"

// Holds the state of the achievement window and turns events and clicks into calls on it. The
// table in events() links five events to handlers, and the click handlers take the button as
// sender, so tabs and rows can share one handler per kind of button. The window, the popup and the
// tabs are kept as references here, next to the chosen kind. The same class is the controller type
// of the four screens in achievement_screens.h.
class UIAchievementLogic : public Controller<UIAchievementLogic> {
public:
    static constexpr int kKinds = 7;
    static constexpr int kRowsInView = 5;

    static constexpr auto events() {
        using L = UIAchievementLogic;
        using namespace Events;
        // An event reaches this controller through its entry here, so a new handler needs both a
        // declaration below and an entry in this table.
        return eventTable(onEvent(CE_UI_DELETE_ALL, &L::onDeleteAll), onEvent(CE_ACHIEVEMENT_SHOW, &L::onShow),
                          onEvent(CE_ACHIEVEMENT_HIDE, &L::onHide),
                          onEvent(CE_ACHIEVEMENT_LIST_RECEIVED, &L::onListReceived),
                          onEvent(CE_ACHIEVEMENT_REWARD_RECEIVED, &L::onRewardReceived));
    }

    Events::EVENT_EXE onDeleteAll(Events::EventInfo&);
    Events::EVENT_EXE onShow(Events::EventInfo&);
    Events::EVENT_EXE onHide(Events::EventInfo&);
    Events::EVENT_EXE onListReceived(Events::EventInfo&);
    Events::EVENT_EXE onRewardReceived(Events::EventInfo& info);

    void showUIAchievement();
    void hideUIAchievement();
    void refreshUIAchievement();
    void deleteUI();
    void showUIAchievementReward(const std::vector<int>& ids, const std::vector<int>& counts);
    void hideUIAchievementReward();

    void initUIAchievement();
    void selectAchievementType(int kind);
    void setUIAchievementType();
    void refreshPointBar();
    void refreshUIAchievementLeft();
    void setUIAchievementBarCellInfo(UIAchievementBar* row, unsigned index);
    void sendAchievementReceive(int id);
    void callBackGoodItem(engine::Object* object);
    void callBackGoodItem2(engine::Object* object);

    // Hands out a plain pointer while window_ keeps the reference, so a caller should not hold it
    // beyond the close of the window.
    UIAchievement* screen() const { return window_; }
    UIAchievementRewardNew* rewardPopup() const { return reward_; }
    int selectedKind() const { return kind_; }
    // Returns the live vector and not a copy, so a loop over it must not call anything that
    // changes the tabs.
    const std::vector<engine::Ref<UIAchievementButton>>& tabs() const { return tabs_; }

    void onClickButtonCallBack_UIAchievementCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIAchievementTypeBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIAchievementBarBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIAchievementRewardNewBtn(engine::Object*, engine::ControlEvent);

private:
    engine::Ref<UIAchievement> window_;
    engine::Ref<UIAchievementRewardNew> reward_;
    std::vector<engine::Ref<UIAchievementButton>> tabs_;
    // Starts at 1, so selectedKind() already gives 1 before a tab has been chosen.
    int kind_ = 1;
};
