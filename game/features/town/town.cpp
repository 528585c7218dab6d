// The town HUD of UIMainLogic: building and tearing it down, and where each of its buttons leads.
#include <fmt/format.h>
#include <fmt/printf.h>

#include "game/core/config/config_data.h"
#include "game/core/diagnostics/assert.h"
#include "game/core/host/login_results.h"
#include "game/core/host/util_jni.h"
#include "game/core/switches/static_variable.h"
#include "game/features/town/main_logic.h"
#include "game/features/town/main_screen.h"
#include "game/features/town/town_helpers.h"
#include "game/features/town/town_scroll.h"
#include "game/protocol/arena.h"
#include "game/protocol/mail.h"
#include "game/protocol/net_io.h"
#include "game/protocol/recharge.h"
#include "game/protocol/session.h"
#include "game/protocol/signin.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/tips.h"
#include "game/world/map/game_map.h"

using namespace Town;

namespace {

constexpr int kGuideLockedText = 911039;  // "%s" is not open yet
constexpr int kRecruitName = 900640;
constexpr int kFunctionLockedText = 911078;
constexpr int kAddSucceedText = 900583;
constexpr int kEnergyOfferText = 900382;    // "%d" diamonds for "%d" stamina
constexpr int kEnergyRanOutText = 911232;  // the same offer, saying first that the stamina ran out
constexpr int kCoinSound = 1018;
constexpr int kHudZOrder = 11;
constexpr int kGuideFirstTown = 215;
constexpr int kGuideTask = 216;
constexpr int kSdkChannel = 8;
constexpr int kSdkEnterGame = 3;

// The event carries the address of a string local to this function, so it is good only until this
// function returns; a listener that needs the name later has to copy it.
void statStep(const char* step) {
    const std::string name = step;
    Events::raise(Events::StatStep{.step = {&name}});
}

// A guide step that runs once: told to the server and counted.
void guideOnce(int state, const char* step) {
    // A state already set in the model ends the call here, so neither the server message nor the
    // statistic goes out a second time.
    if (model().getGuideState(state)) return;
    raise(Events::GuideStateSend{.guide = state});
    statStep(step);
}

// Without a map instance there is nothing to show or hide, and the call does nothing.
void setMapVisible(bool visible) {
    if (engine::Node* map = world::GameMap::getInstance()) map->setVisible(visible);
}

}  // namespace

// Builds the town HUD, hands over to the battle HUD, or forgets both, depending on the type. An
// unknown type does no more than clear the three battle flags, which are cleared before the type
// is looked at.
void UIMainLogic::ShowUIMain(int type) {
    battle_.nextSceneRaised = battle_.revivePending = battle_.reviveTip = false;
    switch (type) {
        case UI_TYPE_MAIN_TOWN: {
            // The Ref holds the HUD while it is attached and filled. The cast gives null when the
            // node is missing or of another class, and the town state is still untouched at that
            // point.
            engine::Ref<UIMain> hud(dynamic_cast<UIMain*>(CCBLoader::GetMe()->GetNode(UIMain::kLayout, this)));
            if (!hud) return;
            hud->setUILogic(this);
            if (engine::Node* parent = screenParent()) parent->addChild(hud, kHudZOrder);
            // Stored before the calls below, because showButtonGroup, openGameUI and refreshUIMain
            // read it from here and return at once when it is null.
            town_.hud = hud;
            setMapVisible(false);
            auto* scroll = UIMainScrollLayer::create();
            // The order of -1 puts the scroll beneath the HUD's children of order zero and above.
            hud->addChild(scroll, -1);
            scroll->initUI(hud);
            town_.scroll = scroll;
            // Asked for once town_.scroll is set, since addMainPlayersWalk does nothing without a
            // scroll.
            requestPlayerWalkData();
            showButtonGroup(1);
            openGameUI();
            refreshUIMain(UI_TYPE_MAIN_REFRESH_SHOW);
            hud->setIsClickAndVisible(true, true);
            raise(Events::CE_MAIN_UI_SHOWN);
            if (player_.levels[0] != player_.levels[1]) showUIPlayerLevelUpResult();
            // Has to follow refreshUIMain, which sets the countdown to 0 when the stamina is full.
            // With 120 of 120 the countdown reads 0 here and the closing branch runs, even if the
            // model held 90 seconds before.
            if (model().getVitalityRecoveryNextTime() > 0) {
                openVitalityRecoveryTimer();
            } else {
                closeVitalityRecoveryTimer();
            }
            guideOnce(kGuideFirstTown, "EnterMainSceneFirst");
            // Sent on one platform type, and only while the scene counter reads exactly 1; at 0 or
            // 2 nothing is submitted.
            if (ConfigData::getInstance()->getPlatformType() == kSdkChannel &&
                StaticVariable::s_uEnterSceneCount == 1) {
                const PlayerData* me = player();
                UtilJNI::RAVSdkSubmitData(kSdkEnterGame, me->getGold(), fmt::format("{}", my_accountid), me->getName(),
                                          fmt::format("{}", me->getGrade()), me->getSeverId(), me->getSeverName(),
                                          fmt::format("{}", me->getVipGrade()),
                                          fmt::format("{}", model().getRoleCreateTimeServer()), "");
            }
            break;
        }
        case UI_TYPE_MAIN_BATTLE: showBattleHud(); break;
        // Lets go of the pointers without hiding or detaching the HUD nodes here; hideUIMain is
        // the call that takes the town HUD off the screen.
        case UI_TYPE_MAIN_RESET:
            town_.hud = nullptr;
            town_.scroll = nullptr;
            battle_.hud = nullptr;
            battle_.autoEffect = nullptr;
            hideUIPlayerLevelUpResult(true);
            break;
        default: break;
    }
}

// Full teardown, after which the town needs ShowUIMain to build it anew. The pointers are cleared
// before closeVitalityRecoveryTimer, which then still stops the tick but leaves the labels of the
// removed HUD alone.
void UIMainLogic::hideUIMain() {
    if (town_.hud) {
        // This reference keeps the HUD alive until the block ends, even if its parent held the
        // last other one.
        engine::Ref<UIMain> hud(town_.hud);
        hud->setIsClickAndVisible(false, true);
        hud->removeFromParent();
    }
    town_.hud = nullptr;
    town_.scroll = nullptr;
    hideBattleHud();
    closeVitalityRecoveryTimer();
    hideUIPlayerInfo();
    // The town's popups go with it, or they would stay over whatever replaces the town.
    hideUIPlayerInfoResult();
    hideUIPlayerChooseIcon();
    hideUIPlayerInfoModifyName();
    hideUIPlayerInfoBindAccount();
    hideUIAssistant();
    hideUIManagerChooseInstance();
    hideUIManagerResult();
    // Passing false keeps the guide step back, as the popup is going away with the town and was
    // not closed by the player.
    hideUISystemOpen(false);
    raise(Events::CE_TREASURE_CLICK_HIDE);
}

// Brings back a HUD that onlyhideUIMain concealed. It never builds one, so without a HUD nothing
// happens.
void UIMainLogic::showUIMain() {
    if (town_.hud) town_.hud->setIsClickAndVisible(true, true);
}

// Conceals the HUD but keeps it attached, with its pointers, scroll and countdown in place, so
// showUIMain can bring it back without a rebuild.
void UIMainLogic::onlyhideUIMain() {
    if (town_.hud) town_.hud->setIsClickAndVisible(false, true);
}

// Group 1 shows the first button node and the button leading to group 2; group 2 shows the second
// node and the button leading back. Any other number hides all four.
void UIMainLogic::showButtonGroup(int group) {
    UIMain* hud = town_.hud;
    if (!hud) return;
    setVisible(hud->MainFunctionCampButton, group == 2);
    setVisible(hud->UIMainFuntionBtnNode2, group == 2);
    setVisible(hud->MainFunctionBattleButton, group == 1);
    setVisible(hud->UIMainFuntionBtnNode1, group == 1);
    // Comes after the visibility changes, because refreshBattleNodeButtons returns early while the
    // second node is hidden.
    if (group == 2) refreshBattleNodeButtons();
}

void UIMainLogic::showLegion() {
    if (!opened(player()->getFactionGrade())) return;
    // A player with no legion name is sent to the search, one with a name to the legion itself.
    raise(player()->getJunTuanName().empty() ? Events::CE_LEGION_SEARCH_REQUEST : Events::CE_LEGION_REQUEST);
}

// The HUD button and the onInstance event both come through here, so they share one level check.
// When it fails, opened() itself tells the player the level needed: at level 18 with 20 required,
// the message names 20.
void UIMainLogic::openInstance() {
    if (opened(player()->getInstanceGrade())) raise(Events::CE_INSTANCE_TYPE_OPEN_REQUEST);
}

void UIMainLogic::showBattle() {
    if (opened(player()->getGameWarGrade())) raise(Events::CE_FACTION_BATTLE_REQUEST);
}

void UIMainLogic::showYuanzheng() {
    if (opened(player()->getOrnamentGrade())) raise(Events::CE_ORNAMENT_TYPE_REQUEST);
}

// Unlike its neighbours, this one sends the request packet itself instead of raising an event.
void UIMainLogic::showArena() {
    if (!opened(player()->getArenaGrade())) return;
    Packets::CGArenaInfo request;
    Packets::send(request);
}

Events::EVENT_EXE UIMainLogic::onOpen(Events::EventInfo& info) {
    if (const auto opened = Events::payloadOf<Events::MainUiOpen>(info)) ShowUIMain(opened->mode);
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

Events::EVENT_EXE UIMainLogic::onPlayersWalk(Events::EventInfo&) {
    addMainPlayersWalk();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onArena(Events::EventInfo&) {
    showArena();
    return Events::EVENT_EXE_DONE;
}

// Settles the wording of the offer before the offer arrives. The plus button sets energyByHand,
// which gives energyRanOut = false and is cleared at once; a following request raised from
// elsewhere finds it false and gets energyRanOut = true.
Events::EVENT_EXE UIMainLogic::onEnergyRequest(Events::EventInfo&) {
    town_.energyRanOut = !town_.energyByHand;
    town_.energyByHand = false;
    Packets::CGEnergyRechargedata request;
    Packets::send(request);
    return Events::EVENT_EXE_DONE;
}

// The server's offer: its price in diamonds and the stamina it gives. Only OK buys; the server checks the diamonds.
Events::EVENT_EXE UIMainLogic::onEnergyOffer(Events::EventInfo& info) {
    const auto offer = Events::payloadOf<Events::EnergyRechargeDataReceived>(info);
    if (!offer) return Events::EVENT_EXE_DONE;
    const int wording = town_.energyRanOut ? kEnergyRanOutText : kEnergyOfferText;
    // Both wordings take the price first and the stamina second: a price of 50 and a stamina of
    // 120 read as 50 diamonds for 120 stamina. A new wording must keep that order.
    UITips2::createAndShow(fmt::sprintf(text(wording), offer->price, offer->stamina), this, &UIMainLogic::buyEnergy);
    return Events::EVENT_EXE_DONE;
}

// The sound plays on confirming, before the server has answered. The packet is sent without
// setting a price or amount in it.
void UIMainLogic::buyEnergy(engine::Object*) {
    CustomAudio::getInstance()->playMusicEffect(kCoinSound);
    Packets::CGEnergyRecharge purchase;
    Packets::send(purchase);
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

Events::EVENT_EXE UIMainLogic::onAddSucceedTip(Events::EventInfo& info) {
    const auto joined = Events::payloadOf<Events::AddSucceedTip>(info);
    if (!joined) return Events::EVENT_EXE_DONE;
    // The message object serves only to fill the name into the text; it is not given
    // UISHOWMSG_SHOW, as the result goes into a tip with a callback instead.
    UIShowMsg message(kAddSucceedText);
    message << *joined->name;
    UITips1::createAndShow(message.GetShowText(), this, &UIMainLogic::legionRequest);
    return Events::EVENT_EXE_DONE;
}

void UIMainLogic::legionRequest(engine::Object*) {
    raise(Events::CE_LEGION_REQUEST);
}

Events::EVENT_EXE UIMainLogic::onTaskRewardReceived(Events::EventInfo&) {
    raise(Events::CE_TASK_REWARD_SHOW);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onAfficheRequest(Events::EventInfo& info) {
    const auto asked = Events::payloadOf<Events::AfficheRequest>(info);
    if (!asked) return Events::EVENT_EXE_DONE;
    Packets::CGAffiche request;
    // The cast keeps the low eight bits, so kinds have to stay within 0 to 255; 256 would go out
    // as 0.
    request.value = static_cast<std::uint8_t>(asked->kind);
    Packets::send(request);
    return Events::EVENT_EXE_DONE;
}

ON_CLICK(UIMainLogic, MainAddEnergyButton) {
    // Set before the event is raised, since onEnergyRequest reads and clears it.
    town_.energyByHand = true;
    raise(Events::CE_ENERGY_RECHARGE_DATA_REQUEST);
}

void UIMainLogic::onClickMainFunctionSynthsisButton(engine::Object*, engine::ControlEvent) {
    raise(Events::CE_SYNTHESIS_SHOW);
}

ON_CLICK(UIMainLogic, MainAddMoneyButton) {
    raise(Events::CE_RECHARGE_DIAMOND_REQUEST);
}

ON_CLICK(UIMainLogic, MainAddCoinButton) {
    // The same switch decides in openGameUI whether MainAddCoinBt is visible.
    if (StaticVariable::s_bIsOpenRechargeSilver) raise(Events::CE_RECHARGE_COIN_REQUEST);
}

ON_CLICK(UIMainLogic, MainFunctionMemberListButton) {
    raise(Events::CE_MEMBER_LIST_REQUEST);
}

ON_CLICK(UIMainLogic, MainFunctionFactionButton) {
    // With guilds switched off this leads to the member list, and openGameUI hides the button and
    // moves the member list button into its place.
    if (StaticVariable::s_bIsGuild) {
        showLegion();
    } else {
        raise(Events::CE_MEMBER_LIST_REQUEST);
    }
}

ON_CLICK(UIMainLogic, MainFunctionTeamButton) {
    raise(Events::CE_MEMBER_GROUP_SHOW);
}

ON_CLICK(UIMainLogic, MainFunctionGetMemberButton) {
    if (StaticVariable::s_bGuideGetKa) {
        raise(Events::CE_GET_MEMBER_REQUEST);
        return;
    }
    // The recruit name fills the placeholder of the locked text, so it has to be streamed in
    // before UISHOWMSG_SHOW.
    UIShowMsg(kGuideLockedText) << text(kRecruitName) << UIShowMsg::UISHOWMSG_SHOW;
}

ON_CLICK(UIMainLogic, MainFunctionShopButton) {
    raise(Events::ShopRequest{.shop = 201});
}

ON_CLICK(UIMainLogic, MainFunctionAchievementButton) {
    if (opened(player()->getAchievementeGrade())) raise(Events::CE_ACHIEVEMENT_SHOW);
}

ON_CLICK(UIMainLogic, MainFunctionMailButton) {
    Packets::CGEmailList request;
    request.page = 1;
    Packets::send(request);
}

ON_CLICK(UIMainLogic, MainFunctionBagButton) {
    // Opening the bag counts as having seen the mark. The flag is cleared along with the picture,
    // or the next refreshUIMain would draw the mark again.
    town_.bagMark = false;
    refreshPackageRedPoint(0);
    raise(Events::PackageShow{.page = 1});
}

ON_CLICK(UIMainLogic, MainFunctionChapterButton) {
    raise(Events::ChapterShow{.plot = 301});
    // The task button sets this flag to true, so whichever of the two was pressed last decides it.
    model().setAutomaticOpenTask(false);
}

ON_CLICK(UIMainLogic, MainFunctionTreasureButton) {
    // Goes by the ornament level, the same one refreshBattleNodeButtons uses to show this button.
    showYuanzheng();
}

ON_CLICK(UIMainLogic, MainFunctionArenaButton) {
    showArena();
}

ON_CLICK(UIMainLogic, MainFunctionCampWarButton) {
    showBattle();
}

ON_CLICK(UIMainLogic, MainFunctionRankingButton) {
    raise(Events::CE_RANKING_REQUEST);
}

ON_CLICK(UIMainLogic, MainFunctionTowerButton) {
    raise(Events::CE_BABEL_REQUEST);
}

ON_CLICK(UIMainLogic, MainFunctionInstanceButton) {
    openInstance();
}

ON_CLICK(UIMainLogic, MainFunctionBattleButton) {
    showButtonGroup(2);
}

ON_CLICK(UIMainLogic, MainFunctionCampButton) {
    showButtonGroup(1);
}

ON_CLICK(UIMainLogic, MainFunctionManagerButton) {
    sendAssistant();
}

ON_CLICK(UIMainLogic, MainActivityButton3) {
    // The activity and welfare buttons raise the same event; the type stored beforehand, 1 here
    // and 2 for welfare, tells them apart.
    model().setTypeHF(1);
    raise(Events::CE_ACTIVITY_LIST_REQUEST);
}

ON_CLICK(UIMainLogic, MainActivityButton5) {
    raise(Events::CE_MONTH_PAY_SHOW);
}

ON_CLICK(UIMainLogic, MainActivityButton6) {
    raise(Events::CE_HANG_REQUEST);
}

ON_CLICK(UIMainLogic, MainFunctionRewardTaskButton) {
    raise(Events::CE_REWARD_TASK_ACCEPT_LIST_REQUEST);
}

ON_CLICK(UIMainLogic, MainFunctionTaskButton) {
    raise(Events::CE_TASK_SHOW);
    model().setAutomaticOpenTask(true);
    guideOnce(kGuideTask, "TouchForTask");
}

ON_CLICK(UIMainLogic, MainActivityButton2) {
    raise(Events::CE_RECHARGE_SHOW);
}

ON_CLICK(UIMainLogic, MainViewVIPButton) {
    model().setTypeHF(1);
    // Shares type 1 with the activity button, so this flag is what marks the request as coming
    // from the VIP button.
    model().setIsShowVip(true);
    raise(Events::CE_ACTIVITY_LIST_REQUEST);
}

ON_CLICK(UIMainLogic, MainFunctionFuliButton) {
    model().setTypeHF(2);
    raise(Events::CE_ACTIVITY_LIST_REQUEST);
}

void UIMainLogic::onClickButtonCallBack_MainActivityShareButton(engine::Object*, engine::ControlEvent) {
    raise(Events::CE_SHARE_SHOW);
}
