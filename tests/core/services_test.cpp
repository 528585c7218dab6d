#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/assets/files.h"
#include "engine/host/method_table.h"
#include "game/core/build_settings.h"
#include "game/core/config/config_data.h"
#include "game/core/diagnostics/assert.h"
#include "game/core/diagnostics/crash_handler.h"
#include "game/core/diagnostics/log_system.h"
#include "game/core/host/device.h"
#include "game/core/host/util_jni.h"
#include "game/core/storage/res_config.h"
#include "game/core/switches/static_variable.h"
#include "game/core/text/language.h"
#include "game/core/utils/strings.h"
#include "tests/support/folders.h"

namespace {

using engine::Host::MethodTable;
using engine::Host::StringArray;

constexpr const char* kBridge = UtilJNI::kBridgeClass;

std::shared_ptr<MethodTable> installFormatter() {
    auto table = std::make_shared<MethodTable>();
    table->add(
        kBridge, "getVsnprintf", "(Ljava/lang/String;[Ljava/lang/String;)Ljava/lang/String;",
        [](const std::string& format, const StringArray& texts) { return Utils::fillPlaceholders(format, texts); });
    engine::Host::install(table);
    return table;
}

class Services : public testing::Test {
protected:
    void TearDown() override {
        engine::Host::install(nullptr);
        ConfigData::purge();
        PlistHandler::deletePlistContent();
        Language::setSource({});
    }
};

TEST_F(Services, AHostWithoutTheBridgeGivesEveryDefault) {
    EXPECT_EQ(UtilJNI::getChannelId(), "11001");
    EXPECT_EQ(Utils::getPlatformType(), 0);
    EXPECT_TRUE(Utils::IsNetworkAvailable());
    EXPECT_TRUE(UtilJNI::getIsFirstLogin());
    EXPECT_EQ(UtilJNI::getVsnprintf("%s", {"x"}), "");
    EXPECT_EQ(UtilJNI::getVsnprintf("plain", {}), "plain");
    EXPECT_EQ(Utils::getDeviceinfo(), "no");
    EXPECT_EQ(UtilJNI::getUserMsg(), "");
}

TEST_F(Services, APlatformLoginOfAKindAboveZeroButThreeStopsTheFramesFirst) {
    std::vector<std::string> order;
    Utils::hostHooks().stopAnimation = [&] { order.push_back("stop"); };
    auto table = std::make_shared<MethodTable>();
    table->add(kBridge, "ptLogin", "(I)V", [&](std::int32_t kind) { order.push_back(std::to_string(kind)); });
    engine::Host::install(table);
    for (int kind : {0, 3, 1}) UtilJNI::ptLogin(kind);
    EXPECT_EQ(order, (std::vector<std::string>{"0", "3", "stop", "1"}));
    Utils::hostHooks() = {};
}

TEST_F(Services, RestartEndsTheDirectorEvenWithoutTheMethod) {
    int ended = 0;
    Utils::hostHooks().endDirector = [&] { ++ended; };
    UtilJNI::restart();
    EXPECT_EQ(ended, 1);
    Utils::hostHooks() = {};
}

TEST_F(Services, GatewayRequestsUseTheBasesOfTheBuildAndEncodeEveryValue) {
    ConfigData* config = ConfigData::getInstance();
    EXPECT_TRUE(config->getNoticeUrl().starts_with("http://127.0.0.1:9093/GameLoginGateway/Notice.qst?"));
    auto table = std::make_shared<MethodTable>();
    table->add(kBridge, "getRechargeGatewayBase", "()Ljava/lang/String;", [] { return std::string("https://pay"); });
    table->add(kBridge, "getPlatformType", "()I", [] { return std::int32_t{6}; });
    engine::Host::install(table);
    config->initData();
    EXPECT_EQ(config->getPlatformType(), 6);
    EXPECT_EQ(config->getGameAndroidActivityName(), ConfigData::kDefaultActivityClass);
    EXPECT_TRUE(config->getNoticeUrl().starts_with(std::string(BuildSettings::kGatewayBase) + "/GameLoginGateway/"));
    EXPECT_TRUE(config->getPayOrderUrl().starts_with("https://pay/GameLoginGateway/YeePayOrderRequestServlet.qst"));
    const std::string url = ConfigData::buildRequest(config->getMyPlayerLoginUrl(),
                                                     {std::string("me&admin=1"), std::string("p w"), "11001", "10001"});
    EXPECT_TRUE(url.ends_with("PlayerLogin.qst?loginname=me%26admin%3D1&password=p%20w&channelid=11001&version=10001"))
        << url;
    EXPECT_TRUE(ConfigData::buildRequest("a=%d&b=%s", {7}).ends_with("a=7&b="));
}

TEST_F(Services, LocalisedTextsFillTheirPlaceholdersInOrder) {
    const auto table = installFormatter();
    Language::setSource({[](LanguageID id) -> std::string {
                             switch (id) {
                                 case 1: return "gain $1 gold";
                                 case 2: return "$1 won $2 times";
                                 case 3: return "cost 5$ or $x, total $";
                                 default: return "no placeholder";
                             }
                         },
                         [](const std::string& key) { return "key " + key; }});
    EXPECT_EQ(Language::GetText(1, "%d", 50), "gain 50 gold");
    EXPECT_EQ(Language::GetText(2, "%s%d", "Ana", 3), "Ana won 3 times");
    EXPECT_EQ(Language::GetText(3), "cost 5$ or $x, total $");
    EXPECT_EQ(Language::GetText(2, "%d", 1), "no match!");
    // An empty text or -1 is left out, and the later arguments move forward.
    EXPECT_EQ(Language::GetText(2, "%s%d", "", 3), "3 won %s times");
    EXPECT_EQ(Language::GetText(4), "no placeholder");
    EXPECT_EQ(Language::GetText(4, ""), "no placeholder");
    EXPECT_EQ(Language::GetText("k"), "key k");
}

TEST_F(Services, ACountedWordTakesTheFormOfTheNumberBeforeIt) {
    const auto table = installFormatter();
    Language::setSource({[](LanguageID id) -> std::string {
                             switch (id) {
                                 case 1: return "$1 {day|days} ago";
                                 case 2: return "$1 {win|wins} in a row, $2 {loss|losses}";
                                 case 3: return "{a|an} odd {one|brace}";
                                 case 5: return "$1 has $2 {win|wins}";
                                 default: return "$1 {wins";
                             }
                         },
                         {}});
    const struct {
        LanguageID id;
        int first, second;
        const char* shown;
    } cases[] = {
        {1, 1, 0, "1 day ago"},
        {1, 2, 0, "2 days ago"},
        {1, 11, 0, "11 days ago"},
        {1, 0, 0, "0 days ago"},
        {2, 1, 3, "1 win in a row, 3 losses"},
        {2, 4, 1, "4 wins in a row, 1 loss"},
        {3, 0, 0, "an odd brace"},  // no number before: the second form
        {4, 1, 0, "1 {wins"},     // an unclosed choice stays as it is
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(Language::GetText(c.id, "%d%d", c.first, c.second), c.shown);
    }
    // A filled-in value is shown as it stands, braces and all, and its digits still count for the word after it.
    EXPECT_EQ(Language::GetText(5, "%s%d", "{Ka|Mo}", 1), "{Ka|Mo} has 1 win");
    EXPECT_EQ(Language::GetText(1, "%s", "Mo 1"), "Mo 1 day ago");
}

TEST_F(Services, TheResourceStoreRaisesOldVersionsAndKeepsItsFile) {
    TempFolder folder;
    engine::Files::setWritablePath(folder.path());
    engine::Files::setResourceRoot(folder.path() / "packaged");  // no packaged copy either
    engine::Files::setSearchPaths({});
    PlistHandler::deletePlistContent();
    EXPECT_EQ(Utils::getVersion(), "10001");
    EXPECT_NE(engine::Files::readAt(folder.path() / "res_config.plist").value_or("").find("last_version"),
              std::string::npos);

    PlistHandler::sharedConfig()->setContent("current_assets_version_code", "9000");
    EXPECT_EQ(Utils::getCurrentAssetsVersionCode(), "10001");
    EXPECT_EQ(PlistHandler::sharedConfig()->getPath("current_assets_version_code"), "9000");
    EXPECT_EQ(Utils::getVersionForRes(), "10001");
    PlistHandler::sharedConfig()->setContent("current_assets_version_code", "10005");
    EXPECT_EQ(Utils::getVersionForRes(), "10005");

    Utils::setHaveResourceMaxLevel(true, "21-60");
    PlistHandler::deletePlistContent();
    EXPECT_EQ(PlistHandler::sharedConfig()->getPath("activity_update_levelrank"), "60");
    EXPECT_EQ(PlistHandler::sharedConfig()->getPath("activity_update_completemark"), "1");
    EXPECT_EQ(StaticVariable::s_nActivityUpdateLevelRank, 60);
    // A stored text is filled, never used as a format.
    PlistHandler::sharedConfig()->setContent("greeting", "%n%s%x");
    EXPECT_EQ(PlistHandler::sharedConfig()->getPathWithFormat("greeting", {"hi"}), "%nhi%x");
    engine::Files::setWritablePath({});
    engine::Files::setResourceRoot(".");
}

TEST(Assertions, ReportsNameTheCallerAndStayWithinTheirBuffer) {
    const int before = assertionReportCount();
    const std::string report = MY_ASSERT("x > 0", "value %d of %s", 5, "y");
    EXPECT_EQ(assertionReportCount(), before + 1);
    EXPECT_TRUE(report.starts_with("FILE:[tests/core/services_test.cpp]\nLINE:[")) << report;
    EXPECT_NE(report.find("FUNC:[TestBody]\nC:[x > 0]E:[value 5 of y]\nGameVersion:[10001]GameResource:["),
              std::string::npos)
        << report;
    const std::string huge = MY_ASSERT("FALSE", "%s", std::string(20000, 'a').c_str());
    EXPECT_LT(huge.size(), kAssertBufferSize);
    EXPECT_NE(MY_ASSERT("FALSE", "%d %d", 1).find("E:[%d %d]"), std::string::npos);  // a format that does not fit
}

TEST(LogRecords, ABatchIsWrittenWhenTheKindIsFull) {
    TempFolder folder;
    LogSystem* logs = LogSystem::GetMe();
    const std::string path = (folder.path() / "invalid.txt").string();
    logs->SetOutputFileName(LogSystem::INVALID_PACKET, path);
    for (int i = 0; i < 31; ++i) logs->Write(LogSystem::INVALID_PACKET, "record %d", i);
    EXPECT_EQ(logs->recordCount(LogSystem::INVALID_PACKET), 1u);
    std::ifstream file(path);
    std::string line;
    int headings = 0, records = 0;
    while (std::getline(file, line)) (line.starts_with("=====\t") ? headings : records)++;
    EXPECT_EQ(headings, 1);
    EXPECT_EQ(records, 30);
    logs->Write(7, "ignored");
    LogSystem::Release();
}

int g_pipe = -1;
void reportToPipe(int characterId, int level) {
    const int values[2] = {characterId, level};
    [[maybe_unused]] auto written = write(g_pipe, values, sizeof values);
}
void previousHandler(int) {
    const int marker[2] = {-7, -7};
    [[maybe_unused]] auto written = write(g_pipe, marker, sizeof marker);
    _exit(42);
}

TEST(CrashHandler, ReportsStoredValuesAndAlwaysChains) {
    for (bool withPrevious : {false, true}) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        if (child == 0) {
            g_pipe = fds[1];
            if (withPrevious) signal(SIGILL, previousHandler);
            CrashHandler::notePlayer(1234, 56);
            CrashHandler::setReporter(withPrevious ? nullptr : reportToPipe);
            CrashHandler::InitCrashReport();
            raise(SIGILL);
            _exit(0);
        }
        close(fds[1]);
        int status = 0;
        waitpid(child, &status, 0);
        int values[2] = {0, 0};
        const long got = read(fds[0], values, sizeof values);
        close(fds[0]);
        if (withPrevious) {
            // No reporter (as with a host that lacks the method): the previous handler still runs.
            EXPECT_EQ(got, static_cast<long>(sizeof values));
            EXPECT_EQ(values[0], -7);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 42);
        } else {
            EXPECT_EQ(values[0], 1234);
            EXPECT_EQ(values[1], 56);
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGILL);
        }
    }
}

TEST(DictionaryReads, TypedValuesOfTexts) {
    const Plist::Dictionary values{{"n", "12"}, {"f", "2.5"}, {"b", "true"}, {"s", "{3, 4.5}"}, {"bad", "{x}"}};
    EXPECT_EQ(DictUtility::intForKey("n", &values, 0), 12);
    EXPECT_EQ(DictUtility::intForKey("missing", &values, 7), 7);
    EXPECT_EQ(DictUtility::floatForKey("f", &values, 0), 2.5f);
    EXPECT_TRUE(DictUtility::boolForKey("b", &values, false));
    EXPECT_EQ(DictUtility::sizeForKey("s", &values), engine::Size(3, 4.5f));
    EXPECT_EQ(DictUtility::pointForKey("bad", &values), engine::Vec2(0, 0));
    EXPECT_EQ(DictUtility::stringForKey("s", nullptr, "none"), "none");
}

TEST(Switches, ResetPutsEveryValueBack) {
    StaticVariable::s_bIsArena = true;
    StaticVariable::s_bInstanceSpeed = false;
    StaticVariable::s_sShareUrl = "x";
    StaticVariable::s_uEnterSceneCount = 4;
    StaticVariable::s_nActivityUpdateLevelRank = 9;
    StaticVariable::OnReset();
    EXPECT_FALSE(StaticVariable::s_bIsArena);
    EXPECT_TRUE(StaticVariable::s_bInstanceSpeed);
    EXPECT_TRUE(StaticVariable::s_sShareUrl.empty());
    EXPECT_EQ(StaticVariable::s_uEnterSceneCount, 0u);
    EXPECT_EQ(StaticVariable::s_nActivityUpdateLevelRank, 0);
}

}  // namespace
