/*
 * Click handlers and small view code for the ornament screens: each ON_CLICK body belongs to
 * UIOrnamentBarLogic and is tied to its button by the button's layout name, while a row's two
 * selection frames are switched as a pair.
 */
#include "game/features/instances/ornament_screens.h"

#include "game/core/text/language.h"
#include "game/features/instances/ornament_logic.h"
#include "game/ui/screen/button_title.h"

namespace {

void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

ON_CLICK(UIOrnamentBarLogic, UIOrnamentPreviousBtn) {}

ON_CLICK(UIOrnamentBarLogic, UIOrnamentNextBtn) {}

ON_CLICK(UIOrnamentBarLogic, UIOrnamentCloseBtn) {
    hideUIOrnament();
}

void UIOrnamentSelect::bind(Binder& layout) {
    bindCard(layout, {"UIOrnamentSelect", "UIOrnamentSelectButton", "UIOrnamentSelectName", "UIOrnamentSelectIcon"});
}

ON_CLICK(UIOrnamentBarLogic, UIOrnamentBarCloseBtn) {
    hideUIOrnamentBar();
}

void UIOrnamentBarScrollView::setSelect(bool selected) {
    show(select, selected);
    show(select2, selected);
}
