/*
 * Gives the unlock popup its confirm caption when it enters, registers four popup classes with the
 * layout loader under their own names, and lets two popups remove themselves when their close
 * button is clicked.
 */
#include "game/features/town/popups.h"

#include "game/features/town/town_helpers.h"
#include "game/ui/screen/ccb_loader.h"

void UISystemOpen::onEnter() {
    Screen::onEnter();
    Town::caption(UISystemOpenConfirmBtn.get(), 900016);
}

void registerTownPopupClasses(CCBLoader& classes) {
    classes.add<UISystemOpen>("UISystemOpen");
    classes.add<UIPowerUp>("UIPowerUp");
    classes.add<UITaskTest>("UITaskTest");
    classes.add<UILabelTest>("UILabelTest");
}

ON_CLICK(UIPowerUp, UIPowerUpCloseBtn) {
    setIsClickAndVisible(false, true);
    removeFromParent();
}

ON_CLICK(UITaskTest, UITaskCloseBtn) {
    setIsClickAndVisible(false, true);
    removeFromParent();
}
