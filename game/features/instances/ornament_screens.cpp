#include "game/features/instances/ornament_screens.h"

#include "game/core/text/language.h"
#include "game/features/instances/ornament_logic.h"
#include "game/ui/screen/button_title.h"

namespace {

void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

void UIOrnament::bind(Binder& layout) {
    using L = UIOrnamentBarLogic;
    layout.button("onClickUIOrnamentCloseBtn:", &L::onClickButtonCallBack_UIOrnamentCloseBtn);
}

ON_CLICK(UIOrnamentBarLogic, UIOrnamentPreviousBtn) {}

ON_CLICK(UIOrnamentBarLogic, UIOrnamentNextBtn) {}

void UIOrnamentSelect::bind(Binder& layout) {
    bindCard(layout, {"UIOrnamentSelect", "UIOrnamentSelectButton", "UIOrnamentSelectName", "UIOrnamentSelectIcon"});
    layout.button("onClickUIOrnamentSelectButton:", &UIOrnamentBarLogic::onClickButtonCallBack_UIOrnamentSelectButton);
}

void UIOrnamentBar::bind(Binder& layout) {
    using L = UIOrnamentBarLogic;
    layout.button("onClickUIOrnamentBarCloseBtn:", &L::onClickButtonCallBack_UIOrnamentBarCloseBtn);
}

void UIOrnamentBarScrollView::bind(Binder& layout) {
    layout.button("onClickUIOrnamentBarScrollViewBtn:",
                  &UIOrnamentBarLogic::onClickButtonCallBack_UIOrnamentBarScrollViewBtn);
}

void UIOrnamentBarScrollView::setSelect(bool selected) {
    show(select, selected);
    show(select2, selected);
}
