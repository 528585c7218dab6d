// The town HUD: player block, resource bar, VIP crown and the function buttons, each pressed through to UIMainLogic.
#pragma once

#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/features/town/main_logic.h"
#include "game/ui/icons/player_heads.h"
#include "game/ui/icons/small_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"

class UIMain : public Screen<UIMain, UIMainLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Main/UIMain.ccbi";

    engine::Ref<engine::Sprite> MainPlayerEXPBar;
    engine::Ref<UICharacterActionClickMain> MainPlayerHead;
    engine::Ref<engine::Label> MainPlayerNameLabel;
    engine::Ref<engine::Sprite> UIMainPowerIcon;
    engine::Ref<engine::Label> MainPlayerPower02;
    engine::Ref<engine::Node> UIMainPlayerLayer;
    engine::Ref<CCSpriteButton> MainAddEnergyButton;
    engine::Ref<CCSpriteButton> MainFunctionSynthsisButton;
    engine::Ref<engine::Label> MainEnergyDefaultLabel;
    engine::Ref<engine::Sprite> MainEnergyRecoverTimeBack;
    engine::Ref<engine::Label> MainEnergyRecoverTimeLabel;
    engine::Ref<engine::Sprite> MainAddEnergyIcon;
    engine::Ref<CCSpriteButton> MainAddMoneyButton;
    engine::Ref<engine::Label> MainMoneyLabel;
    engine::Ref<engine::Sprite> MainAddMoneyIcon;
    engine::Ref<CCSpriteButton> MainAddCoinButton;
    engine::Ref<engine::Label> MainCoinLabel;
    engine::Ref<engine::Sprite> MainAddCoinBt;
    engine::Ref<engine::Label> MainBindDiamondLabel;
    engine::Ref<engine::Node> UIMainCoinLayer;
    engine::Ref<CCSpriteButton> MainFunctionMemberListButton;
    engine::Ref<UINumTip> MainFunctionMemberListButtonSubscript;
    engine::Ref<CCSpriteButton> MainFunctionFactionButton;
    engine::Ref<CCSpriteButton> MainFunctionTeamButton;
    engine::Ref<UINumTip> MainFunctionTeamButtonSubscript;
    engine::Ref<CCSpriteButton> MainFunctionGetMemberButton;
    engine::Ref<UINumTip> MainFunctionGetMemberButtonSubscript;
    engine::Ref<CCSpriteButton> MainFunctionShopButton;
    engine::Ref<CCSpriteButton> MainFunctionAchievementButton;
    engine::Ref<UINumTip> MainFunctionAchievementButtonSubscript;
    engine::Ref<CCSpriteButton> MainFunctionMailButton;
    engine::Ref<UINumTip> MainFunctionMailButtonSubscript;
    engine::Ref<CCSpriteButton> MainFunctionBagButton;
    engine::Ref<engine::Node> UIMainFuntionBtnNode1;
    engine::Ref<CCSpriteButton> MainFunctionChapterButton;
    engine::Ref<CCSpriteButton> MainFunctionTreasureButton;
    engine::Ref<CCSpriteButton> MainFunctionArenaButton;
    engine::Ref<CCSpriteButton> MainFunctionTowerButton;
    engine::Ref<CCSpriteButton> MainFunctionInstanceButton;
    engine::Ref<engine::Node> UIMainFuntionBtnNode2;
    engine::Ref<CCSpriteButton> MainFunctionBattleButton;
    engine::Ref<CCSpriteButton> MainFunctionCampButton;
    engine::Ref<CCSpriteButton> MainFunctionManagerButton;
    engine::Ref<UINumTip> MainFunctionManagerButtonSubscript;
    engine::Ref<CCSpriteButton> MainActivityButton3;
    engine::Ref<UINumTip> MainActivityButton3Subscript;
    engine::Ref<CCSpriteButton> MainActivityButton5;
    engine::Ref<UINumTip> MainActivityButton5Subscript;
    engine::Ref<CCSpriteButton> MainFunctionRewardTaskButton;
    engine::Ref<CCSpriteButton> MainFunctionTaskButton;
    engine::Ref<UINumTip> MainFunctionTaskButtonSubscript;
    engine::Ref<CCSpriteButton> MainActivityButton2;
    engine::Ref<engine::Label> MainActivityButton2Caption;  // the first-recharge badge's name, under it
    engine::Ref<engine::Node> UIMainActivityLayer;
    engine::Ref<engine::Sprite> MainViewVIPCrown;
    engine::Ref<engine::Sprite> MainViewVIPWord;
    engine::Ref<engine::Sprite> MainViewVIPNum;
    engine::Ref<CCSpriteButton> MainViewVIPButton;
    engine::Ref<UINumTip> MainFunctionBagButtonSubscript;
    engine::Ref<CCSpriteButton> MainFunctionFuliButton;
    engine::Ref<UINumTip> MainFunctionFuliButtonSubscript;

    void bind(Binder& layout) {
        layout.member("MainPlayerEXPBar", MainPlayerEXPBar);
        layout.member("MainPlayerHead", MainPlayerHead);
        layout.member("MainPlayerNameLabel", MainPlayerNameLabel);
        layout.member("UIMainPowerIcon", UIMainPowerIcon);
        layout.member("MainPlayerPower02", MainPlayerPower02);
        layout.member("UIMainPlayerLayer", UIMainPlayerLayer);
        layout.member("MainAddEnergyButton", MainAddEnergyButton);
        layout.member("MainFunctionSynthsisButton", MainFunctionSynthsisButton);
        layout.member("MainEnergyDefaultLabel", MainEnergyDefaultLabel);
        layout.member("MainEnergyRecoverTimeBack", MainEnergyRecoverTimeBack);
        layout.member("MainEnergyRecoverTimeLabel", MainEnergyRecoverTimeLabel);
        layout.member("MainAddEnergyIcon", MainAddEnergyIcon);
        layout.member("MainAddMoneyButton", MainAddMoneyButton);
        layout.member("MainMoneyLabel", MainMoneyLabel);
        layout.member("MainAddMoneyIcon", MainAddMoneyIcon);
        layout.member("MainAddCoinButton", MainAddCoinButton);
        layout.member("MainCoinLabel", MainCoinLabel);
        layout.member("MainAddCoinBt", MainAddCoinBt);
        layout.member("MainBindDiamondLabel", MainBindDiamondLabel);
        layout.member("UIMainCoinLayer", UIMainCoinLayer);
        layout.member("MainFunctionMemberListButton", MainFunctionMemberListButton);
        layout.member("MainFunctionMemberListButtonSubscript", MainFunctionMemberListButtonSubscript);
        layout.member("MainFunctionFactionButton", MainFunctionFactionButton);
        layout.member("MainFunctionTeamButton", MainFunctionTeamButton);
        layout.member("MainFunctionTeamButtonSubscript", MainFunctionTeamButtonSubscript);
        layout.member("MainFunctionGetMemberButton", MainFunctionGetMemberButton);
        layout.member("MainFunctionGetMemberButtonSubscript", MainFunctionGetMemberButtonSubscript);
        layout.member("MainFunctionShopButton", MainFunctionShopButton);
        layout.member("MainFunctionAchievementButton", MainFunctionAchievementButton);
        layout.member("MainFunctionAchievementButtonSubscript", MainFunctionAchievementButtonSubscript);
        layout.member("MainFunctionMailButton", MainFunctionMailButton);
        layout.member("MainFunctionMailButtonSubscript", MainFunctionMailButtonSubscript);
        layout.member("MainFunctionBagButton", MainFunctionBagButton);
        layout.member("UIMainFuntionBtnNode1", UIMainFuntionBtnNode1);
        layout.member("MainFunctionChapterButton", MainFunctionChapterButton);
        layout.member("MainFunctionTreasureButton", MainFunctionTreasureButton);
        layout.member("MainFunctionArenaButton", MainFunctionArenaButton);
        layout.member("MainFunctionTowerButton", MainFunctionTowerButton);
        layout.member("MainFunctionInstanceButton", MainFunctionInstanceButton);
        layout.member("UIMainFuntionBtnNode2", UIMainFuntionBtnNode2);
        layout.member("MainFunctionBattleButton", MainFunctionBattleButton);
        layout.member("MainFunctionCampButton", MainFunctionCampButton);
        layout.member("MainFunctionManagerButton", MainFunctionManagerButton);
        layout.member("MainFunctionManagerButtonSubscript", MainFunctionManagerButtonSubscript);
        layout.member("MainActivityButton3", MainActivityButton3);
        layout.member("MainActivityButton3Subscript", MainActivityButton3Subscript);
        layout.member("MainActivityButton5", MainActivityButton5);
        layout.member("MainActivityButton5Subscript", MainActivityButton5Subscript);
        layout.member("MainFunctionRewardTaskButton", MainFunctionRewardTaskButton);
        layout.member("MainFunctionTaskButton", MainFunctionTaskButton);
        layout.member("MainFunctionTaskButtonSubscript", MainFunctionTaskButtonSubscript);
        layout.member("MainActivityButton2", MainActivityButton2);
        layout.member("MainActivityButton2Caption", MainActivityButton2Caption);
        layout.member("UIMainActivityLayer", UIMainActivityLayer);
        layout.member("MainViewVIPCrown", MainViewVIPCrown);
        layout.member("MainViewVIPWord", MainViewVIPWord);
        layout.member("MainViewVIPNum", MainViewVIPNum);
        layout.member("MainViewVIPButton", MainViewVIPButton);
        layout.member("MainFunctionBagButtonSubscript", MainFunctionBagButtonSubscript);
        layout.member("MainFunctionFuliButton", MainFunctionFuliButton);
        layout.member("MainFunctionFuliButtonSubscript", MainFunctionFuliButtonSubscript);
        layout.button("onClickMainAddEnergyButton:", &UIMainLogic::onClickButtonCallBack_MainAddEnergyButton);
        layout.button("onClickMainFunctionSynthsisButton:", &UIMainLogic::onClickMainFunctionSynthsisButton);
        layout.button("onClickMainAddMoneyButton:", &UIMainLogic::onClickButtonCallBack_MainAddMoneyButton);
        layout.button("onClickMainAddCoinButton:", &UIMainLogic::onClickButtonCallBack_MainAddCoinButton);
        layout.button("onClickMainFunctionMemberListButton:",
                      &UIMainLogic::onClickButtonCallBack_MainFunctionMemberListButton);
        layout.button("onClickMainFunctionFactionButton:",
                      &UIMainLogic::onClickButtonCallBack_MainFunctionFactionButton);
        layout.button("onClickMainFunctionTeamButton:", &UIMainLogic::onClickButtonCallBack_MainFunctionTeamButton);
        layout.button("onClickMainFunctionGetMemberButton:",
                      &UIMainLogic::onClickButtonCallBack_MainFunctionGetMemberButton);
        layout.button("onClickMainFunctionShopButton:", &UIMainLogic::onClickButtonCallBack_MainFunctionShopButton);
        layout.button("onClickMainFunctionAchievementButton:",
                      &UIMainLogic::onClickButtonCallBack_MainFunctionAchievementButton);
        layout.button("onClickMainFunctionMailButton:", &UIMainLogic::onClickButtonCallBack_MainFunctionMailButton);
        layout.button("onClickMainFunctionBagButton:", &UIMainLogic::onClickButtonCallBack_MainFunctionBagButton);
        layout.button("onClickMainFunctionChapterButton:",
                      &UIMainLogic::onClickButtonCallBack_MainFunctionChapterButton);
        layout.button("onClickMainFunctionTreasureButton:",
                      &UIMainLogic::onClickButtonCallBack_MainFunctionTreasureButton);
        layout.button("onClickMainFunctionArenaButton:", &UIMainLogic::onClickButtonCallBack_MainFunctionArenaButton);
        layout.button("onClickMainFunctionTowerButton:", &UIMainLogic::onClickButtonCallBack_MainFunctionTowerButton);
        layout.button("onClickMainFunctionInstanceButton:",
                      &UIMainLogic::onClickButtonCallBack_MainFunctionInstanceButton);
        layout.button("onClickMainFunctionBattleButton:", &UIMainLogic::onClickButtonCallBack_MainFunctionBattleButton);
        layout.button("onClickMainFunctionCampButton:", &UIMainLogic::onClickButtonCallBack_MainFunctionCampButton);
        layout.button("onClickMainFunctionManagerButton:",
                      &UIMainLogic::onClickButtonCallBack_MainFunctionManagerButton);
        layout.button("onClickMainActivityButton3:", &UIMainLogic::onClickButtonCallBack_MainActivityButton3);
        layout.button("onClickMainActivityButton5:", &UIMainLogic::onClickButtonCallBack_MainActivityButton5);
        layout.button("onClickMainFunctionRewardTaskButton:",
                      &UIMainLogic::onClickButtonCallBack_MainFunctionRewardTaskButton);
        layout.button("onClickMainFunctionTaskButton:", &UIMainLogic::onClickButtonCallBack_MainFunctionTaskButton);
        layout.button("onClickMainActivityButton2:", &UIMainLogic::onClickButtonCallBack_MainActivityButton2);
        layout.button("onClickMainViewVIPButton:", &UIMainLogic::onClickButtonCallBack_MainViewVIPButton);
        layout.button("onClickMainFunctionFuliButton:", &UIMainLogic::onClickButtonCallBack_MainFunctionFuliButton);
    }
};
