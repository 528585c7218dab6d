// An early set of battle dialogs and their own controller: the start panel (team, energy, formation, begin), the
// chapter goals, and the defeat and victory panels. Nothing in the game starts the controller or raises its events;
// raised, they show and hide the panels, and the buttons do no more than close a panel and say they were pressed.
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/core/events/event_ids.h"
#include "game/ui/screen/base_logic.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"

class UIBattleLogic;

// A button's name, long enough for the handler that names it in its log line.
struct ButtonName {
    char text[48] = {};
    template <std::size_t N>
    constexpr ButtonName(const char (&name)[N]) {
        static_assert(N <= sizeof(text));
        for (std::size_t i = 0; i < N; ++i) text[i] = name[i];
    }
    constexpr std::string_view view() const { return text; }
};

class UIBattleStart : public Screen<UIBattleStart, UIBattleLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Battle/UIBattleStart.ccbi";

    Member<engine::Label> title{this, "UIBattleStartTitleLabel"};
    engine::Ref<CCSpriteButton> addEnergyButton;
    Member<CCSpriteButton> closeButton{this, "UIBattleStartCloseButton"};
    Member<engine::Label> energy{this, "UIBattleStartEnergyLabel"};
    Member<engine::Node> titleNode{this, "UIBattleStartTitleNode"};
    std::array<engine::Ref<CCSpriteButton>, 5> chooseButtons;
    Member<engine::Node> chooseNode{this, "UIBattleStartChooseNode"};
    // Force, attack, defence, crit, dodge, HP and MP of the whole team.
    std::array<engine::Ref<engine::Label>, 7> totals;
    Member<engine::Node> totalNode{this, "UIBattleStartTotalForceNode"};
    Member<engine::Label> formationName{this, "UIBattleStartFormationNameLabel"};
    Member<engine::Label> formationDesc{this, "UIBattleStartFormationDescLabel"};
    engine::Ref<CCSpriteButton> changeFormationButton;
    Member<engine::Node> formationNode{this, "UIBattleStartFormationNode"};
    // Force, attack, defence, HP, crit, dodge and MP of the chosen member, then its skill.
    std::array<engine::Ref<engine::Label>, 8> member;
    engine::Ref<CCSpriteButton> outButton, changeButton;
    Member<engine::Node> existNode{this, "UIBattleStartExistNode"};
    Member<engine::Label> availableTip{this, "UIBattleStartAvailableTipLabel"};
    engine::Ref<CCSpriteButton> availableButton;
    Member<engine::Node> availableNode{this, "UIBattleStartAvailableNode"};
    Member<engine::Label> unavailableTip{this, "UIBattleStartUnavailableTipLabel"};
    Member<engine::Node> unavailableNode{this, "UIBattleStartUnavailableNode"};
    engine::Ref<CCSpriteButton> beginButton;
    Member<engine::Node> teamMemberNode{this, "UIBattleStartTeamMemberNode"};

    void bind(Binder& layout);
};

class UIBattleChapterGoal : public Screen<UIBattleChapterGoal, UIBattleLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Battle/UIBattleChapterGoal.ccbi";

    engine::Ref<CCSpriteButton> confirmButton;
    Members<engine::Sprite, 3> stars{this, "UIBattleChapterGoalStar{}"};
    Members<engine::Label, 3> goals{this, "UIBattleChapterGoalLabel{}"};

    void bind(Binder& layout);
};

class UIBattleLose : public Screen<UIBattleLose, UIBattleLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Battle/UIBattleLose.ccbi";

    engine::Ref<CCSpriteButton> retryButton, cancelButton;

    void bind(Binder& layout);
};

class UIBattleWin : public Screen<UIBattleWin, UIBattleLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Battle/UIBattleWin.ccbi";

    engine::Ref<CCSpriteButton> confirmButton;

    void bind(Binder& layout);
};

class UIBattleLogic : public Controller<UIBattleLogic> {
public:
    static constexpr auto events() {
        using L = UIBattleLogic;
        return eventTable(
            ::onEvent(Events::CE_UI_DELETE_ALL, &L::onEvent), ::onEvent(Events::CE_BATTLE_START_SHOW, &L::onEvent),
            ::onEvent(Events::CE_BATTLE_START_HIDE, &L::onEvent),
            ::onEvent(Events::CE_BATTLE_CHAPTER_GOAL_SHOW, &L::onEvent),
            ::onEvent(Events::CE_BATTLE_LOSE_SHOW, &L::onEvent), ::onEvent(Events::CE_BATTLE_WIN_SHOW, &L::onEvent));
    }
    Events::EVENT_EXE onEvent(Events::EventInfo& info);

    void deleteUI();
    void showUIBattleStart() { showPanel(start_); }
    void hideUIBattleStart() { closeScreen(start_); }
    void showUIBattleChapterGoal() { showPanel(goal_); }
    void hideUIBattleChapterGoal() { closeScreen(goal_); }
    void showUIBattleLose() { showPanel(lose_); }
    void hideUIBattleLose() { closeScreen(lose_); }
    void showUIBattleWin() { showPanel(win_); }
    void hideUIBattleWin() { closeScreen(win_); }

    UIBattleStart* start() const { return start_; }
    UIBattleChapterGoal* chapterGoal() const { return goal_; }
    UIBattleLose* lose() const { return lose_; }
    UIBattleWin* win() const { return win_; }

    void onClickButtonCallBack_UIBattleStartCloseButton(engine::Object*, engine::ControlEvent);
    // A button with nothing behind it yet: it only says it was pressed.
    template <ButtonName Name>
    void onClickButtonCallBack(engine::Object*, engine::ControlEvent) {
        logPressed(Name.view());
    }
    // A panel's button that closes the panel, and says so.
    template <ButtonName Name, void (UIBattleLogic::*Hide)()>
    void onClickButtonCallBackClosing(engine::Object*, engine::ControlEvent) {
        (this->*Hide)();
        logPressed(Name.view());
    }

private:
    template <class T>
    void showPanel(engine::Ref<T>& panel) {
        if (openScreen(panel)) {
            panel->centerToParentWindow();
            panel->setIsClickAndVisible(true, true);
        }
    }
    static void logPressed(std::string_view button);

    engine::Ref<UIBattleStart> start_;
    engine::Ref<UIBattleChapterGoal> goal_;
    engine::Ref<UIBattleLose> lose_;
    engine::Ref<UIBattleWin> win_;
};

// The panels' layout classes; the controller itself is made only by whoever wants the dialogs.
void registerBattleDialogClasses(CCBLoader& classes);
