// The settings screens of the town and of a battle: music, sound effects, skill names and special effects switched
// on and off, the first three reported to the server; the town's also quits the game, the battle's leaves the battle.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/text/label.h"
#include "game/core/events/event_ids.h"
#include "game/ui/screen/base_logic.h"
#include "game/ui/screen/screen.h"

// Declared ahead because both screens name their controller as a template argument before it is
// defined.
class UISettingLogic;

// The town's settings screen. It only binds the controls of its layout by name; what they show and
// what a click does is decided in UISettingLogic.
class UISettingMain : public Screen<UISettingMain, UISettingLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Setting/UISettingMain.ccbi";
    Member<engine::ControlButton> musicBtn{this, "UISettingMainMusicBtn"};
    Member<engine::ControlButton> soundBtn{this, "UISettingMainSoundBtn"};
    Member<engine::ControlButton> skillNameBtn{this, "UISettingMainSkillNameBtn"};
    // Visible only on platform types 2 to 4; elsewhere it is hidden and quitBtn moves.
    Member<engine::ControlButton> serviceBtn{this, "UISettingMainKRBtn"};
    Member<engine::Label> title{this, "UISettingMainTitle"};
    Member<engine::ControlButton> closeBtn{this, "UISettingMainCloseBtn"};
    // Filled with the contact information from StaticVariable each time the screen is opened.
    Member<engine::Label> tip{this, "UISettingMainTip"};
    Member<engine::ControlButton> effectBtn{this, "UISettingMainEffectBtn"};
    // Takes over the x position of effectBtn when the service button is hidden.
    Member<engine::ControlButton> quitBtn{this, "UISettingMainQuitBtn"};
};

// The battle's settings screen, with the same four switches as the town's. In place of service,
// tip and quit it has a button to leave the battle.
class UISettingBattle : public Screen<UISettingBattle, UISettingLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Setting/UISettingBattle.ccbi";
    Member<engine::ControlButton> musicBtn{this, "UISettingBattleMusicBtn"};
    Member<engine::ControlButton> soundBtn{this, "UISettingBattleSoundBtn"};
    Member<engine::ControlButton> skillNameBtn{this, "UISettingBattleSkillNameBtn"};
    // Closes this screen and asks first; the battle is left only after the player confirms.
    Member<engine::ControlButton> leaveBtn{this, "UISettingBattleLeaveBtn"};
    Member<engine::Label> title{this, "UISettingBattleTitle"};
    Member<engine::ControlButton> closeBtn{this, "UISettingBattleCloseBtn"};
    Member<engine::ControlButton> effectBtn{this, "UISettingBattleEffectBtn"};
};

// Controls both settings screens, driven by the events in its table and by the clicks of the
// screens. A null main_ or battle_ is taken to mean that the screen is closed, and the captions,
// the refresh after server settings and the two accessors rely on that.
class UISettingLogic : public Controller<UISettingLogic> {
public:
    // Ties six interface events and one server packet to the private handlers below. A handler
    // that is declared but not listed here is not reached through an event.
    static constexpr auto events() {
        using L = UISettingLogic;
        return eventTable(
            onEvent(Events::CE_UI_DELETE_ALL, &L::onDeleteAll), onEvent(Events::CE_SETTING_SHOW, &L::onShowMain),
            onEvent(Events::CE_SETTING_HIDE, &L::onHideMain), onEvent(Events::CE_SETTING_BATTLE_SHOW, &L::onShowBattle),
            onEvent(Events::CE_SETTING_BATTLE_HIDE, &L::onHideBattle),
            onEvent(Events::CE_SETTING_MSG_STAR_SEND, &L::onSendStar), onPacket(kGameSetId, &L::onServerSettings));
    }

    void showUISettingMain();
    void hideUISettingMain() { closeScreen(main_); }
    void showUISettingBattle();
    void hideUISettingBattle() { closeScreen(battle_); }
    // Asks for both screens to be closed without looking at which one is open.
    void deleteUI();
    // Each sets its switch's caption on the town screen when it is open, else on the battle screen.
    void resetMusic();
    void resetSound();
    void resetSkillName();
    void resetSpecialEffects();
    // Sends music, sound and skill names together, as they stand at the moment of the call, so the
    // switch must be changed before.
    void sendSetMsg();
    // Sends the music switch alone, when CE_SETTING_MSG_STAR_SEND asks for it.
    void sendSetMsgStar();

    // Null while the screen is closed. The plain pointer does not keep the screen alive, so it
    // should be fetched anew and not stored.
    UISettingMain* townScreen() const { return main_; }
    UISettingBattle* battleScreen() const { return battle_; }

    // The switches, the same on both screens.
    void onClickButtonCallBack_Music(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_Sound(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_SkillName(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_Effect(engine::Object*, engine::ControlEvent);
    // From here on there is one handler for each button, named after it in the layout. The eight
    // for switches forward to the four above; the others close a screen, open the service page,
    // quit or leave.
    void onClickButtonCallBack_UISettingMainMusicBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UISettingMainSoundBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UISettingMainSkillNameBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UISettingMainEffectBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UISettingBattleMusicBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UISettingBattleSoundBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UISettingBattleSkillNameBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UISettingBattleEffectBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UISettingMainCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UISettingBattleCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UISettingMainKRBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UISettingMainQuitBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UISettingBattleLeaveBtn(engine::Object*, engine::ControlEvent);

private:
    Events::EVENT_EXE onDeleteAll(Events::EventInfo&);
    Events::EVENT_EXE onShowMain(Events::EventInfo&);
    Events::EVENT_EXE onHideMain(Events::EventInfo&);
    Events::EVENT_EXE onShowBattle(Events::EventInfo&);
    Events::EVENT_EXE onHideBattle(Events::EventInfo&);
    Events::EVENT_EXE onSendStar(Events::EventInfo&);
    Events::EVENT_EXE onServerSettings(Events::EventInfo&);

    // Brings all four captions up to date after a screen opens, since a switch may have changed
    // while it was closed.
    void refreshSwitches();
    // The skill-name switch lives with the fight, which reads it when a member casts.
    static bool skillNames();
    // Both run as answers to a question, when the settings screen that asked has already been told
    // to close, so they must not count on main_ or battle_ being set.
    void confirmQuit(engine::Object*);
    void confirmLeave(engine::Object*);
    // The switch button of the open screen: the town's first.
    engine::ControlButton* switchButton(Member<engine::ControlButton> UISettingMain::*town,
                                        Member<engine::ControlButton> UISettingBattle::*battle) const;

    static constexpr int kGameSetId = 20114;  // the server's settings, pushed at login

    // The references hold the open screens. Where either screen would do, main_ is looked at
    // first.
    engine::Ref<UISettingMain> main_;
    engine::Ref<UISettingBattle> battle_;
};

void registerSettingsClasses(class CCBLoader& classes);
