// The town HUD: player block, resource bar, VIP crown and the function buttons, each pressed through to UIMainLogic.
#pragma once

#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/features/town/main_logic.h"
#include "game/ui/icons/player_heads.h"
#include "game/ui/icons/small_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"

// Holds the widgets of the town HUD as typed fields and ties them to the layout that draws them.
// Each Member is given the screen itself and a string that repeats the field's own name, so a
// widget is reached as a field instead of being looked up by string. The class keeps no game state
// and computes nothing. Its one function, bind, pairs a layout callback with the UIMainLogic
// method that answers it.
class UIMain : public Screen<UIMain, UIMainLogic> {
public:
    // A .ccbi file is a compiled CocosBuilder layout. The strings below name its nodes, so a
    // change of layout has to be checked against them.
    static constexpr const char* kLayout = "20130603/Files/Main/UIMain.ccbi";

    // The compiler checks uses of the field name but not the string, so renaming one without the
    // other gives no build error. The fields are built in declaration order, after the Screen
    // base, which therefore already exists when this is passed in.
    Member<engine::Sprite> MainPlayerEXPBar{this, "MainPlayerEXPBar"};
    Member<UICharacterActionClickMain> MainPlayerHead{this, "MainPlayerHead"};
    Member<engine::Label> MainPlayerNameLabel{this, "MainPlayerNameLabel"};
    Member<engine::Sprite> UIMainPowerIcon{this, "UIMainPowerIcon"};
    Member<engine::Label> MainPlayerPower02{this, "MainPlayerPower02"};
    Member<engine::Node> UIMainPlayerLayer{this, "UIMainPlayerLayer"};
    Member<CCSpriteButton> MainAddEnergyButton{this, "MainAddEnergyButton"};
    // The spelling Synthsis recurs in the string and in the callback registered by bind, so it
    // can't be corrected in one place alone.
    Member<CCSpriteButton> MainFunctionSynthsisButton{this, "MainFunctionSynthsisButton"};
    Member<engine::Label> MainEnergyDefaultLabel{this, "MainEnergyDefaultLabel"};
    Member<engine::Node> MainEnergyRecoverTimeBack{this, "MainEnergyRecoverTimeBack"};
    Member<engine::Label> MainEnergyRecoverTimeLabel{this, "MainEnergyRecoverTimeLabel"};
    Member<engine::Sprite> MainAddEnergyIcon{this, "MainAddEnergyIcon"};
    Member<CCSpriteButton> MainAddMoneyButton{this, "MainAddMoneyButton"};
    Member<engine::Label> MainMoneyLabel{this, "MainMoneyLabel"};
    Member<engine::Sprite> MainAddMoneyIcon{this, "MainAddMoneyIcon"};
    Member<CCSpriteButton> MainAddCoinButton{this, "MainAddCoinButton"};
    Member<engine::Label> MainCoinLabel{this, "MainCoinLabel"};
    // Despite its ending this is a plain sprite; the button is MainAddCoinButton.
    Member<engine::Sprite> MainAddCoinBt{this, "MainAddCoinBt"};
    Member<engine::Label> MainBindDiamondLabel{this, "MainBindDiamondLabel"};
    Member<engine::Node> UIMainCoinLayer{this, "UIMainCoinLayer"};
    Member<CCSpriteButton> MainFunctionMemberListButton{this, "MainFunctionMemberListButton"};
    // The shared name is the only link in this class between a UINumTip and its button. Some
    // buttons, such as MainFunctionShopButton, have no such field.
    Member<UINumTip> MainFunctionMemberListButtonSubscript{this, "MainFunctionMemberListButtonSubscript"};
    Member<CCSpriteButton> MainFunctionFactionButton{this, "MainFunctionFactionButton"};
    Member<CCSpriteButton> MainFunctionTeamButton{this, "MainFunctionTeamButton"};
    Member<UINumTip> MainFunctionTeamButtonSubscript{this, "MainFunctionTeamButtonSubscript"};
    Member<CCSpriteButton> MainFunctionGetMemberButton{this, "MainFunctionGetMemberButton"};
    Member<UINumTip> MainFunctionGetMemberButtonSubscript{this, "MainFunctionGetMemberButtonSubscript"};
    Member<CCSpriteButton> MainFunctionShopButton{this, "MainFunctionShopButton"};
    Member<CCSpriteButton> MainFunctionAchievementButton{this, "MainFunctionAchievementButton"};
    Member<UINumTip> MainFunctionAchievementButtonSubscript{this, "MainFunctionAchievementButtonSubscript"};
    Member<CCSpriteButton> MainFunctionMailButton{this, "MainFunctionMailButton"};
    Member<UINumTip> MainFunctionMailButtonSubscript{this, "MainFunctionMailButtonSubscript"};
    Member<CCSpriteButton> MainFunctionBagButton{this, "MainFunctionBagButton"};
    // Funtion is spelled this way in field and string alike, here and in UIMainFuntionBtnNode2, so
    // a search for Function misses both.
    Member<engine::Node> UIMainFuntionBtnNode1{this, "UIMainFuntionBtnNode1"};
    Member<CCSpriteButton> MainFunctionChapterButton{this, "MainFunctionChapterButton"};
    Member<CCSpriteButton> MainFunctionTreasureButton{this, "MainFunctionTreasureButton"};
    Member<CCSpriteButton> MainFunctionArenaButton{this, "MainFunctionArenaButton"};
    Member<CCSpriteButton> MainFunctionCampWarButton{this, "MainFunctionCampWarButton"};
    Member<CCSpriteButton> MainFunctionTowerButton{this, "MainFunctionTowerButton"};
    Member<CCSpriteButton> MainFunctionInstanceButton{this, "MainFunctionInstanceButton"};
    Member<CCSpriteButton> MainFunctionRankingButton{this, "MainFunctionRankingButton"};
    Member<engine::Node> UIMainFuntionBtnNode2{this, "UIMainFuntionBtnNode2"};
    Member<CCSpriteButton> MainFunctionBattleButton{this, "MainFunctionBattleButton"};
    Member<CCSpriteButton> MainFunctionCampButton{this, "MainFunctionCampButton"};
    Member<CCSpriteButton> MainFunctionManagerButton{this, "MainFunctionManagerButton"};
    Member<UINumTip> MainFunctionManagerButtonSubscript{this, "MainFunctionManagerButtonSubscript"};
    // The activity numbers are not a range to loop over: 2, 3, 5 and 6 exist, and only 3 and 5
    // have a Subscript.
    Member<CCSpriteButton> MainActivityButton3{this, "MainActivityButton3"};
    Member<UINumTip> MainActivityButton3Subscript{this, "MainActivityButton3Subscript"};
    Member<CCSpriteButton> MainActivityButton5{this, "MainActivityButton5"};
    Member<CCSpriteButton> MainActivityButton6{this, "MainActivityButton6"};
    Member<UINumTip> MainActivityButton5Subscript{this, "MainActivityButton5Subscript"};
    Member<CCSpriteButton> MainFunctionRewardTaskButton{this, "MainFunctionRewardTaskButton"};
    Member<CCSpriteButton> MainFunctionTaskButton{this, "MainFunctionTaskButton"};
    Member<UINumTip> MainFunctionTaskButtonSubscript{this, "MainFunctionTaskButtonSubscript"};
    Member<CCSpriteButton> MainActivityButton2{this, "MainActivityButton2"};
    Member<engine::Label> MainActivityButton2Caption{
        this, "MainActivityButton2Caption"};  // the first-recharge badge's name, under it
    Member<engine::Node> UIMainActivityLayer{this, "UIMainActivityLayer"};
    Member<engine::Sprite> MainViewVIPCrown{this, "MainViewVIPCrown"};
    Member<engine::Sprite> MainViewVIPWord{this, "MainViewVIPWord"};
    Member<engine::Sprite> MainViewVIPNum{this, "MainViewVIPNum"};
    Member<CCSpriteButton> MainViewVIPButton{this, "MainViewVIPButton"};
    Member<UINumTip> MainFunctionBagButtonSubscript{this, "MainFunctionBagButtonSubscript"};
    Member<CCSpriteButton> MainFunctionFuliButton{this, "MainFunctionFuliButton"};
    Member<UINumTip> MainFunctionFuliButtonSubscript{this, "MainFunctionFuliButtonSubscript"};

    void bind(Binder& layout) {
        // The trailing colon is part of the callback name, in the CocosBuilder selector style, and
        // must stay. A renamed logic method stops the build here, but a misspelt string does not.
        layout.button("onClickMainFunctionSynthsisButton:", &UIMainLogic::onClickMainFunctionSynthsisButton);
    }
};
