// The instance bar: a section's chapters (or a type's instances) to choose from, and the chosen one's battle.
#pragma once

#include <array>

#include "engine/controls/control_button.h"
#include "engine/controls/table_view.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_table_view.h"

class UIInstanceLogic;

class UIInstanceBar : public Screen<UIInstanceBar, UIInstanceLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Instance/UIInstanceBar.ccbi";

    engine::Ref<engine::Label> title, desc, force, forceLabel, gold, exp, countLabel, count, payInTip;
    engine::Ref<engine::Label> goodOrEvilTip, goodOrEvilLabel, goodOrEvilNum, itemNum, itemCount, followerExp,
        followerExpLabel, enemiesLabel, rewardsLabel, ticketLabel, stockLabel;
    std::array<engine::Ref<engine::Label>, 4> battle;  // goal caption and goal, note caption and note
    engine::Ref<engine::Sprite> expIcon, goldIcon;
    engine::Ref<engine::ControlButton> closeBtn, normalBtn, hardBtn;
    engine::Ref<CustomControlButton> battleBtn, autoBtn, rankingBtn;
    engine::Ref<CCSpriteButton> previousBtn, nextBtn;
    engine::Ref<CustomTableView> list, enemies, rewards;
    engine::Ref<engine::NineSliceSprite> barTrack, barThumb;

    void bind(Binder& layout);
    void onEnter() override;
};

// One row of the bar's list; its button's tag is the row's instance id.
class UIInstanceBarScrollView : public Screen<UIInstanceBarScrollView, UIInstanceLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Instance/UIInstanceBarScrollView.ccbi";

    engine::Ref<engine::Label> number, name, difficult, spCount, count, enterLevel, enterLevelWord;
    std::array<engine::Ref<engine::Sprite>, 3> stars, starBacks;
    engine::Ref<engine::Node> taskRewardNode;
    engine::Ref<engine::Label> taskRewardText;
    std::array<engine::Ref<UIItemClickSlider>, 3> taskRewards;
    engine::Ref<engine::NineSliceSprite> select, select2, mask;
    engine::Ref<CustomControlButton> button;
    engine::Ref<engine::Node> enterLevelNode;

    void bind(Binder& layout);
    void onEnter() override;
    void setStars(int score);
    void setSelected(bool shown);
    // The veil over a row whose level limits keep the player out.
    void setMaskVisible(bool shown);
};

// A chooser of six difficulty levels, each with its lock, three stars, name and selection mark. A layout may embed
// one; nothing fills it, and its buttons do nothing.
class UIInstanceDifficulty : public Screen<UIInstanceDifficulty, UIInstanceLogic> {
public:
    struct Level {
        engine::Ref<engine::ControlButton> button;
        engine::Ref<engine::Sprite> lock, selected;
        std::array<engine::Ref<engine::Sprite>, 3> stars;
        engine::Ref<engine::Label> label;
        engine::Ref<engine::Node> node;
    };

    engine::Ref<CCSpriteButton> closeBtn;
    engine::Ref<engine::Label> title;
    std::array<Level, 6> levels;

    void bind(Binder& layout);
    void onClickButtonCallBack_UIInstanceDifficultyCloseBtn(engine::Object*, engine::ControlEvent) {}
    void onClickButtonCallBack_UIInstanceDifficultyNodeBtn(engine::Object*, engine::ControlEvent) {}
};

class UIInstanceBarScrollViewCell : public engine::TableViewCell {
public:
    static UIInstanceBarScrollViewCell* create() { return engine::create<UIInstanceBarScrollViewCell>(); }
    engine::Ref<UIInstanceBarScrollView> row;
};
