#include "game/app/application.h"

#include <gtest/gtest.h>

#include "engine/assets/files.h"
#include "engine/assets/package.h"
#include "engine/host/method_table.h"
#include "game/core/host/login_results.h"
#include "tests/support/folders.h"

namespace {

TEST(Application, ASecondRendererStartChangesNothingAndTheGameTellsTheHostItRuns) {
    int intos = 0;
    auto table = std::make_shared<engine::Host::MethodTable>();
    table->add(LoginResults::kBridgeClass, "setGameInto", "()V", [&] { ++intos; });
    engine::Host::install(table);
    int scenes = 0;
    engine::Ref<engine::Object> logo = engine::makeRef<engine::Object>();
    GameApplication::plugins().runStartScene = [&]() -> engine::Object* {
        ++scenes;
        return logo.get();
    };
    GameApplication::startRenderer(1280, 720);
    GameApplication* first = GameApplication::running();
    GameApplication::startRenderer(800, 600);
    EXPECT_EQ(GameApplication::running(), first);
    EXPECT_EQ(scenes, 1);
    EXPECT_EQ(intos, 1);
    EXPECT_EQ(pLogoScene, logo.get());
    GameApplication::stop();
    EXPECT_EQ(pLogoScene, nullptr);
    GameApplication::plugins() = {};
    engine::Host::install(nullptr);
}

TEST(Application, LoginResultOneMountsTheLogoPackageAndStartsTheLoginScene) {
    TempFolder folder;
    {
        std::filesystem::create_directories(folder.path() / "high");
        auto package = engine::Package::create(folder.path() / "high/logo.db");
        ASSERT_TRUE(package);
        package->add("logo/first.png", "picture");
        package->flush();
    }
    // The launch searches "high" below the resource root, where the packaged logo package lies.
    engine::Files::setResourceRoot(folder.path());
    engine::Ref<engine::Object> logo = engine::makeRef<engine::Object>();
    engine::Object* started = nullptr;
    GameApplication::plugins().runStartScene = [&]() -> engine::Object* { return logo.get(); };
    GameApplication::plugins().initLoginScene = [&](engine::Object* layer) { started = layer; };
    GameApplication::startRenderer(1280, 720);
    LoginResults::onLoginFinished("1");
    EXPECT_TRUE(engine::Files::exists("logo/first.png"));
    EXPECT_EQ(started, logo.get());
    GameApplication::stop();
    GameApplication::plugins() = {};
    engine::Files::unmountAll();
    engine::Files::setSearchPaths({});
    engine::Files::setResourceRoot(".");
}

}  // namespace
