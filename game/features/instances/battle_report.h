// The report of the last battle, by hero: damage, damage per second, skills and combination skills, healing and
// damage taken, on a team tab and a hero tab.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/controls/control_button.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/hero_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/custom_scroll_view.h"

class UIInstanceLogic;

class UIInstanceReport : public Screen<UIInstanceReport, UIInstanceLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Instance/UIInstanceReport.ccbi";

    engine::Ref<engine::Label> title, desc;
    engine::Ref<engine::ControlButton> closeBtn, memberBtn, teamBtn;
    engine::Ref<CustomScrollView> members, team;
    engine::Ref<engine::NineSliceSprite> track, thumb;
    std::array<engine::Ref<engine::Label>, 8> memberCaptions, teamCaptions, teamValues;
    engine::Ref<engine::Node> memberNode, teamNode;

    void bind(Binder& layout);
};

class UIInstanceReportScrollView : public Screen<UIInstanceReportScrollView, UIInstanceLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Instance/UIInstanceReportScrollView.ccbi";

    engine::Ref<UICharacterClickSliderInstance> icon;
    std::array<engine::Ref<engine::Label>, 8> values;

    void bind(Binder& layout);
};

namespace BattleReport {

// Damage per second in tenths, rounded up: a battle counts at least one second, the sum is 64-bit, and the rate is at
// least 0.1.
double damagePerSecond(std::int64_t damage, int seconds);
// The rate as the report writes it: up to six significant digits, "20.6", "0.1".
std::string rateText(double rate);

}  // namespace BattleReport
