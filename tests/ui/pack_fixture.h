// The built content pack on the search paths, its texts installed, a running scene and an off-screen GL surface.
#pragma once

#include <filesystem>

#include "engine/assets/files.h"
#include "engine/scene/layer.h"
#include "game/data/tables/db_manager.h"
#include "game/ui/screen/base_layer.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/ui_manager.h"
#include "tests/engine/scene_finger.h"
#include "tests/engine/gl_fixture.h"
#include "tests/support/folders.h"

class PackTest : public GlTest, public SceneFinger {
public:
    void SetUp() override {
        GlTest::SetUp();
        const std::filesystem::path pack = contentFolder() / "high";
        engine::Files::setSearchPaths({pack, contentFolder()});
        DatabasePlace place;
        place.saveFolder = save.path();
        place.readVersion = [this] { return version; };
        place.writeVersion = [this](const std::string& v) { version = v; };
        DBManager::purgeSharedDBManager();
        DBManager::setPlace(place);
        DBManager::getInstance();
        scene = engine::create<engine::Scene>();
        director.runWithScene(scene);
        frame();
        layers = baseLayercount;
    }

    void TearDown() override {
        scene->removeAllChildren();
        UIManager::purgeSharedUIManager();
        director.end();
        engine::drainPool();
        dispatcher.clear();
        CCBLoader::Release();
        DBManager::purgeSharedDBManager();
        // The place's callbacks hold this fixture: they must not outlive it.
        DBManager::setPlace(DatabasePlace{});
        engine::Files::setSearchPaths({});
        EXPECT_EQ(baseLayercount, layers) << "every screen is released";
        GlTest::TearDown();
    }

    // The running scene as the screen shows it.
    engine::Image draw() {
        beginFrame(engine::Color(40, 44, 52));
        scene->visitAsRoot(*renderer);
        return endFrame();
    }

    engine::Scene* scene = nullptr;
    TempFolder save;
    std::string version;
    int layers = 0;
};
