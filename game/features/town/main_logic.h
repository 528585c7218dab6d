// UIMainLogic: the controller of what sits over the world; it builds the town HUD and routes its buttons by events.
// One class with a state struct and a source file for each topic: the town HUD (town.cpp), its marks and popups
// (town_marks.cpp), the lost link (reconnect.cpp), the player panels (player_panel.cpp) and the assistant
// (assistant.cpp); the battle HUD has its own folder, game/features/battle/.
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/controls/table_view.h"
#include "game/core/events/event_ids.h"
#include "game/ui/screen/base_logic.h"

// Forward declarations are enough here since the class holds these screens only through pointers
// and engine::Ref. The screen headers include this one, as assistant_screens.h does, so including
// them back would make a cycle. A source file that touches a screen's members includes that
// screen's header itself.
class UIMain;
class UIMainScrollLayer;
class UIMainWar;
class UISystemOpen;
class UIPlayerInfo;
class UIPlayerChooseIcon;
class UIPlayerChooseIconScrollView;
class UIPlayerActionClick;
class UIPlayerInfoResult;
class UIPlayerLevelUpResultNew;
class UIPlayerInfoModifyName;
class UIPlayerInfoBindAccount;
class UIAssistant;
class UIManagerChooseInstance;
class UIManagerResultNew;
class AssistantResultData;
class CustomScrollBar;
namespace world {
// Must be declared inside its own namespace: a plain class BaseSprite at global scope would be a
// different type, and the private methods that take const world::BaseSprite& would not match their
// callers.
class BaseSprite;
}

// The subscriptions of several topics as one table, in the order given.
template <class T, std::size_t... N>
constexpr auto joinEvents(const std::array<EventRow<T>, N>&... tables) {
    // The length is the sum of all table lengths, so tables of 2 and 3 rows give 5. The fold has
    // no starting value, so a call with no table does not compile. The braces give the rows a
    // value at once, which a constant expression needs before C++20.
    std::array<EventRow<T>, (N + ...)> all{};
    // Write position in the joined table. The comma fold runs from left to right, copying a table
    // and then moving on by its length: with tables of 2 and 3 rows it goes 0, 2, 5. Both steps
    // must stay in this order, or a table would land past its place.
    std::size_t at = 0;
    ((std::copy(tables.begin(), tables.end(), all.begin() + at), at += N), ...);
    return all;
}

// Each topic brings three things: a table of events, the handlers the table points to, and a
// private struct with its state. The tables are joined in events(), and the structs belong to the
// controller, so what they hold outlives the screens. A new topic needs all three, and its table
// has to be added to events() or its handlers are not subscribed.
class UIMainLogic : public Controller<UIMainLogic> {
public:
    // The argument of ShowUIMain.
    enum UI_TYPE_MAIN { UI_TYPE_MAIN_RESET = -1, UI_TYPE_MAIN_TOWN = 0, UI_TYPE_MAIN_BATTLE = 1 };
    // The argument of refreshUIMain: accepted for its callers, never read.
    enum UI_TYPE_MAIN_REFRESH { UI_TYPE_MAIN_REFRESH_SHOW = 0, UI_TYPE_MAIN_REFRESH_PLAYER = 1 };
    // Which feature the unlock popup announces: an index into its picture table.
    enum UI_TYPE_SYSTEMOPEN { UI_TYPE_SYSTEMOPEN_TAVERN = 0, UI_TYPE_SYSTEMOPEN_COUNT = 16 };

    // ---- town HUD (town.cpp)
    static constexpr auto townEvents() {
        using L = UIMainLogic;
        // A function and not a data member: inside a function body the whole class is known, so
        // the table can name private handlers declared much further down. CE_UI_DELETE_ALL and
        // CE_MAIN_UI_HIDE share onHide, so a change to that handler affects both the general
        // clearing of the UI and the plain hiding of the HUD.
        return eventTable(
            onEvent(Events::CE_UI_DELETE_ALL, &L::onHide), onEvent(Events::CE_MAIN_UI_OPEN, &L::onOpen),
            onEvent(Events::CE_MAIN_UI_HIDE, &L::onHide), onEvent(Events::CE_MAIN_UI_SHOW, &L::onShow),
            onEvent(Events::CE_MAIN_UI_HIDE_ONLY, &L::onHideOnly), onEvent(Events::CE_ARENA_SHOW, &L::onArena),
            onEvent(Events::CE_MAIN_RESERVED_259, &L::onIgnored),
            onEvent(Events::CE_ENERGY_RECHARGE_DATA_REQUEST, &L::onEnergyRequest),
            onEvent(Events::CE_ENERGY_RECHARGE_DATA_RECEIVED, &L::onEnergyOffer),
            onEvent(Events::CE_MAIN_FUNC_YUANZHENG, &L::onExpedition),
            onEvent(Events::CE_MAIN_FUNC_INSTANCE, &L::onInstance), onEvent(Events::CE_MAIN_FUNC_LEGION, &L::onLegion),
            onEvent(Events::CE_MAIN_FUNC_BATTLE, &L::onBattle),
            onEvent(Events::CE_MAIN_FUNC_LOCKED_MSG, &L::onLockedMessage),
            onEvent(Events::CE_ADD_SUCCEED_TIP, &L::onAddSucceedTip),
            onEvent(Events::CE_TASK_REWARD_RECEIVED, &L::onTaskRewardReceived),
            onEvent(Events::CE_AFFICHE_REQUEST, &L::onAfficheRequest),
            onEvent(Events::CE_MAIN_PLAYERS_WALK, &L::onPlayersWalk));
    }

    // Takes a UI_TYPE_MAIN value as an int. It differs from showUIMain() below only in its first
    // letter and its argument, so a slip in the case can pick the other method; the missing or
    // extra argument is what makes the compiler object.
    void ShowUIMain(int type);
    void hideUIMain();
    // The same as hideUIMain() under a second name: there is no separate, stronger removal, so
    // callers of either one get the same effect.
    void deleteUIMain() { hideUIMain(); }
    void showUIMain();
    void onlyhideUIMain();

    // Level-checked entries: below the opening level they only say which level opens them.
    void showLegion();
    void openInstance();
    void showBattle();
    void showYuanzheng();
    void showArena();

    // Gives the bare pointer, which starts as null and is not owned here. Test it before use and
    // do not keep it: the HUD belongs to its parent node.
    UIMain* townHud() const { return town_.hud; }
    UIMainScrollLayer* scrollLayer() const { return town_.scroll; }
    bool getIsPackageRedNeedShow() const { return town_.bagMark; }
    // Stores the flag and nothing more, so the mark on screen does not change by this call; a
    // refresh of the HUD has to follow where the change should be seen. setIsTaskReward works the
    // same way.
    void setIsPackageRedNeedShow(bool on) { town_.bagMark = on; }
    bool getIsTaskReward() const { return town_.taskReward; }
    void setIsTaskReward(bool on) { town_.taskReward = on; }

    // All the button handlers below share one signature, the sender and the control event, because
    // that is the form in which a screen's bind hands them to the layout. Changing the parameters
    // of one breaks the place that binds it.
    void onClickButtonCallBack_MainAddEnergyButton(engine::Object*, engine::ControlEvent);
    void onClickMainFunctionSynthsisButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainAddMoneyButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainAddCoinButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionMemberListButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionFactionButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionTeamButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionGetMemberButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionShopButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionAchievementButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionMailButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionBagButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionChapterButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionTreasureButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionArenaButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionCampWarButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionTowerButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionInstanceButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionRankingButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionBattleButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionCampButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionManagerButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainActivityButton3(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainActivityButton5(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionRewardTaskButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainActivityButton6(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionTaskButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainActivityButton2(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainViewVIPButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionFuliButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainActivityShareButton(engine::Object*, engine::ControlEvent);

    // ---- town marks, the top row, the energy timer and the unlock popup (town_marks.cpp)
    static constexpr auto markEvents() {
        using L = UIMainLogic;
        // Several events may end in one handler. The activity countdown and the share state both
        // go to onTopRow, and the two team events both go to onTeamMark, so those handlers have to
        // suit either cause. The hang state and ask number events go to onIgnored, which marks
        // them done without any work.
        return eventTable(onEvent(Events::CE_PLAYER_DATA_CHANGED, &L::onPlayerChanged),
                          onEvent(Events::CE_MAIN_TREASURES_REFRESH, &L::onTreasuresMark),
                          onEvent(Events::CE_ACHIEVEMENT_RED_POINT_REFRESH, &L::onAchievementMark),
                          onEvent(Events::CE_MAIL_UNREAD_COUNT_RECEIVED, &L::onMailMark),
                          onEvent(Events::CE_ACTIVITY_COUNTDOWN_REFRESH, &L::onTopRow),
                          onEvent(Events::CE_PACKAGE_RED_POINT_REFRESH, &L::onBagMark),
                          onEvent(Events::CE_TASK_STATE_CHANGED, &L::onTaskMark),
                          onEvent(Events::CE_SHARE_STATE_REFRESH, &L::onTopRow),
                          onEvent(Events::CE_HANG_STATE_REFRESH, &L::onIgnored),
                          onEvent(Events::CE_ACTIVITY_STATE_REFRESH, &L::onActivityMark),
                          onEvent(Events::CE_MAIN_TEAM_REFRESH, &L::onTeamMark),
                          onEvent(Events::CE_MONTH_PAY_STATE_REFRESH, &L::onMonthPayMark),
                          onEvent(Events::CE_ASK_NUM_REFRESH, &L::onIgnored),
                          onEvent(Events::CE_VITALITY_RECOVERY_TIMER_OPEN, &L::onVitalityTimer),
                          onEvent(Events::CE_MAIN_TEAM_DATA_CHANGED, &L::onTeamMark),
                          onEvent(Events::CE_OPEN_GAME_UI, &L::onOpenGameUI),
                          onEvent(Events::CE_POWER_CHANGED, &L::onPowerChanged),
                          onEvent(Events::CE_SYSTEM_OPEN_CHECK, &L::onSystemOpenCheck),
                          onEvent(Events::CE_SYSTEM_OPEN_SHOW, &L::onSystemOpenShow));
    }

    // Every call refreshes the whole town HUD; the kind is accepted for its callers and not read.
    void refreshUIMain(int kind);
    void refreshUIMainTreasures(int count);
    void refreshUIMainMail();
    void refreshUIMainTask();
    void refreshPackageRedPoint(int shown);
    void refreshUIMainTeam();
    void refreshUIAchievement();
    void refreshUIMainMonthPay();
    void refreshUIMainActivity();
    void refreshFistShare();
    void openGameUI();
    void refreshBattleNodeButtons();
    void openVitalityRecoveryTimer();
    void closeVitalityRecoveryTimer();
    void requestPlayerWalkData();
    void addMainPlayersWalk();
    // The type is an index, so it starts at 0 for the tavern. It comes as a plain int and the
    // compiler does not check it against UI_TYPE_SYSTEMOPEN.
    void showUISystemOpen(int type);
    void hideUISystemOpen(bool notify);
    // The Ref in marks_ holds the panel and the caller only borrows it. The result is null while
    // no popup is held, so test it first and do not keep it beyond hideUISystemOpen.
    UISystemOpen* systemOpenPanel() const { return marks_.systemOpen; }
    void onClickButtonCallBack_UISystemOpenCloseBtn(engine::Object*, engine::ControlEvent);

    // ---- the lost link, being kicked, and logging out (reconnect.cpp)
    static constexpr auto linkEvents() {
        using L = UIMainLogic;
        // A connection and its confirmation are two events with two handlers. Work that needs a
        // link known to answer belongs in onLinkRestored, not in onConnected. The two events that
        // lead to the login scene share onToLoginScene, whether or not a logout came before.
        return eventTable(
            onEvent(Events::CE_NET_DISCONNECTED, &L::onLinkLost), onEvent(Events::CE_NET_CONNECTED, &L::onConnected),
            onEvent(Events::CE_NET_CONNECTION_CONFIRMED, &L::onLinkRestored),
            onEvent(Events::CE_NET_RECONNECT_RESULT, &L::onReconnectResult),
            onEvent(Events::CE_NET_BREAK_OFF_SHOW, &L::onBreakOffShow), onEvent(Events::CE_KICKED_OUT, &L::onKickedOut),
            onEvent(Events::CE_APP_ENTER_BACKGROUND, &L::onEnterBackground),
            onEvent(Events::CE_APP_ENTER_FOREGROUND, &L::onEnterForeground),
            onEvent(Events::CE_CHEAT_SHOW, &L::onCheat), onEvent(Events::CE_BACK_TO_LOGIN, &L::onBackToLogin),
            onEvent(Events::CE_TO_LOGIN_SCENE, &L::onToLoginScene),
            onEvent(Events::CE_TO_LOGIN_SCENE_AFTER_LOGOUT, &L::onToLoginScene),
            onEvent(Events::CE_PLATFORM_ACCOUNT_CHANGED, &L::onAccountChanged),
            onEvent(Events::CE_PLATFORM_LOGOUT_SUCCEEDED, &L::onPlatformLogout),
            onEvent(Events::CE_SWITCH_ACCOUNT_EXIT_GAME, &L::onSwitchAccount));
    }

    // The lost link: two automatic reconnects, then the player is asked.
    void showNetToBreakOff();
    void showNetToBreakOff1();
    // What goes out here identifies the player again on a new link. It is tied to identifiedLink_,
    // so that one link does not carry the same message twice.
    void sendReconnect();
    void showLogin();
    void showTiren();
    void showCheat();
    // Logs out of the game and the platform and goes back to login.
    void playerInfoGameOut(engine::Object* = nullptr);
    // This one and the next take a single object, not the sender and control event of the button
    // handlers, so the two kinds cannot be exchanged where a callback is bound.
    void oncallback_NetToBreakLoginAgain(engine::Object*);
    void oncallback_NetToBreakOff(engine::Object*);

    // ---- the player's own panels (player_panel.cpp, player_head.cpp)
    static constexpr auto playerEvents() {
        using L = UIMainLogic;
        // Level-up has three events: CE_PLAYER_LEVEL_UP brings a new one, the hide event closes
        // the panel, and the result event shows it again. The last works from the figures kept in
        // player_.levels, so these must still be there after the panel is hidden.
        return eventTable(onEvent(Events::CE_PLAYER_INFO_REFRESH, &L::onPlayerInfoRefresh),
                          onEvent(Events::CE_PLATFORM_SHARE_SUCCEEDED, &L::onShared),
                          onEvent(Events::CE_AD_TRACKING_REPORT, &L::onAdReport),
                          onEvent(Events::CE_PLAYER_HEAD_CHOOSE_SHOW, &L::onHeadChooserShow),
                          onEvent(Events::CE_PLAYER_HEAD_CHOSEN, &L::onHeadChosen),
                          onEvent(Events::CE_PLAYER_LEVEL_UP, &L::onLevelUp),
                          onEvent(Events::CE_PLAYER_INFO_RESULT_SHOW, &L::onRecordShow),
                          onEvent(Events::CE_PLAYER_LEVEL_UP_HIDE, &L::onLevelUpHide),
                          onEvent(Events::CE_PLAYER_LEVEL_UP_RESULT_SHOW, &L::onLevelUpShowAgain));
    }

    void callBackPlayerhead(engine::Object*);
    void showUIPlayerInfo();
    void refreshUIPlayerInfo();
    void hideUIPlayerInfo();
    void showUIPlayerChooseIcon(int headId);
    void hideUIPlayerChooseIcon();
    void callBackChoosePlayerIcon(engine::Object* icon);
    void showUIPlayerInfoResult();
    void hideUIPlayerInfoResult();
    void showUIPlayerLevelUpResult();
    void hideUIPlayerLevelUpResult(bool follow);
    void showUIPlayerInfoModifyName();
    void hideUIPlayerInfoModifyName();
    void showUIPlayerInfoBindAccount();
    void hideUIPlayerInfoBindAccount();
    void postQVSparVeLin(int kind);
    // These accessors lend the panels held by the Refs in player_. Each gives null while its Ref
    // is empty, and a borrowed pointer should not be kept past the matching hide call.
    UIPlayerInfo* playerInfoPanel() const { return player_.info; }
    UIPlayerChooseIcon* headChooser() const { return player_.chooser; }
    UIPlayerInfoModifyName* renamePanel() const { return player_.rename; }
    UIPlayerLevelUpResultNew* levelUpPanel() const { return player_.levelUp; }
    UIPlayerInfoResult* recordPanel() const { return player_.record; }
    UIPlayerInfoBindAccount* bindPanel() const { return player_.bind; }
    // Lives in the controller, so it can still be read when the chooser itself is gone. It is 0
    // before a head has been chosen.
    int chosenHead() const { return player_.chosenHead; }

    void onClickButtonCallBack_UIPlayerInfoCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPlayerInfoModifyNameBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPlayerInfoGameOut(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPlayerInfoChangeIconBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPlayerInfoSettingBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPlayerInfoAchievementsBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPlayerInfoRecordBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPlayerInfoMonthPayBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPlayerInfoFriendsBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPlayerInfoBindAccount(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPlayerChooseIconCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPlayerChooseIconConfirmBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPlayerInfoResultCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPlayerLevelUpResultNewCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPlayerLevelUpResultNewGotoTeamBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPlayerInfoModifyNameCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPlayerInfoModifyNameConfirmBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPlayerInfoBindAccountPasswordSeeBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPlayerInfoBindAccountConfirmBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPlayerInfoBindAccountCancelBtn(engine::Object*, engine::ControlEvent);

    // ---- the assistant (assistant.cpp)
    static constexpr auto assistantEvents() {
        using L = UIMainLogic;
        // The four stages in which the assistant hears from the rest of the game: the wish to open
        // it, its data arriving, the result of using it, and the reward prompt. Only the result
        // handler is declared with a named info.
        return eventTable(onEvent(Events::CE_MAIN_FUNC_ASSISTANT, &L::onAssistantRequest),
                          onEvent(Events::CE_ASSISTANT_RECEIVED, &L::onAssistantReceived),
                          onEvent(Events::CE_ASSISTANT_USE_RESULT, &L::onAssistantResult),
                          onEvent(Events::CE_ASSISTANT_REWARD_PROMPT, &L::onAssistantPrompt));
    }

    void sendAssistant();
    void sendAssistantOpen();
    void sendAssistantSet();
    void showUIAssistant();
    void initUIAssistant();
    void hideUIAssistant();
    void refreshUIAssistantAutoBuy();
    void refreshUIAssistantRewardPrompt();
    void showUIManagerChooseInstance();
    void initUIManagerChooseInstance();
    void createAndInitUIManagerChooseInstanceBar();
    // Takes the position of a row in the chooser, counted from 0, not an instance id; the id is
    // kept apart in assistant_.chosenInstance.
    void selectUIManagerChooseInstance(int row);
    void hideUIManagerChooseInstance();
    void showUIManagerResult(AssistantResultData* result);
    void initUIManagerResult(AssistantResultData* result);
    void hideUIManagerResult();
    UIAssistant* assistantPanel() const { return assistant_.panel; }
    UIManagerChooseInstance* instanceChooser() const { return assistant_.chooser; }
    UIManagerResultNew* assistantResult() const { return assistant_.result; }
    // Gives -1 while no row is selected, so check for a negative value before using it as an
    // index.
    int assistantSelection() const { return assistant_.selected; }

    void onClickButtonCallBack_UIManagerHireBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIManagerStartBtn1(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIManagerStartBtn2(engine::Object*, engine::ControlEvent);
    // Handles the button on the assistant panel. The handler of nearly the same name with a
    // closing underscore belongs to the chooser, whose bind names it; swapping the two would still
    // compile, since their signatures are equal.
    void onClickButtonCallBack_UIManagerChooseInstanceBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIAssistantAutoBuyBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIManagerGetRewardBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIAssistantStopBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIManagerCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIManagerChooseInstanceBtn_(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIManagerChooseInstanceCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIAssistantScrollViewBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIManagerResultNewBackBtn(engine::Object*, engine::ControlEvent);

    // Every topic's subscriptions, declared above.
    // ---- battle HUD (game/features/battle/)
    static constexpr auto battleEvents() {
        using L = UIMainLogic;
        // Both revival skill events go to onReviveSkills, one of them with a parameter by its
        // name, so that handler must not take for granted that every call brings the same data.
        // The rows are in the table's order, and joinEvents keeps it.
        return eventTable(
            onEvent(Events::CE_SKILL_CD_STOP, &L::onCooldownStop),
            onEvent(Events::CE_GAME_SCENE_INSTANCE_INIT, &L::onSceneInstanceInit),
            onEvent(Events::CE_INSTANCE_JOINED, &L::onInstanceJoined),
            onEvent(Events::CE_INSTANCE_DATA_INIT, &L::onInstanceDataInit),
            onEvent(Events::CE_ENEMY_DEATH, &L::onEnemyDeath), onEvent(Events::CE_SPRITE_DEATH, &L::onSpriteDeath),
            onEvent(Events::CE_CHAPTER_END_SEND, &L::onChapterEndSend), onEvent(Events::CE_GO_HOME, &L::onGoHome),
            onEvent(Events::CE_DROP_GOODS, &L::onDropGoods), onEvent(Events::CE_NPC_END_POINT, &L::onNpcEndPoint),
            onEvent(Events::CE_BATTLE_QUIT, &L::onBattleQuit),
            onEvent(Events::CE_BATTLE_SKILLS_UPDATE, &L::onSkillsUpdate),
            onEvent(Events::CE_RE_SKILL_UPDATE, &L::onReviveSkills),
            onEvent(Events::CE_RE_SKILL_UPDATE_PARAM, &L::onReviveSkills),
            onEvent(Events::CE_MAIN_WAR_DATA_REFRESH, &L::onBattleDataRefresh),
            onEvent(Events::CE_ATTACK_TARGET_CHANGED, &L::onTargetChanged),
            onEvent(Events::CE_NEXT_SCENE_TO_INSTANCE, &L::onNextScene),
            onEvent(Events::CE_AUTO_FIGHTING_SET, &L::onAutoFightingToggle),
            onEvent(Events::CE_ENERGY_REFRESH, &L::onChargeRefresh),
            onEvent(Events::CE_QUERY_ENERGY_FOR_CHARGE, &L::onChargeQuery),
            onEvent(Events::CE_QUERY_BATTLE_TIME_LEFT, &L::onTimeLeftQuery),
            onEvent(Events::CE_MAIN_FUNC_ATTACK_SPREAD, &L::onAttackSpread),
            onEvent(Events::CE_PVP_ADD_BUFF, &L::onPvpBuffs), onEvent(Events::CE_PVP_SKILL_UPDATE, &L::onPvpSkill),
            onEvent(Events::CE_PVP_TARGET_REFRESH, &L::onPvpTarget), onEvent(Events::CE_PVP_DEATH, &L::onPvpDeath),
            onEvent(Events::CE_ARENA_DATA_INIT, &L::onArenaDataInit), onEvent(Events::CE_ARENA_GO, &L::onArenaGo),
            onEvent(Events::CE_CAMP_ENTER, &L::onCampEnter),
            onEvent(Events::CE_ORNAMENT_RESURRECTION, &L::onReviveAnswer),
            onEvent(Events::CE_RESURRECTION_TIP_REFRESH, &L::onReviveTipRefresh),
            onEvent(Events::CE_RECHARGE_FAILED, &L::onRechargeFailed),
            onEvent(Events::CE_COMBINE_SKILL_ADD, &L::onCombineSkillAdd),
            onEvent(Events::CE_COMBINE_SKILL_CLICK, &L::onCombineSkillClick));
    }

    // The single table made of all six topics. Everything in it is fixed at compile time, so
    // subscribing takes no list built by hand at run time, and a topic table left out of the call
    // below would be declared but have no effect.
    static constexpr auto events() {
        // The order of the arguments is the order of the rows: town first, battle last. Rows
        // within a topic keep their own order too.
        return joinEvents(townEvents(), markEvents(), linkEvents(), playerEvents(), assistantEvents(), battleEvents());
    }

    // The battle HUD (game/features/battle/).
    UIMainWar* battleHud() const { return battle_.hud; }
    void showBattleHud();
    void hideBattleHud();
    void updateSkill();
    // `fightStep`: called between two steps of the fight, which alone may cast automatically.
    void refreshUIMainWarData(bool fightStep);
    // The cooldown rings run on the fight's time.
    void stepCooldowns(float seconds);
    void refreshUIInstanceTarget(bool force);
    void refreshUImainWarTitle();
    void refreshStar();
    void judgeInstance(bool reached);
    void gameOver();
    void enemyDeath(int id, int type);
    void spriteDeath(int id, int type);
    void setAutoFighting(bool on);
    void functionAttackSpread(bool show);
    // Where the auto-fight effect stands, as switching auto fight on or folding the attack list places it.
    void placeAutoEffect(bool switchedOn);
    engine::Node* autoEffect() const { return battle_.autoEffect; }
    // The parameter is run, although the name speaks of a stop, so true means the opposite of true
    // in setSkillCDStop. Check which of the two is called before passing a literal.
    void setCDStop(bool run);
    // Freezes or frees the cooldown rings alone, as the link drops and comes back; the battle's own hold stays.
    void setSkillCDStop(bool stop) { runCooldownRings(!stop); }
    // Acts on the rings alone. setSkillCDStop reaches it with the value turned round:
    // setSkillCDStop(true) calls runCooldownRings(false), which freezes them.
    void runCooldownRings(bool run);
    // Tells whether the battle itself lets cooldowns run, not whether the rings turn right now:
    // when a dropped link froze them through setSkillCDStop, this can still be true.
    bool cooldownsRunning() const { return battle_.cooldownsRunning; }
    // The time is in whole seconds, like timeTotal and timeLeft in battle_, while the clock's tick
    // brings a float.
    void initInstanceData(int instanceId, int timeLeft);
    bool getEnergyForCharge(bool own);
    // Sends the end of the battle: 1 won, 0 lost, 2 quit.
    void sendChapterEnd(int result);
    int battleTimeLeft() const { return battle_.timeLeft; }
    int battleNormalLeft() const { return battle_.normalLeft; }
    int battleBossLeft() const { return battle_.bossLeft; }
    bool battleClockRunning() const { return battle_.clockRunning; }
    void callBackKillButton(engine::Object* index);
    void callBackKillButton2(engine::Object* index);
    void onClickButtonCallBack_UIMainWarPauseButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIMainWarAutoButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIMainWarRequirementButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIMainWarEnemySpreadBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIMainWarUIButton(engine::Object*, engine::ControlEvent);

private:
    void sendPvpSkill(const world::BaseSprite& caster, int skillId, const world::BaseSprite& team);
    // ---- town HUD
    Events::EVENT_EXE onOpen(Events::EventInfo& info);
    Events::EVENT_EXE onHide(Events::EventInfo&);
    Events::EVENT_EXE onShow(Events::EventInfo&);
    Events::EVENT_EXE onHideOnly(Events::EventInfo&);
    Events::EVENT_EXE onArena(Events::EventInfo&);
    // Answers the events that need no work here: the reserved one, the hang state and the ask
    // number. Returning EVENT_EXE_DONE reports them as handled, and keeping the rows in the tables
    // keeps them subscribed.
    Events::EVENT_EXE onIgnored(Events::EventInfo&) { return Events::EVENT_EXE_DONE; }
    Events::EVENT_EXE onEnergyRequest(Events::EventInfo&);
    // Second half of the stamina offer: onEnergyRequest handles the wish, and this one the data
    // that comes back with the price of the offer in info. What raised the offer is not part of
    // that data, so it is remembered in town_.energyByHand and town_.energyRanOut between the two.
    Events::EVENT_EXE onEnergyOffer(Events::EventInfo& info);
    void buyEnergy(engine::Object*);
    Events::EVENT_EXE onExpedition(Events::EventInfo&);
    Events::EVENT_EXE onInstance(Events::EventInfo&);
    Events::EVENT_EXE onLegion(Events::EventInfo&);
    Events::EVENT_EXE onBattle(Events::EventInfo&);
    Events::EVENT_EXE onLockedMessage(Events::EventInfo&);
    Events::EVENT_EXE onAddSucceedTip(Events::EventInfo& info);
    Events::EVENT_EXE onTaskRewardReceived(Events::EventInfo&);
    Events::EVENT_EXE onAfficheRequest(Events::EventInfo& info);
    Events::EVENT_EXE onPlayersWalk(Events::EventInfo&);
    void legionRequest(engine::Object*);
    // The row of function buttons shown: 1 the town's, 2 the battle entries.
    void showButtonGroup(int group);

    Events::EVENT_EXE onCooldownStop(Events::EventInfo& info);
    Events::EVENT_EXE onSceneInstanceInit(Events::EventInfo&);
    Events::EVENT_EXE onInstanceJoined(Events::EventInfo& info);
    Events::EVENT_EXE onInstanceDataInit(Events::EventInfo&);
    Events::EVENT_EXE onEnemyDeath(Events::EventInfo& info);
    Events::EVENT_EXE onSpriteDeath(Events::EventInfo& info);
    Events::EVENT_EXE onChapterEndSend(Events::EventInfo&);
    Events::EVENT_EXE onGoHome(Events::EventInfo&);
    Events::EVENT_EXE onDropGoods(Events::EventInfo& info);
    Events::EVENT_EXE onNpcEndPoint(Events::EventInfo&);
    Events::EVENT_EXE onBattleQuit(Events::EventInfo&);
    Events::EVENT_EXE onSkillsUpdate(Events::EventInfo&);
    Events::EVENT_EXE onReviveSkills(Events::EventInfo& info);
    Events::EVENT_EXE onBattleDataRefresh(Events::EventInfo&);
    Events::EVENT_EXE onTargetChanged(Events::EventInfo& info);
    Events::EVENT_EXE onNextScene(Events::EventInfo&);
    Events::EVENT_EXE onAutoFightingToggle(Events::EventInfo&);
    Events::EVENT_EXE onChargeRefresh(Events::EventInfo& info);
    Events::EVENT_EXE onChargeQuery(Events::EventInfo& info);
    Events::EVENT_EXE onTimeLeftQuery(Events::EventInfo& info);
    Events::EVENT_EXE onAttackSpread(Events::EventInfo&);
    Events::EVENT_EXE onPvpBuffs(Events::EventInfo& info);
    Events::EVENT_EXE onPvpSkill(Events::EventInfo& info);
    Events::EVENT_EXE onPvpTarget(Events::EventInfo& info);
    Events::EVENT_EXE onPvpDeath(Events::EventInfo& info);
    Events::EVENT_EXE onArenaDataInit(Events::EventInfo&);
    Events::EVENT_EXE onArenaGo(Events::EventInfo&);
    Events::EVENT_EXE onCampEnter(Events::EventInfo&);
    Events::EVENT_EXE onReviveAnswer(Events::EventInfo& info);
    Events::EVENT_EXE onReviveTipRefresh(Events::EventInfo&);
    Events::EVENT_EXE onRechargeFailed(Events::EventInfo&);
    Events::EVENT_EXE onCombineSkillAdd(Events::EventInfo&);
    Events::EVENT_EXE onCombineSkillClick(Events::EventInfo&);
    void offerRevival();
    void reviveAccepted(engine::Object*);
    void reviveToRecharge(engine::Object*);
    // The default argument lets other methods refuse the revival directly with no object at hand,
    // while the same method still fits where a callback with one object is wanted.
    void onResurrection_no(engine::Object* = nullptr);
    void tickBattleClock(float dt);
    void refreshTargetPanel(int id, int type);
    // Draws the portraits for one leader's team. battle_.enemyRow remembers whom each slot was
    // drawn for, so a slot whose hero is unchanged can be left as it is.
    void refreshEnemyRow(const world::BaseSprite& leader);
    void restartOtherCooldowns(int pressed, float extra);

    // The HUD and its scroll layer are plain pointers, so this struct does not keep them alive.
    // When the parent lets the HUD go, both must be set back to null together, because the
    // accessors hand them out as they are.
    struct Town {
        UIMain* hud = nullptr;  // held by its parent while shown
        UIMainScrollLayer* scroll = nullptr;
        bool bagMark = false;
        bool taskReward = false;
        // The stamina offer asked by the bar's button, or raised because a battle needed more stamina than was left.
        bool energyByHand = false;
        bool energyRanOut = false;
    } town_;

    // ---- town marks
    Events::EVENT_EXE onPlayerChanged(Events::EventInfo&);
    Events::EVENT_EXE onTreasuresMark(Events::EventInfo& info);
    Events::EVENT_EXE onAchievementMark(Events::EventInfo&);
    Events::EVENT_EXE onMailMark(Events::EventInfo&);
    Events::EVENT_EXE onTopRow(Events::EventInfo&);
    Events::EVENT_EXE onBagMark(Events::EventInfo&);
    Events::EVENT_EXE onTaskMark(Events::EventInfo&);
    Events::EVENT_EXE onActivityMark(Events::EventInfo&);
    Events::EVENT_EXE onTeamMark(Events::EventInfo&);
    Events::EVENT_EXE onMonthPayMark(Events::EventInfo&);
    Events::EVENT_EXE onVitalityTimer(Events::EventInfo&);
    Events::EVENT_EXE onOpenGameUI(Events::EventInfo&);
    Events::EVENT_EXE onPowerChanged(Events::EventInfo& info);
    void refreshPower();  // the line-up's power on the HUD
    Events::EVENT_EXE onSystemOpenCheck(Events::EventInfo&);
    Events::EVENT_EXE onSystemOpenShow(Events::EventInfo& info);
    void updateTime();

    // The popup is held by a Ref, unlike the HUD in town_, so it stays valid here even while no
    // parent holds it, until the Ref is cleared.
    struct Marks {
        engine::Ref<UISystemOpen> systemOpen;
        // 0 is also the value of UI_TYPE_SYSTEMOPEN_TAVERN, so this number alone does not tell
        // whether a popup has been filled.
        int systemOpenType = 0;  // the last filled type; 0 until one is
        bool timerRunning = false;
    } marks_;

    // ---- the lost link
    Events::EVENT_EXE onLinkLost(Events::EventInfo&);
    Events::EVENT_EXE onConnected(Events::EventInfo&);
    // The check of one link may be confirmed more than once. identifiedLink_ starts at -1, which
    // no real connect time equals, so a first link made at 5000 microseconds counts as new and is
    // identified; a second confirmation finds 5000 already stored and sends nothing. A new link
    // has another time and is identified again.
    Events::EVENT_EXE onLinkRestored(Events::EventInfo&);
    Events::EVENT_EXE onReconnectResult(Events::EventInfo& info);
    Events::EVENT_EXE onBreakOffShow(Events::EventInfo&);
    Events::EVENT_EXE onKickedOut(Events::EventInfo&);
    // The fight hears when the game goes to the background and comes back: away too long counts as a lost link.
    Events::EVENT_EXE onEnterBackground(Events::EventInfo&);
    Events::EVENT_EXE onEnterForeground(Events::EventInfo&);
    Events::EVENT_EXE onCheat(Events::EventInfo&);
    Events::EVENT_EXE onBackToLogin(Events::EventInfo&);
    Events::EVENT_EXE onToLoginScene(Events::EventInfo&);
    Events::EVENT_EXE onAccountChanged(Events::EventInfo&);
    Events::EVENT_EXE onPlatformLogout(Events::EventInfo&);
    Events::EVENT_EXE onSwitchAccount(Events::EventInfo&);
    // The count tells which try this is. After two automatic ones the choice goes to the player,
    // so the count has to survive from one try to the next and start afresh after a link that
    // held.
    void reconnect(int count);
    // The link (by its connect time) that the last CGReconnect went out on: a link is identified once, however
    // often its check is confirmed.
    std::chrono::microseconds identifiedLink_{-1};
    void askAfterLoss();
    void toLogin(engine::Object*);
    void endProgram(engine::Object*);

    // ---- the player's own panels
    Events::EVENT_EXE onPlayerInfoRefresh(Events::EventInfo&);
    Events::EVENT_EXE onShared(Events::EventInfo&);
    Events::EVENT_EXE onAdReport(Events::EventInfo& info);
    Events::EVENT_EXE onHeadChooserShow(Events::EventInfo& info);
    Events::EVENT_EXE onHeadChosen(Events::EventInfo&);
    Events::EVENT_EXE onLevelUp(Events::EventInfo& info);
    Events::EVENT_EXE onRecordShow(Events::EventInfo&);
    Events::EVENT_EXE onLevelUpHide(Events::EventInfo&);
    // Has no level-up of its own to read, so it relies on player_.levels: {9, 10, 60, 62} stands
    // for level 9 to 10 with the energy limit going from 60 to 62. Clearing that array when the
    // panel hides would leave nothing to show.
    Events::EVENT_EXE onLevelUpShowAgain(Events::EventInfo&);
    void confirmGameOut(engine::Object*);
    void selectHeadIcon(UIPlayerActionClick* icon);
    // Fills one row of the chooser's table for an index counted from 0. The index is unsigned, so
    // a negative marker such as -1 would turn into a huge row number.
    void fillHeadRow(UIPlayerChooseIconScrollView& row, unsigned index);
    void refreshHeadConfirm();

    // One Ref for each panel, and an empty Ref means the panel is not held. The plain values below
    // the Refs belong to the controller and keep their last state when a panel closes, so they
    // have to be set again when it opens.
    struct PlayerPanels {
        engine::Ref<UIPlayerInfo> info;
        engine::Ref<UIPlayerChooseIcon> chooser;
        engine::Ref<UIPlayerInfoResult> record;
        engine::Ref<UIPlayerLevelUpResultNew> levelUp;
        engine::Ref<UIPlayerInfoModifyName> rename;
        engine::Ref<UIPlayerInfoBindAccount> bind;
        int chosenHead = 0;
        // Not held by a Ref, so it is good only as long as the table keeps that icon. It must be
        // cleared before the table is rebuilt or the chooser is dropped, or the next selection
        // would touch a freed object.
        UIPlayerActionClick* selectedIcon = nullptr;  // a child of the chooser's table
        // The same chooser serves three purposes. With this flag and legionFlagMode both false it
        // changes the player's own head; at most one of them should be true, since the confirm
        // button has a single answer to give. A flag left on would send the next choice to the
        // wrong receiver.
        bool createRoleMode = false;                  // the chooser answers the role creation
        bool legionFlagMode = false;                  // the chooser answers the legion flag
        // Starts hidden and is kept here, not in the panel, so a password made visible once stays
        // so for the next opening unless the flag is set back.
        bool passwordHidden = true;
        // The last level-up: old level, new level, old energy limit, new energy limit.
        std::array<int, 4> levels{};
    } player_;

    // ---- the assistant
    Events::EVENT_EXE onAssistantRequest(Events::EventInfo&);
    Events::EVENT_EXE onAssistantReceived(Events::EventInfo&);
    Events::EVENT_EXE onAssistantResult(Events::EventInfo& info);
    Events::EVENT_EXE onAssistantPrompt(Events::EventInfo&);
    // There are two modes, 1 and 2, matching the two start buttons and the two confirm methods
    // below.
    void startMode(int mode);
    // A callback with one object has no room for the mode number, so each mode has a confirm
    // method of its own. A third mode would need a third method.
    void confirmStartMode1(engine::Object*);
    void confirmStartMode2(engine::Object*);

    // Keeps the assistant's settings apart from its three panels, so the chosen instance, the mode
    // and the buying switch last while the panels come and go.
    struct Assistant {
        engine::Ref<UIAssistant> panel;
        engine::Ref<UIManagerChooseInstance> chooser;
        engine::Ref<UIManagerResultNew> result;
        int chosenInstance = 0;
        int mode = 0;
        bool running = false;
        bool autoBuy = false;
        // -1 means no row, because 0 is the first row of the list. It is a position, so it loses
        // its meaning if the list is built in another order; chosenInstance is the value that does
        // not depend on the rows.
        int selected = -1;  // row of the chooser
    } assistant_;

    // A combined skill on its button: the skill and the heroes who cast it together.
    struct CombinedSkill {
        int skillId = 0;
        // Ids and not pointers, so the entry stays valid when one of these heroes falls; whoever
        // uses them has to look the heroes up and allow for one that is gone.
        std::vector<int> followerIds;
    };
    // State of the running battle together with what its HUD was last drawn with. The struct lives
    // as long as the controller, so the values of one battle are still here when the next one
    // starts and must be set anew by then.
    struct Battle {
        UIMainWar* hud = nullptr;  // held by its parent while shown
        engine::Ref<engine::Node> autoEffect;
        // The position in this list is the number of the button, so removing or sorting entries
        // without redrawing the buttons would make a press cast another skill.
        std::vector<CombinedSkill> combined;  // in button order
        bool autoFight = false;
        bool cooldownsRunning = true;  // false while a story dialog holds the battle
        // Counts the fight's seconds and not real time, so it stands still when the fight does. It
        // grows by what stepCooldowns is given: two steps of 0.5 move it on by 1.
        float cooldownClock = 0;       // the fight's seconds that the cooldown rings have run
        int instanceId = 0;
        // Time used is the difference of the two: a total of 180 with 150 left means 30 seconds
        // have passed.
        int timeTotal = 0, timeLeft = 0;  // seconds
        // normalLeft goes down while normalTotal stays, so progress can be worked out: 12 in all
        // with 9 left means 3 are down. Bosses are counted apart and are not part of normalTotal.
        int bossLeft = 0, normalLeft = 0, normalTotal = 0;
        // The index is the number of stars less one, so the limit for three stars is
        // starLimits[2].
        std::array<int, 3> starLimits{};  // seconds that keep one, two and three stars
        int judgeType = -1;
        bool clockRunning = false;
        // The id and the type name a target only together, and refreshTargetPanel takes the same
        // pair, so set both at once.
        int targetId = 0, targetType = 0;
        // Ten slots, all 0 at first, so any real hero differs from what is stored and gets drawn.
        // When the row is rebuilt the array has to be set back to 0, or a new, blank portrait
        // would pass for one already drawn.
        std::array<int, 10> enemyRow{};  // the hero id each enemy portrait was drawn for, 0 for an empty slot
        // The head and the status icons the target panel was drawn with, -1 before it is: a frame sets their pictures
        // only when they change.
        int targetHead = -1;
        std::array<int, 6> targetStatuses{};
        // The name, head and grade of the monster team the target panel shows, from the database once a team.
        struct MonsterFace {
            // Key of this small cache. While the target's team equals it, the name, head and grade
            // are used as stored; another team means one database read that replaces all three. 0
            // stands for nothing loaded yet.
            int team = 0;
            std::string name;
            int headId = 0, grade = 0;
        } targetFace;
        // Counts teams by id, since the same team can stand on the field more than once: an entry
        // 301 -> 2 becomes 301 -> 1 when one of them falls. Reading with [] would add an entry of
        // 0 for an unknown id, so look up with find.
        std::map<int, int> monsters;     // monster team id -> teams of it still standing
        // Both sides start with 10, so the two are even before the first refresh brings other
        // values.
        float chargeOwn = 10, chargeOther = 10;
        bool arena = false;
        float opponentIdle = 0, opponentThreshold = 0;  // seconds
        bool revivePending = false, reviveTip = false;
        bool nextSceneRaised = false;
        // A verdict that came while the player was asked whether to leave, taken once the question is withdrawn.
        bool verdictHeld = false, heldReached = false;
        int pendingCombined = -1;
        // Goes up by one with each battle joined and is compared with hudJoin, so only whether the
        // two are equal matters.
        int joins = 0;    // battles joined so far
        // With joins at 3 and hudJoin at 2, the HUD on screen still belongs to the battle before.
        // Both are 0 before the first battle, so being equal does not prove there is a HUD; check
        // hud as well.
        int hudJoin = 0;  // the join whose battle the shown HUD belongs to
    } battle_;
};

void registerTownFeature();
