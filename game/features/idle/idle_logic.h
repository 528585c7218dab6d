// The idle-battle controller: the state asked for from the town's button, the window with the round's count-down and
// its skirmish, the popup of the stored rewards, and the requests that finish a round now, store more rewards and take
// them. The server runs the rounds; the window changes only when a new state arrives.
#pragma once

#include <vector>

#include "game/core/events/event_ids.h"
#include "game/features/idle/idle_screens.h"
#include "game/ui/screen/base_logic.h"
#include "game/ui/widgets/clips.h"

class HangData;

class UIHangLogic : public Controller<UIHangLogic> {
public:
    // The confirm box that is open: finishing the round now, or storing more rewards.
    enum Confirm { kNoConfirm = 0, kFinishNow = 1, kExpand = 2 };
    static constexpr int kRowsInView = 4;
    static constexpr int kFigureTag = 99;
    static constexpr int kWalking = 0, kInFlight = -1;
    static constexpr int kHitEffect = 1001331;

    static constexpr auto events() {
        using L = UIHangLogic;
        return eventTable(onEvent(Events::CE_UI_DELETE_ALL, &L::onDeleteAll),
                          onEvent(Events::CE_HANG_REQUEST, &L::onRequest),
                          onEvent(Events::CE_HANG_INFO_RECEIVED, &L::onInfoReceived),
                          onEvent(Events::CE_HANG_STOP_RECEIVED, &L::onIgnored),
                          onEvent(Events::CE_HANG_REWARD_RECEIVED, &L::onRewardReceived),
                          onEvent(Events::CE_HANG_ADD_RECEIVED, &L::onIgnored));
    }

    Events::EVENT_EXE onDeleteAll(Events::EventInfo&);
    Events::EVENT_EXE onRequest(Events::EventInfo&);
    Events::EVENT_EXE onInfoReceived(Events::EventInfo&);
    Events::EVENT_EXE onRewardReceived(Events::EventInfo&);
    Events::EVENT_EXE onIgnored(Events::EventInfo&) { return Events::EVENT_EXE_DONE; }

    // The window.
    void sendHangData();
    void showUIHang();
    void hideUIHang();
    void refreshUI();
    void updateTime(float);
    // The reward popup.
    void showUIHangResult();
    void hideUIHangGetReward();
    void refreshRewardUI();
    void setRewardBarInfo(UIHangGetRewardScrollView* row, unsigned index);
    unsigned rewardRows() const;
    void callBackArenaItem(engine::Object* icon);
    void oncallback_ok(engine::Object*);
    // Both screens closed, timers stopped: the way back to the login.
    void deleteUI();

    // The skirmish (idle_skirmish.cpp).
    void showUIHangAni01();
    void updateHangBattle(float dt);
    engine::Node* getSpriteNode(bool myTeam, int index) const;
    void removeBezierForSkill(engine::Node* effect);
    void removeBezierForSkill1(engine::Node* slot);

    void onClickButtonCallBack_UIHangCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIHangEndTimeBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIHangGetRewardBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIHangGetRewardCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIHangGetRewardGetBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIHangGetRewardAddBtn(engine::Object*, engine::ControlEvent);

    UIHang* window() const { return hang_; }
    UIHangGetReward* rewardPopup() const { return reward_; }
    UIHangAni01* skirmish() const { return skirmish_; }
    CustomCutLayer* clipLayer() const { return clip_; }
    const std::vector<engine::Node*>& enemyOrder() const { return enemies_; }
    int remainingSeconds() const { return remaining_; }
    bool wanted() const { return wanted_; }
    int confirmKind() const { return confirm_; }

private:
    static HangData* hang();
    void stopTimers();
    void returnEffects();

    engine::Ref<UIHang> hang_;
    UIHangAni01* skirmish_ = nullptr;  // a child of the window
    CustomCutLayer* clip_ = nullptr;   // a child of the skirmish
    engine::Ref<UIHangGetReward> reward_;
    int remaining_ = 0;
    int maxTimes_ = 0;
    int nowTimes_ = 0;
    int confirm_ = kNoConfirm;
    bool wanted_ = false;
    // The enemy slots in attack order: the first is the next target. Children of the skirmish.
    std::vector<engine::Node*> enemies_;
    float attackClock_ = 0;
    // Hit effects out of the pool, until their 0.2 s is over.
    std::vector<engine::Ref<engine::Node>> strikes_;
};
