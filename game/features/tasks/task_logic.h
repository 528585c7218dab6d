// The task controller: the daily tab and the two growth lines shown a section at a time, claiming and the reward
// popup, the go-to of each target type, and the trackers that turn game events into signed progress reports.
#pragma once

#include <cstdint>
#include <vector>

#include "game/core/events/event_ids.h"
#include "game/data/model/task_data.h"
#include "game/data/tables/rows_tasks.h"
#include "game/features/tasks/task_screens.h"
#include "game/ui/screen/base_logic.h"
#include "game/ui/widgets/list_binding.h"

class UITaskLogic : public Controller<UITaskLogic> {
public:
    // UI_TYPE_TASK: the tabs, and the f_type of the task sections that fill them.
    enum Tab : int { kDaily = 0, kDemon = 1, kHard = 2 };
    static constexpr int kRowsInView = 4;
    static constexpr float kGuideDelay = 0.5f;

    static constexpr auto events() {
        using L = UITaskLogic;
        using namespace Events;
        return eventTable(
            onEvent(CE_UI_DELETE_ALL, &L::onDeleteAll), onEvent(CE_TASK_SHOW, &L::onShow),
            onEvent(CE_TASK_HIDE, &L::onHide), onEvent(CE_TASK_REWARD_SHOW, &L::onRewardShow),
            onEvent(CE_TASK_TRACK_CHAPTER, &L::onTrackChapter), onEvent(CE_TASK_TRACK_MONSTER, &L::onTrackMonster),
            onEvent(CE_TASK_TRACK_ROLE, &L::onTrackRole), onEvent(CE_TASK_TRACK_UP_ROLE, &L::onTrackUpRole),
            onEvent(CE_TASK_TRACK_UP_SKILL, &L::onTrackUpSkill), onEvent(CE_TASK_TRACK_GOODS, &L::onTrackGoods),
            onEvent(CE_TASK_TRACK_GOLD, &L::onTrackGold), onEvent(CE_TASK_TRACK_UP_ROLE_STAR, &L::onTrackUpRoleStar),
            onEvent(CE_TASK_TRACK_ARENA, &L::onTrackCounted), onEvent(CE_TASK_TRACK_TREASURE, &L::onTrackCounted),
            onEvent(CE_TASK_TRACK_FIGHT, &L::onTrackCounted), onEvent(CE_TASK_TRACK_NORMAL_CHAPTER, &L::onTrackCounted),
            onEvent(CE_TASK_TRACK_HARD_CHAPTER, &L::onTrackCounted),
            onEvent(CE_TASK_TRACK_DEMON_NORMAL_CHAPTER, &L::onTrackCounted),
            onEvent(CE_TASK_TRACK_ANGLE_NORMAL_CHAPTER, &L::onTrackCounted),
            onEvent(CE_TASK_TRACK_DEMON_HARD_CHAPTER, &L::onTrackCounted),
            onEvent(CE_TASK_TRACK_ANGLE_HARD_CHAPTER, &L::onTrackCounted),
            onEvent(CE_TASK_TRACK_INSTANCE, &L::onTrackCounted),
            onEvent(CE_TASK_TRACK_UP_ROLE_ONCE, &L::onTrackCounted),
            onEvent(CE_TASK_TRACK_MALL_BUY, &L::onTrackCounted), onEvent(CE_TASK_TRACK_GOOD_DRAW, &L::onTrackGoodDraw),
            onEvent(CE_GUIDE_TASK_GOTO, &L::onGuideGoto), onEvent(CE_TASK_RESERVED_446, &L::onNothing),
            onEvent(CE_TASK_RESERVED_447, &L::onNothing), onEvent(CE_TASK_RESERVED_448, &L::onNothing),
            onEvent(CE_TASK_RESERVED_415, &L::onNothing), onEvent(CE_DATA_RESET, &L::onDataReset));
    }

    ~UITaskLogic() override;

    Events::EVENT_EXE onDeleteAll(Events::EventInfo&);
    Events::EVENT_EXE onShow(Events::EventInfo&);
    Events::EVENT_EXE onHide(Events::EventInfo&);
    Events::EVENT_EXE onRewardShow(Events::EventInfo&);
    Events::EVENT_EXE onGuideGoto(Events::EventInfo&);
    Events::EVENT_EXE onDataReset(Events::EventInfo&);
    Events::EVENT_EXE onNothing(Events::EventInfo&) { return Events::EVENT_EXE_DONE; }

    // The trackers' events (task_tracking.cpp).
    Events::EVENT_EXE onTrackChapter(Events::EventInfo& info);
    Events::EVENT_EXE onTrackMonster(Events::EventInfo& info);
    Events::EVENT_EXE onTrackRole(Events::EventInfo& info);
    Events::EVENT_EXE onTrackUpRole(Events::EventInfo& info);
    Events::EVENT_EXE onTrackUpSkill(Events::EventInfo& info);
    Events::EVENT_EXE onTrackGoods(Events::EventInfo& info);
    Events::EVENT_EXE onTrackGold(Events::EventInfo& info);
    Events::EVENT_EXE onTrackUpRoleStar(Events::EventInfo& info);
    Events::EVENT_EXE onTrackGoodDraw(Events::EventInfo& info);
    // The events without a key or a value: each counts one towards the target type it stands for.
    Events::EVENT_EXE onTrackCounted(Events::EventInfo& info);

    void trackTargetChapter(int chapterId);
    void trackTargetMonster(int chapterId, int monsterId);
    void trackTargetRole(int followerId);
    void trackTargetUpRole(int followerId, int grade);
    void trackTargetUpSKill(int followerId, int skillId, int level);
    void trackTargetGoods(int goodsId, int amount);
    void trackTargetGold(int gold);
    void trackTargetUpRoleStar(int followerId, int starLevel);
    // The trackers without a key: every target of the type takes `update`.
    void trackCounted(int targetType, int update = 1);

    void showUITask();
    void hideUITask();
    void deleteUI();
    void showUITaskReward(const TaskReward& reward);
    void hideUITaskReward();

    void showLeftItem(int tab);
    // Shows the page at a position of the page list; nothing is shown when the position is not in it.
    void setTaskSction(int page);
    void nextPage();
    void previousPage();
    void setTaskrewardNumber();
    void saveUITaskList(int tab, int sectionId);
    void rearrangechapterList(int sectionId);
    void setUnReceiveTaskList();
    void setUnfinishedTaskList();
    void taskGoto(int taskId);

    void setTaskBarInfo(UITaskBar* row, unsigned index);
    void setGetBtnState(UITaskBar* row, std::uint8_t state, int need, int have);
    void callBackGoodItem(engine::Object* object);
    void callBackTaskBarItem(engine::Object* object);

    UITask* screen() const { return task_; }
    UITaskRewardNew* rewardPopup() const { return reward_; }
    int currentTab() const { return tab_; }
    int rememberedTab() const { return rememberedTab_; }
    int page() const { return page_; }
    const std::vector<const T_TASK_SECTION*>& pages() const { return pages_; }
    const std::vector<int>& shownIds() const { return shownIds_; }
    const std::vector<std::uint8_t>& shownStates() const { return shownStates_; }
    bool guideScheduled() const { return guideScheduled_; }

    void onClickButtonCallBack_UITaskCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UITaskDailyBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UITaskDemonBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UITaskHardBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UITaskAngleBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UITaskNextBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UITaskPreviousBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UITaskBarGetBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UITaskBarGotoBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UITaskRewardNewBtn(engine::Object*, engine::ControlEvent);

private:
    static TaskData* tasks();
    void updateGuide();
    void stopGuide();
    void showNoPage();
    // Walks the growth pages from the current one and shows the first whose shown states satisfy `wanted`; Stopped
    // when a page without its list ended the walk, Passed when no page had such a state.
    enum class Walk { Shown, Stopped, Passed };
    template <class Wanted>
    Walk walkPages(Wanted wanted);

    engine::Ref<UITask> task_;
    engine::Ref<UITaskRewardNew> reward_;
    int tab_ = kDemon;
    int rememberedTab_ = kDemon;
    int page_ = 0;
    std::vector<const T_TASK_SECTION*> pages_;
    std::vector<int> shownIds_;
    std::vector<std::uint8_t> shownStates_;
    bool guideScheduled_ = false;
};
