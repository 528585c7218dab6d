// The update check's answers that it cannot use: each ends in the box of a failed check, whose OK ends the game,
// instead of a scene that waits for ever.
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "engine/base/main_thread.h"
#include "engine/base/scheduler.h"
#include "engine/host/method_table.h"
#include "game/core/config/config_data.h"
#include "game/core/host/util_jni.h"
#include "game/core/storage/files.h"
#include "game/core/text/language.h"
#include "game/features/update/update_scene.h"
#include "game/ui/screen/tips.h"
#include "game/world/effects/bone_animat_manager.h"
#include "tests/features/feature_fixture.h"
#include "tests/ui/pack_fixture.h"

namespace {

class UpdateCheckTest : public PackTest {
public:
    void SetUp() override {
        PackTest::SetUp();
        http.Get("/GameLoginGateway/ResourcesUrl.qst", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(answer, "application/json");
        });
        port = http.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        auto table = std::make_shared<engine::Host::MethodTable>();
        const std::string base = "http://127.0.0.1:" + std::to_string(port);
        table->add(UtilJNI::kBridgeClass, "getGatewayBase", "()Ljava/lang/String;", [base] { return base; });
        engine::Host::install(table);
        ConfigData::getInstance()->initData();
        Utils::setGameOffHandler([this] { ++ended; });
    }
    void TearDown() override {
        Utils::setGameOffHandler(nullptr);
        UITips1::hideUI();
        frame();
        // The scene made the pooled effects of the first fights; the loading scene would give them back.
        world::CBoneAnimatManager::getInstance().reSet();
        engine::Host::install(nullptr);
        ConfigData::getInstance()->initData();
        http.stop();
        thread.join();
        PackTest::TearDown();
    }

    void settle() {
        settleUntil([this] { frame(); }, [] { return UITips1::shown() || UITips2::shown(); });
    }

    httplib::Server http;
    std::thread thread;
    int port = 0;
    std::string answer;
    int ended = 0;
};

TEST_F(UpdateCheckTest, AnAnswerItCannotUseShowsTheFailedChecksBoxWhoseOkEndsTheGame) {
    const char* answers[] = {
        "not json",
        R"({"ret": 7})",
        R"({"url": "http://127.0.0.1:1", "size": "1,2,3,4,5,6", "lastupver": 10002})",
        R"({"ret": 0, "url": "http://127.0.0.1:1", "size": "1,2,3,4,5", "lastupver": 10002})",
    };
    // The fixture's scene comes back after each update scene, so it is held while they run.
    const engine::Ref<engine::Scene> home(scene);
    for (const char* body : answers) {
        answer = body;
        ended = 0;
        engine::Ref<UpdateScene> update(UpdateScene::create());
        ASSERT_NE(update, nullptr);
        director.replaceScene(update);
        settle();
        ASSERT_NE(UITips1::shown(), nullptr) << body;
        EXPECT_EQ(UITips1::shown()->text->string(),
                  LanguageConfig::sharedConfig()->getPath("LANGUAGE_CHECK_ASSETS_UPDATE_INTERRUPT"))
            << body;
        UITips1::shown()->onClickButtonCallBack_UITips1ConfirmBtn(nullptr, {});
        EXPECT_EQ(ended, 1) << body;
        UITips1::hideUI();
        director.replaceScene(home);
        frame(2);
    }
}

}  // namespace
