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

// The bar itself holds only the bound controls. The choice, its price and the id lists live in
// UIInstanceLogic's bar_ state, and refreshUIInstanceBar writes them into these members whenever
// the choice is to be shown anew.
class UIInstanceBar : public Screen<UIInstanceBar, UIInstanceLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Instance/UIInstanceBar.ccbi";

    Member<engine::Label> title{this, "UIInstanceBarTitle"};
    Member<engine::Label> desc{this, "UIInstanceBarDesc"};
    // The instance's recommended power, taken from its database row and not from the player's
    // team.
    Member<engine::Label> force{this, "UIInstanceBarForce"};
    Member<engine::Label> forceLabel{this, "UIInstanceBarDescLabel01"};
    Member<engine::Label> gold{this, "UIInstanceBarRewardGoldLabel"};
    Member<engine::Label> exp{this, "UIInstanceBarRewardEXPLabel"};
    Member<engine::Label> countLabel{this, "UIInstanceBarDescLabel02"};
    // Shows either the free entries left or, in chapter mode, a 0 when entry is closed. The two
    // cases use different colours, so the colour is set along with the text.
    Member<engine::Label> count{this, "UIInstanceBarCount"};
    // The price of a paid entry. It is never shown together with count: refreshEntry hides both
    // and then shows at most one.
    Member<engine::Label> payInTip{this, "UIInstanceBarPayInTip"};
    // This label and the two after it are hidden on each refresh of the bar.
    Member<engine::Label> goodOrEvilTip{this, "UIInstanceBarGoodOrEvilValueTip"};
    Member<engine::Label> goodOrEvilLabel{this, "UIInstanceBarGoodOrEvilLabel"};
    Member<engine::Label> goodOrEvilNum{this, "UIInstanceBarGoodOrEvilNum"};
    // Set to 1 on each refresh, beside itemCount, which holds the player's stock of sweep tickets.
    Member<engine::Label> itemNum{this, "UIInstanceBarItemNum"};
    Member<engine::Label> itemCount{this, "UIInstanceBarItemCount"};
    // Visible with its caption only in chapter mode and when the reward holds hero experience.
    Member<engine::Label> followerExp{this, "UIInstanceBarFollowerExp"};
    Member<engine::Label> followerExpLabel{this, "UIInstanceBarDescLabel09"};
    Member<engine::Label> enemiesLabel{this, "UIInstanceBarDescLabel06"};
    Member<engine::Label> rewardsLabel{this, "UIInstanceBarDescLabel07"};
    Member<engine::Label> ticketLabel{this, "UIInstanceBarDescLabel03"};
    Member<engine::Label> stockLabel{this, "UIInstanceBarDescLabel08"};
    Members<engine::Label, 4> battle{this, "UIInstanceBarBattle{:02}"};  // goal caption and goal, note caption and note
    Member<engine::Sprite> expIcon{this, "UIInstanceBarExpIcon"};
    Member<engine::Sprite> goldIcon{this, "UIInstanceBarGoldIcon"};
    Member<engine::ControlButton> closeBtn{this, "UIInstanceBarCloseBtn"};
    Member<engine::ControlButton> normalBtn{this, "UIInstanceBarNormalBtn"};
    Member<engine::ControlButton> hardBtn{this, "UIInstanceBarHardBtn"};
    // Enabled only when the player's data has an entry for the choice and that entry may be
    // entered.
    Member<CustomControlButton> battleBtn{this, "UIInstanceBarBattleBtn"};
    // The sweep needs what battle needs and also a score of 3 or more.
    Member<CustomControlButton> autoBtn{this, "UIInstanceBarAutoBtn"};
    // Shown only for choices that keep a ranking; without it the battle and sweep buttons move to
    // close the gap.
    Member<CustomControlButton> rankingBtn{this, "UIInstanceBarRankingBtn"};
    Member<CCSpriteButton> previousBtn{this, "UIInstanceBarPreviousBtn"};
    Member<CCSpriteButton> nextBtn{this, "UIInstanceBarNextBtn"};
    Member<CustomTableView> list{this, "UIInstanceBarScrollView3"};
    // Updated after bar_.monsterTeamIds has been set; an instance id of 0 empties that list.
    Member<CustomTableView> enemies{this, "UIInstanceBarScrollView1"};
    // Updated after bar_.rewardGoodsIds has been set from the goods of the reward row.
    Member<CustomTableView> rewards{this, "UIInstanceBarScrollView2"};
    Member<engine::NineSliceSprite> barTrack{this, "UIInstanceBarProgressBarBack"};
    Member<engine::NineSliceSprite> barThumb{this, "UIInstanceBarProgressBar"};

    // Sets the captions that don't depend on the choice and moves followerExp 15 points to the
    // right.
    void onEnter() override;
};

// One row of the bar's list; its button's tag is the row's instance id.
class UIInstanceBarScrollView : public Screen<UIInstanceBarScrollView, UIInstanceLogic> {
public:
    // The row's layout is separate from the bar's, so its members are looked up under names of
    // their own.
    static constexpr const char* kLayout = "20130603/Files/Instance/UIInstanceBarScrollView.ccbi";

    Member<engine::Label> number{this, "UIInstanceBarScrollViewNumber"};
    Member<engine::Label> name{this, "UIInstanceBarScrollViewName"};
    Member<engine::Label> difficult{this, "UIInstanceBarScrollViewDifficult"};
    Member<engine::Label> spCount{this, "UIInstanceBarScrollViewSPCount"};
    Member<engine::Sprite> fixedSpIcon{this, "UIInstanceBarScrollViewSPIcon"};  // the stamina mark by the cost
    Member<engine::Label> count{this, "UIInstanceBarScrollViewCount"};
    Member<engine::Label> enterLevel{this, "UIInstanceBarScrollEnterLevel"};
    Member<engine::Label> enterLevelWord{this, "UIInstanceBarScrollEnterLevelWord"};
    // One star for each point of score, up to three; starBacks are separate sprites that setStars
    // leaves alone.
    Members<engine::Sprite, 3> stars{this, "UIInstanceBarScrollViewStar{}"};
    Members<engine::Sprite, 3> starBacks{this, "UIInstanceBarScrollViewStarBack{}"};
    Member<engine::Node> taskRewardNode{this, "UIInstanceBarScrollViewTaskRewardNode"};
    Member<engine::Label> taskRewardText{this, "UIInstanceBarScrollViewTaskRewardNodeText"};
    Members<UIItemClickSlider, 3> taskRewards{this, "UIInstanceBarScrollViewTaskRewardNodeIcon{}"};
    // The selection mark is made of two sprites, and setSelected switches both together so that
    // they can't disagree.
    Member<engine::NineSliceSprite> select{this, "UIInstanceBarScrollViewSelect"};
    Member<engine::NineSliceSprite> select2{this, "UIInstanceBarScrollViewSelect2"};
    Member<engine::NineSliceSprite> mask{this, "UIInstanceBarScrollViewMask"};
    Member<CustomControlButton> button{this, "UIInstanceBarScrollViewBtn"};
    Member<engine::Node> enterLevelNode{this, "UIInstanceBarScrollEnterLevelNode"};

    // Takes the score as the player's data gives it, without a range check: a negative one shows
    // no star.
    void setStars(int score);
    // Changes this row only; clearing the mark on the row chosen before is up to the caller.
    void setSelected(bool shown);
    // The veil over a row whose level limits keep the player out.
    void setMaskVisible(bool shown);
};

// A chooser of six difficulty levels, each with its lock, three stars, name and selection mark. A layout may embed
// one; nothing fills it, and its buttons do nothing.
class UIInstanceDifficulty : public Screen<UIInstanceDifficulty, UIInstanceLogic> {
public:
    // The parts of one level. They are plain references, not Member fields, since their names hold
    // the level's number and are put together in bind.
    struct Level {
        engine::Ref<engine::ControlButton> button;
        engine::Ref<engine::Sprite> lock, selected;
        std::array<engine::Ref<engine::Sprite>, 3> stars;
        engine::Ref<engine::Label> label;
        engine::Ref<engine::Node> node;
    };

    Member<CCSpriteButton> closeBtn{this, "UIInstanceDifficultyCloseBtn"};
    Member<engine::Label> title{this, "UIInstanceDifficultyTitle"};
    // The size also sets how many nodes bind looks for, so a seventh level needs a node named
    // UIInstanceDifficultyNode7 in the layout.
    std::array<Level, 6> levels;

    // Binds what the named members above can't: for each level the lock, stars, label, mark and
    // node, and one handler shared by all level buttons.
    void bind(Binder& layout);
    void onClickButtonCallBack_UIInstanceDifficultyCloseBtn(engine::Object*, engine::ControlEvent) {}
    void onClickButtonCallBack_UIInstanceDifficultyNodeBtn(engine::Object*, engine::ControlEvent) {}
};
