// The template every layout-built screen derives from: create(), its controller, and its one bind() list.
#pragma once

#include "engine/base/object.h"
#include "game/ui/screen/base_layer.h"
#include "game/ui/screen/member.h"

class UIBaseLogic;

// class UITips1 : public Screen<UITips1> { ... void bind(Binder& layout) { ... } };
// class UIShop : public Screen<UIShop, UIShopLogic> { static constexpr bool kCover = true; ... };
// Members are declared with Member<> and buttons bound by name (member.h, named_buttons.h); Self's bind(Binder&),
// when it has one, says what names cannot. kCover (a full-screen popup) is inherited by subclasses.
template <class Self, class Logic = UIBaseLogic, class Base = UIBaseLayer>
class Screen : public Base {
public:
    // A new screen held by the frame's pool, or null when its init() fails.
    static Self* create() { return engine::create<Self>(); }

    // Logic may be incomplete where the screen is declared; it is looked at only where logic() is called.
    void setUILogic(engine::Object* logic) override { this->logic_ = logic; }
    // Null unless the controller handed over is a Logic.
    Logic* logic() const { return dynamic_cast<Logic*>(this->logic_); }

    bool isCover() const override {
        if constexpr (requires { Self::kCover; }) {
            return Self::kCover;
        } else {
            return Base::isCover();
        }
    }

    void declare(Binder& layout) override {
        Base::declare(layout);
        if constexpr (requires(Self & self) { self.bind(layout); }) static_cast<Self&>(*this).bind(layout);
        layout.named<Self>();
        layout.named<Logic>();
    }
};
