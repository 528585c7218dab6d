// The instance controller: the instance bar of a section's chapters or a type's instances, the join and sweep
// requests sent from it, and the section navigation between bars.
#pragma once

#include <vector>

#include "game/core/events/event_ids.h"
#include "game/data/model/instance_records.h"
#include "game/data/tables/db_manager.h"
#include "game/features/instances/instance_bar.h"
#include "game/features/instances/instance_dialog.h"
#include "game/features/instances/instance_results.h"
#include "game/ui/screen/base_logic.h"
#include "game/ui/widgets/scroll_bar.h"

class UIInstanceLogic : public Controller<UIInstanceLogic>,
                        public engine::TableViewDataSource,
                        public engine::TableViewDelegate {
public:
    static constexpr int kNormal = 1;
    static constexpr int kHard = 2;

    static constexpr auto events() {
        using L = UIInstanceLogic;
        return eventTable(
            onEvent(Events::CE_UI_DELETE_ALL, &L::onDeleteAll), onEvent(Events::CE_INSTANCE_HIDE, &L::onInstanceHide),
            onEvent(Events::CE_INSTANCE_BAR_SHOW, &L::onBarShow),
            onEvent(Events::CE_CHAPTER_INFO_RECEIVED, &L::onChapterInfo),
            onEvent(Events::CE_INSTANCE_SWEEP_BAR_REFRESH, &L::onSweepRefresh),
            onEvent(Events::CE_INSTANCE_SECTION_SHOW, &L::onSectionShow),
            onEvent(Events::CE_INSTANCE_DIALOG, &L::onDialog), onEvent(Events::CE_INSTANCE_JOINED, &L::onJoined),
            onEvent(Events::CE_INSTANCE_RESULT_SHOW, &L::onResultShow),
            onEvent(Events::CE_VICTORY_FOLLOWER_UPGRADE, &L::onFollowerUpgrade));
    }

    Events::EVENT_EXE onDeleteAll(Events::EventInfo&);
    Events::EVENT_EXE onInstanceHide(Events::EventInfo&);
    Events::EVENT_EXE onBarShow(Events::EventInfo& info);
    Events::EVENT_EXE onChapterInfo(Events::EventInfo&);
    Events::EVENT_EXE onSweepRefresh(Events::EventInfo&);
    Events::EVENT_EXE onSectionShow(Events::EventInfo& info);
    Events::EVENT_EXE onDialog(Events::EventInfo& info);
    Events::EVENT_EXE onJoined(Events::EventInfo& info);
    Events::EVENT_EXE onResultShow(Events::EventInfo& info);
    Events::EVENT_EXE onFollowerUpgrade(Events::EventInfo& info);

    // The change to the battle scene once the server confirms a join.
    void joinInstance(int instanceId);
    // A join from a result screen's next button: always the plain chapter join.
    void sendChapterJoin(int chapterId, int plot);

    // Result screens (instance_results_flow.cpp).
    void showUIInstanceResult(int kind, InstanceResultData* result);
    void showUIInstanceVictory(InstanceResultData* result);
    void showUIInstanceLose();
    void hideUIInstanceVictory();
    void hideUIInstanceLose();
    UIInstanceVictoryNew* victory() const { return result_.victory; }
    UIInstanceLoseNew* lose() const { return result_.lose; }
    int nextChapterId() const { return result_.nextChapterId; }
    int nextSpCost() const { return result_.nextSpCost; }
    void onClickButtonCallBack_UIInstanceVictoryNewBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceVictoryNewNextBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceVictoryNewBackBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceVictoryNewReportBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceLoseNewBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceLoseTips1Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceLoseTips2Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceLoseTips3Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceLoseTips4Btn(engine::Object*, engine::ControlEvent);
    void callBackGoodItem(engine::Object* icon);

    // Story dialogs (story_dialogs.cpp).
    static constexpr int kDialogBattleEnd = 2;  // the closing dialog of a battle; its end sends the result
    static constexpr float kDialogLineSeconds = 2;
    static constexpr int kDialogBubblesInView = 6;
    void autoSkipBtn();
    void autoSkipBtnWithBattleEnd();
    void showUIInstanceDialog(int instanceId, int type);
    void showUIInstanceDialogIndex(int line);
    void hideUIInstanceDialog(bool notify);
    UIInstanceDialog* dialog() const { return dialog_.screen; }
    int dialogLine() const { return dialog_.line; }
    std::size_t dialogLineCount() const { return dialog_.lines.size(); }
    void onClickButtonCallBack_UIInstanceDialogNextBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceDialogSkipBtn(engine::Object*, engine::ControlEvent);

    void deleteUI();
    ~UIInstanceLogic() override;
    void showUIInstanceBar(int chapterToSelect);
    void hideUIInstanceBar();
    // The left list, selecting the row of the chapter (the first row when none matches), then the right side.
    void refreshUIInstanceBarLeft(int chapterToSelect);
    void refreshUIInstanceBar();
    void refreshUIInstanceBarPageBtn();
    void sendChapterJoin();
    void sendInstanceJoin();
    void sendInstanceSweep();

    // The stamina a row costs: instances truncate the discounted cost, chapters round it up; discounts in sixths.
    static int discountedCost(int cost, int discount, bool chapter);

    bool isChapterMode() const { return bar_.mode >= 1; }
    UIInstanceBar* bar() const { return bar_.screen; }
    int sectionId() const { return bar_.sectionId; }
    int instanceId() const { return bar_.instanceId; }
    int difficulty() const { return bar_.difficulty; }
    const std::vector<T_INSTANCE>& rows() const { return bar_.rows; }

    unsigned numberOfCellsInTableView(engine::TableView& view) override;
    engine::Size tableCellSizeForIndex(engine::TableView& view, unsigned index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView& view, unsigned index) override;

    void onClickButtonCallBack_UIInstanceBarCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceBarNormalBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceBarHardBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceBarBattleBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceBarAutoBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceBarPreviousBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceBarNextBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceBarScrollViewBtn(engine::Object* sender, engine::ControlEvent);

private:
    struct BarState {
        engine::Ref<UIInstanceBar> screen;
        engine::Ref<CustomScrollBar> scrollBar;
        int sectionId = 0;   // chapter mode: a section; instance mode: an instance type
        int instanceId = 0;  // the chosen row
        int mode = 0;        // 0 instance mode, else the plot of the section (301, 302)
        int difficulty = kNormal;
        bool sweepResult = false;
        std::vector<T_INSTANCE> rows;
    };

    void fillRow(UIInstanceBarScrollView* row, const T_INSTANCE& instance) const;
    int chapterOfChosen() const;
    // Raises event 132 for the section's first chapter, asking the server for its task ids first when unknown.
    void openSection(int sectionId);

    struct DialogState {
        engine::Ref<UIInstanceDialog> screen;
        int instanceId = 0;
        int type = 0;
        int line = 0;  // 1-based, the last line shown
        std::vector<T_INSTANCE_DIALOG> lines;
    };

    struct ResultState {
        engine::Ref<UIInstanceVictoryNew> victory;
        engine::Ref<UIInstanceLoseNew> lose;
        int nextChapterId = 0;
        int nextPlot = 0;
        int nextSpCost = 0;  // the next chapter's undiscounted stamina
        std::vector<int> levelUpHeroIds;
    };

    void fillVictory(const InstanceResultData& result);
    void offerNextChapter(const InstanceResultData& result);
    void goHomeFromLose(Events::CallbackEventID tip);

    engine::TableViewCell* dialogCellAtIndex(engine::TableView& view, unsigned index);

    BarState bar_;
    DialogState dialog_;
    ResultState result_;
};
