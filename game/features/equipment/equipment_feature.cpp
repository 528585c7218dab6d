/*
 * Hands the layout loader a callback that ties the class names used by the equipment screens,
 * their lists and their rows to the C++ types built for them.
 */
#include "game/features/equipment/equipment_feature.h"

#include "game/features/equipment/equipment_logic.h"
#include "game/features/equipment/equipment_new_logic.h"
#include "game/ui/icons/icon_classes.h"
#include "game/ui/screen/ccb_loader.h"

void registerEquipmentFeature() {
    CCBLoader::addFeature([](CCBLoader& classes) {
        // The string is the name a class is looked up by, so it has to stay as the layouts spell
        // it even when the type is renamed. The icon classes come last and only if UIItemClick is
        // still unknown, so that they are not registered twice.
        classes.add<UIEquipmentNew>("UIEquipmentNew");
        classes.add<UIEquipmentScrollViewNew>("UIEquipmentScrollViewNew");
        classes.add<UIEquipMemberList>("UIEquipMemberList");
        classes.add<UIEquipmentMemberListScrollView>("UIEquipmentMemberListScrollView");
        classes.add<UIEquipMemberListAction>("UIEquipMemberListAction");
        classes.add<UIEquipmentList>("UIEquipmentList");
        classes.add<UIEquipmentListScrollView>("UIEquipmentListScrollView");
        classes.add<UIEquipmentListBar>("UIEquipmentListBar");
        classes.add<UIEquipment>("UIEquipment");
        classes.add<UIEquipmentPart>("UIEquipmentPart");
        classes.add<UIEquipmentScrollView>("UIEquipmentScrollView");
        classes.add<UIEquipmentPartScrollView>("UIEquipmentPartScrollView");
        classes.add<UIEquipmentMemberBar>("UIEquipmentMemberBar");
        // The slots' icons, while the framework does not name them itself.
        if (!classes.find("UIItemClick")) registerIconClasses(classes);
    });
}
