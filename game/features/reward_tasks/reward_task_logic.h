// The reward-task controller: the main frame and its pages, the look-up popup and the publish dialog; the requests of
// the three lists, publishing, taking, giving up and fighting a task; the one-second count-down of the shown list; and
// the signed report of a reward-task battle.
#pragma once

#include <array>
#include <string>

#include "game/core/events/event_ids.h"
#include "game/data/model/reward_task_data.h"
#include "game/features/reward_tasks/reward_task_screens.h"
#include "game/ui/screen/base_logic.h"

class UIRewardTaskLogic : public Controller<UIRewardTaskLogic> {
public:
    // The pages of the main frame (UI_TYPE_REWARDTASK for the three with a list).
    enum Page { kAccepted = 0, kPublished = 1, kHall = 2, kRules = 3 };
    static constexpr int kTimeTag = 999;  // the count-down label of a row, the popup or the accepted page
    static constexpr int kHeroSlots = 10;
    static constexpr int kRowsInView = 4;
    static constexpr int kEntriesInView = 5;
    // A result of the report that asks for nothing more: the pages are not opened again.
    static constexpr int kResultNothing = 2;

    static constexpr auto events() {
        using L = UIRewardTaskLogic;
        return eventTable(onEvent(Events::CE_UI_DELETE_ALL, &L::onDeleteAll),
                          onEvent(Events::CE_REWARD_TASK_ACCEPT_LIST_REQUEST, &L::onAcceptListRequest),
                          onEvent(Events::CE_REWARD_TASK_ACCEPT_LIST_RECEIVED, &L::onAcceptListReceived),
                          onEvent(Events::CE_REWARD_TASK_MAIN_HIDE, &L::onMainHide),
                          onEvent(Events::CE_REWARD_TASK_RELEASE_RANK_REFRESH, &L::onReleaseRankRefresh),
                          onEvent(Events::CE_REWARD_TASK_RELEASE_TYPE_RECEIVED, &L::onReleaseTypeReceived),
                          onEvent(Events::CE_REWARD_TASK_LIST_RECEIVED, &L::onListReceived),
                          onEvent(Events::CE_REWARD_TASK_PUBLISH_LIST_RECEIVED, &L::onPublishListReceived),
                          onEvent(Events::CE_REWARD_TASK_PUBLISH_FORGO_RESULT, &L::onPublishForgoResult),
                          onEvent(Events::CE_REWARD_TASK_COMPLETE_SEND, &L::onCompleteSend),
                          onEvent(Events::CE_REWARD_TASK_ACCEPT_RESULT, &L::onAcceptResult),
                          onEvent(Events::CE_REWARD_TASK_ACCEPT_FORGO_RESULT, &L::onAcceptForgoResult));
    }

    Events::EVENT_EXE onDeleteAll(Events::EventInfo&);
    Events::EVENT_EXE onAcceptListRequest(Events::EventInfo&);
    Events::EVENT_EXE onAcceptListReceived(Events::EventInfo& info);
    Events::EVENT_EXE onMainHide(Events::EventInfo&);
    Events::EVENT_EXE onReleaseRankRefresh(Events::EventInfo&);
    Events::EVENT_EXE onReleaseTypeReceived(Events::EventInfo&);
    Events::EVENT_EXE onListReceived(Events::EventInfo&);
    Events::EVENT_EXE onPublishListReceived(Events::EventInfo&);
    Events::EVENT_EXE onPublishForgoResult(Events::EventInfo&);
    Events::EVENT_EXE onCompleteSend(Events::EventInfo& info);
    Events::EVENT_EXE onAcceptResult(Events::EventInfo&);
    Events::EVENT_EXE onAcceptForgoResult(Events::EventInfo&);

    // Requests.
    void sendRewardTaskAcceptList();
    void sendRewardTaskPublishList();
    void sendRewardTaskList(const std::string& text);
    void sendRewardTaskTypeContent(const std::string& type);
    void sendRewardTaskRelease(int contentId, int teamId);
    void sendRewardTaskPublishForgo(int taskId);
    void sendRewardTaskAccept(int taskId);
    void sendRewardTaskAcceptForgo(int taskId);
    void sendRewardTaskGo(int taskId);
    void sendRewardTaskComplete(const std::string& digest, int elapsed, int result);

    // The main frame and its pages (reward_task_logic.cpp, reward_task_pages.cpp).
    void showUIRewardTaskMain();
    void hideUIRewardTaskMain();
    void showUIItem(int type);
    void hideUIItems();
    void showUIRewardTaskAccept();
    void initUIRewardTaskAccept();
    void showUIRewardTask();
    void showUIRewardTaskInstruction();
    void refreshUIRewardTaskData();
    void deleteUI();
    void updateTime(float);

    // The look-up popup and the task rows (reward_task_pages.cpp).
    void showUIRewardTaskLookUp(RewardTaskItemData* item, int type);
    void hideUIRewardTaskLookUp();
    void setUIRewardTaskCellInfo(UIRewardTaskBar* row, unsigned index);
    void setUIRewardTaskPublishCellInfo(UIRewardTaskBar* row, unsigned index);
    void setUIRewardTaskAcceptCellInfo(UIRewardTaskBar* row, unsigned index);

    // Publishing (reward_task_publish.cpp).
    void showUIRewardTaskPublish();
    void showUIRewardTaskRelease();
    void hideUIRewardTaskRelease();
    void refreshUIRewardTaskReleaseTypeData();
    void refreshUIRewardTaskReleaseRankData();
    void setUIRewardTaskReleaseBtnCellInfo(UIRewardTaskReleaseBtn* entry, unsigned index);
    void setUIRewardTaskReleaseBtnCellInfo2(UIRewardTaskReleaseBtn* entry, unsigned index);
    void selectRewardTaskType(UIRewardTaskReleaseBtn* entry);
    void selectRewardTaskContent(UIRewardTaskReleaseBtn* entry);

    void onClickButtonCallBack_UIRewardTaskMainBtn01(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIRewardTaskMainBtn02(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIRewardTaskMainBtn03(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIRewardTaskMainBtn04(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIRewardTaskMainCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIRewardTaskChangeBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIRewardTaskSearchBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIRewardTaskSortBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIRewardTaskPublishBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIRewardTaskReleaseTeamBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIRewardTaskReleasePublishBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIRewardTaskReleaseCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIRewardTaskReleaseBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIRewardTaskBarGotoBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIRewardTaskBarGetBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIRewardTaskBarLookupBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIRewardTaskBarCancelBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIRewardTaskAcceptGotoBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIRewardTaskAcceptCancelBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIRewardTaskLookupCloseBtn(engine::Object*, engine::ControlEvent);

    UIRewardTaskMain* mainFrame() const { return main_; }
    UIRewardTaskAccept* acceptPage() const { return pages_.accept; }
    UIRewardTaskPublish* publishPage() const { return pages_.publish; }
    UIRewardTask* hallPage() const { return pages_.hall; }
    UIRewardTaskInstruction* rulesPage() const { return pages_.rules; }
    UIRewardTaskLookup* lookup() const { return lookup_; }
    UIRewardTaskRelease* release() const { return release_; }
    int page() const { return page_; }
    int selectedTypeIndex() const { return choice_.typeIndex; }
    int selectedContentIndex() const { return choice_.contentIndex; }

private:
    static RewardTaskData* tasks();
    // The entry a row button's tag names in the list, or null.
    static RewardTaskItemData* entryAt(int index, int list);
    // The type, description, progress and count-down of one task, into its holder's labels.
    void fillSummary(engine::Node* holder, RewardTaskItemData* entry, engine::Label* type, engine::Label* desc,
                     engine::Label* count, engine::Label* time);
    void fillRow(UIRewardTaskBar* row, unsigned index, int list);
    template <class Card, std::size_t N>
    static int fillHeroes(std::array<engine::Ref<Card>, N>& cards, RewardTaskItemData* entry);
    // The page's frame shown on top again after a page change.
    void raiseMain();
    // A page's place in the frame: centred across, below the page buttons.
    void placePage(engine::Node* page) const;

    engine::Ref<UIRewardTaskRelease> release_;
    engine::Ref<UIRewardTaskLookup> lookup_;
    engine::Ref<UIRewardTaskMain> main_;
    // Children of the main frame, dropped with it.
    struct Pages {
        engine::Ref<UIRewardTaskAccept> accept;
        engine::Ref<UIRewardTaskPublish> publish;
        engine::Ref<UIRewardTask> hall;
        engine::Ref<UIRewardTaskInstruction> rules;
    } pages_;
    int page_ = kAccepted;
    // The publish dialog's choice: the marked entries, their indexes, and the type last asked for.
    struct Choice {
        UIRewardTaskReleaseBtn* typeEntry = nullptr;
        UIRewardTaskReleaseBtn* contentEntry = nullptr;
        int typeIndex = 0;
        int contentIndex = 0;
        int lastKind = 0;
        int lastParam = 0;
    } choice_;
};
