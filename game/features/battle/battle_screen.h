// The battle HUD: pause, the goal's clock and counters, the star rating, the enemy panel, the own hero portraits,
// auto fight, combined skills, drops and charge slots. A view: UIMainLogic fills it and answers its buttons.
#pragma once

#include <array>

#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/features/town/main_logic.h"
#include "game/ui/icons/battle_portrait.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/icons/player_heads.h"
#include "game/ui/icons/skill_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"

// Holds its widgets as public fields, which UIMainLogic reaches directly through battle_.hud. No
// battle state is kept here; the captions are the one thing the class fills itself, in onEnter. A
// widget can be null, so test it before use.
class UIMainWar : public Screen<UIMainWar, UIMainLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Main/UIMainWar.ccbi";
    // Captions of the goal groups, in the order of `captions()`.
    static constexpr int kFirstCaption = 910422;

    // Here and below the text repeats the field's name, so the two have to be renamed together;
    // the arrays add a placeholder for the number.
    Member<CCSpriteButton> UIMainWarPauseButton{this, "UIMainWarPauseButton"};
    // Takes caption 910422, while UIMainWarInformationLabel3 takes 910423. Labels 2 and 4 are not
    // in captions(), so onEnter leaves them alone.
    Member<engine::Label> UIMainWarInformationLabel1{this, "UIMainWarInformationLabel1"};
    Member<engine::Label> UIMainWarInformationLabel2{this, "UIMainWarInformationLabel2"};
    Member<engine::Label> UIMainWarInformationLabel3{this, "UIMainWarInformationLabel3"};
    Member<engine::Label> UIMainWarInformationLabel4{this, "UIMainWarInformationLabel4"};
    Member<engine::Node> UIMainWarType0Node{this, "UIMainWarType0Node"};
    // Takes caption 910424, the third entry of captions(); label 2 of this group gets no text from
    // onEnter.
    Member<engine::Label> UIMainWarType1NodeInformationLabel1{this, "UIMainWarType1NodeInformationLabel1"};
    Member<engine::Label> UIMainWarType1NodeInformationLabel2{this, "UIMainWarType1NodeInformationLabel2"};
    Member<engine::Node> UIMainWarType1Node{this, "UIMainWarType1Node"};
    // In this group the odd labels are the captions: 910425 here and 910426 on label 3.
    Member<engine::Label> UIMainWarType3NodeInformationLabel1{this, "UIMainWarType3NodeInformationLabel1"};
    Member<engine::Label> UIMainWarType3NodeInformationLabel2{this, "UIMainWarType3NodeInformationLabel2"};
    Member<engine::Label> UIMainWarType3NodeInformationLabel3{this, "UIMainWarType3NodeInformationLabel3"};
    Member<engine::Label> UIMainWarType3NodeInformationLabel4{this, "UIMainWarType3NodeInformationLabel4"};
    Member<engine::Node> UIMainWarType3Node{this, "UIMainWarType3Node"};
    // Labels 1, 3 and 5 take 910427, 910428 and 910429; the even ones get no text from onEnter.
    Member<engine::Label> UIMainWarType4NodeInformationLabel1{this, "UIMainWarType4NodeInformationLabel1"};
    Member<engine::Label> UIMainWarType4NodeInformationLabel2{this, "UIMainWarType4NodeInformationLabel2"};
    Member<engine::Label> UIMainWarType4NodeInformationLabel3{this, "UIMainWarType4NodeInformationLabel3"};
    Member<engine::Label> UIMainWarType4NodeInformationLabel4{this, "UIMainWarType4NodeInformationLabel4"};
    Member<engine::Label> UIMainWarType4NodeInformationLabel5{this, "UIMainWarType4NodeInformationLabel5"};
    Member<engine::Label> UIMainWarType4NodeInformationLabel6{this, "UIMainWarType4NodeInformationLabel6"};
    Member<engine::Node> UIMainWarType4Node{this, "UIMainWarType4Node"};
    Member<engine::Node> UIMainWarInformationLayer{this, "UIMainWarInformationLayer"};

    Member<engine::Node> UIMainWarStarLine1{this, "UIMainWarStarLine1"};
    Member<engine::Node> UIMainWarStarLine2{this, "UIMainWarStarLine2"};
    // The numbers in the star names do not match the marks: in BattleRules::Stars, one belongs to
    // Star1, two to Star4 and three to Star6.
    Member<engine::Sprite> UIMainWarRequirementStar1{this, "UIMainWarRequirementStar1"};
    Member<engine::Sprite> UIMainWarRequirementStar4{this, "UIMainWarRequirementStar4"};
    Member<engine::Sprite> UIMainWarRequirementStar6{this, "UIMainWarRequirementStar6"};
    Members<engine::Label, 3> UIMainWarStarTimeLimit{this, "UIMainWarStarTimeLimit{}"};
    Member<engine::Node> UIMainWarStarLevelNode{this, "UIMainWarStarLevelNode"};
    Members<engine::Sprite, 3> UIMainWarRequirementTick{this, "UIMainWarRequirementTick{}"};
    Members<engine::Label, 3> UIMainWarRequirementLabel{this, "UIMainWarRequirementLabel{}"};
    Member<engine::Node> UIMainWarRequirementLayerNode{this, "UIMainWarRequirementLayerNode"};
    Member<CCSpriteButton> UIMainWarRequirementButton{this, "UIMainWarRequirementButton"};
    Member<engine::Node> UIMainWarRequirementLayer{this, "UIMainWarRequirementLayer"};

    Member<UICharacterActionClick1> UIMainWarEnemyIcon{this, "UIMainWarEnemyIcon"};
    Member<engine::Label> UIMainWarEnemyNameLabel{this, "UIMainWarEnemyNameLabel"};
    Member<engine::Node> UIMainWarEnemyHPBar{this, "UIMainWarEnemyHPBar"};
    Member<engine::Label> UIMainWarEnemyHPNum{this, "UIMainWarEnemyHPNum"};
    Member<engine::Node> UIMainWarEnemyMPBar{this, "UIMainWarEnemyMPBar"};
    Member<engine::Label> UIMainWarEnemyMPNum{this, "UIMainWarEnemyMPNum"};
    Members<engine::Sprite, 6> UIMainWarEnemyLayerBuffIcon{this, "UIMainWarEnemyLayerBuffIcon{}"};
    Member<engine::ControlButton> UIMainWarEnemySpreadBtn{this, "UIMainWarEnemySpreadBtn"};
    Members<UICharacterClickWar, 10> UIMainWarEnemySkillButton{this, "UIMainWarEnemySkillButton{}"};
    Member<engine::Node> UIMainWarEnemySkillLayer{this, "UIMainWarEnemySkillLayer"};
    Member<engine::Node> UIMainWarEnemyLayer{this, "UIMainWarEnemyLayer"};

    Members<UICharacterClickWar, 10> UIMainWarSkillButton{this, "UIMainWarSkillButton{}"};
    Member<engine::Node> UIMainWarPlayerSkillLayer{this, "UIMainWarPlayerSkillLayer"};
    Member<CCSpriteButton> UIMainWarAutoButton{this, "UIMainWarAutoButton"};
    Member<engine::Node> UIMainWarAutoLayer{this, "UIMainWarAutoLayer"};
    // A button's index is also its slot in battle_.combined, the value kept in
    // battle_.pendingCombined and the argument boxed for callBackKillButton2. onCombineSkillAdd
    // takes a hidden button for a free one, so hiding a button gives its slot up for reuse.
    Members<UISkillClickBattle, 5> UIMainWarCombineSkillButton{this, "UIMainWarCombineSkillButton{}"};
    // The numbers in these names are padded to two digits, 01 rather than 1, unlike those of the
    // other arrays.
    Members<UIItemClick, 5> UIMainWarLostGoodsIcon{this, "UIMainWarLostGoodsIcon{:02}"};
    Member<engine::Node> UIMainWarLostGoodsNode{this, "UIMainWarLostGoodsNode"};
    Member<engine::Node> UIMainWarAllNode{this, "UIMainWarAllNode"};
    Member<CCSpriteButton> UIMainWarUIButton{this, "UIMainWarUIButton"};
    Members<engine::Sprite, 5> UIMainWarChargeBack{this, "UIMainWarChargeBack{}"};
    Members<engine::Sprite, 5> UIMainWarChargeIcon{this, "UIMainWarChargeIcon{}"};
    // onArenaDataInit sets this node's y to 100 and keeps its x, so a horizontal change in the
    // layout carries over to the arena.
    Member<engine::Node> UIMainWarChargeNode{this, "UIMainWarChargeNode"};
    Member<engine::Label> UIMainWarSceneName{this, "UIMainWarSceneName"};

    // The eight caption labels, filled from texts 910422 to 910429 in this order.
    std::array<engine::Label*, 8> captions() const;
    // Runs the base class's onEnter first and then writes the captions, replacing whatever text
    // those labels held. This happens on each entry, so a caption changed by hand lasts only until
    // the next one.
    void onEnter() override;
};

// The layout classes of the battle feature.
void registerBattleFeature();
