// Buttons bound from their names. A layout's selector "onClick<Name>:" reaches the member
// onClickButtonCallBack_<Name> of the screen or of its controller, when that member is defined with ON_CLICK:
//   ON_CLICK(UIInstanceLogic, UITowerCloseBtn) { closeScreen(tower_); }
// Only handlers whose names break the rule are written out in a screen's bind().
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/object.h"
#include "engine/controls/control.h"

class NamedButtons {
public:
    struct Row {
        std::string owner;  // the class, for reports
        std::string name;   // <Name>
        // Calls the handler on target when target is of its class; false otherwise.
        std::function<bool(engine::Object* target, engine::Object* sender, engine::ControlEvent)> invoke;
    };

    template <class C>
    static bool add(const char* owner, const char* name, void (C::*handler)(engine::Object*, engine::ControlEvent)) {
        auto invoke = [handler](engine::Object* target, engine::Object* sender, engine::ControlEvent event) {
            C* typed = dynamic_cast<C*>(target);
            if (typed) (typed->*handler)(sender, event);
            return typed != nullptr;
        };
        const auto [row, added] = table<C>().emplace(name, Row{owner, name, std::move(invoke)});
        if (added) listed().push_back(&row->second);
        return added;
    }

    // The row of class C for a selector "onClick<Name>:", or null. C may be incomplete here.
    template <class C>
    static const Row* find(std::string_view selector) {
        const std::string_view name = nameOf(selector);
        if (name.empty()) return nullptr;
        const auto& rows = table<C>();
        const auto found = rows.find(std::string(name));
        return found == rows.end() ? nullptr : &found->second;
    }

    // Every named handler of every class, in the order their files registered them.
    static const std::vector<const Row*>& all() { return listed(); }
    // "<Name>" of "onClick<Name>:", or empty.
    static std::string_view nameOf(std::string_view selector);

private:
    template <class C>
    static std::unordered_map<std::string, Row>& table() {
        static std::unordered_map<std::string, Row> rows;
        return rows;
    }
    static std::vector<const Row*>& listed();
};

#define ON_CLICK(Class, Name)                                                          \
    [[maybe_unused]] static const bool kNamedButton_##Class##_##Name =                 \
        NamedButtons::add<Class>(#Class, #Name, &Class::onClickButtonCallBack_##Name); \
    void Class::onClickButtonCallBack_##Name([[maybe_unused]] engine::Object* sender,  \
                                             [[maybe_unused]] engine::ControlEvent event)
