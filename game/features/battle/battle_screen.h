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

class UIMainWar : public Screen<UIMainWar, UIMainLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Main/UIMainWar.ccbi";
    // Captions of the goal groups, in the order of `captions()`.
    static constexpr int kFirstCaption = 910422;

    using LabelRef = engine::Ref<engine::Label>;
    using NodeRef = engine::Ref<engine::Node>;
    using SpriteRef = engine::Ref<engine::Sprite>;

    Member<CCSpriteButton> UIMainWarPauseButton{this, "UIMainWarPauseButton"};
    LabelRef UIMainWarInformationLabel1, UIMainWarInformationLabel2, UIMainWarInformationLabel3,
        UIMainWarInformationLabel4;
    NodeRef UIMainWarType0Node;
    LabelRef UIMainWarType1NodeInformationLabel1, UIMainWarType1NodeInformationLabel2;
    NodeRef UIMainWarType1Node;
    LabelRef UIMainWarType3NodeInformationLabel1, UIMainWarType3NodeInformationLabel2,
        UIMainWarType3NodeInformationLabel3, UIMainWarType3NodeInformationLabel4;
    NodeRef UIMainWarType3Node;
    LabelRef UIMainWarType4NodeInformationLabel1, UIMainWarType4NodeInformationLabel2,
        UIMainWarType4NodeInformationLabel3, UIMainWarType4NodeInformationLabel4, UIMainWarType4NodeInformationLabel5,
        UIMainWarType4NodeInformationLabel6;
    NodeRef UIMainWarType4Node;
    NodeRef UIMainWarInformationLayer;

    NodeRef UIMainWarStarLine1, UIMainWarStarLine2;
    SpriteRef UIMainWarRequirementStar1, UIMainWarRequirementStar4, UIMainWarRequirementStar6;
    std::array<LabelRef, 3> UIMainWarStarTimeLimit;
    NodeRef UIMainWarStarLevelNode;
    std::array<SpriteRef, 3> UIMainWarRequirementTick;
    std::array<LabelRef, 3> UIMainWarRequirementLabel;
    NodeRef UIMainWarRequirementLayerNode;
    Member<CCSpriteButton> UIMainWarRequirementButton{this, "UIMainWarRequirementButton"};
    NodeRef UIMainWarRequirementLayer;

    Member<UICharacterActionClick1> UIMainWarEnemyIcon{this, "UIMainWarEnemyIcon"};
    LabelRef UIMainWarEnemyNameLabel;
    NodeRef UIMainWarEnemyHPBar;
    LabelRef UIMainWarEnemyHPNum;
    NodeRef UIMainWarEnemyMPBar;
    LabelRef UIMainWarEnemyMPNum;
    std::array<SpriteRef, 6> UIMainWarEnemyLayerBuffIcon;
    Member<engine::ControlButton> UIMainWarEnemySpreadBtn{this, "UIMainWarEnemySpreadBtn"};
    Members<UICharacterClickWar, 10> UIMainWarEnemySkillButton{this, "UIMainWarEnemySkillButton{}"};
    NodeRef UIMainWarEnemySkillLayer;
    NodeRef UIMainWarEnemyLayer;

    Members<UICharacterClickWar, 10> UIMainWarSkillButton{this, "UIMainWarSkillButton{}"};
    NodeRef UIMainWarPlayerSkillLayer;
    Member<CCSpriteButton> UIMainWarAutoButton{this, "UIMainWarAutoButton"};
    NodeRef UIMainWarAutoLayer;
    Members<UISkillClickBattle, 5> UIMainWarCombineSkillButton{this, "UIMainWarCombineSkillButton{}"};
    Members<UIItemClick, 5> UIMainWarLostGoodsIcon{this, "UIMainWarLostGoodsIcon{:02}"};
    NodeRef UIMainWarLostGoodsNode;
    NodeRef UIMainWarAllNode;
    Member<CCSpriteButton> UIMainWarUIButton{this, "UIMainWarUIButton"};
    std::array<SpriteRef, 5> UIMainWarChargeBack, UIMainWarChargeIcon;
    NodeRef UIMainWarChargeNode;
    LabelRef UIMainWarSceneName;

    void bind(Binder& layout);
    // The eight caption labels, filled from texts 910422 to 910429 in this order.
    std::array<engine::Label*, 8> captions() const;
    void onEnter() override;
};

// The layout classes of the battle feature.
void registerBattleFeature();
