// A screen's members, each declared once with its layout name beside it:
//   Member<engine::Label> title{this, "UITowerTitle"};
//   Members<UIItemClickSlider, 3> items{this, "UITowerRewardScrollViewItem{}"};  // Item1 ... Item3
// The loader binds them before the class's own bind(), which keeps only what a name cannot say.
#pragma once

#include <array>
#include <string_view>

#include "engine/base/object.h"
#include "game/ui/screen/base_layer.h"

template <class T>
class Member : public engine::Ref<T> {
public:
    Member(UIBaseLayer* screen, std::string_view name) {
        screen->addMember({name, this, [](Binder& layout, std::string_view n, void* slot) {
                               layout.member(n, *static_cast<engine::Ref<T>*>(static_cast<Member*>(slot)));
                           }});
    }
    // The slot is known to its screen by its address.
    Member(const Member&) = delete;
    Member& operator=(const Member&) = delete;
    using engine::Ref<T>::operator=;
};

// "{}" stands for 1 ... N, "{:02}" for 01 ... N.
template <class T, std::size_t N>
class Members : public std::array<engine::Ref<T>, N> {
public:
    Members(UIBaseLayer* screen, std::string_view pattern) {
        screen->addMember({pattern, this, [](Binder& layout, std::string_view p, void* slot) {
                               layout.members(
                                   p, *static_cast<std::array<engine::Ref<T>, N>*>(static_cast<Members*>(slot)));
                           }});
    }
    Members(const Members&) = delete;
    Members& operator=(const Members&) = delete;
};
