/*
 * Opens and closes the two settings screens, flips their switches, and carries out quitting the
 * game or leaving a battle once the player has confirmed. A click changes the state where it
 * lives, in the audio, the fight manager or the data model, and the caption is then read back from
 * there, so the screens keep no copy of their own. Music, sound and skill-name clicks end with a
 * message to the server; the special-effects switch stays local. Buttons of both screens end in
 * the same four handlers, and switchButton finds the one to caption.
 */
#include "game/features/town/settings.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "game/core/config/config_data.h"
#include "game/core/events/event_payload.h"
#include "game/core/host/util_jni.h"
#include "game/core/storage/files.h"
#include "game/core/switches/static_variable.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/net/socket_client.h"
#include "game/protocol/net_io.h"
#include "game/protocol/scene.h"
#include "game/protocol/session.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/button_title.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/tips.h"
#include "game/world/combat/fight_manager.h"

namespace {

constexpr int kCloseSound = 1005;
constexpr int kQuitText = 900376;
constexpr int kLeaveText = 900377;
constexpr int kFlushTries = 100;  // of 10 ms
constexpr int kSdkChannel = 8;     // the platform type of the distribution channel
constexpr int kSdkQuit = 5;        // the kind of role report sent when the player quits there

// Caption texts of a switch: on, off.
struct SwitchTexts {
    int on, off;
};
constexpr SwitchTexts kMusicTexts{900383, 900385};
constexpr SwitchTexts kSoundTexts{900384, 900386};
// Here and in the next pair the on text has the higher id, unlike in a simple on-then-off
// numbering, so each pair must be written out and not derived from its first id.
constexpr SwitchTexts kSkillNameTexts{900427, 900426};
constexpr SwitchTexts kEffectTexts{900556, 900555};  // on: the effects are shown

// Accepts null, which switchButton returns when no settings screen is open, so the reset methods
// can be called at any time.
void caption(engine::ControlButton* button, int id) {
    if (button) setTitleForAllStates(button, Language::GetText(id));
}

// The customer-service page belongs to the regional editions.
bool hasService() {
    // Types 2, 3 and 4 qualify; 1 and 5 do not, and neither does the distribution channel, type 8.
    const int type = ConfigData::getInstance()->getPlatformType();
    return type >= 2 && type <= 4;
}

}  // namespace

// Everything after the first line needs an open screen, so a failed openScreen ends it there. The
// layout's members are tested one by one before use.
void UISettingLogic::showUISettingMain() {
    if (!openScreen(main_, UISettingMain::kLayout)) return;
    refreshSwitches();
    if (main_->tip) main_->tip->setString(StaticVariable::m_sContactInformation);
    if (main_->serviceBtn) main_->serviceBtn->setVisible(hasService());
    if (!hasService() && main_->quitBtn && main_->effectBtn) {
        // Without the service button the quit button moves into the effect button's column and
        // keeps its own height: with effect at (300, 80) and quit at (500, 40), quit ends at (300,
        // 40).
        main_->quitBtn->setPosition({main_->effectBtn->position().x, main_->quitBtn->position().y});
    }
}

void UISettingLogic::showUISettingBattle() {
    if (openScreen(battle_, UISettingBattle::kLayout)) refreshSwitches();
}

void UISettingLogic::deleteUI() {
    hideUISettingMain();
    hideUISettingBattle();
}

// Takes one member pointer for each screen and applies the one whose screen is open. If both were
// open, only the town's button would be returned and the battle's caption would stay as it was.
engine::ControlButton* UISettingLogic::switchButton(Member<engine::ControlButton> UISettingMain::*town,
                                                    Member<engine::ControlButton> UISettingBattle::*battle) const {
    if (main_) return (main_.get()->*town).get();
    if (battle_) return (battle_.get()->*battle).get();
    return nullptr;
}

// Takes the state from the audio and not from an argument, so the same call serves after a click
// and after a screen opens.
void UISettingLogic::resetMusic() {
    const bool on = CustomAudio::getInstance()->getIsPlay();
    caption(switchButton(&UISettingMain::musicBtn, &UISettingBattle::musicBtn), on ? kMusicTexts.on : kMusicTexts.off);
}

void UISettingLogic::resetSound() {
    const bool on = CustomAudio::getInstance()->getIsPlayEffect();
    caption(switchButton(&UISettingMain::soundBtn, &UISettingBattle::soundBtn), on ? kSoundTexts.on : kSoundTexts.off);
}

void UISettingLogic::resetSkillName() {
    caption(switchButton(&UISettingMain::skillNameBtn, &UISettingBattle::skillNameBtn),
            skillNames() ? kSkillNameTexts.on : kSkillNameTexts.off);
}

void UISettingLogic::resetSpecialEffects() {
    // The model stores the opposite of what the caption says: true means the effects are hidden
    // and selects the off text.
    const bool off = DataManager::getInstance()->getNoSpecialEffects();
    caption(switchButton(&UISettingMain::effectBtn, &UISettingBattle::effectBtn),
            off ? kEffectTexts.off : kEffectTexts.on);
}

bool UISettingLogic::skillNames() {
    return world::FightManager::getInstance().getIsSkillName();
}

void UISettingLogic::refreshSwitches() {
    resetMusic();
    resetSound();
    resetSkillName();
    resetSpecialEffects();
}

// Reports all three switches whichever one was clicked. Music on, sound off and skill names on go
// out as 1, 0, 1.
void UISettingLogic::sendSetMsg() {
    Packets::CGGameSet message;
    message.music = CustomAudio::getInstance()->getIsPlay() ? 1 : 0;
    message.effects = CustomAudio::getInstance()->getIsPlayEffect() ? 1 : 0;
    message.skillNames = skillNames() ? 1 : 0;
    Packets::send(message);
}

// Fills in the music field alone and leaves the other two at the packet's defaults, so it does not
// replace sendSetMsg after a click.
void UISettingLogic::sendSetMsgStar() {
    Packets::CGGameSet message;
    message.music = CustomAudio::getInstance()->getIsPlay() ? 1 : 0;
    Packets::send(message);
}

void UISettingLogic::onClickButtonCallBack_Music(engine::Object*, engine::ControlEvent) {
    // The state must change first: both the caption and the message read it back, and in another
    // order they would show and report the old value. The sound and skill-name handlers follow the
    // same order.
    CustomAudio::getInstance()->setIsPlay(!CustomAudio::getInstance()->getIsPlay());
    resetMusic();
    sendSetMsg();
}

void UISettingLogic::onClickButtonCallBack_Sound(engine::Object*, engine::ControlEvent) {
    CustomAudio::getInstance()->setIsPlayEffect(!CustomAudio::getInstance()->getIsPlayEffect());
    resetSound();
    sendSetMsg();
}

void UISettingLogic::onClickButtonCallBack_SkillName(engine::Object*, engine::ControlEvent) {
    world::FightManager::getInstance().setIsSkillName(!skillNames());
    resetSkillName();
    sendSetMsg();
}

// Sends nothing, as the settings message is not given this switch.
void UISettingLogic::onClickButtonCallBack_Effect(engine::Object*, engine::ControlEvent) {
    DataManager::getInstance()->setNoSpecialEffects(!DataManager::getInstance()->getNoSpecialEffects());
    resetSpecialEffects();
}

// ON_CLICK defines the handler named after the button, with sender and event as its parameters.
// This one and the next seven only pass the click on to the handler both screens share.
ON_CLICK(UISettingLogic, UISettingMainMusicBtn) {
    onClickButtonCallBack_Music(sender, event);
}

ON_CLICK(UISettingLogic, UISettingMainSoundBtn) {
    onClickButtonCallBack_Sound(sender, event);
}

ON_CLICK(UISettingLogic, UISettingMainSkillNameBtn) {
    onClickButtonCallBack_SkillName(sender, event);
}

ON_CLICK(UISettingLogic, UISettingMainEffectBtn) {
    onClickButtonCallBack_Effect(sender, event);
}

ON_CLICK(UISettingLogic, UISettingBattleMusicBtn) {
    onClickButtonCallBack_Music(sender, event);
}

ON_CLICK(UISettingLogic, UISettingBattleSoundBtn) {
    onClickButtonCallBack_Sound(sender, event);
}

ON_CLICK(UISettingLogic, UISettingBattleSkillNameBtn) {
    onClickButtonCallBack_SkillName(sender, event);
}

ON_CLICK(UISettingLogic, UISettingBattleEffectBtn) {
    onClickButtonCallBack_Effect(sender, event);
}

ON_CLICK(UISettingLogic, UISettingMainCloseBtn) {
    CustomAudio::getInstance()->playMusicEffect(kCloseSound);
    hideUISettingMain();
}

ON_CLICK(UISettingLogic, UISettingBattleCloseBtn) {
    CustomAudio::getInstance()->playMusicEffect(kCloseSound);
    hideUISettingBattle();
}

ON_CLICK(UISettingLogic, UISettingMainKRBtn) {
    UtilJNI::showConsultation();
}

ON_CLICK(UISettingLogic, UISettingMainQuitBtn) {
    // On the distribution channel this class asks no question: the role report goes out, the host
    // is told to end the game, and the settings screen is left as it is.
    if (ConfigData::getInstance()->getPlatformType() == kSdkChannel) {
        DataManager* model = DataManager::getInstance();
        // Without player data only the report is skipped; the quit itself goes on.
        if (const PlayerData* me = model->getPlayerData(false)) {
            // A time of 0 is reported as an empty text and not as "0".
            const std::int64_t levelUp = model->getRoleLevelUpTimeServer();
            UtilJNI::RAVSdkSubmitData(kSdkQuit, me->getGold(), fmt::format("{}", my_accountid), me->getName(),
                                      fmt::format("{}", me->getGrade()), me->getSeverId(), me->getSeverName(),
                                      fmt::format("{}", me->getVipGrade()),
                                      fmt::format("{}", model->getRoleCreateTimeServer()),
                                      levelUp != 0 ? fmt::format("{}", levelUp) : std::string());
        }
        UtilJNI::gameOver();
        return;
    }
    // The callback is bound to this controller and not to the screen, so the question can outlive
    // the settings screen closed right after it.
    UITips2::createAndShow(Language::GetText(kQuitText), this, &UISettingLogic::confirmQuit);
    hideUISettingMain();
}

void UISettingLogic::confirmQuit(engine::Object*) {
    Packets::CGGameEnd farewell;
    Packets::send(farewell);
    // The farewell is only queued; it goes out before the process ends, or after a second at most.
    SocketClient* socket = SocketClient::getInstance();
    // The queue is tested before each pause, so an empty one ends the wait at once, and one that
    // empties after three rounds costs about 30 ms. The loop holds up the calling thread
    // meanwhile.
    for (int tries = 0; tries < kFlushTries && socket->queuedFrames() > 0; ++tries) {
        socket->dispatchRecvCallback(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Utils::gameOff();
}

ON_CLICK(UISettingLogic, UISettingBattleLeaveBtn) {
    // Records that the question was put, not that the player agreed; leaving happens only in
    // confirmLeave.
    DataManager::getInstance()->battleLeaveAsked = true;
    UITips2::createAndShow(Language::GetText(kLeaveText), this, &UISettingLogic::confirmLeave);
    hideUISettingBattle();
}

void UISettingLogic::confirmLeave(engine::Object*) {
    // Switched off before the quit is raised, so that whoever handles CE_BATTLE_QUIT already finds
    // it false.
    DataManager::getInstance()->setAutomaticOpenTask(false);
    Events::raise(Events::CE_BATTLE_QUIT);
}

Events::EVENT_EXE UISettingLogic::onDeleteAll(Events::EventInfo&) {
    deleteUI();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UISettingLogic::onShowMain(Events::EventInfo&) {
    showUISettingMain();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UISettingLogic::onHideMain(Events::EventInfo&) {
    hideUISettingMain();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UISettingLogic::onShowBattle(Events::EventInfo&) {
    showUISettingBattle();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UISettingLogic::onHideBattle(Events::EventInfo&) {
    hideUISettingBattle();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UISettingLogic::onSendStar(Events::EventInfo&) {
    sendSetMsgStar();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UISettingLogic::onServerSettings(Events::EventInfo&) {
    // The message's handler has set the flags already; a shown screen catches up.
    if (main_ || battle_) resetSkillName();
    return Events::EVENT_EXE_DONE;
}

void registerSettingsClasses(CCBLoader& classes) {
    classes.add<UISettingMain>("UISettingMain");
    classes.add<UISettingBattle>("UISettingBattle");
}
