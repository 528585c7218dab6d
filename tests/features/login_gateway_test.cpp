// The gateway's request URLs, its login reply and the saved account, and cutting a role name.
#include <gtest/gtest.h>
#include <httplib.h>
#include <json/reader.h>

#include <optional>
#include <thread>

#include "engine/base/log.h"
#include "engine/base/main_thread.h"
#include "game/core/events/event_system.h"
#include "game/core/utils/json.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/server_list_data.h"
#include "game/features/login/gateway.h"
#include "game/features/login/role_name.h"
#include "game/protocol/session.h"

namespace {

// Text that does not parse marks the test as failed but still returns, so the caller goes on with
// whatever value the reader left.
Json::Value parse(const std::string& text) {
    Json::Value value;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &value, &errors)) << errors;
    return value;
}

// Derives from engine::Object so it can subscribe to events. The tests keep it on the stack, so
// they unsubscribe it before it goes out of scope, or a later event would call a dead object.
struct Counter : engine::Object {
    int heard = 0;
    Events::EVENT_EXE onList(Events::EventInfo&) {
        ++heard;
        return Events::EVENT_EXE_DONE;
    }
};

}  // namespace

// The encoding keeps a value from breaking the query: the & in a&b=c d*% becomes %26, so it cannot
// start a new parameter.
TEST(LoginGateway, FillsEachValuePercentEncodedInOrder) {
    EXPECT_EQ(Gateway::fill("PlayerLogin.qst?loginname=%s&password=%s&channelid=%s", {"walker", "a&b=c d*%", "11001"}),
              "PlayerLogin.qst?loginname=walker&password=a%26b%3Dc%20d%2A%25&channelid=11001");
    // Missing values leave their holes empty; UTF-8 is encoded byte by byte.
    EXPECT_EQ(Gateway::fill("a=%s&b=%s", {"é"}), "a=%C3%A9&b=");
}

// The name ends at the first star and the rest is the password. An account counts as present only
// when both halves have text: walker* yields a name, but present stays false. Without a star even
// the name stays empty.
TEST(LoginGateway, SplitsTheSavedAccountAtTheFirstStarOnly) {
    struct Case {
        const char* saved;
        const char* name;
        const char* password;
        bool present;
    };
    const Case cases[] = {
        {"walker*lantern7", "walker", "lantern7", true},
        {"walker*pass*word", "walker", "pass*word", true},
        {"*", "", "", false},
        {"walker*", "walker", "", false},
        {"", "", "", false},
        {"nostar", "", "", false},
    };
    for (const Case& c : cases) {
        const Gateway::SavedAccount account = Gateway::splitAccount(c.saved);
        EXPECT_EQ(account.name, c.name) << c.saved;
        EXPECT_EQ(account.password, c.password) << c.saved;
        EXPECT_EQ(account.present, c.present) << c.saved;
    }
}

TEST(LoginGateway, ReadsMissingOrWronglyTypedValuesAsZeroOrEmpty) {
    // The numbers fail in different ways: 2.5 must read as 0 and not as 2, 18446744073709551615 is
    // 2^64 - 1 and fits no signed 64-bit integer, and 1e40 is larger still.
    const Json::Value body = parse(R"({"ret": "0", "token": 12, "accountid": 7, "loginmsg": "no",
        "huge": 18446744073709551615, "fraction": 2.5, "big": 1e40})");
    EXPECT_EQ(Utils::jsonNumber(body, "ret"), 0);
    EXPECT_EQ(Utils::jsonNumber(body, "missing"), 0);
    EXPECT_EQ(Utils::jsonText(body, "token"), "");
    EXPECT_EQ(Utils::jsonNumber(body, "accountid"), 7);
    for (const char* key : {"huge", "fraction", "big"}) EXPECT_EQ(Utils::jsonNumber(body, key), 0) << key;
    // JsonCpp rejects a lookup by name on an array, so the helper has to check the body's kind
    // first.
    EXPECT_EQ(Utils::jsonText(parse("[1, 2]"), "loginmsg"), "");
}

TEST(LoginGateway, LoginSuccessFillsTheSessionAndTheServerList) {
    Counter counter;
    Events::EventInterface::PushCallbackEvent(Events::CE_SERVER_LIST_RECEIVED, &counter, &Counter::onList);
    const Json::Value body = parse(R"({"ret": 0, "token": "tk", "accountid": 42, "sessionid": "s-1",
        "lastAreaId": 2, "areaListNum": 2, "showServerList": 1, "areaList": [
        {"areaId": 2, "areaName": "Ashmere", "status": 21, "ip": "127.0.0.1", "port": 7001, "headIconId": 100003,
         "grade": 4, "characterName": "Aldric", "occupation": "1"},
        {"areaId": 3, "areaName": "Thornvale", "status": 1, "ip": "127.0.0.1", "port": 7002},
        {"areaId": 2, "areaName": "Ashmere again", "status": 1, "ip": "127.0.0.1", "port": 7003}]})");
    // The session globals, the list and the event are all done when this call returns, which is
    // why heard can be checked without running posted work.
    Gateway::readLoginSuccess(body);

    EXPECT_EQ(my_token, "tk");
    EXPECT_EQ(my_accountid, 42);
    EXPECT_EQ(my_sessionid, "s-1");
    EXPECT_EQ(counter.heard, 1);
    ServerListData* list = DataManager::getInstance()->getServerListData();
    EXPECT_TRUE(list->getIsShowServerList());
    ServerItemData* first = list->getServerItemData(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getServerName(), "Ashmere");
    // areaId 2 occurs twice, with ports 7001 and 7003. Position 1 still holds the first of them.
    EXPECT_EQ(first->getServerPort(), 7001);
    EXPECT_EQ(first->getRoleName(), "Aldric");
    EXPECT_EQ(first->getOccupation(), 0);  // a text where a number belongs reads as missing
    // The last server played heads the first page, and the later of two matches is the one remembered.
    ServerItemData* last = list->getEachServerItemData(0, 0);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->getServerName(), "Ashmere again");
    Events::EventInterface::DelCallbackEventByMemberFunc(Events::CE_SERVER_LIST_RECEIVED, &counter, &Counter::onList);
}

// areaList holds a text here instead of an array and counts as no servers. DataManager is shared
// between tests, so the null entry also shows that a list left by an earlier login is gone.
TEST(LoginGateway, AnEmptyListStillAnnouncesItself) {
    Counter counter;
    Events::EventInterface::PushCallbackEvent(Events::CE_SERVER_LIST_RECEIVED, &counter, &Counter::onList);
    Gateway::readLoginSuccess(parse(R"({"ret": 0, "areaList": "none"})"));
    EXPECT_EQ(counter.heard, 1);
    ServerListData* list = DataManager::getInstance()->getServerListData();
    EXPECT_EQ(list->getEachServerItemData(0, 0), nullptr);
    Events::EventInterface::DelCallbackEventByMemberFunc(Events::CE_SERVER_LIST_RECEIVED, &counter, &Counter::onList);
}

// The limit is a maximum in bytes. An "a" with a four-byte emoji takes 1 + 4 = 5 bytes, so a limit
// of 4 leaves only the "a", and a limit of 2 on the emoji alone leaves nothing.
TEST(LoginRoleName, CutsAtACharactersBoundary) {
    EXPECT_EQ(RoleName::cut("Aldric", 30), "Aldric");
    EXPECT_EQ(RoleName::cut("Aldricson", 6), "Aldric");
    // "日本語" is three characters of three bytes: four bytes keep one whole character, not a piece of the second.
    EXPECT_EQ(RoleName::cut("日本語", 4), "日");
    EXPECT_EQ(RoleName::cut("日本語", 6), "日本");
    EXPECT_EQ(RoleName::cut("a😀", 4), "a");
    EXPECT_EQ(RoleName::cut("😀", 2), "");
}

// Nothing the player keeps secret reaches the log: not a failed request's password, nor a login's token and session.
TEST(LoginGateway, LogsNoPasswordTokenOrSession) {
    std::vector<std::string> lines;
    // setSink returns the sink it replaces. It is put back before lines goes out of scope, since
    // the new sink holds a reference to lines.
    const auto previous =
        engine::Log::setSink([&lines](engine::Log::Level, std::string_view text) { lines.emplace_back(text); });
    bool answered = false;
    // Nothing listens on port 1: the request fails and says so.
    Gateway::get("http://127.0.0.1:1/GameLoginGateway/PlayerLogin.qst?loginname=wren&password=hush-pass7", "t", false,
                 [&answered](bool, const Json::Value&) { answered = true; });
    // At most 200 rounds of up to 20 ms, about 4 seconds. The callback sets a plain bool, so it
    // has to run on this thread, inside the loop.
    for (int i = 0; i < 200 && !answered; ++i) {
        engine::PendingWork::waitUntilIdle(std::chrono::milliseconds(20));
        engine::MainThread::runPosted();
    }
    Gateway::readLoginSuccess(parse(R"({"ret": 0, "token": "tok-hush", "accountid": 9, "sessionid": "sess-hush",
        "areaListNum": 0, "showServerList": 1, "areaList": []})"));
    engine::Log::setSink(previous);
    // Without this check the test could pass on a request that never finished and so logged
    // nothing.
    EXPECT_TRUE(answered);
    for (const std::string& line : lines) {
        for (const char* secret : {"hush-pass7", "tok-hush", "sess-hush"}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
}

// A transfer that failed and a body that does not read are told apart: only the first is a failure.
TEST(LoginGateway, TellsAFailedTransferFromABodyThatDoesNotRead) {
    httplib::Server server;
    server.Get("/GameLoginGateway/Notice.qst", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("not json", "text/plain");
    });
    // Binding first makes the port known before the thread starts. listen_after_bind then blocks
    // until stop, so it needs a thread of its own.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    struct Case {
        std::string url;
        bool ok;
    };
    const Case cases[] = {{"http://127.0.0.1:" + std::to_string(port) + "/GameLoginGateway/Notice.qst", true},
                          {"http://127.0.0.1:1/GameLoginGateway/Notice.qst", false}};
    for (const Case& c : cases) {
        // Empty means no answer yet, which a plain bool could not tell from a failed transfer. In
        // the same way object starts as true, so that only the callback can turn it false.
        std::optional<bool> ok;
        bool object = true;
        Gateway::get(c.url, "notice_url", false, [&](bool delivered, const Json::Value& body) {
            ok = delivered;
            object = body.isObject();
        });
        for (int i = 0; i < 200 && !ok; ++i) {
            engine::PendingWork::waitUntilIdle(std::chrono::milliseconds(20));
            engine::MainThread::runPosted();
        }
        ASSERT_TRUE(ok.has_value()) << c.url;
        EXPECT_EQ(*ok, c.ok) << c.url;
        EXPECT_FALSE(object) << c.url;
    }
    // stop comes before join, because the thread ends only once listening does.
    server.stop();
    thread.join();
}
