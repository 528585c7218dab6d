/*
 * Makes the hero screens known to the layout loader and their controller known to the UI manager.
 * The loader gets a callback that pairs class names with C++ types, so a layout that names a class
 * can be built with the right type. The controller is added separately under its own name, and
 * both steps belong to one registration call.
 */
#include "game/features/heroes/heroes_feature.h"

#include "game/features/heroes/member_logic.h"
#include "game/ui/icons/icon_classes.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/ui_manager.h"

void registerHeroesFeature() {
    // The callback captures nothing and works on the loader passed in, so it does not depend on
    // when it is run.
    CCBLoader::addFeature([](CCBLoader& classes) {
        // A key is matched as text, so it must repeat the name used by the layouts letter for
        // letter, including spellings such as UIMemberEquiptmentTableView. A new screen or table
        // row class needs its own entry here.
        classes.add<UIMemberList>("UIMemberList");
        classes.add<UIMemberListScrollView>("UIMemberListScrollView");
        classes.add<UIMemberFilter>("UIMemberFilter");
        classes.add<UIMemberMain>("UIMemberMain");
        classes.add<UIMemberArribute>("UIMemberArribute");
        classes.add<UIMemberMainAttributeDesc>("UIMemberMainAttributeDesc");
        classes.add<UIComment>("UIComment");
        classes.add<UICommentScroll>("UICommentScroll");
        classes.add<UICommentInput>("UICommentInput");
        classes.add<UIMemberStarUp>("UIMemberStarUp");
        classes.add<UIMemberStarUpResultNew>("UIMemberStarUpResultNew");
        classes.add<UIMemberGroup>("UIMemberGroup");
        classes.add<UIMemberGroupScrollView>("UIMemberGroupScrollView");
        classes.add<UIMemberGroupScrollView2>("UIMemberGroupScrollView2");
        classes.add<UIMemberGroupMemberClick>("UIMemberGroupMemberClick");
        classes.add<UIMemberGroupFilter>("UIMemberGroupFilter");
        classes.add<UIMemberGroupUse>("UIMemberGroupUse");
        classes.add<UIMemberLevelUp>("UIMemberLevelUp");
        classes.add<UIMemberLevelUpAll>("UIMemberLevelUpAll");
        classes.add<UIMemberLevelUpResultNew>("UIMemberLevelUpResultNew");
        classes.add<UIGetMember>("UIGetMember");
        classes.add<UIGetMemberResult>("UIGetMemberResult");
        classes.add<UIGetMemberResultAni2>("UIGetMemberResultAni2");
        classes.add<UIBoxContent>("UIBoxContent");
        classes.add<UIBoxContentScroll>("UIBoxContentScroll");
        classes.add<UIMemberQualityUp>("UIMemberQualityUp");
        classes.add<UIMemberActiveNew>("UIMemberActiveNew");
        classes.add<UIMonsterInfo>("UIMonsterInfo");
        classes.add<UIBuffInfo>("UIBuffInfo");
        classes.add<UIMemberTreasure>("UIMemberTreasure");
        classes.add<UIMemberTreasureTableView>("UIMemberTreasureTableView");
        classes.add<UIMemberTreasureClick>("UIMemberTreasureClick");
        classes.add<UIMemberTreasureFilter>("UIMemberTreasureFilter");
        classes.add<UIMemberEquipment>("UIMemberEquipment");
        classes.add<UIMemberEquiptmentTableView>("UIMemberEquiptmentTableView");
        classes.add<UIMemberSkill>("UIMemberSkill");
        classes.add<UIMemberSkillScrollView>("UIMemberSkillScrollView");
        classes.add<UISkillInfo>("UISkillInfo");
        classes.add<UISkillInfoScroll>("UISkillInfoScroll");
        classes.add<UICombineSkillList>("UICombineSkillList");
        classes.add<UICombineSkillListScroll>("UICombineSkillListScroll");
        // The icon classes are shared with other screens. UIItemClick stands for the whole set: if
        // it is already present, the set is not registered a second time.
        if (!classes.find("UIItemClick")) registerIconClasses(classes);
    });
    UIManager::addLogic<UIMemberLogic>("UIMemberLogic");
}
