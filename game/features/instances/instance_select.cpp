/*
 * Forwards a touch on a type card to the instance controller unless the card is locked, and gives
 * the layout names that a card's members are bound by; the screen's previous and next buttons do
 * nothing.
 */
#include "game/features/instances/instance_select.h"

#include "game/core/text/language.h"
#include "game/features/instances/instance_logic.h"
#include "game/ui/screen/button_title.h"

namespace {

enum : LanguageID { TEXT_HEROES = 910949, TEXT_ITEMS = 910950, TEXT_ACTIVITIES = 910951 };

}  // namespace

ON_CLICK(UIInstanceLogic, UIInstancePreviousBtn) {}

ON_CLICK(UIInstanceLogic, UIInstanceNextBtn) {}

void UIInstance::setUILogic(engine::Object* logic) {
    if (logic) Screen::setUILogic(logic);
}

void UIInstanceSelect::bind(Binder& layout) {
    bindCard(layout, {"UIInstanceSelect", "UIInstanceBarButton", "UIInstanceBarName", "UIInstanceBarIcon"});
    // The layout names this one selector without the "o" of the others.
    layout.button("nClickUIInstanceBarButton:", &UIInstanceSelect::onClickButtonCallBack_UIInstanceBarButton);
}

void UIInstanceSelect::onClickButtonCallBack_UIInstanceBarButton(engine::Object* sender, engine::ControlEvent event) {
    // A card without an icon counts as unlocked, and without a controller the touch is dropped.
    if (icon && icon->isLocked()) return;
    if (UIInstanceLogic* controller = logic()) controller->onClickButtonCallBack_UIInstanceBarButton(sender, event);
}
