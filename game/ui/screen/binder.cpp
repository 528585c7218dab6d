/*
 * Builds the four kinds of walker that a screen's bind() receives and does the name matching
 * behind them. A factory fixes the mode and the name sought; the header's templates then compare
 * each declaration with it and keep the first match, while numberIn() and Hole::name() translate
 * between a numbered pattern and the names it stands for. The name, node and used list are kept as
 * views or pointers, so they must outlive the walk.
 */
#include "game/ui/screen/binder.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/base/log.h"
#include "game/ui/screen/base_layer.h"

std::string demangledName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If it
    // fails, the mangled name is returned instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

Binder Binder::forMember(UIBaseLayer& screen, std::string_view name, engine::Node* node) {
    Binder binder(Mode::Member, screen);
    binder.name_ = name;
    binder.node_ = node;
    return binder;
}

Binder Binder::forSelector(UIBaseLayer& screen, std::string_view selector) {
    Binder binder(Mode::Selector, screen);
    binder.name_ = selector;
    return binder;
}

Binder Binder::forTimeline(UIBaseLayer& screen, std::string_view selector) {
    Binder binder(Mode::Timeline, screen);
    binder.name_ = selector;
    return binder;
}

Binder Binder::forList(UIBaseLayer& screen, const std::vector<std::string>* usedSelectors) {
    Binder binder(Mode::List, screen);
    binder.used_ = usedSelectors;
    return binder;
}

// Text between the braces that doesn't start with ":0" gives a false Hole, and members() then
// takes the pattern as the plain name of its first slot. "Item{:02}" gives the head "Item", an
// empty tail and width 2. Head and tail are views into the pattern.
Binder::Hole Binder::findHole(std::string_view pattern) {
    Hole hole;
    const std::size_t open = pattern.find('{');
    const std::size_t close = pattern.find('}', open);
    if (open == std::string_view::npos || close == std::string_view::npos) return hole;
    const std::string_view inside = pattern.substr(open + 1, close - open - 1);
    if (inside.starts_with(":0")) {
        std::from_chars(inside.data() + 2, inside.data() + inside.size(), hole.width);
    } else if (!inside.empty()) {
        return hole;
    }
    hole.head = pattern.substr(0, open);
    hole.tail = pattern.substr(close + 1);
    hole.found = true;
    return hole;
}

// The width is a minimum: with width 2, 7 becomes "07" and 123 stays "123".
std::string Binder::Hole::name(std::size_t number) const {
    std::string digits = std::to_string(number);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return std::string(head) + digits + std::string(tail);
}

std::size_t Binder::numberIn(const Hole& hole) const {
    const std::string_view name = name_;
    // The size test leaves room for at least one digit and keeps head and tail from overlapping,
    // so the subtraction below can't wrap around.
    if (name.size() <= hole.head.size() + hole.tail.size() || !name.starts_with(hole.head) ||
        !name.ends_with(hole.tail)) {
        return 0;
    }
    const std::string_view digits = name.substr(hole.head.size(), name.size() - hole.head.size() - hole.tail.size());
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops at the first non-digit, so the end is checked too: "1a" would otherwise
    // pass as 1. Zero means no match, as members() takes numbers from 1.
    if (error != std::errc() || end != digits.data() + digits.size()) return 0;
    // Exactly the name the pattern gives that number: "Item01" is not the first of "Item{}".
    return hole.name(value) == name ? value : 0;
}

bool Binder::wasUsed(std::string_view selector) const {
    return used_ && std::find(used_->begin(), used_->end(), selector) != used_->end();
}

// Reads the class of *node_, so a node must be set; take() calls this only when there is one.
void Binder::wrongKind(const std::type_info& wanted) const {
    engine::Log::error("{}: member {} of {} is a {}, not a {}", screen_->layoutPath(), name_,
                       demangledName(typeid(*screen_)), demangledName(typeid(*node_)), demangledName(wanted));
}

// The header only forward-declares UIBaseLayer, so the conversion to its base is made here, where
// the class is complete.
engine::Object* Binder::asObject(UIBaseLayer* screen) {
    return screen;
}

engine::Object* Binder::logicOf(UIBaseLayer* screen) {
    return screen->uiLogic();
}

void Binder::missingTarget(UIBaseLayer* screen, const std::string& wanted) {
    engine::Log::error("{}: a button of {} calls {}, which is neither the screen nor its controller",
                       screen->layoutPath(), demangledName(typeid(*screen)), wanted);
}
