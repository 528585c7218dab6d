/*
 * Stores an icon's click callback and passes it the argument on a click that can fire.
 */
#include "game/ui/icons/base_action.h"

void BaseAction::setClick(engine::Object* target, Selector selector, engine::Object* userObject) {
    target_ = target;
    selector_ = std::move(selector);
    userObject_ = userObject;
}

void BaseAction::fire(engine::Object* argument) const {
    if (canFire()) selector_(target_, argument);
}
