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

    Member<engine::Label> title{this, "UIInstanceReportTitle"};
    Member<engine::Label> desc{this, "UIInstanceReportDescLabel01"};
    Member<engine::ControlButton> closeBtn{this, "UIInstanceReportCloseBtn"};
    Member<engine::ControlButton> memberBtn{this, "UIInstanceReportMemberBtn"};
    Member<engine::ControlButton> teamBtn{this, "UIInstanceReportTeamBtn"};
    Member<CustomScrollView> members{this, "UIInstanceReportMemberNodeScrollView"};
    Member<CustomScrollView> team{this, "UIInstanceReportTeamNodeScrollView"};
    Member<engine::NineSliceSprite> track{this, "UIInstanceReportMemberNodeProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UIInstanceReportMemberNodeProgressBar"};
    std::array<engine::Ref<engine::Label>, 8> memberCaptions, teamCaptions, teamValues;
    Member<engine::Node> memberNode{this, "UIInstanceReportMemberNode"};
    Member<engine::Node> teamNode{this, "UIInstanceReportTeamNode"};

    void bind(Binder& layout);
};

class UIInstanceReportScrollView : public Screen<UIInstanceReportScrollView, UIInstanceLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Instance/UIInstanceReportScrollView.ccbi";

    Member<UICharacterClickSliderInstance> icon{this, "UIInstanceReportScrollViewIcon"};
    Members<engine::Label, 8> values{this, "UIInstanceReportScrollViewLabel{:02}"};
};

namespace BattleReport {

// Damage per second in tenths, rounded up: a battle counts at least one second, the sum is 64-bit, and the rate is at
// least 0.1.
double damagePerSecond(std::int64_t damage, int seconds);
// The rate as the report writes it: up to six significant digits, "20.6", "0.1".
std::string rateText(double rate);

}  // namespace BattleReport
