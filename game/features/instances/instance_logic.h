// The instance controller: the instance screen of instance types, the instance bar of a section's chapters or a
// type's instances, the join and sweep requests sent from it, the section navigation between bars, the battles' story
// dialogs, results, rankings and the tower.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/core/events/event_ids.h"
#include "game/data/model/instance_records.h"
#include "game/data/model/ornament_data.h"
#include "game/data/tables/db_manager.h"
#include "game/features/instances/battle_report.h"
#include "game/features/instances/idle_result.h"
#include "game/features/instances/instance_bar.h"
#include "game/features/instances/instance_dialog.h"
#include "game/features/instances/instance_results.h"
#include "game/features/instances/instance_select.h"
#include "game/features/instances/speed_ranking.h"
#include "game/features/instances/tower_screens.h"
#include "game/protocol/kinds.h"
#include "game/ui/icons/hero_icons.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/screen/base_logic.h"
#include "game/ui/widgets/scroll_bar.h"

class UIInstanceLogic : public Controller<UIInstanceLogic>, public engine::TableViewDelegate {
public:
    static constexpr int kNormal = 1;
    static constexpr int kHard = 2;
    static constexpr int kFoughtChapter = 2;  // chapters of this type are fought; normal chapters of any other run idle

    static constexpr auto events() {
        using L = UIInstanceLogic;
        return eventTable(
            onEvent(Events::CE_UI_DELETE_ALL, &L::onDeleteAll),
            onEvent(Events::CE_INSTANCE_TYPE_OPEN_RECEIVED, &L::onTypeOpenReceived),
            onEvent(Events::CE_INSTANCE_HIDE, &L::onInstanceHide), onEvent(Events::CE_INSTANCE_BAR_SHOW, &L::onBarShow),
            onEvent(Events::CE_CHAPTER_INFO_RECEIVED, &L::onChapterInfo),
            onEvent(Events::CE_INSTANCE_SWEEP_BAR_REFRESH, &L::onSweepRefresh),
            onEvent(Events::CE_INSTANCE_SECTION_SHOW, &L::onSectionShow),
            onEvent(Events::CE_INSTANCE_DIALOG, &L::onDialog), onEvent(Events::CE_INSTANCE_JOINED, &L::onJoined),
            onEvent(Events::CE_INSTANCE_TYPE_OPEN_REQUEST, &L::onTypeOpenRequest),
            onEvent(Events::CE_INSTANCE_BAR_SHOW_PART, &L::onBarShowPart),
            onEvent(Events::CE_INSTANCE_DATA_REFRESH, &L::onInstanceDataRefresh),
            onEvent(Events::CE_INSTANCE_START_DIALOG_SHOW, &L::onStartDialogShow),
            onEvent(Events::CE_INSTANCE_BAR_RESTORE, &L::onBarRestore),
            onEvent(Events::CE_GUIDE_INSTANCE_BATTLE, &L::onGuideBattle),
            onEvent(Events::CE_TASK_REWARD_CLAIM, &L::onTaskRewardClaim),
            onEvent(Events::CE_TASK_REWARD_CLOSED, &L::onTaskRewardClosed),
            onEvent(Events::CE_INSTANCE_RESULT_SHOW, &L::onResultShow),
            onEvent(Events::CE_VICTORY_FOLLOWER_UPGRADE, &L::onFollowerUpgrade),
            onEvent(Events::CE_PLAYER_DATA_CHANGED, &L::onPlayerChanged),
            onEvent(Events::CE_BABEL_REQUEST, &L::onBabelRequest), onEvent(Events::CE_BABEL_SHOW, &L::onBabelShow),
            onEvent(Events::CE_BABEL_BATTLE_START, &L::onBabelBattleStart),
            onEvent(Events::CE_BABEL_RANKING_RECEIVED, &L::onBabelRanking),
            onEvent(Events::CE_INSTANCE_SPEED_RANKING_RECEIVED, &L::onSpeedRanking),
            onEvent(Events::CE_INSTANCE_SPEED_RANKING_REQUEST, &L::onSpeedRankingRequest),
            onEvent(Events::CE_INSTANCE_RANKING_HIDE, &L::onSpeedRankingHide),
            onEvent(Events::CE_INSTANCE_REPORT_SHOW, &L::onReportShow),
            onEvent(Events::CE_GUAJI_RESULT_SHOW, &L::onIdleResultShow),
            onEvent(Events::CE_ORNAMENT_VICTORY_SHOW, &L::onOrnamentVictory),
            onEvent(Events::CE_ARENA_BATTLE_END, &L::onArenaBattleEnd));
    }

    Events::EVENT_EXE onDeleteAll(Events::EventInfo&);
    Events::EVENT_EXE onTypeOpenRequest(Events::EventInfo&);
    Events::EVENT_EXE onTypeOpenReceived(Events::EventInfo& info);
    Events::EVENT_EXE onInstanceDataRefresh(Events::EventInfo&);
    Events::EVENT_EXE onBarShowPart(Events::EventInfo& info);
    Events::EVENT_EXE onStartDialogShow(Events::EventInfo& info);
    Events::EVENT_EXE onBarRestore(Events::EventInfo&);
    Events::EVENT_EXE onGuideBattle(Events::EventInfo&);
    // A growth task done during play is claimed at once; a result's countdown waits until its popup closes.
    Events::EVENT_EXE onTaskRewardClaim(Events::EventInfo& info);
    Events::EVENT_EXE onTaskRewardClosed(Events::EventInfo&);
    Events::EVENT_EXE onInstanceHide(Events::EventInfo&);
    Events::EVENT_EXE onBarShow(Events::EventInfo& info);
    Events::EVENT_EXE onChapterInfo(Events::EventInfo&);
    Events::EVENT_EXE onSweepRefresh(Events::EventInfo&);
    Events::EVENT_EXE onSectionShow(Events::EventInfo& info);
    Events::EVENT_EXE onDialog(Events::EventInfo& info);
    Events::EVENT_EXE onJoined(Events::EventInfo& info);
    Events::EVENT_EXE onResultShow(Events::EventInfo& info);
    Events::EVENT_EXE onFollowerUpgrade(Events::EventInfo& info);
    // The player's figures arrive after a won floor's verdict: a count to a floor they no longer pay for stops.
    Events::EVENT_EXE onPlayerChanged(Events::EventInfo& info);
    Events::EVENT_EXE onBabelRequest(Events::EventInfo&);
    Events::EVENT_EXE onBabelShow(Events::EventInfo& info);
    Events::EVENT_EXE onBabelBattleStart(Events::EventInfo&);
    Events::EVENT_EXE onBabelRanking(Events::EventInfo& info);
    Events::EVENT_EXE onSpeedRanking(Events::EventInfo& info);
    Events::EVENT_EXE onSpeedRankingRequest(Events::EventInfo& info);
    Events::EVENT_EXE onSpeedRankingHide(Events::EventInfo&);
    Events::EVENT_EXE onReportShow(Events::EventInfo&);
    Events::EVENT_EXE onIdleResultShow(Events::EventInfo& info);
    Events::EVENT_EXE onOrnamentVictory(Events::EventInfo& info);
    Events::EVENT_EXE onArenaBattleEnd(Events::EventInfo& info);
    // The victory of a treasure room, offering the vault's next room once this one is cleared.
    void showOrnamentVictory(int stars, int exp, int gold, const RefList<OrnamentItemData>& items,
                             const std::vector<int>& goodsIds, const std::vector<int>& goodsCounts, int time,
                             int bestTime, bool completes);
    void callBackOrnamentItem(engine::Object* icon);
    int nextOrnamentType() const { return result_.nextOrnamentType; }
    int nextOrnamentLevel() const { return result_.nextOrnamentLevel; }

    // The idle chapter's result and its report (idle_result.cpp).
    void showUIInstanceResultGuaJi(int kind, InstanceResultData_GuaJi* result);
    void initUIInstanceResultGuaJi(bool won, InstanceResultData_GuaJi* result);
    void hideUIInstanceResult();
    void showUIInstanceResultReport();
    void hideUIInstanceResultReport();
    void initUIInstanceResultReport();
    void sendIdleChapterJoin(int chapterId);
    void autoBabelNextGuaJi();
    UIInstanceResult* idleResult() const { return idle_.screen; }
    UIInstanceResultReport* idleReport() const { return idle_.report; }
    int idleNextChapterId() const { return idle_.nextChapterId; }
    bool countdownPaused() const { return result_.countdownPaused; }
    bool sweepResultShown() const { return bar_.sweepResult; }
    void onClickButtonCallBack_UIInstanceResultCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceResultVictoryNextBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceResultLoseNextBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceResultLoseTips1Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceResultLoseTips2Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceResultLoseTips3Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceResultLoseTips4Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceResultVictoryReportBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceResultLoseReportBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceResultReportCloseBtn(engine::Object*, engine::ControlEvent);

    // The battle report (battle_report.cpp).
    void showUIInstanceReport();
    void hideUIInstanceReport();
    void refreshUIInstanceReportData();
    UIInstanceReport* report() const { return report_.screen; }
    bool reportOnTeamPage() const { return report_.teamPage; }
    void onClickButtonCallBack_UIInstanceReportCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceReportMemberBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceReportTeamBtn(engine::Object*, engine::ControlEvent);

    // The tower (tower_flow.cpp, tower_lists.cpp).
    void sendBabel();
    void showUITower(BabelData* data);
    void hideUITower();
    void selectUITower(int difficulty);
    void selectTowerLevel(int floor);
    void showUITowerBar(int floor);
    void hideUITowerBar();
    void sendBabelBattle(int instanceId);
    void sendBabelRanking();
    void showUITowerRanking(int difficulty);
    void hideUITowerRanking();
    void initUITowerRanking(int difficulty);
    void showUITowerReward(int difficulty);
    void hideUITowerReward();
    void initUITowerReward(int difficulty);
    UITower* tower() const { return tower_.screen; }
    UITowerBar* towerBar() const { return tower_.bar; }
    UITowerRanking* towerRanking() const { return tower_.ranking; }
    UITowerReward* towerReward() const { return tower_.reward; }
    int towerDifficulty() const { return tower_.difficulty; }
    int towerFloor() const { return tower_.floor; }
    int towerInstanceId() const { return tower_.instanceId; }
    const std::vector<int>& towerEnemies() const { return tower_.monsterTeamIds; }
    const std::vector<int>& towerRewardGoods() const { return tower_.rewardGoodsIds; }
    void onClickButtonCallBack_UITowerCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UITowerNormalBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UITowerHardBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UITowerRankingButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UITowerRewardButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UITowerScrollViewNode1Btn1(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UITowerBarCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UITowerBarBattleBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UITowerBarPreviousBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UITowerBarNextBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UITowerRankingCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UITowerRankingNormalBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UITowerRankingHardBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UITowerRewardCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UITowerRewardNormalBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UITowerRewardHardBtn(engine::Object*, engine::ControlEvent);
    void lookMonster(engine::Object* icon);
    void lookGoods(engine::Object* icon);

    // Speed rankings (speed_ranking.cpp).
    void sendInstanceCompeteSpeed(int sceneType, int instanceId);
    void showUIInstanceRanking();
    void hideUIInstanceRanking();
    UIInstanceRanking* speedRanking() const { return speed_.screen; }
    void onClickButtonCallBack_UIInstanceRankingCloseBtn(engine::Object*, engine::ControlEvent);

    // The change to the battle scene once the server confirms a join.
    void joinInstance(int instanceId);
    // A join from a result screen's next button: always the plain chapter join.
    void sendChapterJoin(int chapterId, int plot);

    // Result screens (instance_results_flow.cpp).
    void showUIInstanceResult(int kind, InstanceResultData* result);
    void showUIInstanceVictory(InstanceResultData* result);
    void showUIInstanceLose();
    // An arena match's end: a win when a is above 0; the five values are the server's, b to e its points.
    void showArena(int a, int b, int c, int d, int e);
    void showUIInstanceVictory(int a, int b, int c, int d, int e);
    void showUIInstanceLose(int points, int total);
    // A hero that rose a level: marked at once on an open victory, else on the next victory's figures.
    void showInstanceVictoryFollowerUpGrade(int heroId);
    // On to the next chapter, floor or treasure room the victory offers; the victory closes unless kept.
    void victoryNextInstance(bool keepScreen);
    void victoryNextInstanceOk(engine::Object*) { victoryNextInstance(false); }
    void hideUIInstanceVictory();
    void hideUIInstanceLose();
    UIInstanceVictoryNew* victory() const { return result_.victory; }
    UIInstanceLoseNew* lose() const { return result_.lose; }
    int nextChapterId() const { return result_.nextChapterId; }
    const std::vector<int>& levelUpHeroIds() const { return result_.levelUpHeroIds; }
    int nextSpCost() const { return result_.nextSpCost; }
    int nextTowerInstanceId() const { return result_.nextTowerInstanceId; }
    int countdown() const { return result_.countdown; }
    // The victory's count towards the next floor, a tick every 1.1 s; at 0 it presses Next.
    void autoBabelNext();
    void onClickButtonCallBack_UIInstanceVictoryNewBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceVictoryNewNextBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceVictoryNewBackBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceVictoryNewReportBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceLoseNewReportBtn(engine::Object*, engine::ControlEvent) {
        showUIInstanceReport();
    }
    void onClickButtonCallBack_UIInstanceLoseNewBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceLoseTips1Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceLoseTips2Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceLoseTips3Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceLoseTips4Btn(engine::Object*, engine::ControlEvent);
    // The older result screens' own buttons: the victory's goes home as the close button does, the defeat's is inert.
    void onClickButtonCallBack_UIInstanceVictoryBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceLoseBtn(engine::Object*, engine::ControlEvent);
    void callBackGoodItem(engine::Object* icon);

    // The instance screen of instance types (instance_select_flow.cpp); tabs 1 heroes, 2 items, 3 activities.
    static constexpr int kTabHeroes = 1, kTabItems = 2, kTabActivities = 3;
    static constexpr int kTowerType = 800017;
    void sendInstanceTypeOpen();
    void sendInstanceInfo();
    void showUIInstance();
    void initUIInstance();
    void refreshInstanceData();
    void hideUIInstance();
    UIInstance* instanceScreen() const { return select_.screen; }
    int instanceTab() const { return select_.tab; }
    const RefList<UIInstanceSelect>& instanceCards() const { return select_.cards; }
    // Whether the player's level lies within the instance's limits; a limit of 0 is none.
    static bool getInsanceIsOpen(const T_INSTANCE& instance);
    void callBackUIInstanceSelect(engine::Object*) {}
    void onClickButtonCallBack_UIInstanceCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstancePreviousBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceNextBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceHeroBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceItemBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceActivityBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceBarButton(engine::Object* sender, engine::ControlEvent);

    // The first instance's prologue and lesson (story_dialogs.cpp).
    static constexpr int kFirstInstance = 500001;
    void showUIStartDialog(int instanceId, int type);
    void initUIStartDialog(int instanceId, int type);
    void refreshUIStartDialog(int line);
    void hideUIStartDialog();
    void showUIInstanceDialogGuide();
    void initUIInstanceDialogGuide();
    void hideUIInstanceDialogGuide();
    void delayForCombineSkill();
    void updateGuide();
    UIStartDialog* startDialog() const { return start_.screen; }
    int startDialogLine() const { return start_.line; }
    std::size_t startDialogLineCount() const { return start_.lines.size(); }
    UIInstanceDialogGuide* dialogGuide() const { return guide_; }
    void onClickButtonCallBack_UIStartDialogNextBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIStartDialogSkipBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceDialogGuideCloseBtn(engine::Object*, engine::ControlEvent);

    // Story dialogs (story_dialogs.cpp).
    static constexpr int kDialogBattleEnd = INSTANCE_DIALOG_CLOSING;  // its end sends the result
    static constexpr float kDialogLineSeconds = 2;
    static constexpr int kDialogBubblesInView = 6;
    void autoSkipBtn();
    void autoSkipBtnWithBattleEnd();
    void showUIInstanceDialog(int instanceId, int type);
    void showUIInstanceDialogIndex(int line);
    void hideUIInstanceDialog(bool notify);
    // A speaker's face at the end of its animation: back to its pool.
    void magicCallBackDown(engine::Node* node);
    std::size_t dialogFacesPlaying() const { return dialog_.faces.size(); }
    UIInstanceDialog* dialog() const { return dialog_.screen; }
    int dialogLine() const { return dialog_.line; }
    std::size_t dialogLineCount() const { return dialog_.lines.size(); }
    void onClickButtonCallBack_UIInstanceDialogNextBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceDialogSkipBtn(engine::Object*, engine::ControlEvent);

    void deleteUI();
    ~UIInstanceLogic() override;
    void showUIInstanceBar(int chapterToSelect);
    // The bar without a list: its first chosen row turns it to instance mode.
    void showUIInstanceBarForPart(int part);
    void hideUIInstanceBar();
    // The left list, selecting the row of the chapter (the first row when none matches), then the right side.
    void refreshUIInstanceBarLeft(int chapterToSelect);
    void refreshUIInstanceBar();
    void refreshUIInstanceBarPageBtn();
    void sendChapterJoin();
    void sendInstanceJoin();
    void sendInstanceSweep();

    // A chapter join from the bar: normal chapters of any type but 2 are run as idle battles, never from a result.
    void joinChapter(int chapterId, bool fromResult);
    static bool joinsIdle(int difficulty, bool fromResult, int chapterType);
    // Whether a chapter's bar offers its fastest clears: all but the first chapter at normal difficulty run idle.
    static bool ranksChapter(int chapterId, int difficulty, int chapterType);

    // The stamina a row costs: instances truncate the discounted cost, chapters round it up; discounts in sixths.
    static int discountedCost(int cost, int discount, bool chapter);

    // The cells of the bar's and the tower bar's enemy and reward lists.
    void setUIInstanceBarScrollView1BarInfo(UICharacterClickSlider* icon, int teamId);
    void setUIInstanceBarScrollView2BarInfo(UIItemClickSlider* icon, int goodsId);

    bool isChapterMode() const { return bar_.mode >= 1; }
    UIInstanceBar* bar() const { return bar_.screen; }
    int sectionId() const { return bar_.sectionId; }
    int instanceId() const { return bar_.instanceId; }
    int difficulty() const { return bar_.difficulty; }
    const std::vector<T_INSTANCE>& rows() const { return bar_.rows; }
    const std::vector<int>& barEnemies() const { return bar_.monsterTeamIds; }
    const std::vector<int>& barRewardGoods() const { return bar_.rewardGoodsIds; }

    void onClickButtonCallBack_UIInstanceBarCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceBarNormalBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceBarHardBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceBarBattleBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceBarAutoBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceBarPreviousBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceBarNextBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceBarScrollViewBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIInstanceBarRankingBtn(engine::Object*, engine::ControlEvent);
    // The confirmed paid entry of the chosen row, or its free one.
    void confirmBattle(engine::Object*);
    void confirmSweep(engine::Object*);
    void oncallback_no(engine::Object*) {}

private:
    struct SelectState {
        engine::Ref<UIInstance> screen;
        std::map<int, RefList<InstanceDataTypeItem>> lists;  // by tab
        int tab = 0;
        RefList<UIInstanceSelect> cards;
        std::map<int, int> spDiscounts;  // type id -> stamina discount in sixths
    };
    struct StartDialogState {
        engine::Ref<UIStartDialog> screen;
        int line = 0;  // 0-based
        int type = 0;
        std::vector<T_INSTANCE_DIALOG> lines;
    };
    // The stamina discount of the bar's instance type, in sixths.
    int typeDiscount() const;
    void fillInstanceRow(UIInstanceBarScrollView* row, const T_INSTANCE& instance);
    void fillChapterRow(UIInstanceBarScrollView* row, const T_INSTANCE& instance);
    void fillTaskReward(UIInstanceBarScrollView* row, int chapterId, int score);
    void refreshEntry(const T_INSTANCE& instance);
    void placeBarButtons(bool ranked);

    struct BarState {
        engine::Ref<UIInstanceBar> screen;
        int sectionId = 0;    // chapter mode: a section; instance mode: an instance type
        int instanceId = 0;   // the chosen row
        int mode = 0;         // 0 instance mode, else the plot of the section (301, 302)
        int part = 0;         // above 0 while the bar was opened without a list
        int rowDiscount = 6;  // of the rows' stamina, in sixths
        int price = 0;        // of the chosen row's paid entry, 0 when it is free
        int difficulty = kNormal;
        bool sweepResult = false;
        std::vector<T_INSTANCE> rows;
        std::vector<int> monsterTeamIds;
        std::vector<int> rewardGoodsIds;
        std::optional<float> autoX, battleX;  // the buttons' places in the layout, beside the ranking button
    };

    void bindBarRows(CustomTableView* table);
    void fillRow(UIInstanceBarScrollView* row, const T_INSTANCE& instance);
    int chapterOfChosen() const;
    // Raises event 132 for the section's first chapter, asking the server for its task ids first when unknown.
    void openSection(int sectionId);

    struct DialogState {
        engine::Ref<UIInstanceDialog> screen;
        int instanceId = 0;
        int type = 0;
        int line = 0;  // 1-based, the last line shown
        std::vector<T_INSTANCE_DIALOG> lines;
        std::vector<engine::Ref<engine::Node>> faces;  // playing over the lines, each taken from its pool
    };
    void playFace(UIInstanceDialogBubble* bubble, int face, int side);

    struct ResultState {
        engine::Ref<UIInstanceVictoryNew> victory;
        engine::Ref<UIInstanceLoseNew> lose;
        int nextChapterId = 0;
        int nextPlot = 0;
        int nextSpCost = 0;  // the next chapter's or floor's undiscounted stamina
        int nextTowerInstanceId = 0;
        int nextOrnamentType = 0, nextOrnamentLevel = 0;
        RefList<OrnamentItemData> ornamentItems;
        int countdown = -1;  // seconds left before the next floor starts by itself; -1 while none runs
        bool countdownPaused = false;
        std::string nextTitle;  // the next button's caption while the count stands in its place
        std::vector<int> levelUpHeroIds;
    };

    // The victory screen loaded and centred with nothing offered yet, or null; presentVictory() then shows it.
    UIInstanceVictoryNew* openVictory();
    void presentVictory();
    UIInstanceLoseNew* openLose();
    // The line-up across a result screen; a victory's figures cheer, and with `marks` those that rose a level say so.
    void placeTeamAvatars(TeamAvatars& avatars, bool victory, bool marks);
    // Next hidden and Back moved between the two where the victory offers nothing further.
    void offerNothingNext(UIInstanceVictoryNew* screen);
    void fillVictory(const InstanceResultData& result);
    void offerNextChapter(const InstanceResultData& result);
    void offerNextFloor(const InstanceResultData& result);
    void goHomeFromLose(Events::CallbackEventID tip);

    void fillBubble(UIInstanceDialogBubble& bubble, unsigned index);

    struct TowerState {
        engine::Ref<UITower> screen;
        engine::Ref<UITowerBar> bar;
        engine::Ref<UITowerRanking> ranking;
        engine::Ref<UITowerReward> reward;
        engine::Ref<BabelData> babel;
        engine::Ref<BabelRankingData> rankingData;
        int difficulty = kNormal;
        int rewardDifficulty = kNormal;
        int rankingDifficulty = kNormal;
        int floor = 0;  // 0-based
        int instanceId = 0;
        std::vector<int> monsterTeamIds;
        std::vector<int> rewardGoodsIds;
    };

    struct SpeedState {
        engine::Ref<UIInstanceRanking> screen;
        engine::Ref<InstanceSpeedData> data;
    };

    void initUITowerBar(int floor);
    void updateTowerTime();
    void fillTowerPage(UITowerScrollView* page, int index);
    void fillTowerGate(engine::Node* drawing, int kind, UITowerScrollView::Gate& gate, int gateIndex, int floor,
                       bool big);
    void fillTowerRankingRow(UITowerRankingScrollView* row, unsigned index);
    void fillTowerRewardRow(UITowerRewardScrollView* row, unsigned index);
    const std::vector<BabelData::Floor>* towerFloors(int difficulty) const;
    unsigned towerPageCount() const;
    unsigned towerRewardRowCount() const;
    static constexpr int kTowerRowsInView = 5;
    // The enemy teams and reward goods of the bar and of the tower's floor panel, six icons to a view.
    void bindEnemiesAndRewards(CustomTableView* enemies, CustomTableView* rewards, const std::vector<int>& teams,
                               const std::vector<int>& goods);

    struct IdleState {
        engine::Ref<UIInstanceResult> screen;
        engine::Ref<UIInstanceResultReport> report;
        engine::Ref<InstanceResultData_GuaJi> result;
        int nextChapterId = 0;
    };
    void idleTip(Events::CallbackEventID tip);

    struct ReportState {
        engine::Ref<UIInstanceReport> screen;
        bool teamPage = true;
    };

    SelectState select_;
    BarState bar_;
    DialogState dialog_;
    StartDialogState start_;
    engine::Ref<UIInstanceDialogGuide> guide_;
    ReportState report_;
    IdleState idle_;
    ResultState result_;
    TowerState tower_;
    SpeedState speed_;
};
