// The legion upgrade dialog and the popup of its result.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/screen/screen.h"

// Declares the two popups of a legion upgrade, which legion_upgrade.cpp opens, fills and closes.
// The first compares the current level with the next and asks for confirmation; the second opens
// when the result event arrives. They share no state: the first is filled from the legion's data,
// the second mostly from the event.
class UILegionLogic;

// The level and members now and next, and what the next level asks of the legion's gold and prosperity.
class UILegionUpgrade : public Screen<UILegionUpgrade, UILegionLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Legion/UILegionUpgrade.ccbi";

    Member<engine::ControlButton> closeBtn{this, "UILegionUpgradeCloseBtn"};
    Member<engine::Label> title{this, "UILegionUpgradeTitle"};
    // Enabled at each fill only if the legion's gold and prosperity both cover the need.
    Member<engine::ControlButton> confirmBtn{this, "UILegionUpgradeConfirmBtn"};
    Member<engine::Label> nowLevel{this, "UILegionUpgradeNowLevel"};
    Member<engine::Label> willLevel{this, "UILegionUpgradeWillLevel"};
    Member<engine::Label> descLabel04{this, "UILegionUpgradeDescLabel04"};
    // The capacity, not the present number of members: it is filled from getMaxAmount. A legion of
    // 18 with room for 20 shows 20.
    Member<engine::Label> nowPeopleNum{this, "UILegionUpgradeNowPeopleNum"};
    Member<engine::Label> willPeopleNum{this, "UILegionUpgradeWillPeopleNum"};
    Member<engine::Label> descLabel05{this, "UILegionUpgradeDescLabel05"};
    Member<engine::Label> descLabel06{this, "UILegionUpgradeDescLabel06"};
    Member<engine::Label> descLabel07{this, "UILegionUpgradeDescLabel07"};
    // The amount asked for, not what the legion owns. A shortfall shows only in the disabled
    // confirm button.
    Member<engine::Label> needGold{this, "UILegionUpgradeNeedGold"};
    Member<engine::Label> needProsperity{this, "UILegionUpgradeNeedProsperity"};
    Member<engine::Label> descLabel03{this, "UILegionUpgradeDescLabel03"};
};

// The legion's flag and name with its level and members before and after.
class UILegionUpgradeResult : public Screen<UILegionUpgradeResult, UILegionLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Legion/UILegionUpgradeResult.ccbi";

    Member<engine::ControlButton> closeBtn{this, "UILegionUpgradeResultCloseBtn"};
    Member<engine::Node> ani1{this, "UILegionUpgradeResultAni1"};
    Member<engine::Label> name{this, "UILegionUpgradeResultName"};
    Member<engine::Sprite> icon{this, "UILegionUpgradeResultIcon"};
    Member<engine::Label> descLabel01{this, "UILegionUpgradeResultDescLabel01"};
    // Filled from the event, as the legion's data offers a single current grade.
    Member<engine::Label> previousLevel{this, "UILegionUpgradeResultPreviousLevel"};
    Member<engine::Label> nowLevel{this, "UILegionUpgradeResultNowLevel"};
    Member<engine::Label> descLabel02{this, "UILegionUpgradeResultDescLabel02"};
    Member<engine::Label> previousPeople{this, "UILegionUpgradeResultPreviousPeople"};
    Member<engine::Label> nowPeople{this, "UILegionUpgradeResultNowPeople"};
    Member<engine::Node> ani2{this, "UILegionUpgradeResultAni2"};
    // Does the same as closeBtn: it hides the popup and sends nothing, since the upgrade is
    // already done.
    Member<engine::ControlButton> confirmBtn{this, "UILegionUpgradeResultConfirmBtn"};
};
