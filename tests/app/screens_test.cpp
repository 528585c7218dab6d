// What the registered screens and controllers are once every feature is in: which classes get the dark backdrop of
// a full-screen popup (a class of the popup list, or one derived from one), and the order the controllers start in.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <typeinfo>

#include "engine/base/memory.h"
#include "game/app/application.h"
#include "game/ui/screen/base_layer.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/features/chapters/chapter_logic.h"
#include "game/features/instances/instance_logic.h"
#include "game/features/instances/ornament_logic.h"
#include "game/features/statistics/statistics.h"
#include "game/features/town/main_logic.h"
#include "game/features/town/settings.h"
#include "game/ui/screen/cover_manager.h"
#include "game/ui/screen/ui_manager.h"
#include "tests/ui/cover_classes.h"

namespace {

TEST(Covers, EveryRegisteredClassIsACoverExactlyWhenThePopupListHoldsItOrABaseOfIt) {
    engine::Ref<engine::Object> logo = engine::makeRef<engine::Object>();
    GameApplication::plugins().runStartScene = [&]() -> engine::Object* { return logo.get(); };
    GameApplication::startRenderer(1280, 720);
    CCBLoader* classes = CCBLoader::GetMe();
    std::vector<const CCBLoader::ClassRow*> listed;
    for (std::string_view name : kCoverClasses)
        if (const CCBLoader::ClassRow* row = classes->find(name)) listed.push_back(row);
    EXPECT_GE(listed.size(), 40u) << "the built screens of the list are registered";

    std::vector<std::string> wrong;
    int screens = 0;
    for (const CCBLoader::ClassRow& row : classes->rows()) {
        engine::layout::Loader* loader = classes->getNodeLoaderLibrary().find(row.name);
        ASSERT_NE(loader, nullptr) << row.name;
        engine::Ref<engine::Node> node(loader->create());
        auto* layer = dynamic_cast<UIBaseLayer*>(node.get());
        if (!layer) continue;
        ++screens;
        const bool expected = std::any_of(listed.begin(), listed.end(),
                                          [&](const CCBLoader::ClassRow* cover) { return cover->isInstance(layer); });
        if (CoverManager::isCover(layer) != expected)
            wrong.push_back(row.name + (expected ? " lacks its backdrop" : " gets a backdrop it should not"));
    }
    EXPECT_GT(screens, 100);
    EXPECT_EQ(wrong, std::vector<std::string>{});
    GameApplication::stop();
    GameApplication::plugins() = {};
    engine::drainPool();
}

// The controllers start in their fixed order, whatever order the features were added in, so that of two answering
// one event the earlier runs first: the instance controller sets up a joined instance before the town reads it.
TEST(Controllers, StartInTheirFixedOrder) {
    engine::Ref<engine::Object> logo = engine::makeRef<engine::Object>();
    GameApplication::plugins().runStartScene = [&]() -> engine::Object* { return logo.get(); };
    GameApplication::startRenderer(1280, 720);
    const auto& started = UIManager::getInstance()->controllers();
    const auto at = [&](const UIBaseLogic* logic) {
        return std::find_if(started.begin(), started.end(), [logic](const auto& c) { return c.get() == logic; }) -
               started.begin();
    };
    UIManager* manager = UIManager::getInstance();
    const std::vector<long> order{at(manager->logic<UIChapterLogic>()), at(manager->logic<UIInstanceLogic>()),
                                  at(manager->logic<UISettingLogic>()), at(manager->logic<UIOrnamentBarLogic>()),
                                  at(manager->logic<UIMainLogic>()), at(manager->logic<Statistics>())};
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_EQ(order.back(), static_cast<long>(started.size()) - 1);
    GameApplication::stop();
    GameApplication::plugins() = {};
    engine::drainPool();
}

// A second start in one process makes each controller once: an earlier run's controllers would answer every event a
// second time and hold screens of a scene that is gone.
TEST(Controllers, AStartAfterAStopMakesEachControllerOnce) {
    engine::Ref<engine::Object> logo = engine::makeRef<engine::Object>();
    std::vector<std::size_t> counts;
    for (int run = 0; run < 2; ++run) {
        GameApplication::plugins().runStartScene = [&]() -> engine::Object* { return logo.get(); };
        GameApplication::startRenderer(1280, 720);
        const auto& started = UIManager::getInstance()->controllers();
        counts.push_back(started.size());
        std::set<std::string> kinds;
        for (const auto& c : started) kinds.insert(typeid(*c).name());
        EXPECT_EQ(kinds.size(), started.size()) << "a controller started twice in run " << run;
        GameApplication::stop();
        GameApplication::plugins() = {};
        engine::drainPool();
    }
    EXPECT_EQ(counts[0], counts[1]);
    EXPECT_GT(counts[0], 10u);
}

}  // namespace
