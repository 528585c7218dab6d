// UIMainLogic: the controller of what sits over the world; it builds the town HUD and routes its buttons by events.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/base/object.h"
#include "game/core/events/event_ids.h"
#include "game/ui/screen/base_logic.h"

class UIMain;
class UIMainScrollLayer;
class UIMainWar;

class UIMainLogic : public Controller<UIMainLogic> {
public:
    // The argument of ShowUIMain.
    enum UI_TYPE_MAIN { UI_TYPE_MAIN_RESET = -1, UI_TYPE_MAIN_TOWN = 0, UI_TYPE_MAIN_BATTLE = 1 };

    static constexpr auto events() {
        using L = UIMainLogic;
        return eventTable(
            onEvent(Events::CE_UI_DELETE_ALL, &L::onHide), onEvent(Events::CE_MAIN_UI_OPEN, &L::onOpen),
            onEvent(Events::CE_MAIN_UI_HIDE, &L::onHide), onEvent(Events::CE_MAIN_UI_SHOW, &L::onShow),
            onEvent(Events::CE_MAIN_UI_HIDE_ONLY, &L::onHideOnly),
            onEvent(Events::CE_PLAYER_DATA_CHANGED, &L::onPlayerChanged),
            onEvent(Events::CE_PLAYER_INFO_REFRESH, &L::onPlayerChanged), onEvent(Events::CE_ARENA_SHOW, &L::onArena),
            onEvent(Events::CE_NET_RECONNECTED, &L::onIgnored), onEvent(Events::CE_MAIN_RESERVED_259, &L::onIgnored),
            onEvent(Events::CE_ENERGY_RECHARGE_DATA_REQUEST, &L::onEnergyRequest),
            onEvent(Events::CE_MAIN_FUNC_YUANZHENG, &L::onExpedition),
            onEvent(Events::CE_MAIN_FUNC_INSTANCE, &L::onInstance), onEvent(Events::CE_MAIN_FUNC_LEGION, &L::onLegion),
            onEvent(Events::CE_MAIN_FUNC_BATTLE, &L::onBattle),
            onEvent(Events::CE_MAIN_FUNC_LOCKED_MSG, &L::onLockedMessage),
            onEvent(Events::CE_NET_DISCONNECTED, &L::onLinkLost), onEvent(Events::CE_NET_CONNECTED, &L::onConnected),
            onEvent(Events::CE_NET_CONNECTION_CONFIRMED, &L::onLinkRestored),
            onEvent(Events::CE_NET_RECONNECT_RESULT, &L::onReconnectResult),
            onEvent(Events::CE_NET_BREAK_OFF_SHOW, &L::onBreakOffShow), onEvent(Events::CE_KICKED_OUT, &L::onKickedOut),
            onEvent(Events::CE_CHEAT_SHOW, &L::onCheat),
            onEvent(Events::CE_PLATFORM_ACCOUNT_CHANGED, &L::onAccountChanged),
            onEvent(Events::CE_PLATFORM_LOGOUT_SUCCEEDED, &L::onPlatformLogout),
            onEvent(Events::CE_SWITCH_ACCOUNT_EXIT_GAME, &L::onSwitchAccount),
            onEvent(Events::CE_MAIN_PLAYERS_WALK, &L::onPlayersWalk),
            // The battle HUD (game/features/battle/).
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
            onEvent(Events::CE_PVP_SKILL_UPDATE, &L::onPvpSkill),
            onEvent(Events::CE_PVP_TARGET_REFRESH, &L::onPvpTarget), onEvent(Events::CE_PVP_DEATH, &L::onPvpDeath),
            onEvent(Events::CE_ARENA_DATA_INIT, &L::onArenaDataInit), onEvent(Events::CE_ARENA_GO, &L::onArenaGo),
            onEvent(Events::CE_CAMP_ENTER, &L::onCampEnter),
            onEvent(Events::CE_ORNAMENT_RESURRECTION, &L::onReviveAnswer),
            onEvent(Events::CE_RESURRECTION_TIP_REFRESH, &L::onReviveTipRefresh),
            onEvent(Events::CE_RECHARGE_FAILED, &L::onRechargeFailed),
            onEvent(Events::CE_COMBINE_SKILL_ADD, &L::onCombineSkillAdd),
            onEvent(Events::CE_COMBINE_SKILL_CLICK, &L::onCombineSkillClick));
    }

    void ShowUIMain(int type);
    void hideUIMain();
    void deleteUIMain() { hideUIMain(); }
    void showUIMain();
    void onlyhideUIMain();
    // Every call refreshes the whole town HUD; the kind is accepted for its callers and not read.
    void refreshUIMain(int kind);

    // Level-checked entries: below the opening level they only say which level opens them.
    void showLegion();
    void openInstance();
    void showBattle();
    void showYuanzheng();
    void showArena();

    // The lost link: two automatic reconnects, then the player is asked.
    void showNetToBreakOff();
    void showNetToBreakOff1();
    void sendReconnect();
    void showTiren();
    void showCheat();
    // Logs out of the game and the platform and goes back to login.
    void playerInfoGameOut(engine::Object* = nullptr);

    UIMain* townHud() const { return town_.hud; }
    UIMainScrollLayer* scrollLayer() const { return town_.scroll; }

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
    void onClickButtonCallBack_MainFunctionTowerButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionInstanceButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionBattleButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionCampButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionManagerButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainActivityButton3(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainActivityButton5(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionRewardTaskButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionTaskButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainActivityButton2(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainViewVIPButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_MainFunctionFuliButton(engine::Object*, engine::ControlEvent);

    // The battle HUD (game/features/battle/).
    UIMainWar* battleHud() const { return battle_.hud; }
    void showBattleHud();
    void hideBattleHud();
    void updateSkill();
    void refreshUIMainWarData();
    void refreshUIInstanceTarget(bool force);
    void refreshUImainWarTitle();
    void refreshStar();
    void judgeInstance(bool reached);
    void gameOver();
    void enemyDeath(int id, int type);
    void spriteDeath(int id, int type);
    void setAutoFighting(bool on);
    void functionAttackSpread(bool show);
    void setCDStop(bool run);
    void setSkillCDStop(bool stop) { setCDStop(!stop); }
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
    Events::EVENT_EXE onOpen(Events::EventInfo& info);
    Events::EVENT_EXE onHide(Events::EventInfo&);
    Events::EVENT_EXE onShow(Events::EventInfo&);
    Events::EVENT_EXE onHideOnly(Events::EventInfo&);
    Events::EVENT_EXE onPlayerChanged(Events::EventInfo&);
    Events::EVENT_EXE onArena(Events::EventInfo&);
    Events::EVENT_EXE onIgnored(Events::EventInfo&) { return Events::EVENT_EXE_DONE; }
    Events::EVENT_EXE onEnergyRequest(Events::EventInfo&);
    Events::EVENT_EXE onExpedition(Events::EventInfo&);
    Events::EVENT_EXE onInstance(Events::EventInfo&);
    Events::EVENT_EXE onLegion(Events::EventInfo&);
    Events::EVENT_EXE onBattle(Events::EventInfo&);
    Events::EVENT_EXE onLockedMessage(Events::EventInfo&);

    Events::EVENT_EXE onPlayersWalk(Events::EventInfo&);
    Events::EVENT_EXE onLinkLost(Events::EventInfo&);
    Events::EVENT_EXE onConnected(Events::EventInfo&);
    Events::EVENT_EXE onLinkRestored(Events::EventInfo&);
    Events::EVENT_EXE onReconnectResult(Events::EventInfo& info);
    Events::EVENT_EXE onBreakOffShow(Events::EventInfo&);
    Events::EVENT_EXE onKickedOut(Events::EventInfo&);
    Events::EVENT_EXE onCheat(Events::EventInfo&);
    Events::EVENT_EXE onAccountChanged(Events::EventInfo&);
    Events::EVENT_EXE onPlatformLogout(Events::EventInfo&);
    Events::EVENT_EXE onSwitchAccount(Events::EventInfo&);
    void reconnect(int count);
    void askAfterLoss();
    void connectAgain(engine::Object*);
    void giveUpLink(engine::Object*);
    void toLogin(engine::Object*);
    void endProgram(engine::Object*);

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
    void onResurrection_no(engine::Object* = nullptr);
    void tickBattleClock(float dt);
    void refreshTargetPanel(int id, int type);
    void restartOtherCooldowns(int pressed, float extra);

    struct Town {
        UIMain* hud = nullptr;  // held by its parent while shown
        UIMainScrollLayer* scroll = nullptr;
        bool bagMark = false;
    } town_;

    // A combined skill on its button: the skill and the heroes who cast it together.
    struct CombinedSkill {
        int skillId = 0;
        std::vector<int> followerIds;
    };
    struct Battle {
        UIMainWar* hud = nullptr;  // held by its parent while shown
        engine::Ref<engine::Node> autoEffect;
        std::vector<CombinedSkill> combined;  // in button order
        bool autoFight = false;
        bool cooldownsRunning = true;  // false while a story dialog holds the battle
        int instanceId = 0;
        int timeTotal = 0, timeLeft = 0;  // seconds
        int bossLeft = 0, normalLeft = 0, normalTotal = 0;
        std::array<int, 3> starLimits{};  // seconds that keep one, two and three stars
        int judgeType = -1;
        bool clockRunning = false;
        int targetId = 0, targetType = 0;
        std::map<int, int> monsters;  // monster team id -> teams of it still standing
        float chargeOwn = 10, chargeOther = 10;
        bool arena = false;
        float opponentIdle = 0, opponentThreshold = 0;  // seconds
        bool revivePending = false, reviveTip = false;
        bool nextSceneRaised = false;
        int pendingCombined = -1;
    } battle_;
};

void registerTownFeature();
