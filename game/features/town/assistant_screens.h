// The assistant's panels: hiring and setting it, choosing the instance it fights, and what it brought back. Views
// only: UIMainLogic fills them and hears their buttons.
#pragma once

#include <array>

#include "engine/controls/control_button.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/features/town/main_logic.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_scroll_view.h"

class UIAssistant : public Screen<UIAssistant, UIMainLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Player/UIAssistant.ccbi";

    engine::Ref<engine::ControlButton> UIManagerCloseBtn;
    engine::Ref<engine::Label> UIManagerTitle, UIManagerTipLabel;
    engine::Ref<engine::ControlButton> UIAssistantStopBtn, UIManagerGetRewardBtn, UIAssistantAutoBuyBtn;
    engine::Ref<engine::Sprite> UIAssistantAutoBuyTick;
    engine::Ref<engine::Label> UIManagerDescLabel07;
    engine::Ref<engine::Node> UIAssistantAutoNode;
    engine::Ref<engine::Label> UIManagerDescLabel01, UIManagerChapterName, UIManagerChapterDesc;
    engine::Ref<engine::Label> UIManagerDescLabel02, UIManagerEXPNum, UIManagerGoldNum;
    engine::Ref<engine::ControlButton> UIManagerStartBtn1;
    engine::Ref<engine::Label> UIManagerDescLabel03, UIManagerInstanceName, UIManagerInstanceDesc, UIManagerDescLabel04;
    engine::Ref<CustomScrollView> UIManagerInstanceReward;
    engine::Ref<engine::ControlButton> UIManagerChooseInstanceBtn, UIManagerStartBtn2;
    engine::Ref<engine::Node> UIManagerActiveNode;
    engine::Ref<engine::ControlButton> UIManagerHireBtn;
    engine::Ref<engine::Node> UIManagerMask1, UIManagerMask2;
    engine::Ref<engine::Label> UIManagerDescLabel05, UIManagerDescLabel06;
    engine::Ref<engine::Node> UIManagerNotActiveNode;

    void bind(Binder& layout);
    void onEnter() override;
};

// One instance of the chooser.
class UIAssistantScrollView : public Screen<UIAssistantScrollView, UIMainLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Player/UIAssistantScrollView.ccbi";
    static constexpr float kHeight = 100;

    engine::Ref<engine::ControlButton> UIAssistantScrollViewBtn;
    engine::Ref<engine::Node> UIAssistantScrollViewBack, UIAssistantScrollViewSelect;
    engine::Ref<engine::Label> UIAssistantScrollViewNumber, UIAssistantScrollViewDifficult, UIAssistantScrollViewName;
    engine::Ref<engine::Label> UIAssistantScrollViewCount;
    std::array<engine::Ref<engine::Node>, 3> starBacks;  // UIAssistantScrollViewStarBack1 ... 3
    std::array<engine::Ref<engine::Node>, 3> stars;      // UIAssistantScrollViewStar1 ... 3
    engine::Ref<engine::Label> UIAssistantScrollViewSPCount;

    void bind(Binder& layout);
};

class UIManagerChooseInstance : public Screen<UIManagerChooseInstance, UIMainLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Player/UIManagerChooseInstance.ccbi";

    engine::Ref<engine::Label> UIManagerChooseInstanceName;
    engine::Ref<engine::ControlButton> UIManagerChooseInstanceCloseBtn;
    engine::Ref<CustomScrollView> UIManagerChooseInstanceScrollView;
    engine::Ref<engine::NineSliceSprite> UIManagerChooseInstanceProgressBarBack, UIManagerChooseInstanceProgressBar;
    engine::Ref<engine::ControlButton> UIManagerChooseInstanceBtn;

    void bind(Binder& layout);
    void onEnter() override;
};

class UIManagerResultNew : public Screen<UIManagerResultNew, UIMainLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Player/UIManagerResultNew.ccbi";
    static constexpr int kIcons = 7;

    engine::Ref<engine::ControlButton> UIManagerResultNewBackBtn;
    engine::Ref<engine::Node> UIManagerResultNewAni1, UIManagerResultNewAni2;
    std::array<engine::Ref<UIItemClick>, kIcons> icons;        // UIManagerResultNewIcon1 ... 7
    std::array<engine::Ref<engine::Label>, kIcons> iconNames;  // UIManagerResultNewIcon1Name ... 7
    engine::Ref<engine::Label> UIManagerResultNewEXPNum2, UIManagerResultNewGoldNum2;
    engine::Ref<engine::Node> UIManagerResultNewItemNode;
    engine::Ref<engine::Label> UIManagerResultNewEXPNum, UIManagerResultNewGoldNum;
    engine::Ref<engine::Node> UIManagerResultNewEXPNode;

    void bind(Binder& layout);
};

namespace AssistantRules {

// Rows of a list of `count` from the top of content `viewHeight` high at least: the content height and each row's y.
struct Column {
    float height;
    std::vector<float> rows;
};
Column column(int count, float rowHeight, float viewHeight);
// The x of the first goods name of the result for n goods, seven at most shown, 120 apart, centred on the width.
float firstGoodsX(int goods, float width);

}  // namespace AssistantRules

void registerAssistantClasses(class CCBLoader& classes);
