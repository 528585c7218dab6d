// The update check's answers that it cannot use: each ends in the box of a failed check, whose OK ends the game,
// instead of a scene that waits for ever.
#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "engine/base/log.h"
#include "engine/base/main_thread.h"
#include "engine/base/scheduler.h"
#include "engine/host/method_table.h"
#include "game/core/config/config_data.h"
#include "game/core/host/util_jni.h"
#include "game/core/storage/files.h"
#include "game/core/storage/res_config.h"
#include "game/core/text/language.h"
#include "game/features/update/file_list.h"
#include "game/features/update/update_scene.h"
#include "game/ui/screen/tips.h"
#include "game/world/effects/bone_animat_manager.h"
#include "tests/features/feature_fixture.h"
#include "tests/features/save_folders.h"
#include "tests/ui/pack_fixture.h"

namespace {

class UpdateCheckTest : public PackTest {
public:
    void SetUp() override {
        PackTest::SetUp();
        http.Get("/GameLoginGateway/ResourcesUrl.qst", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(answer, "application/json");
        });
        http.Get("/AssetsManager/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            const auto file = files.find(request.matches[1]);
            if (file == files.end()) {
                response.status = 404;
                return;
            }
            response.set_content(file->second, "application/octet-stream");
        });
        port = http.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        auto table = std::make_shared<engine::Host::MethodTable>();
        const std::string base = "http://127.0.0.1:" + std::to_string(port);
        table->add(UtilJNI::kBridgeClass, "getGatewayBase", "()Ljava/lang/String;", [base] { return base; });
        table->add(UtilJNI::kBridgeClass, "download", "(Ljava/lang/String;)V",
                   [this](const std::string& address) { handedOver.push_back(address); });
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
    std::map<std::string, std::string> files;  // the download server's, by their names under /AssetsManager/
    int ended = 0;
    std::vector<std::string> handedOver;  // what the platform was asked to install from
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

// The bar and its percent stand at the window's foot and the status above them; a download shows its exact percent
// until the whole is in, then the whole percent with the installing text, as the unpacking's reports do.
TEST_F(UpdateCheckTest, TheBarShowsADownloadsExactPercentUntilItIsWhole) {
    engine::Ref<UpdateScene> update(UpdateScene::create());
    ASSERT_NE(update, nullptr);
    auto* bar = update->childByName("UpdateBar");
    auto* percent = dynamic_cast<engine::Label*>(update->childByName("UpdatePercent"));
    auto* status = dynamic_cast<engine::Label*>(update->childByName("UpdateStatus"));
    ASSERT_TRUE(bar && percent && status);
    EXPECT_FLOAT_EQ(bar->position().y, 30);
    EXPECT_EQ(percent->position(), (engine::Vec2{640, 30}));
    EXPECT_EQ(status->position(), (engine::Vec2{640, 65}));
    EXPECT_EQ(percent->string(), "0%");
    EXPECT_EQ(status->string(), Language::GetText(911068));

    struct Case {
        DownloadWorker::Progress report;
        const char* percent;
        int status;
    };
    const Case cases[] = {
        {{42, 4237, 10000, 3}, "42.37%", 911068},
        {{99, 9999, 10000, 3}, "99.99%", 911068},
        {{100, 10000, 10000, 3}, "100%", 900511},
        {{37, -1, -1, 0}, "37%", 900511},
    };
    for (const Case& c : cases) {
        update->showProgress(c.report);
        EXPECT_EQ(percent->string(), c.percent) << c.percent;
        EXPECT_EQ(status->string(), Language::GetText(c.status)) << c.percent;
        EXPECT_FLOAT_EQ(bar->scaleX(), c.report.percent / 100.f) << c.percent;
    }
}

// The answer's values are kept where the platform's side reads them: a new application package is fetched from the
// answer's address.
TEST_F(UpdateCheckTest, ANewApplicationPackageIsFetchedFromTheAnswersAddress) {
    answer = R"({"ret": 0, "url": "http://127.0.0.1:9/files", "size": "7,2,3,4,5,6", "lastupver": 20001,
                 "md5": "abc", "resourcesurl": "http://127.0.0.1:9/web.db", "resourcessize": 5})";
    const engine::Ref<engine::Scene> home(scene);
    engine::Ref<UpdateScene> update(UpdateScene::create());
    director.replaceScene(update);
    settle();
    ASSERT_NE(UITips2::shown(), nullptr);
    EXPECT_EQ(Utils::getWebVersion(), "20001");
    EXPECT_EQ(Utils::getUpdateSize(), "7,2,3,4,5,6");
    EXPECT_EQ(Utils::getMD5(), "abc");
    EXPECT_EQ(Utils::getWebResPath(), "http://127.0.0.1:9/web.db");
    EXPECT_EQ(Utils::getWebResSize(), 5);
    UITips2::shown()->onClickButtonCallBack_UITips2ConfirmBtn(nullptr, {});
    EXPECT_EQ(handedOver, std::vector<std::string>{"http://127.0.0.1:9/files"});
    EXPECT_EQ(ended, 1);
    UITips2::hideUI();
    director.replaceScene(home);
    frame(2);
}

// An archive that did not unpack offers to fetch it again, unless fetching the same again would bring the same.
TEST(UpdateUnpackFailure, EveryDamagedDownloadCanBeFetchedAgain) {
    using R = UpdateArchive::Result;
    const std::pair<R, bool> cases[] = {{R::CannotRead, true}, {R::BadSignature, true}, {R::WriteFailed, true},
                                        {R::Damaged, true},    {R::BadName, false},     {R::TooLarge, false}};
    for (const auto& [result, again] : cases) EXPECT_EQ(UpdateScene::fetchAgain(result), again) << int(result);
}

// A download that fails hands the error hook what the transfer left: the error's code, whether the package took
// every entry, the transfer's own code, the HTTP status and the last percent.
TEST_F(UpdateCheckTest, AFailedDownloadIsReportedWithWhatItsTransferLeft) {
    const TestSaveFolders folders;
    // Nothing listens on port 1.
    answer = R"({"ret": 0, "url": "http://127.0.0.1:1", "size": "1,2,3,4,5,6", "lastupver": 10002})";
    std::mutex mutex;  // the worker logs too
    std::vector<std::string> lines;
    const auto previous = engine::Log::setSink([&](engine::Log::Level, std::string_view text) {
        std::lock_guard lock(mutex);
        lines.emplace_back(text);
    });
    const engine::Ref<engine::Scene> home(scene);
    engine::Ref<UpdateScene> update(UpdateScene::create());
    director.replaceScene(update);
    settle();
    ASSERT_NE(UITips2::shown(), nullptr);
    UITips2::shown()->onClickButtonCallBack_UITips2ConfirmBtn(nullptr, {});
    UITips2::hideUI();
    settle();
    engine::Log::setSink(previous);
    ASSERT_NE(UITips2::shown(), nullptr);
    EXPECT_EQ(UITips2::shown()->text->string(), LanguageConfig::sharedConfig()->getPath("LANGUAGE_CONNECT_INTERRUPT"));
    const bool reported = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("DownloadActivityUpdateOnError:1addPacket:1resCode:7retCode:0m_nProgress:-1") !=
               std::string::npos;
    });
    EXPECT_TRUE(reported);
    EXPECT_EQ(UpdateScene::errorReport(0, true, {}, "/s/", "a.zip"),
              "DownloadActivityUpdateOnError:0addPacket:1resCode:93retCode:0m_nProgress:-1"
              "m_perrorStr:-1m_createPathStr:/s/StoragePath:/s/PackageName:a.zip");
    UITips2::hideUI();
    director.replaceScene(home);
    frame(2);
}

}  // namespace

// A game database that the file check fetches again is the one the game then reads: the static tables are loaded anew
// from it before the start goes on.
TEST_F(UpdateCheckTest, AGameDatabaseTheFileCheckFetchesAgainIsReadAtOnce) {
    const TestSaveFolders folders;
    DatabasePlace place = DBManager::place();
    place.saveFolder = folders.save();
    DBManager::purgeSharedDBManager();
    DBManager::setPlace(place);
    DBManager* database = DBManager::getInstance();
    ASSERT_NE(database, nullptr);
    ASSERT_NE(database->queryNpc(1), nullptr);
    const std::string before = database->queryNpc(1)->name;

    // The server's copy differs from the one in use by one name; the file list names the database, which is gone.
    const std::filesystem::path fresh = folders.writable.path() / "fresh_gamedata";
    std::filesystem::copy_file(place.workingCopy(), fresh);
    sqlite3* edit = nullptr;
    ASSERT_EQ(sqlite3_open(fresh.c_str(), &edit), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(edit, "UPDATE t_npc SET f_name = 'Warden Brand' WHERE f_id = 1", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(edit);
    const std::string relative = "high/" + place.name;
    ASSERT_TRUE(FileList::merge(folders.save(), {relative}));
    std::filesystem::remove(place.workingCopy());
    std::ifstream copy(fresh, std::ios::binary);
    files[relative] = std::string(std::istreambuf_iterator<char>(copy), {});
    answer = R"({"ret": 0, "url": "http://127.0.0.1:)" + std::to_string(port) + R"(", "lastupver": 0})";

    const engine::Ref<engine::Scene> home(scene);
    engine::Ref<UpdateScene> update(UpdateScene::create());
    director.replaceScene(update);
    settleUntil([this] { frame(); }, [&] { return database->queryNpc(1)->name != before; });
    EXPECT_TRUE(FileList::pending(folders.save()).empty());
    EXPECT_EQ(database->queryNpc(1)->name, "Warden Brand");
    director.replaceScene(home);
    frame(2);
}
