// The popup of an enemy team: up to ten enemies in their formation slots, each with its first skill, the team's
// name and power, and how many enemies of each occupation it holds; and the popup of one status effect.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/lineup_icons.h"
#include "game/ui/icons/skill_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"

class UIMemberLogic;

class UIMonsterInfo : public Screen<UIMonsterInfo, UIMemberLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Member/UIMonsterInfo.ccbi";
    static constexpr int kSlots = 10;

    Member<engine::Label> title{this, "UIMonsterInfoTitle"};
    Member<engine::ControlButton> closeBtn{this, "UIMonsterInfoCloseBtn"};
    Member<engine::Label> teamName{this, "UIMonsterInfoTeamName"};
    Member<engine::Label> descLabel01{this, "UIMonsterInfoDescLabel01"};
    Member<engine::Label> teamPower{this, "UIMonsterInfoTeamPower"};
    Member<engine::Sprite> attackerFlag{this, "UIMonsterInfoAttackerFlag"}, healerFlag{this, "UIMonsterInfoHealerFlag"},
        assistantFlag{this, "UIMonsterInfoAssistantFlag"}, defencerFlag{this, "UIMonsterInfoDefencerFlag"};
    Member<engine::Label> attackerNum{this, "UIMonsterInfoAttackerNum"}, healerNum{this, "UIMonsterInfoHealerNum"},
        assistantNum{this, "UIMonsterInfoAssistantNum"}, defencerNum{this, "UIMonsterInfoDefencerNum"};
    Members<engine::NineSliceSprite, 11> itemBgs{this, "UIMonsterInfoItemBg{}"};
    Members<UICharacterClickGroup, kSlots> icons{this, "UIMonsterInfoCharacterIcon{:02}"};
    Members<UISkillClickWar, kSlots> skills{this, "UIMonsterInfoSkill{:02}"};
};

// One status effect: its icon, name and description, opened from the effect icons of the skill page.
class UIBuffInfo : public Screen<UIBuffInfo, UIMemberLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Member/UIBuffInfo.ccbi";

    Member<engine::Label> title{this, "UIBuffInfoTitle"};
    Member<engine::ControlButton> closeBtn{this, "UIBuffInfoCloseBtn"};
    Member<engine::Label> name{this, "UIBuffInfoName"};
    Member<engine::Label> descLabel01{this, "UIBuffInfoDescLabel01"};
    Member<engine::Label> nowDesc{this, "UIBuffInfoNowDesc"};
    Member<engine::Sprite> icon{this, "UIBuffInfoIcon"};
};
