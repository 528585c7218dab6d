// The lost link of UIMainLogic: reconnecting, asking the player, being kicked, and logging out back to login.
#include "engine/base/scheduler.h"
#include "engine/scene/director.h"
#include "game/core/config/config_data.h"
#include "game/core/events/event_payloads.h"
#include "game/core/events/event_system.h"
#include "game/core/host/login_results.h"
#include "game/core/host/util_jni.h"
#include "game/core/storage/files.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/player_data.h"
#include "game/data/tables/db_manager.h"
#include "game/features/login/login_scene.h"
#include "game/features/town/assistant_screens.h"
#include "game/features/town/main_logic.h"
#include "game/features/town/player_screens.h"
#include "game/features/town/popups.h"
#include "game/net/net_manager.h"
#include "game/protocol/login.h"
#include "game/protocol/net_io.h"
#include "game/protocol/session.h"
#include "game/scenes/loading_game_scene.h"
#include "game/ui/screen/show_msg.h"
#include "game/ui/screen/tips.h"
#include "game/ui/screen/view_helpers.h"
#include "game/world/combat/fight_manager.h"

namespace {

constexpr int kReconnectingText = 900547;
constexpr int kRestoredText = 900554;
constexpr int kAskText = 900553;
constexpr int kReconnectRefusedText = 900403;
constexpr int kKickedText = 900613;
constexpr int kCheatText = 900539;
// Losses answered by an automatic attempt before the player is asked: a loss at count 0 starts
// attempt 1, at count 1 attempt 2, and a loss at count 2 opens the question.
constexpr int kAutomaticReconnects = 2;
constexpr float kSpinnerSeconds = 10;
constexpr int kSdkChannel = 8;

using Views::model;
using Views::prompt;

bool onSdkChannel() {
    return ConfigData::getInstance()->getPlatformType() == kSdkChannel;
}

// False as well when no scene is running at all, so a loss at such a moment is only flagged by
// onLinkLost and starts no reconnect.
bool inGameScene() {
    engine::Scene* running = engine::Director::instance().runningScene();
    return running && running->childByTag(UIBaseLogic::kGameLayerTag);
}

}  // namespace

// Starts one connection attempt and stores its number in the model, where onLinkLost compares it
// with the automatic limit. The break flag goes up before the thread starts, so an attempt never
// begins with the flag still down.
void UIMainLogic::reconnect(int count) {
    UITipsWaiting::hideUI();
    UITipsWaiting::showUI(kSpinnerSeconds);
    model().setNetReconnectCount(count);
    prompt(kReconnectingText);
    NetManager::getInstance()->setNetIsBreak(true);
    NetManager::getInstance()->startConnServerThread();
}

// The order of the checks decides the answer: a kicked player gets no reconnect, a loss outside a
// game scene is only flagged, a spent count leads to the question, and what remains starts the
// next attempt.
Events::EVENT_EXE UIMainLogic::onLinkLost(Events::EventInfo&) {
    if (model().getIsTiren()) return Events::EVENT_EXE_DONE;
    if (!inGameScene()) {
        model().setIsLoseBetByBackGround(true);
        return Events::EVENT_EXE_DONE;
    }
    if (model().getNetReconnectCount() >= kAutomaticReconnects) {
        // The spinner of the last attempt is taken away before the question comes up, as no
        // attempt is running any more.
        UITipsWaiting::hideUI();
        showNetToBreakOff();
        return Events::EVENT_EXE_DONE;
    }
    model().setISNetReconnect(true);
    // The battle's cooldowns wait for the link.
    setSkillCDStop(true);
    reconnect(model().getNetReconnectCount() + 1);
    return Events::EVENT_EXE_DONE;
}

// A connect that failed before the town must not count as a loss once the link is up.
Events::EVENT_EXE UIMainLogic::onConnected(Events::EventInfo&) {
    model().setIsLoseBetByBackGround(false);
    return Events::EVENT_EXE_DONE;
}

// Undoes what onLinkLost and reconnect set up. With the count back at 0, the next loss gets both
// automatic attempts again.
Events::EVENT_EXE UIMainLogic::onLinkRestored(Events::EventInfo&) {
    model().setISNetReconnect(false);
    setSkillCDStop(false);
    UITipsWaiting::hideUI();
    model().setNetReconnectCount(0);
    prompt(kRestoredText);
    sendReconnect();
    return Events::EVENT_EXE_DONE;
}

// Identifies the new link to the server once. The connect time stands for the link: a second call
// on the same link finds it equal to identifiedLink_ and returns without sending anything.
void UIMainLogic::sendReconnect() {
    const std::chrono::microseconds link = NetManager::getInstance()->getConnectTime();
    if (link == identifiedLink_) return;
    // Stored before anything is sent, and also when there is no player data, so one link is
    // handled only once whatever follows.
    identifiedLink_ = link;
    if (PlayerData* player = model().getPlayerData(true)) {
        Packets::CGReconnect request;
        request.characterId = player->getCharacterId();
        request.sessionId = my_sessionid;
        Packets::send(request);
    }
    // Comes after CGReconnect, so that the character is identified ahead of the requests held back
    // while the link was down. Without player data this still runs, only without the
    // identification.
    NetManager::getInstance()->reSendData();
}

// Only result 1 opens the refusal message, whose callback leads to the login scene. Other values,
// and a payload that does not unpack, change nothing.
Events::EVENT_EXE UIMainLogic::onReconnectResult(Events::EventInfo& info) {
    if (const auto result = Events::unpack<Events::NetReconnectResult>(info.param); result && result->result == 1)
        showNetToBreakOff1();
    return Events::EVENT_EXE_DONE;
}

void UIMainLogic::showNetToBreakOff1() {
    UITips1::createAndShow(Language::GetText(kReconnectRefusedText), this, &UIMainLogic::toLogin);
}

// During a loading scene the loss is only remembered: the next game scene asks (414) once it is up.
void UIMainLogic::showNetToBreakOff() {
    if (scenes::LoadingGameScene::running()) {
        model().setNetworkOff(true);
        return;
    }
    // The question waits 0.1 s on a timer registered under this object, so the unscheduleAll in
    // showLogin drops it if the account leaves first.
    engine::Scheduler::instance().scheduleOnce(this, "showNetToBreakOff", 0.1f, [this] { askAfterLoss(); });
}

// One answer starts a fresh reconnect, the other raises the move to the login scene. Both
// callbacks belong to this controller and not to a screen.
void UIMainLogic::askAfterLoss() {
    UITips2::createAndShow(Language::GetText(kAskText), this, &UIMainLogic::oncallback_NetToBreakLoginAgain, nullptr,
                           &UIMainLogic::oncallback_NetToBreakOff);
}

// The reconnecting flag stays set, so that the connect takes the normal road: it raises 229, the game scene checks
// the link, and 228 sends CGReconnect. Cleared, the link would come up unidentified and nothing would answer.
void UIMainLogic::oncallback_NetToBreakLoginAgain(engine::Object*) {
    model().setISNetReconnect(true);
    // Unlike the automatic path, the cooldowns run again while this attempt is under way. If it
    // fails in a game scene, onLinkLost stops them once more.
    setSkillCDStop(false);
    // Counting starts at 1, so this attempt uses up one of the two: if it fails, onLinkLost sees 1
    // and tries attempt 2, and a failure of that one sees 2 and asks again.
    reconnect(1);
}

void UIMainLogic::oncallback_NetToBreakOff(engine::Object*) {
    raise(Events::CE_TO_LOGIN_SCENE);
}

void UIMainLogic::toLogin(engine::Object*) {
    raise(Events::CE_TO_LOGIN_SCENE);
}

void UIMainLogic::endProgram(engine::Object*) {
    Utils::gameOff();
}

// Goes through showNetToBreakOff and not straight to the question, so an event that arrives during
// a loading scene is remembered and not shown over it.
Events::EVENT_EXE UIMainLogic::onBreakOffShow(Events::EventInfo&) {
    showNetToBreakOff();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onEnterBackground(Events::EventInfo&) {
    world::FightManager::getInstance().setEnterBackground(true);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onEnterForeground(Events::EventInfo&) {
    world::FightManager::getInstance().setEnterBackground(false);
    return Events::EVENT_EXE_DONE;
}

// The callback ends the program, where a refused reconnect leads back to login.
void UIMainLogic::showTiren() {
    UITips1::createAndShow(Language::GetText(kKickedText), this, &UIMainLogic::endProgram);
}

void UIMainLogic::showCheat() {
    UITips1::createAndShow(Language::GetText(kCheatText), this, &UIMainLogic::endProgram);
}

// Differs from onToLoginScene in not raising CE_UI_DELETE_ALL, so other controllers are not told
// here to close their screens.
Events::EVENT_EXE UIMainLogic::onBackToLogin(Events::EventInfo&) {
    deleteUIMain();
    showLogin();
    return Events::EVENT_EXE_DONE;
}

// Nothing of the account that leaves stays for the next: its panels go, and the model starts afresh.
void UIMainLogic::showLogin() {
    hideUIPlayerInfo();
    hideUIPlayerChooseIcon();
    hideUIPlayerInfoResult();
    hideUIPlayerInfoModifyName();
    hideUIPlayerInfoBindAccount();
    if (player_.levelUp) closeScreen(player_.levelUp);
    // Cleared whether or not a level-up screen was open, so levels stored for the old account
    // cannot show up later.
    player_.levels = {};
    hideUISystemOpen(false);
    hideUIAssistant();
    hideUIManagerChooseInstance();
    hideUIManagerResult();
    town_.bagMark = town_.taskReward = false;
    // Drops all timers registered under this object, the delayed question and the delayed logouts
    // included. The timerRunning mark must fall with them, or it would claim a timer that no
    // longer exists.
    engine::Scheduler::instance().unscheduleAll(this);
    marks_.timerRunning = false;
    // Requests held back for a reconnect belong to the account that leaves; the next must not send them.
    NetManager::getInstance()->clearSendData();
    // Has its place between the two: the panels above are closed while their model still exists,
    // and the login scene below does not start on the old account's data.
    DataManager::purgeSharedDataManager();
    runLoginScene();
}

// Other controllers, UISettingLogic among them, are told to close their screens before showLogin
// purges the model.
Events::EVENT_EXE UIMainLogic::onToLoginScene(Events::EventInfo&) {
    deleteUIMain();
    raise(Events::CE_UI_DELETE_ALL);
    showLogin();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onKickedOut(Events::EventInfo&) {
    showTiren();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onCheat(Events::EventInfo&) {
    showCheat();
    return Events::EVENT_EXE_DONE;
}

void UIMainLogic::playerInfoGameOut(engine::Object*) {
    hideUIPlayerInfo();
    UtilJNI::gameLogout();
    NetManager::getInstance()->disconnect();
    if (onSdkChannel()) {
        // Marks the logout as begun here. When the platform reports it back, onPlatformLogout
        // finds the mark, clears it and leaves the rest alone.
        model().setIsFromUIMainLogout(true);
        model().setAnnOccurFromSwithAccount(true);
        raise(Events::CE_TO_LOGIN_SCENE_AFTER_LOGOUT);
    } else {
        raise(Events::CE_TO_LOGIN_SCENE);
    }
}

Events::EVENT_EXE UIMainLogic::onAccountChanged(Events::EventInfo&) {
    engine::Scheduler::instance().scheduleOnce(this, "GameOut201", 0.1f, [this] {
        playerInfoGameOut();
        // The value 1 is used up once: it is reset to 0 and no platform login is started. With
        // another value the platform login is started after the logout.
        if (isAlreadyLogin == 1) {
            isAlreadyLogin = 0;
        } else {
            raise(Events::CE_PLATFORM_LOGIN_START);
        }
    });
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onPlatformLogout(Events::EventInfo&) {
    if (!onSdkChannel()) return Events::EVENT_EXE_DONE;
    engine::Scheduler::instance().scheduleOnce(this, "delayCallBackWithLogout", 1.0f, [] {
        // A logout begun in playerInfoGameOut has already disconnected and asked for the login
        // scene, so it must not be carried out a second time. Without the mark the logout came
        // from elsewhere, and the steps below do that work.
        if (model().getIsFromUIMainLogout()) {
            model().setIsFromUIMainLogout(false);
            return;
        }
        NetManager::getInstance()->disconnect();
        raise(Events::CE_UI_DELETE_ALL);
        model().setAnnOccurFromSwithAccount(true);
        raise(Events::CE_TO_LOGIN_SCENE_AFTER_LOGOUT);
    });
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onSwitchAccount(Events::EventInfo&) {
    // With the town shown, the switch goes straight to the delayed logout; only a battle needs the
    // extra steps. With neither shown, the event is dropped.
    if (!townHud()) {
        // In battle the fight ends first, reported lost, unless it is over already.
        if (!battleHud() || DataManager::getInstance()->getGameOver()) return Events::EVENT_EXE_DONE;
        gameOver();
        sendChapterEnd(0);
    }
    engine::Scheduler::instance().scheduleOnce(this, "delayCallBackToLogin", 1.0f, [] {
        // The channel is checked when the timer fires, one second after the event; on other
        // platform types the timer does nothing.
        if (!onSdkChannel()) return;
        NetManager::getInstance()->disconnect();
        raise(Events::CE_UI_DELETE_ALL);
        model().setAnnOccurFromSwithAccount(true);
        raise(Events::CE_TO_LOGIN_SCENE);
        // Raised last, after the link is cut, the screens are told to close and the login scene is
        // asked for, so the new login is not announced ahead of the old account's departure.
        raise(Events::CE_PLATFORM_LOGIN_SUCCEEDED);
    });
    return Events::EVENT_EXE_DONE;
}
