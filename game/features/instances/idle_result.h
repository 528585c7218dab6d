// The result of an idle chapter run, won or lost, and its report comparing both sides' power, damage and fallen.
#pragma once

#include <array>

#include "engine/controls/control_button.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/hero_icons.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/screen/screen.h"

class UIInstanceLogic;

class UIInstanceResult : public Screen<UIInstanceResult, UIInstanceLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Instance/UIInstanceResult.ccbi";
    static constexpr int kIcons = 5;

    engine::Ref<engine::ControlButton> closeBtn;
    engine::Ref<engine::Label> title, victoryDesc, exp, gold, time, loseDesc, desc;
    engine::Ref<engine::Node> victoryEffect, victoryNode, loseNode;
    std::array<engine::Ref<UIItemClick>, kIcons> icons;
    engine::Ref<engine::Sprite> expIcon, goldIcon;
    engine::Ref<engine::ControlButton> victoryNextBtn, loseNextBtn, victoryReportBtn, loseReportBtn;
    std::array<engine::Ref<engine::ControlButton>, 4> tips;
    engine::Ref<engine::NineSliceSprite> barTrack, bar;

    void bind(Binder& layout);
};

class UIInstanceResultReport : public Screen<UIInstanceResultReport, UIInstanceLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Instance/UIInstanceResultReport.ccbi";
    static constexpr int kSlots = 10;

    engine::Ref<engine::ControlButton> closeBtn;
    engine::Ref<engine::Label> title, desc01, myPower, desc02, myHurt, desc03, enemyPower, desc04, enemyHurt;
    std::array<engine::Ref<UICharacterClickSliderInstance>, kSlots> mine, enemies;

    void bind(Binder& layout);
};
