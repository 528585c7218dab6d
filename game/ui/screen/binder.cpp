#include "game/ui/screen/binder.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/base/log.h"
#include "game/ui/screen/base_layer.h"

std::string className(const std::type_info& type) {
    int status = 0;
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

Binder Binder::forList(UIBaseLayer& screen, const std::vector<std::string>* usedSelectors) {
    Binder binder(Mode::List, screen);
    binder.used_ = usedSelectors;
    return binder;
}

std::size_t Binder::numberIn(std::string_view head, std::string_view tail) const {
    const std::string_view name = name_;
    if (name.size() <= head.size() + tail.size() || !name.starts_with(head) || !name.ends_with(tail)) return 0;
    const std::string_view digits = name.substr(head.size(), name.size() - head.size() - tail.size());
    if (digits.front() == '0') return 0;  // "Item01" is not the first of "Item{}"
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size() ? value : 0;
}

bool Binder::wasUsed(std::string_view selector) const {
    return used_ && std::find(used_->begin(), used_->end(), selector) != used_->end();
}

void Binder::wrongKind(const std::type_info& wanted) const {
    engine::Log::error("{}: member {} of {} is a {}, not a {}", screen_->layoutPath(), name_,
                       className(typeid(*screen_)), className(typeid(*node_)), className(wanted));
}

engine::Object* Binder::asObject(UIBaseLayer* screen) {
    return screen;
}

engine::Object* Binder::logicOf(UIBaseLayer* screen) {
    return screen->uiLogic();
}

void Binder::missingTarget(UIBaseLayer* screen, const std::type_info& wanted) {
    engine::Log::error("{}: a button of {} calls {}, which is neither the screen nor its controller",
                       screen->layoutPath(), className(typeid(*screen)), className(wanted));
}
