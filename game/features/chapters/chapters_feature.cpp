#include "game/features/chapters/chapters_feature.h"

#include "game/features/chapters/chapter_logic.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/ui_manager.h"

void registerChapterFeature() {
    CCBLoader::addFeature([](CCBLoader& classes) {
        classes.add<UIChapter>("UIChapter");
        classes.add<UIChapterBar>("UIChapterBar");
        // The section icon belongs to the icon set; it is named here only while that set does not name it.
        if (!classes.find("UIChapterClickSlider")) classes.add<UIChapterClickSlider>("UIChapterClickSlider");
    });
    UIManager::addLogic<UIChapterLogic>("UIChapterLogic");
}
