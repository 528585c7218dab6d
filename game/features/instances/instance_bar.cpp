/*
 * Sets the fixed captions of the instance bar, switches the marks of one list row, and binds the
 * six levels of the difficulty chooser. The row methods only change visibility and keep no state,
 * so the caller decides which row is selected, starred or veiled. Members are tested for null, as
 * a layout may lack them.
 */
#include "game/features/instances/instance_bar.h"

#include <fmt/format.h>

#include "game/core/text/language.h"
#include "game/features/instances/instance_logic.h"
#include "game/ui/screen/button_title.h"

namespace {

enum : LanguageID {
    TEXT_GOAL = 910230,
    TEXT_NOTE = 910231,
};
constexpr float kFollowerExpShift = 15;  // points right of its layout place

void setText(engine::Label* label, LanguageID id) {
    if (label) label->setString(Language::GetText(id));
}

}  // namespace

void UIInstanceBar::onEnter() {
    Screen::onEnter();
    // Only the captions are set here, at 0 and 2; the texts beside them, at 1 and 3, change with
    // the choice and come from refreshUIInstanceBar.
    setText(battle[0], TEXT_GOAL);
    setText(battle[2], TEXT_NOTE);
    if (followerExp) followerExp->setPosition(followerExp->position().x + kFollowerExpShift, followerExp->position().y);
}

// A score of 2 shows the first two stars and hides the third; 0 hides all three, and anything
// above 3 looks like 3.
void UIInstanceBarScrollView::setStars(int score) {
    for (int i = 0; i < 3; ++i) {
        if (stars[i]) stars[i]->setVisible(score > i);
    }
}

void UIInstanceBarScrollView::setSelected(bool shown) {
    if (select) select->setVisible(shown);
    if (select2) select2->setVisible(shown);
}

void UIInstanceBarScrollView::setMaskVisible(bool shown) {
    if (mask) mask->setVisible(shown);
}

void UIInstanceDifficulty::bind(Binder& layout) {
    for (std::size_t n = 1; n <= levels.size(); ++n) {
        Level& level = levels[n - 1];
        // Node names count from 1 and the array from 0, so levels[0] is UIInstanceDifficultyNode1
        // and its button UIInstanceDifficultyNode1Btn.
        const std::string node = fmt::format("UIInstanceDifficultyNode{}", n);
        layout.member(node + "Btn", level.button);
        layout.member(node + "Lock", level.lock);
        layout.members(node + "Star{}", level.stars);
        layout.member(node + "Label", level.label);
        layout.member(node + "Selected", level.selected);
        layout.member(node, level.node);
        layout.button(fmt::format("onClick{}Btn:", node),
                      &UIInstanceDifficulty::onClickButtonCallBack_UIInstanceDifficultyNodeBtn);
    }
    // No layout of the pack holds this panel yet, and a handler bound by its name must answer some layout's button.
    layout.button("onClickUIInstanceDifficultyCloseBtn:",
                  &UIInstanceDifficulty::onClickButtonCallBack_UIInstanceDifficultyCloseBtn);
}
