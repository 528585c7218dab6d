// The town HUD of UIMainLogic: building and tearing it down, its player block, and where each of its buttons leads.
#include <fmt/format.h>

#include "game/core/diagnostics/assert.h"
#include "game/core/events/event_system.h"
#include "game/core/switches/static_variable.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/player_data.h"
#include "game/data/tables/db_manager.h"
#include "game/features/town/main_logic.h"
#include "game/features/town/main_screen.h"
#include "game/features/town/town_scroll.h"
#include "game/protocol/arena.h"
#include "game/protocol/mail.h"
#include "game/protocol/net_io.h"
#include "game/protocol/recharge.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/show_msg.h"

namespace {

constexpr int kLockedText = 900525;       // "opens at level %d"
constexpr int kGuideLockedText = 911039;  // "%s" is not open yet
constexpr int kRecruitName = 900640;
constexpr int kFunctionLockedText = 911078;
constexpr int kHudZOrder = 11;

void raise(Events::CallbackEventID id) {
    Events::EventInterface::ExecuteCallbackEvent(id);
}

void raise(Events::CallbackEventID id, int first, int second = 0) {
    Events::EVENTPARAM param;
    param.i0 = first;
    param.i4 = second;
    Events::EventInterface::ExecuteCallbackEvent(id, &param);
}

PlayerData* player() {
    return DataManager::getInstance()->getPlayerData(true);
}

// True when the player has reached `level`; otherwise says which level opens the feature.
bool opened(int level) {
    if (player()->getGrade() >= level) return true;
    UIShowMsg prompt(kLockedText);
    prompt.type = 5;
    prompt << level << UIShowMsg::UISHOWMSG_SHOW;
    return false;
}

void setText(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}

void setVisible(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

void UIMainLogic::ShowUIMain(int type) {
    battle_.nextSceneRaised = battle_.revivePending = battle_.reviveTip = false;
    switch (type) {
        case UI_TYPE_MAIN_TOWN: {
            engine::Ref<UIMain> hud(dynamic_cast<UIMain*>(CCBLoader::GetMe()->GetNode(UIMain::kLayout, this)));
            if (!hud) return;
            hud->setUILogic(this);
            if (engine::Node* parent = screenParent()) parent->addChild(hud, kHudZOrder);
            town_.hud = hud;
            auto* scroll = UIMainScrollLayer::create();
            hud->addChild(scroll, -1);
            scroll->initUI(hud);
            town_.scroll = scroll;
            Packets::CGPlayerArenaMainWalk walkers;
            Packets::send(walkers);
            showButtonGroup(1);
            refreshUIMain(0);
            hud->setIsClickAndVisible(true, true);
            raise(Events::CE_MAIN_UI_SHOWN);
            break;
        }
        case UI_TYPE_MAIN_BATTLE: showBattleHud(); break;
        case UI_TYPE_MAIN_RESET:
            town_.hud = nullptr;
            town_.scroll = nullptr;
            battle_.hud = nullptr;
            battle_.autoEffect = nullptr;
            break;
        default: break;
    }
}

void UIMainLogic::hideUIMain() {
    if (town_.hud) {
        engine::Ref<UIMain> hud(town_.hud);
        hud->setIsClickAndVisible(false, true);
        hud->removeFromParent();
    }
    town_.hud = nullptr;
    town_.scroll = nullptr;
    hideBattleHud();
    raise(Events::CE_TREASURE_CLICK_HIDE);
}

void UIMainLogic::showUIMain() {
    if (town_.hud) town_.hud->setIsClickAndVisible(true, true);
}

void UIMainLogic::onlyhideUIMain() {
    if (town_.hud) town_.hud->setIsClickAndVisible(false, true);
}

void UIMainLogic::refreshUIMain(int) {
    UIMain* hud = town_.hud;
    if (!hud) return;
    const PlayerData* me = player();
    setText(hud->MainPlayerNameLabel, fmt::format("Lv.{} {}", me->getGrade(), me->getName()));
    setText(hud->MainPlayerPower02, fmt::format("{}", me->getCurrentZhandouli()));
    setText(hud->MainEnergyDefaultLabel, fmt::format("{}/{}", me->getNowSp(), me->getMaxSp()));
    setText(hud->MainMoneyLabel, fmt::format("{}", me->getGold()));
    setText(hud->MainCoinLabel, fmt::format("{}", me->getSilver()));
    setText(hud->MainBindDiamondLabel, fmt::format("{}", me->getBindGold()));
    setVisible(hud->MainViewVIPCrown, me->getVipGrade() > 0);
    setVisible(hud->MainViewVIPNum, me->getVipGrade() > 0);
    setVisible(hud->MainFunctionBagButtonSubscript, town_.bagMark);
}

void UIMainLogic::showButtonGroup(int group) {
    UIMain* hud = town_.hud;
    if (!hud) return;
    setVisible(hud->MainFunctionCampButton, group == 2);
    setVisible(hud->UIMainFuntionBtnNode2, group == 2);
    setVisible(hud->MainFunctionBattleButton, group == 1);
    setVisible(hud->UIMainFuntionBtnNode1, group == 1);
}

void UIMainLogic::showLegion() {
    if (!opened(player()->getFactionGrade())) return;
    raise(player()->getJunTuanName().empty() ? Events::CE_LEGION_SEARCH_REQUEST : Events::CE_LEGION_REQUEST);
}

void UIMainLogic::openInstance() {
    if (opened(player()->getInstanceGrade())) raise(Events::CE_INSTANCE_TYPE_OPEN_REQUEST);
}

void UIMainLogic::showBattle() {
    if (opened(player()->getGameWarGrade())) raise(Events::CE_FACTION_BATTLE_REQUEST);
}

void UIMainLogic::showYuanzheng() {
    if (opened(player()->getOrnamentGrade())) raise(Events::CE_ORNAMENT_TYPE_REQUEST);
}

void UIMainLogic::showArena() {
    if (!opened(player()->getArenaGrade())) return;
    Packets::CGArenaInfo request;
    Packets::send(request);
}

Events::EVENT_EXE UIMainLogic::onOpen(Events::EventInfo& info) {
    if (!info.param) {
        MyAssert(__FILE__, __LINE__, __func__, "pParam", "CE_MAIN_UI_OPEN without a parameter");
        return Events::EVENT_EXE_DONE;
    }
    ShowUIMain(info.param->i0);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onHide(Events::EventInfo&) {
    hideUIMain();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onShow(Events::EventInfo&) {
    showUIMain();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onHideOnly(Events::EventInfo&) {
    onlyhideUIMain();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onPlayerChanged(Events::EventInfo& info) {
    refreshUIMain(info.param ? info.param->i0 : 1);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onPlayersWalk(Events::EventInfo&) {
    if (town_.scroll) town_.scroll->addPlayersWalk();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onArena(Events::EventInfo&) {
    showArena();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onEnergyRequest(Events::EventInfo&) {
    Packets::CGEnergyRechargedata request;
    Packets::send(request);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onExpedition(Events::EventInfo&) {
    showYuanzheng();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onInstance(Events::EventInfo&) {
    openInstance();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onLegion(Events::EventInfo&) {
    showLegion();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onBattle(Events::EventInfo&) {
    showBattle();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onLockedMessage(Events::EventInfo&) {
    UIShowMsg(kFunctionLockedText) << UIShowMsg::UISHOWMSG_SHOW;
    return Events::EVENT_EXE_DONE;
}

void UIMainLogic::onClickButtonCallBack_MainAddEnergyButton(engine::Object*, engine::ControlEvent) {
    raise(Events::CE_ENERGY_RECHARGE_DATA_REQUEST);
}

void UIMainLogic::onClickMainFunctionSynthsisButton(engine::Object*, engine::ControlEvent) {
    raise(Events::CE_SYNTHESIS_SHOW);
}

void UIMainLogic::onClickButtonCallBack_MainAddMoneyButton(engine::Object*, engine::ControlEvent) {
    raise(Events::CE_RECHARGE_DIAMOND_REQUEST);
}

void UIMainLogic::onClickButtonCallBack_MainAddCoinButton(engine::Object*, engine::ControlEvent) {
    if (StaticVariable::s_bIsOpenRechargeSilver) raise(Events::CE_RECHARGE_COIN_REQUEST);
}

void UIMainLogic::onClickButtonCallBack_MainFunctionMemberListButton(engine::Object*, engine::ControlEvent) {
    raise(Events::CE_MEMBER_LIST_REQUEST);
}

void UIMainLogic::onClickButtonCallBack_MainFunctionFactionButton(engine::Object*, engine::ControlEvent) {
    if (StaticVariable::s_bIsGuild) {
        showLegion();
    } else {
        raise(Events::CE_MEMBER_LIST_REQUEST);
    }
}

void UIMainLogic::onClickButtonCallBack_MainFunctionTeamButton(engine::Object*, engine::ControlEvent) {
    raise(Events::CE_MEMBER_GROUP_SHOW);
}

void UIMainLogic::onClickButtonCallBack_MainFunctionGetMemberButton(engine::Object*, engine::ControlEvent) {
    if (StaticVariable::s_bGuideGetKa) {
        raise(Events::CE_GET_MEMBER_REQUEST);
        return;
    }
    DBManager* database = DBManager::getInstance();
    UIShowMsg(kGuideLockedText) << (database ? database->queryLanguage(kRecruitName) : std::string())
                                << UIShowMsg::UISHOWMSG_SHOW;
}

void UIMainLogic::onClickButtonCallBack_MainFunctionShopButton(engine::Object*, engine::ControlEvent) {
    raise(Events::CE_SHOP_REQUEST, 201);
}

void UIMainLogic::onClickButtonCallBack_MainFunctionAchievementButton(engine::Object*, engine::ControlEvent) {
    if (opened(player()->getAchievementeGrade())) raise(Events::CE_ACHIEVEMENT_SHOW);
}

void UIMainLogic::onClickButtonCallBack_MainFunctionMailButton(engine::Object*, engine::ControlEvent) {
    Packets::CGEmailList request;
    request.page = 1;
    Packets::send(request);
}

void UIMainLogic::onClickButtonCallBack_MainFunctionBagButton(engine::Object*, engine::ControlEvent) {
    town_.bagMark = false;
    if (town_.hud) setVisible(town_.hud->MainFunctionBagButtonSubscript, false);
    raise(Events::CE_PACKAGE_SHOW, 1, 0);
}

void UIMainLogic::onClickButtonCallBack_MainFunctionChapterButton(engine::Object*, engine::ControlEvent) {
    raise(Events::CE_CHAPTER_SHOW, 301);
    DataManager::getInstance()->setAutomaticOpenTask(false);
}

void UIMainLogic::onClickButtonCallBack_MainFunctionTreasureButton(engine::Object*, engine::ControlEvent) {
    showYuanzheng();
}

void UIMainLogic::onClickButtonCallBack_MainFunctionArenaButton(engine::Object*, engine::ControlEvent) {
    showArena();
}

void UIMainLogic::onClickButtonCallBack_MainFunctionTowerButton(engine::Object*, engine::ControlEvent) {
    raise(Events::CE_BABEL_REQUEST);
}

void UIMainLogic::onClickButtonCallBack_MainFunctionInstanceButton(engine::Object*, engine::ControlEvent) {
    openInstance();
}

void UIMainLogic::onClickButtonCallBack_MainFunctionBattleButton(engine::Object*, engine::ControlEvent) {
    showButtonGroup(2);
}

void UIMainLogic::onClickButtonCallBack_MainFunctionCampButton(engine::Object*, engine::ControlEvent) {
    showButtonGroup(1);
}

void UIMainLogic::onClickButtonCallBack_MainFunctionManagerButton(engine::Object*, engine::ControlEvent) {
    raise(Events::CE_MAIN_FUNC_ASSISTANT);
}

void UIMainLogic::onClickButtonCallBack_MainActivityButton3(engine::Object*, engine::ControlEvent) {
    DataManager::getInstance()->setTypeHF(1);
    raise(Events::CE_ACTIVITY_LIST_REQUEST);
}

void UIMainLogic::onClickButtonCallBack_MainActivityButton5(engine::Object*, engine::ControlEvent) {
    raise(Events::CE_MONTH_PAY_SHOW);
}

void UIMainLogic::onClickButtonCallBack_MainFunctionRewardTaskButton(engine::Object*, engine::ControlEvent) {
    raise(Events::CE_REWARD_TASK_ACCEPT_LIST_REQUEST);
}

void UIMainLogic::onClickButtonCallBack_MainFunctionTaskButton(engine::Object*, engine::ControlEvent) {
    raise(Events::CE_TASK_SHOW);
    DataManager::getInstance()->setAutomaticOpenTask(true);
}

void UIMainLogic::onClickButtonCallBack_MainActivityButton2(engine::Object*, engine::ControlEvent) {
    raise(Events::CE_RECHARGE_SHOW);
}

void UIMainLogic::onClickButtonCallBack_MainViewVIPButton(engine::Object*, engine::ControlEvent) {
    DataManager::getInstance()->setTypeHF(1);
    DataManager::getInstance()->setIsShowVip(true);
    raise(Events::CE_ACTIVITY_LIST_REQUEST);
}

void UIMainLogic::onClickButtonCallBack_MainFunctionFuliButton(engine::Object*, engine::ControlEvent) {
    DataManager::getInstance()->setTypeHF(2);
    raise(Events::CE_ACTIVITY_LIST_REQUEST);
}
