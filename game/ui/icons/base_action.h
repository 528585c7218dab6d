// The base of every clickable icon: the click callback its controller hands in, with a user object held while
// stored, and the grades the hero icons last showed.
#pragma once

#include "engine/controls/control.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/selector.h"

// The target is borrowed: controllers outlive the icons they fill. The user object is held until it is replaced or
// the icon goes. An icon without a target or a selector ignores clicks.
class BaseAction : public UIBaseLayer {
public:
    // What every initView stores: the target and selector, and the user object in place of the old one.
    void setClick(engine::Object* target, Selector selector, engine::Object* userObject);
    engine::Object* target() const { return target_; }
    const Selector& selector() const { return selector_; }
    engine::Object* userObject() const { return userObject_; }
    bool canFire() const { return target_ && selector_; }
    // Calls the selector on the target with the argument, when both are set.
    void fire(engine::Object* argument) const;

    int shownGrade() const { return grade_; }
    int shownStartGrade() const { return startGrade_; }

protected:
    int grade_ = 0;
    int startGrade_ = 0;

private:
    engine::Object* target_ = nullptr;
    Selector selector_;
    engine::Ref<engine::Object> userObject_;
};

// An icon class: create(), bind() and the click entry's signature.
template <class Self, class Base = BaseAction>
using Icon = Screen<Self, UIBaseLogic, Base>;
using ClickEntry = void(engine::Object* sender, engine::ControlEvent event);
