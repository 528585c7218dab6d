/*
 * Sets the fixed captions of the assistant panel and the instance chooser as they enter, ties the
 * chooser's confirm selector to UIMainLogic, and hands the layout loader the four assistant screen
 * classes by name. Values that change are not written here: UIMainLogic fills them through the
 * members declared in the header.
 */
#include "game/features/town/assistant_screens.h"

#include "game/features/town/town_helpers.h"
#include "game/ui/screen/ccb_loader.h"

using namespace Town;
using L = UIMainLogic;

void UIAssistant::onEnter() {
    Screen::onEnter();
    caption(UIManagerTitle, 910787);
    caption(UIManagerTipLabel, 910788);
    caption(UIAssistantStopBtn, 910789);
    caption(UIManagerGetRewardBtn, 910790);
    // Text ids do not run in step with the label numbers: label 03 takes 910795 while label 07
    // takes 910791, so look each id up and never count on from a neighbour.
    caption(UIManagerDescLabel01, 910792);
    caption(UIManagerDescLabel02, 910793);
    caption(UIManagerDescLabel03, 910795);
    caption(UIManagerDescLabel04, 910796);
    caption(UIManagerDescLabel05, 910799);
    caption(UIManagerDescLabel06, 910800);
    caption(UIManagerDescLabel07, 910791);
    caption(UIManagerStartBtn1, 910794);
    caption(UIManagerStartBtn2, 910798);
    caption(UIManagerChooseInstanceBtn, 910797);
    caption(UIManagerHireBtn, 911067);
}

void UIManagerChooseInstance::bind(Binder& layout) {
    // The selector text must match the one stored in the layout, colon included. The handler ends
    // in an underscore because UIMainLogic also has one without it, for the button of the same
    // name on the assistant panel.
    layout.button("onClickUIManagerChooseInstanceBtn:", &L::onClickButtonCallBack_UIManagerChooseInstanceBtn_);
}

void UIManagerChooseInstance::onEnter() {
    Screen::onEnter();
    caption(UIManagerChooseInstanceName, 910801);
    caption(UIManagerChooseInstanceBtn, 910802);
}

void registerAssistantClasses(CCBLoader& classes) {
    classes.add<UIAssistant>("UIAssistant");
    classes.add<UIAssistantScrollView>("UIAssistantScrollView");
    classes.add<UIManagerChooseInstance>("UIManagerChooseInstance");
    classes.add<UIManagerResultNew>("UIManagerResultNew");
}
