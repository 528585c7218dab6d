/*
 * Ties the layouts of four battle panels to one controller. Each panel's bind registers its
 * buttons and labels by name, and the button's name is also a template argument, so every button
 * gets a handler of its own that knows what to log. Events reach onEvent, which shows or hides
 * panels; the closing buttons call the same hide methods directly. The controller keeps one
 * reference per panel, and deleteUI closes all four.
 */
#include "game/features/instances/battle_dialogs.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "game/ui/media/custom_audio.h"

namespace {

using L = UIBattleLogic;
constexpr int SOUND_CLOSE = 1005;

// Builds the selector a layout uses for a press: "UIBattleWinConfirmButton" becomes
// "onClickUIBattleWinConfirmButton:", with the colon as part of the name.
std::string selectorOf(std::string_view button) {
    return fmt::format("onClick{}:", button);
}

// A button bound under its own name, whose selector is "onClick" + name + ":" and whose press is only logged.
template <ButtonName Name>
void pressOnly(Binder& layout, engine::Ref<CCSpriteButton>& slot) {
    // Two separate ties under one name: the first fills the slot with the button, the second
    // routes its press to the handler.
    layout.member(Name.view(), slot);
    layout.button(selectorOf(Name.view()), &L::onClickButtonCallBack<Name>);
}

// Like pressOnly, but the press first runs Hide, fixed at compile time, and logs the name
// afterwards.
template <ButtonName Name, void (L::*Hide)()>
void closing(Binder& layout, engine::Ref<CCSpriteButton>& slot) {
    layout.member(Name.view(), slot);
    layout.button(selectorOf(Name.view()), &L::onClickButtonCallBackClosing<Name, Hide>);
}

// Labels named by a word of a list: "UIBattleStartTotal" + "Force" + "Label".
template <std::size_t N>
void labels(Binder& layout, std::string_view head, const std::array<std::string_view, N>& words, std::string_view tail,
            std::array<engine::Ref<engine::Label>, N>& slots) {
    for (std::size_t i = 0; i < N; ++i) layout.member(fmt::format("{}{}{}", head, words[i], tail), slots[i]);
}

// The order of the words sets the index in the panel's label array, and the two lists differ: HP
// is totals[5] but member[3]. The shared N in labels makes a list and an array of unequal length
// fail to compile.
constexpr std::array<std::string_view, 7> kTotals{"Force", "Attack", "Defence", "Crit", "Dodge", "HP", "MP"};
constexpr std::array<std::string_view, 8> kMember{"Force", "Attack", "Defence", "HP",
                                                  "Crit",  "Dodge",  "MP",      "SkillDesc"};

}  // namespace

void UIBattleStart::bind(Binder& layout) {
    pressOnly<"UIBattleStartAddEnergyButton">(layout, addEnergyButton);
    pressOnly<"UIBattleStartChooseButton1">(layout, chooseButtons[0]);
    pressOnly<"UIBattleStartChooseButton2">(layout, chooseButtons[1]);
    pressOnly<"UIBattleStartChooseButton3">(layout, chooseButtons[2]);
    pressOnly<"UIBattleStartChooseButton4">(layout, chooseButtons[3]);
    pressOnly<"UIBattleStartChooseButton5">(layout, chooseButtons[4]);
    labels(layout, "UIBattleStartTotal", kTotals, "Label", totals);
    pressOnly<"UIBattleStartChangeFormationButton">(layout, changeFormationButton);
    labels(layout, "UIBattleStartExist", kMember, "Label", member);
    pressOnly<"UIBattleStartExistOutButton">(layout, outButton);
    pressOnly<"UIBattleStartExistChangeButton">(layout, changeButton);
    pressOnly<"UIBattleStartAvailableButton">(layout, availableButton);
    pressOnly<"UIBattleStartBattleBeginButton">(layout, beginButton);
}

void UIBattleChapterGoal::bind(Binder& layout) {
    closing<"UIBattleChapterGoalConfirmButton", &L::hideUIBattleChapterGoal>(layout, confirmButton);
}

// Both buttons do the same thing, closing the panel; only the logged name tells them apart.
void UIBattleLose::bind(Binder& layout) {
    closing<"UIBattleLoseRetryButton", &L::hideUIBattleLose>(layout, retryButton);
    closing<"UIBattleLoseCancelButton", &L::hideUIBattleLose>(layout, cancelButton);
}

void UIBattleWin::bind(Binder& layout) {
    closing<"UIBattleWinConfirmButton", &L::hideUIBattleWin>(layout, confirmButton);
}

// Only the start panel has an event of its own for hiding. The other three close through their
// buttons or through CE_UI_DELETE_ALL.
Events::EVENT_EXE UIBattleLogic::onEvent(Events::EventInfo& info) {
    switch (info.id) {
        case Events::CE_UI_DELETE_ALL: deleteUI(); break;
        case Events::CE_BATTLE_START_SHOW: showUIBattleStart(); break;
        case Events::CE_BATTLE_START_HIDE: hideUIBattleStart(); break;
        case Events::CE_BATTLE_CHAPTER_GOAL_SHOW: showUIBattleChapterGoal(); break;
        case Events::CE_BATTLE_LOSE_SHOW: showUIBattleLose(); break;
        case Events::CE_BATTLE_WIN_SHOW: showUIBattleWin(); break;
        default: break;
    }
    return Events::EVENT_EXE_DONE;
}

// Runs over all four panels whether or not they are open, so closeScreen has to accept one that is
// not.
void UIBattleLogic::deleteUI() {
    hideUIBattleStart();
    hideUIBattleLose();
    hideUIBattleChapterGoal();
    hideUIBattleWin();
}

ON_CLICK(UIBattleLogic, UIBattleStartCloseButton) {
    if (CustomAudio* audio = CustomAudio::getInstance()) audio->playMusicEffect(SOUND_CLOSE);
    hideUIBattleStart();
}

// The line says the handlers' prefix twice before the button's name.
void UIBattleLogic::logPressed(std::string_view button) {
    engine::Log::info("onClickButtonCallBack_onClickButtonCallBack_{}", button);
}

void registerBattleDialogClasses(CCBLoader& classes) {
    classes.add<UIBattleStart>("UIBattleStart");
    classes.add<UIBattleChapterGoal>("UIBattleChapterGoal");
    classes.add<UIBattleLose>("UIBattleLose");
    classes.add<UIBattleWin>("UIBattleWin");
}
