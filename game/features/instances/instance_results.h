// The victory and defeat screens of a battle.
#pragma once

#include <array>

#include "engine/text/label.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"

class UIInstanceLogic;

class UIInstanceVictoryNew : public Screen<UIInstanceVictoryNew, UIInstanceLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Instance/UIInstanceVictoryNew.ccbi";
    static constexpr int kIcons = 10;

    std::array<engine::Ref<engine::Sprite>, 3> stars;
    engine::Ref<engine::Node> timeNode, normalNode, arenaNode;
    engine::Ref<engine::Label> nowTime, bestTime, gold, exp, countdown;
    std::array<engine::Ref<UIItemClick>, kIcons> icons;
    engine::Ref<engine::ControlButton> closeBtn;
    engine::Ref<CustomControlButton> nextBtn, backBtn, reportBtn;

    void bind(Binder& layout);
};

class UIInstanceLoseNew : public Screen<UIInstanceLoseNew, UIInstanceLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Instance/UIInstanceLoseNew.ccbi";

    engine::Ref<engine::Node> btnNode, arenaNode;
    engine::Ref<CustomControlButton> townBtn, reportBtn;
    std::array<engine::Ref<CustomControlButton>, 4> tips;

    void bind(Binder& layout);
};

// "mm:ss", two digits each.
std::string clockText(int seconds);
