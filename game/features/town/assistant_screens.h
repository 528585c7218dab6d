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

// The main assistant panel. It declares no bind of its own, so unlike the chooser it names no
// button selector here. Its labels fall into two groups: those that onEnter captions with fixed
// text, and those that stay untouched there and wait for UIMainLogic.
class UIAssistant : public Screen<UIAssistant, UIMainLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Player/UIAssistant.ccbi";

    // Each member is given its owner and the name of a node in the layout. The name is a plain
    // string, so renaming a field alone changes nothing on screen, while a changed string no
    // longer matches the layout and the compiler cannot notice it.
    Member<engine::ControlButton> UIManagerCloseBtn{this, "UIManagerCloseBtn"};
    Member<engine::Label> UIManagerTitle{this, "UIManagerTitle"};
    Member<engine::Label> UIManagerTipLabel{this, "UIManagerTipLabel"};
    Member<engine::ControlButton> UIAssistantStopBtn{this, "UIAssistantStopBtn"};
    Member<engine::ControlButton> UIManagerGetRewardBtn{this, "UIManagerGetRewardBtn"};
    Member<engine::ControlButton> UIAssistantAutoBuyBtn{this, "UIAssistantAutoBuyBtn"};
    Member<engine::Sprite> UIAssistantAutoBuyTick{this, "UIAssistantAutoBuyTick"};
    Member<engine::Label> UIManagerDescLabel07{this, "UIManagerDescLabel07"};
    Member<engine::Node> UIAssistantAutoNode{this, "UIAssistantAutoNode"};
    Member<engine::Label> UIManagerDescLabel01{this, "UIManagerDescLabel01"};
    // The chapter and instance names and descriptions and the EXP and gold numbers get no caption
    // in onEnter, so whatever they show has to be written by the controller.
    Member<engine::Label> UIManagerChapterName{this, "UIManagerChapterName"};
    Member<engine::Label> UIManagerChapterDesc{this, "UIManagerChapterDesc"};
    Member<engine::Label> UIManagerDescLabel02{this, "UIManagerDescLabel02"};
    Member<engine::Label> UIManagerEXPNum{this, "UIManagerEXPNum"};
    Member<engine::Label> UIManagerGoldNum{this, "UIManagerGoldNum"};
    Member<engine::ControlButton> UIManagerStartBtn1{this, "UIManagerStartBtn1"};
    Member<engine::Label> UIManagerDescLabel03{this, "UIManagerDescLabel03"};
    Member<engine::Label> UIManagerInstanceName{this, "UIManagerInstanceName"};
    Member<engine::Label> UIManagerInstanceDesc{this, "UIManagerInstanceDesc"};
    Member<engine::Label> UIManagerDescLabel04{this, "UIManagerDescLabel04"};
    Member<CustomScrollView> UIManagerInstanceReward{this, "UIManagerInstanceReward"};
    Member<engine::ControlButton> UIManagerChooseInstanceBtn{this, "UIManagerChooseInstanceBtn"};
    Member<engine::ControlButton> UIManagerStartBtn2{this, "UIManagerStartBtn2"};
    Member<engine::Node> UIManagerActiveNode{this, "UIManagerActiveNode"};
    Member<engine::ControlButton> UIManagerHireBtn{this, "UIManagerHireBtn"};
    Member<engine::Node> UIManagerMask1{this, "UIManagerMask1"};
    Member<engine::Node> UIManagerMask2{this, "UIManagerMask2"};
    Member<engine::Label> UIManagerDescLabel05{this, "UIManagerDescLabel05"};
    Member<engine::Label> UIManagerDescLabel06{this, "UIManagerDescLabel06"};
    Member<engine::Node> UIManagerNotActiveNode{this, "UIManagerNotActiveNode"};

    // Sets fixed captions only. Entering again writes the same texts again and leaves the chapter,
    // instance and number labels as they were.
    void onEnter() override;
};

// One instance of the chooser.
class UIAssistantScrollView : public Screen<UIAssistantScrollView, UIMainLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Player/UIAssistantScrollView.ccbi";
    // Height of one row of the chooser, in the same units as the rowHeight that
    // AssistantRules::column takes. It has to agree with the height drawn in the row's layout, or
    // rows would overlap or leave gaps.
    static constexpr float kHeight = 100;

    Member<engine::ControlButton> UIAssistantScrollViewBtn{this, "UIAssistantScrollViewBtn"};
    Member<engine::Node> UIAssistantScrollViewBack{this, "UIAssistantScrollViewBack"};
    Member<engine::Node> UIAssistantScrollViewSelect{this, "UIAssistantScrollViewSelect"};
    Member<engine::Label> UIAssistantScrollViewNumber{this, "UIAssistantScrollViewNumber"};
    Member<engine::Label> UIAssistantScrollViewDifficult{this, "UIAssistantScrollViewDifficult"};
    Member<engine::Label> UIAssistantScrollViewName{this, "UIAssistantScrollViewName"};
    Member<engine::Label> UIAssistantScrollViewCount{this, "UIAssistantScrollViewCount"};
    // The braces stand for a number that runs from 1 to 3, not from 0, so the layout's nodes must
    // be numbered without a gap. Backs and stars are separate sets of three, which lets a star be
    // hidden while its back stays.
    Members<engine::Node, 3> starBacks{this,
                                       "UIAssistantScrollViewStarBack{}"};  // UIAssistantScrollViewStarBack1 ... 3
    Members<engine::Node, 3> stars{this, "UIAssistantScrollViewStar{}"};    // UIAssistantScrollViewStar1 ... 3
    Member<engine::Label> UIAssistantScrollViewSPCount{this, "UIAssistantScrollViewSPCount"};
};

// The list from which an instance is picked. Its rows are UIAssistantScrollView screens, and the
// picked row is kept in UIMainLogic, not here, so this view can be dropped without losing the
// choice.
class UIManagerChooseInstance : public Screen<UIManagerChooseInstance, UIMainLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Player/UIManagerChooseInstance.ccbi";

    Member<engine::Label> UIManagerChooseInstanceName{this, "UIManagerChooseInstanceName"};
    Member<engine::ControlButton> UIManagerChooseInstanceCloseBtn{this, "UIManagerChooseInstanceCloseBtn"};
    Member<CustomScrollView> UIManagerChooseInstanceScrollView{this, "UIManagerChooseInstanceScrollView"};
    Member<engine::NineSliceSprite> UIManagerChooseInstanceProgressBarBack{this,
                                                                           "UIManagerChooseInstanceProgressBarBack"};
    Member<engine::NineSliceSprite> UIManagerChooseInstanceProgressBar{this, "UIManagerChooseInstanceProgressBar"};
    Member<engine::ControlButton> UIManagerChooseInstanceBtn{this, "UIManagerChooseInstanceBtn"};

    // Not marked override, unlike onEnter, so the compiler gives no error from that keyword if the
    // name or parameter is changed by mistake.
    void bind(Binder& layout);
    void onEnter() override;
};

class UIManagerResultNew : public Screen<UIManagerResultNew, UIMainLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Player/UIManagerResultNew.ccbi";
    // Sizes both the icons and their names, so the two sets stay paired one to one. Raising it
    // needs the matching numbered nodes in the layout: 8 would look for UIManagerResultNewIcon8
    // and UIManagerResultNewIcon8Name.
    static constexpr int kIcons = 7;

    Member<engine::ControlButton> UIManagerResultNewBackBtn{this, "UIManagerResultNewBackBtn"};
    Member<engine::Node> UIManagerResultNewAni1{this, "UIManagerResultNewAni1"};
    Member<engine::Node> UIManagerResultNewAni2{this, "UIManagerResultNewAni2"};
    Members<UIItemClick, kIcons> icons{this, "UIManagerResultNewIcon{}"};  // UIManagerResultNewIcon1 ... 7
    Members<engine::Label, kIcons> iconNames{this,
                                             "UIManagerResultNewIcon{}Name"};  // UIManagerResultNewIcon1Name ... 7
    // The layout holds two sets of EXP and gold labels, with and without the 2 at the end. They
    // are separate nodes, so writing one set does not change the other.
    Member<engine::Label> UIManagerResultNewEXPNum2{this, "UIManagerResultNewEXPNum2"};
    Member<engine::Label> UIManagerResultNewGoldNum2{this, "UIManagerResultNewGoldNum2"};
    Member<engine::Node> UIManagerResultNewItemNode{this, "UIManagerResultNewItemNode"};
    Member<engine::Label> UIManagerResultNewEXPNum{this, "UIManagerResultNewEXPNum"};
    Member<engine::Label> UIManagerResultNewGoldNum{this, "UIManagerResultNewGoldNum"};
    Member<engine::Node> UIManagerResultNewEXPNode{this, "UIManagerResultNewEXPNode"};
};

namespace AssistantRules {

// Rows of a list of `count` from the top of content `viewHeight` high at least: the content height and each row's y.
struct Column {
    // Never less than the view: three rows of 100 in a view of 450 give 450, so a short list still
    // starts at the top, while six such rows give 600 and the list scrolls.
    float height;
    std::vector<float> rows;
};
// Works on plain numbers and touches no node, so the layout of a list can be worked out before any
// row is created.
Column column(int count, float rowHeight, float viewHeight);
// The x of the first goods name of the result for n goods, seven at most shown, 120 apart, centred on the width.
float firstGoodsX(int goods, float width);

}  // namespace AssistantRules

// Writing class in the parameter declares CCBLoader on the spot, in the global namespace, so this
// header needs no include of the loader. The source file includes it because it calls its members.
void registerAssistantClasses(class CCBLoader& classes);
