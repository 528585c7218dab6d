/*
 * Pairs the icon classes with the strings a layout names them by, so that a loader can find the
 * C++ type for a name. The one function works on the loader it is handed and keeps no state of its
 * own. A layout that uses one of these names needs the call to have run first on the loader that
 * reads it.
 */
#include "game/ui/icons/icon_classes.h"

#include "game/ui/icons/battle_portrait.h"
#include "game/ui/icons/hero_icons.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/icons/lineup_icons.h"
#include "game/ui/icons/player_heads.h"
#include "game/ui/icons/skill_icons.h"
#include "game/ui/icons/small_icons.h"
#include "game/ui/screen/ccb_loader.h"

void registerIconClasses(CCBLoader& classes) {
    // The string repeats the type's name by hand, and the compiler does not compare the two.
    // Renaming a class in C++ leaves its string as it was, so layouts keep matching. A new icon
    // class needs its own line here and its header included above.
    classes.add<UIItemClick>("UIItemClick");
    classes.add<UIItemClickSlider>("UIItemClickSlider");
    classes.add<UIItemClickSliderSignIn>("UIItemClickSliderSignIn");
    classes.add<UIEquipmentClick>("UIEquipmentClick");
    classes.add<UIEquipmentClickSlider>("UIEquipmentClickSlider");
    classes.add<UISkillClick>("UISkillClick");
    classes.add<UISkillClickSlider>("UISkillClickSlider");
    classes.add<UISkillClickWar>("UISkillClickWar");
    classes.add<UISkillClickWarSlider>("UISkillClickWarSlider");
    classes.add<UISkillClickBattle>("UISkillClickBattle");
    classes.add<UINumTip>("UINumTip");
    classes.add<UILockClickGroup>("UILockClickGroup");
    classes.add<UIChapterClick>("UIChapterClick");
    classes.add<UIChapterClickSlider>("UIChapterClickSlider");
    classes.add<UILegionFlagActionClick>("UILegionFlagActionClick");
    classes.add<UICharacterClick>("UICharacterClick");
    classes.add<UICharacterClickSlider>("UICharacterClickSlider");
    classes.add<UICharacterClickSliderList>("UICharacterClickSliderList");
    classes.add<UICharacterClickList>("UICharacterClickList");
    classes.add<UICharacterClickSliderInstance>("UICharacterClickSliderInstance");
    classes.add<UICharacterClickGroup>("UICharacterClickGroup");
    classes.add<UICharacterClickGroupScroll>("UICharacterClickGroupScroll");
    classes.add<UICharacterClickWar>("UICharacterClickWar");
    classes.add<UIPlayerActionClick>("UIPlayerActionClick");
    classes.add<UICharacterActionClick1>("UICharacterActionClick1");
    classes.add<UICharacterActionClick>("UICharacterActionClick");
    classes.add<UICharacterActionClickMain>("UICharacterActionClickMain");
}
