#include "game/features/chapters/chapters_feature.h"

#include "game/features/chapters/chapter_logic.h"
#include "game/ui/icons/icon_classes.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/ui_manager.h"

void registerChapterFeature() {
    CCBLoader::addFeature([](CCBLoader& classes) {
        classes.add<UIChapter>("UIChapter");
        classes.add<UIChapterBar>("UIChapterBar");
        classes.add<UIChapterGameStart>("UIChapterGameStart");
        classes.add<UIChapterDevilStart>("UIChapterDevilStart");
        // The icons the map's entries hold, while the framework does not name them itself.
        if (!classes.find("UIItemClick")) registerIconClasses(classes);
    });
    UIManager::addLogic<UIChapterLogic>("UIChapterLogic");
}
