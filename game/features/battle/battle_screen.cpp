#include "game/features/battle/battle_screen.h"

#include "game/core/text/language.h"
#include "game/ui/screen/ccb_loader.h"

void UIMainWar::bind(Binder& layout) {
    layout.member("UIMainWarInformationLabel1", UIMainWarInformationLabel1);
    layout.member("UIMainWarInformationLabel2", UIMainWarInformationLabel2);
    layout.member("UIMainWarInformationLabel3", UIMainWarInformationLabel3);
    layout.member("UIMainWarInformationLabel4", UIMainWarInformationLabel4);
    layout.member("UIMainWarType0Node", UIMainWarType0Node);
    layout.member("UIMainWarType1NodeInformationLabel1", UIMainWarType1NodeInformationLabel1);
    layout.member("UIMainWarType1NodeInformationLabel2", UIMainWarType1NodeInformationLabel2);
    layout.member("UIMainWarType1Node", UIMainWarType1Node);
    layout.member("UIMainWarType3NodeInformationLabel1", UIMainWarType3NodeInformationLabel1);
    layout.member("UIMainWarType3NodeInformationLabel2", UIMainWarType3NodeInformationLabel2);
    layout.member("UIMainWarType3NodeInformationLabel3", UIMainWarType3NodeInformationLabel3);
    layout.member("UIMainWarType3NodeInformationLabel4", UIMainWarType3NodeInformationLabel4);
    layout.member("UIMainWarType3Node", UIMainWarType3Node);
    layout.member("UIMainWarType4NodeInformationLabel1", UIMainWarType4NodeInformationLabel1);
    layout.member("UIMainWarType4NodeInformationLabel2", UIMainWarType4NodeInformationLabel2);
    layout.member("UIMainWarType4NodeInformationLabel3", UIMainWarType4NodeInformationLabel3);
    layout.member("UIMainWarType4NodeInformationLabel4", UIMainWarType4NodeInformationLabel4);
    layout.member("UIMainWarType4NodeInformationLabel5", UIMainWarType4NodeInformationLabel5);
    layout.member("UIMainWarType4NodeInformationLabel6", UIMainWarType4NodeInformationLabel6);
    layout.member("UIMainWarType4Node", UIMainWarType4Node);
    layout.member("UIMainWarInformationLayer", UIMainWarInformationLayer);
    layout.member("UIMainWarStarLine1", UIMainWarStarLine1);
    layout.member("UIMainWarStarLine2", UIMainWarStarLine2);
    layout.member("UIMainWarRequirementStar1", UIMainWarRequirementStar1);
    layout.member("UIMainWarRequirementStar4", UIMainWarRequirementStar4);
    layout.member("UIMainWarRequirementStar6", UIMainWarRequirementStar6);
    layout.members("UIMainWarStarTimeLimit{}", UIMainWarStarTimeLimit);
    layout.member("UIMainWarStarLevelNode", UIMainWarStarLevelNode);
    layout.members("UIMainWarRequirementTick{}", UIMainWarRequirementTick);
    layout.members("UIMainWarRequirementLabel{}", UIMainWarRequirementLabel);
    layout.member("UIMainWarRequirementLayerNode", UIMainWarRequirementLayerNode);
    layout.member("UIMainWarRequirementLayer", UIMainWarRequirementLayer);
    layout.member("UIMainWarEnemyNameLabel", UIMainWarEnemyNameLabel);
    layout.member("UIMainWarEnemyHPBar", UIMainWarEnemyHPBar);
    layout.member("UIMainWarEnemyHPNum", UIMainWarEnemyHPNum);
    layout.member("UIMainWarEnemyMPBar", UIMainWarEnemyMPBar);
    layout.member("UIMainWarEnemyMPNum", UIMainWarEnemyMPNum);
    layout.members("UIMainWarEnemyLayerBuffIcon{}", UIMainWarEnemyLayerBuffIcon);
    layout.member("UIMainWarEnemySkillLayer", UIMainWarEnemySkillLayer);
    layout.member("UIMainWarEnemyLayer", UIMainWarEnemyLayer);
    layout.member("UIMainWarPlayerSkillLayer", UIMainWarPlayerSkillLayer);
    layout.member("UIMainWarAutoLayer", UIMainWarAutoLayer);
    layout.member("UIMainWarLostGoodsNode", UIMainWarLostGoodsNode);
    layout.member("UIMainWarAllNode", UIMainWarAllNode);
    layout.members("UIMainWarChargeBack{}", UIMainWarChargeBack);
    layout.members("UIMainWarChargeIcon{}", UIMainWarChargeIcon);
    layout.member("UIMainWarChargeNode", UIMainWarChargeNode);
    layout.member("UIMainWarSceneName", UIMainWarSceneName);
}

std::array<engine::Label*, 8> UIMainWar::captions() const {
    return {UIMainWarInformationLabel1.get(),          UIMainWarInformationLabel3.get(),
            UIMainWarType1NodeInformationLabel1.get(), UIMainWarType3NodeInformationLabel1.get(),
            UIMainWarType3NodeInformationLabel3.get(), UIMainWarType4NodeInformationLabel1.get(),
            UIMainWarType4NodeInformationLabel3.get(), UIMainWarType4NodeInformationLabel5.get()};
}

void UIMainWar::onEnter() {
    Screen::onEnter();
    int text = kFirstCaption;
    for (engine::Label* caption : captions()) {
        if (caption) caption->setString(Language::GetText(text));
        ++text;
    }
}

void registerBattleFeature() {
    CCBLoader::addFeature([](CCBLoader& classes) { classes.add<UIMainWar>("UIMainWar"); });
}
