// The settings screens of the town and of a battle: music, sound effects, skill names and special effects switched
// on and off, the first three reported to the server; the town's also quits the game, the battle's leaves the battle.
#pragma once

#include <string>

#include "engine/controls/control_button.h"
#include "engine/text/label.h"
#include "game/core/events/event_ids.h"
#include "game/ui/screen/base_logic.h"
#include "game/ui/screen/screen.h"

class UISettingLogic;

// What both screens share; Self names its members by its prefix ("UISettingMain", "UISettingBattle").
template <class Self>
class UISettingScreen : public Screen<Self, UISettingLogic> {
public:
    engine::Ref<engine::ControlButton> musicBtn, soundBtn, skillNameBtn, effectBtn, closeBtn;
    engine::Ref<engine::Label> title;

    void bindSwitches(Binder& layout);
    std::string name(const char* part) const { return std::string(Self::kPrefix) + part; }
};

class UISettingMain : public UISettingScreen<UISettingMain> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kPrefix = "UISettingMain";
    static constexpr const char* kLayout = "20130603/Files/Setting/UISettingMain.ccbi";
    Member<engine::ControlButton> serviceBtn{this, "UISettingMainKRBtn"};
    Member<engine::ControlButton> quitBtn{this, "UISettingMainQuitBtn"};
    Member<engine::Label> tip{this, "UISettingMainTip"};

    void bind(Binder& layout);
    void onEnter() override;
};

class UISettingBattle : public UISettingScreen<UISettingBattle> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kPrefix = "UISettingBattle";
    static constexpr const char* kLayout = "20130603/Files/Setting/UISettingBattle.ccbi";
    Member<engine::ControlButton> leaveBtn{this, "UISettingBattleLeaveBtn"};

    void bind(Binder& layout);
    void onEnter() override;
};

class UISettingLogic : public Controller<UISettingLogic> {
public:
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
    void deleteUI();
    // Each sets its switch's caption on the town screen when it is open, else on the battle screen.
    void resetMusic();
    void resetSound();
    void resetSkillName();
    void resetSpecialEffects();
    void sendSetMsg();
    void sendSetMsgStar();

    UISettingMain* townScreen() const { return main_; }
    UISettingBattle* battleScreen() const { return battle_; }

    void onClickButtonCallBack_Music(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_Sound(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_SkillName(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_Effect(engine::Object*, engine::ControlEvent);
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

    void refreshSwitches();
    // The skill-name switch lives with the fight, which reads it when a member casts.
    static bool skillNames();
    void confirmQuit(engine::Object*);
    void confirmLeave(engine::Object*);
    // The switch button of the open screen: the town's first.
    engine::ControlButton* switchButton(engine::Ref<engine::ControlButton> UISettingMain::*town,
                                        engine::Ref<engine::ControlButton> UISettingBattle::*battle) const;

    static constexpr int kGameSetId = 20114;  // the server's settings, pushed at login

    engine::Ref<UISettingMain> main_;
    engine::Ref<UISettingBattle> battle_;
};

void registerSettingsClasses(class CCBLoader& classes);
