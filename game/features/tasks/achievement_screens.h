// The achievement window with its column of kind tabs and its points bar, one kind tab, one achievement row with its
// star groups, and the popup of a claimed reward.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/icons/small_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_scroll_view.h"
#include "game/ui/widgets/custom_table_view.h"

class UIAchievementLogic;

class UIAchievement : public Screen<UIAchievement, UIAchievementLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Achievement/UIAchievement.ccbi";

    Member<engine::ControlButton> closeBtn{this, "UIAchievementCloseBtn"};  // the window's own
    // The string is the node's name in the layout and has to match it, even though it lacks the
    // prefix of its neighbours.
    Member<engine::Label> title{this, "UIRankingListTitle"};
    Member<CustomTableView> table{this, "UIAchievementTableView"};
    Member<CustomScrollView> kinds{this, "UIAchievementScrollView2"};
    Member<engine::Label> pointsCaption{this, "UIAchievementDescLabel01"};
    Member<engine::Sprite> pointsBar{this, "UIAchievementCountBar"};
    Member<engine::Label> points{this, "UIAchievementCount"};
    // Track and thumb form a pair like the one the task window hands to bindList as its bar; they
    // are separate from pointsBar above.
    Member<engine::NineSliceSprite> barTrack{this, "UIAchievementProgressBarBack"};
    Member<engine::NineSliceSprite> barThumb{this, "UIAchievementProgressBar"};
};

class UIAchievementButton : public Screen<UIAchievementButton, UIAchievementLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Achievement/UIAchievementButton.ccbi";

    Member<CustomControlButton> typeBtn{this, "UIAchievementTypeBtn"};
    Member<UINumTip> tip{this, "UIAchievementButtonTip"};
};

// One row of the list. Its stars come in five ready-made groups, one for each possible number of
// stars, so a row shows the group that fits instead of placing single stars.
class UIAchievementBar : public Screen<UIAchievementBar, UIAchievementLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Achievement/UIAchievementBar.ccbi";
    // Equals the highest star group declared below. A larger value would also need a new group
    // node with its own backs and stars.
    static constexpr int kMaxStars = 5;
    static constexpr std::size_t kIcons = 3;

    Member<engine::Label> name{this, "UIAchievementBarName"};
    Member<engine::Label> desc{this, "UIAchievementBarDesc"};
    Member<engine::Sprite> allDone{this, "UIAchievementBarAllDone"};
    Member<CCSpriteButton> claimBtn{this, "UIAchievementBarBtn"};
    // One name pattern serves all the icons: the braces stand for the number of the icon, and
    // kIcons sets how many are bound.
    Members<UIItemClickSlider, kIcons> icons{this, "UIAchievementBarProcessNodeRewardIcon{}"};
    Member<engine::Label> rewardCaption{this, "UIAchievementBarDescLabel01"};
    Member<engine::Sprite> progressBar{this, "UIAchievementBarProcessNodeBar"};
    Member<engine::Label> progressCount{this, "UIAchievementBarProcessNodeCount"};
    Member<engine::Node> progress{this, "UIAchievementBarProcessNode"};
    // Group n has n backs and n stars. Each size is a different Members type, so the groups cannot
    // sit in one plain array; group() and star() pick by number instead. For example, star(3, 2)
    // asks for the second lit star of the group of three.
    Member<engine::Node> group1{this, "UIAchievementBar1StarNode"};
    Members<engine::Sprite, 1> backs1{this, "UIAchievementBar1StarNodeBack{}"};
    Members<engine::Sprite, 1> stars1{this, "UIAchievementBar1StarNodeStar{}"};
    Member<engine::Node> group2{this, "UIAchievementBar2StarNode"};
    Members<engine::Sprite, 2> backs2{this, "UIAchievementBar2StarNodeBack{}"};
    Members<engine::Sprite, 2> stars2{this, "UIAchievementBar2StarNodeStar{}"};
    Member<engine::Node> group3{this, "UIAchievementBar3StarNode"};
    Members<engine::Sprite, 3> backs3{this, "UIAchievementBar3StarNodeBack{}"};
    Members<engine::Sprite, 3> stars3{this, "UIAchievementBar3StarNodeStar{}"};
    Member<engine::Node> group4{this, "UIAchievementBar4StarNode"};
    Members<engine::Sprite, 4> backs4{this, "UIAchievementBar4StarNodeBack{}"};
    Members<engine::Sprite, 4> stars4{this, "UIAchievementBar4StarNodeStar{}"};
    Member<engine::Node> group5{this, "UIAchievementBar5StarNode"};
    Members<engine::Sprite, 5> backs5{this, "UIAchievementBar5StarNodeBack{}"};
    Members<engine::Sprite, 5> stars5{this, "UIAchievementBar5StarNodeStar{}"};

    engine::Node* group(int stars) const;
    // The lit star k (from 1) of the group of `stars`, or null.
    engine::Sprite* star(int stars, int k) const;
};

class UIAchievementRewardNew : public Screen<UIAchievementRewardNew, UIAchievementLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Achievement/UIAchievementRewardNew.ccbi";
    static constexpr std::size_t kIcons = 7;

    Member<engine::ControlButton> okBtn{this, "UIAchievementRewardNewBtn"};
    // The controller declares no click handler under this button's name, so bind() is what
    // connects it to a handler.
    Member<engine::ControlButton> closeBtn{this, "UIAchievementRewardNewCloseBtn"};
    Member<engine::Node> ani1{this, "UIAchievementRewardNewAni1"};
    Members<UIItemClick, kIcons> icons{this, "UIAchievementRewardNewIcon{}"};
    Member<engine::Node> ani2{this, "UIAchievementRewardNewAni2"};

    // Both buttons confirm.
    void bind(Binder& layout);
};
