// The one list through which a screen names its members and buttons: the loader binds from it, and checks it.
#pragma once

#include <array>
#include <charconv>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/object.h"
#include "engine/controls/control.h"
#include "engine/scene/node.h"
#include "game/ui/screen/named_buttons.h"

class UIBaseLayer;

// A readable class name for logs: "UITips1", "engine::Sprite".
std::string demangledName(const std::type_info& type);

// A screen's bind(Binder&) is walked in one of four ways: to take a node of its file by member name, to turn a
// button's or a timeline's selector into a function, and to list what is declared, for the loaded check and tools.
//   layout.member("UIShopTitle", title);
//   layout.members("UIShopItem{}", offers);     // "{}" stands for 1, 2, ... N
//   layout.button("onClickUIItemTradeCloseBtn:", &UIPackageLogic::onClickButtonCallBack_UIItemTradeCancelBtn);
// (only for a selector that breaks the rule: one that does is bound by name, see named_buttons.h)
// A handler may belong to the screen itself or to its controller; the screen is tried first. A subclass of a screen
// that adds members derives from Screen<Sub, Logic, Base>, so that both lists are walked.
class Binder {
public:
    enum class Mode { Member, Selector, Timeline, List };

    // What a walk in List mode writes down for each declaration.
    struct Declared {
        std::string name;
        bool selector = false;
        bool bound = false;  // a member that holds a node, or a selector the file used
    };

    static Binder forMember(UIBaseLayer& screen, std::string_view name, engine::Node* node);
    static Binder forSelector(UIBaseLayer& screen, std::string_view selector);
    static Binder forTimeline(UIBaseLayer& screen, std::string_view selector);
    static Binder forList(UIBaseLayer& screen, const std::vector<std::string>* usedSelectors);

    Mode mode() const { return mode_; }

    template <class T>
    void member(std::string_view name, engine::Ref<T>& slot) {
        if (mode_ == Mode::List) return declare(std::string(name), false, slot != nullptr);
        if (mode_ != Mode::Member || matched_ || name != name_) return;
        take(slot);
    }

    // "{}" stands for 1 ... N; "{:02}" for 01 ... N, at least that many digits.
    template <class T, std::size_t N>
    void members(std::string_view pattern, std::array<engine::Ref<T>, N>& slots) {
        const Hole hole = findHole(pattern);
        if (!hole) return member(pattern, slots[0]);
        if (mode_ == Mode::List) {
            for (std::size_t i = 0; i < N; ++i) declare(hole.name(i + 1), false, slots[i] != nullptr);
            return;
        }
        if (mode_ != Mode::Member || matched_) return;
        if (const std::size_t index = numberIn(hole); index >= 1 && index <= N) take(slots[index - 1]);
    }

    template <class C>
    void button(std::string_view selector, void (C::*handler)(engine::Object*, engine::ControlEvent)) {
        if (mode_ == Mode::List) return declare(std::string(selector), true, wasUsed(selector));
        if (mode_ != Mode::Selector || handler_ || selector != name_) return;
        handler_ = [screen = screen_, handler](engine::Object* sender, engine::ControlEvent event) {
            engine::Ref<engine::Object> hold(asObject(screen));
            if (C* target = findTarget<C>(screen)) (target->*handler)(sender, event);
        };
    }

    // The handlers of class C that ON_CLICK defined, found by the selector's name; Screen<> walks those of the
    // screen's class and of its controller's, after its bind().
    template <class C>
    void named() {
        if (mode_ != Mode::Selector || handler_) return;
        const NamedButtons::Row* row = NamedButtons::find<C>(name_);
        if (!row) return;
        handler_ = [screen = screen_, row](engine::Object* sender, engine::ControlEvent event) {
            engine::Ref<engine::Object> hold(asObject(screen));
            if (!row->invoke(asObject(screen), sender, event) && !row->invoke(logicOf(screen), sender, event)) {
                missingTarget(screen, row->owner);
            }
        };
    }

    // A timeline's callback, called with the node whose timeline it is:
    //   layout.callback("onPulseDone:", &UIShop::onPulseDone);
    template <class C>
    void callback(std::string_view selector, void (C::*handler)(engine::Node*)) {
        // Timelines ask for their callbacks when they pass them, after the load: nothing to check then.
        if (mode_ == Mode::List) return declare(std::string(selector), true, true);
        if (mode_ != Mode::Timeline || timeline_ || selector != name_) return;
        timeline_ = [screen = screen_, handler](engine::Node* node) {
            engine::Ref<engine::Object> hold(asObject(screen));
            if (C* target = findTarget<C>(screen)) (target->*handler)(node);
        };
    }

    bool matched() const { return matched_; }
    std::function<void(engine::Node*)> takeTimelineCallback() { return std::move(timeline_); }
    engine::ControlHandler takeHandler() { return std::move(handler_); }
    const std::vector<Declared>& declared() const { return declared_; }

private:
    Binder(Mode mode, UIBaseLayer& screen) : mode_(mode), screen_(&screen) {}

    template <class T>
    void take(engine::Ref<T>& slot) {
        matched_ = true;
        T* typed = dynamic_cast<T*>(node_);
        if (!typed && node_) wrongKind(typeid(T));
        slot = typed;
    }

    struct Hole {
        std::string_view head, tail;
        std::size_t width = 0;
        bool found = false;
        explicit operator bool() const { return found; }
        std::string name(std::size_t number) const;
    };
    static Hole findHole(std::string_view pattern);
    // The number in the hole of the name being bound, or 0.
    std::size_t numberIn(const Hole& hole) const;
    bool wasUsed(std::string_view selector) const;
    void declare(std::string name, bool selector, bool bound) {
        declared_.push_back({std::move(name), selector, bound});
    }
    void wrongKind(const std::type_info& wanted) const;

    static engine::Object* asObject(UIBaseLayer* screen);
    static engine::Object* logicOf(UIBaseLayer* screen);
    template <class C>
    static C* findTarget(UIBaseLayer* screen) {
        if (C* self = dynamic_cast<C*>(asObject(screen))) return self;
        if (C* logic = dynamic_cast<C*>(logicOf(screen))) return logic;
        missingTarget(screen, demangledName(typeid(C)));
        return nullptr;
    }
    static void missingTarget(UIBaseLayer* screen, const std::string& wanted);

    Mode mode_;
    UIBaseLayer* screen_;
    std::string_view name_;
    engine::Node* node_ = nullptr;
    bool matched_ = false;
    engine::ControlHandler handler_;
    std::function<void(engine::Node*)> timeline_;
    const std::vector<std::string>* used_ = nullptr;
    std::vector<Declared> declared_;
};
