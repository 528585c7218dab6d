/*
 * Exercises the login gateway's servlets by HTTP query and reads the JSON that they answer. A call
 * succeeds with ret 0; a refusal is still HTTP 200, carries another code and must not leak a
 * token, session or order. Tokens and sessions from the gateway are then used on the game port and
 * for pay orders, so several tests hold a game link open beside their queries. Accounts, sessions
 * and limits are kept by the server between calls, so within a test the order of the steps
 * matters. Where a result is not visible in an answer, the test reads the storage directly.
 */
#include "server/core/controls.h"

#include <algorithm>
#include <thread>

#include "game/protocol/signin.h"
#include "tests/server/harness.h"

namespace server::testing {
namespace {

using Gateway = ServerTest;

TEST_F(Gateway, RegistersAndLogsInWithAServerListOfTwoOrMore) {
    const GatewayLogin login = registerAndLogIn("alden");
    EXPECT_GT(login.accountId, 0);
    EXPECT_EQ(login.token.size(), 32u);
    EXPECT_EQ(login.sessionId.size(), 32u);
    const Json::Value& areas = login.reply["areaList"];
    ASSERT_GE(areas.size(), 2u);
    for (const auto& area : areas) {
        // Every area leads to the same address and game port; what tells them apart is the areaId.
        EXPECT_EQ(area["ip"].asString(), "127.0.0.1");
        EXPECT_EQ(area["port"].asInt(), server->gamePort());
        EXPECT_FALSE(area["areaName"].asString().empty());
        // No role has been made yet, so there is no character to show.
        EXPECT_EQ(area["characterName"].asString(), "");
    }
    EXPECT_NE(areas[0]["areaId"], areas[1]["areaId"]);
    EXPECT_EQ(login.reply["showServerList"].asInt(), 1);

    // Every login issues a new token and session.
    const GatewayLogin again = logIn("alden");
    EXPECT_EQ(again.accountId, login.accountId);
    EXPECT_NE(again.token, login.token);
    EXPECT_NE(again.sessionId, login.sessionId);
}

TEST_F(Gateway, RefusesWithTheCodesTheClientReads) {
    registerAndLogIn("bryn");
    struct Case {
        std::string query;
        int ret;
    };
    // A taken name gives -3 whatever its case: BRYN collides with bryn. For a password change, -3
    // is an unknown account and -2 a wrong old password. Both are found before the new password is
    // judged, since "n" would be too short and give 1.
    const Case cases[] = {
        {"PlayerRegister.qst?deviceid=d&deviceinfo=no&channelid=11001&loginname=BRYN&password=xxxx", -3},
        {"PlayerRegister.qst?deviceid=d&deviceinfo=no&channelid=11001&loginname=a%20b&password=xxxx", 1},
        {"PlayerRegister.qst?deviceid=d&deviceinfo=no&channelid=11001&loginname=carys&password=", 1},
        // A password of 4 to 12 letters, as the game's pages say and check.
        {"PlayerRegister.qst?deviceid=d&deviceinfo=no&channelid=11001&loginname=carys&password=abc", 1},
        {"PlayerRegister.qst?deviceid=d&deviceinfo=no&channelid=11001&loginname=carys&password=abcdefghijklm", 1},
        {"PlayerModifyPassword.qst?loginname=bryn&channelid=11001&oldpassword=secret1&newpassword=abc", 1},
        {"PlayerModifyPassword.qst?loginname=bryn&channelid=11001&oldpassword=secret1&newpassword=abc&newloginname="
         "bryn%40moor.org",
         1},
        {"PlayerLogin.qst?loginname=bryn&password=wrong&channelid=11001&version=10001", 1},
        {"PlayerLogin.qst?loginname=nobody&password=x&channelid=11001&version=10001", 1},
        {"PlayerModifyPassword.qst?loginname=bryn&channelid=11001&oldpassword=wrong&newpassword=n", -2},
        {"PlayerModifyPassword.qst?loginname=nobody&channelid=11001&oldpassword=x&newpassword=n", -3},
        {"Reconnect.qst?channelid=11001&loginname=bryn&sessionid=feed&serverid=1&version=10001", 1},
        {"QVPlayerLogin.qst?openid=&openkey=k&qvtype=1&istest=0&deviceid=d&deviceinfo=no&channelid=1&version=1", 1},
        // A channel's user is whoever the publisher proves, not whoever the query names.
        {"QVPlayerLogin.qst?openid=u1&openkey=made-up&qvtype=1&istest=0&deviceid=d&deviceinfo=no&channelid=1&version=1",
         1},
        {"QVPlayerLogin.qst?openid=u1&qvtype=1&istest=0&deviceid=d&deviceinfo=no&channelid=1&version=1", 1},
        {"VanToPlayerLogin.qst?username=u1&deviceid=d&deviceinfo=no&channelid=1&version=1", 1},
        {"PlayerLogin.qst?channelid=1&version=10001&parameter0=u1&parameter1=&parameter2=&parameter3=", 1},
    };
    for (const auto& item : cases) {
        const Reply reply = gateway(item.query);
        EXPECT_EQ(reply.status, 200) << item.query;
        EXPECT_EQ(reply.json["ret"].asInt(), item.ret) << item.query << " -> " << reply.body;
        // A client that finds a token could take the call for a login, so a refusal must not carry
        // one.
        EXPECT_FALSE(reply.json.isMember("token")) << item.query;
    }
    // A servlet that does not exist is an HTTP error, unlike the refusals above.
    EXPECT_EQ(gateway("Nothing.qst").status, 404);
}

TEST_F(Gateway, TheRefusalControlRefusesTheNextCallOfItsServletOnly) {
    const std::string channel =
        "VanToPlayerLogin.qst?username=u1." + proof("u1") + "&deviceid=d&deviceinfo=no&channelid=1&version=1";
    // Two refusals are set at the same time, for different servlets; each waits for the next call
    // of its own.
    EXPECT_TRUE(runControl(*server, "refuse-login VanToPlayerLogin.qst 1").ok);
    EXPECT_TRUE(runControl(*server, "refuse-login AutoRegister.qst -3").ok);
    // 0 is the code of success and cannot serve as a refusal.
    EXPECT_FALSE(runControl(*server, "refuse-login VanToPlayerLogin.qst 0").ok);
    EXPECT_FALSE(runControl(*server, "refuse-login Nothing 1").ok);

    // The query carries a good proof, so the control is the only reason for this answer.
    const Reply refused = gateway(channel);
    EXPECT_EQ(refused.json["ret"].asInt(), 1);
    EXPECT_FALSE(refused.json["loginmsg"].asString().empty());
    EXPECT_FALSE(refused.json.isMember("token"));
    // A registration's refusal is named by its code alone.
    const Reply taken = gateway("AutoRegister.qst?deviceid=d&deviceinfo=no&channelid=11001");
    EXPECT_EQ(taken.json["ret"].asInt(), -3);
    EXPECT_EQ(taken.json["loginmsg"].asString(), "");
    // The very same query succeeds now: one call has used up the refusal.
    EXPECT_EQ(gateway(channel).json["ret"].asInt(), 0);
    EXPECT_EQ(gateway("AutoRegister.qst?deviceid=d&deviceinfo=no&channelid=11001").json["ret"].asInt(), 0);
}

TEST_F(Gateway, StoresOnlyAHashAndChangesPasswords) {
    registerAndLogIn("derwen", "first1");
    {
        // The braces end the transaction before the gateway is asked again, so the test does not
        // hold it while the server handles a request.
        Storage::Transaction db(server->storage());
        const auto hash = db.text("SELECT password_hash FROM accounts WHERE login_name = 'derwen'");
        ASSERT_TRUE(hash);
        EXPECT_EQ(hash->find("first1"), std::string::npos);
        // rfind from position 0 can match only at the start, so this asks for the prefix of an
        // encoded Argon2 hash.
        EXPECT_EQ(hash->rfind("$argon2", 0), 0u);
    }
    EXPECT_EQ(
        gateway("PlayerModifyPassword.qst?loginname=derwen&channelid=11001&oldpassword=first1&newpassword=second2")
            .json["ret"]
            .asInt(),
        0);
    // The old password must stop working as soon as the new one is set.
    EXPECT_EQ(
        gateway("PlayerLogin.qst?loginname=derwen&password=first1&channelid=11001&version=10001").json["ret"].asInt(),
        1);
    logIn("derwen", "second2");

    // The binding form renames the account as it changes the password.
    EXPECT_EQ(gateway("PlayerModifyPassword.qst?loginname=derwen&channelid=11001&oldpassword=second2&newpassword=third3"
                      "&newloginname=derwen%40moor.example")
                  .json["ret"]
                  .asInt(),
              0);
    // The password is the right one; it is the old name that no longer opens the account.
    EXPECT_EQ(
        gateway("PlayerLogin.qst?loginname=derwen&password=third3&channelid=11001&version=10001").json["ret"].asInt(),
        1);
    const GatewayLogin renamed = logIn("derwen%40moor.example", "third3");

    // The gateway's reconnection takes the current session and gives a new one; the old one is spent.
    const std::string reconnect =
        "Reconnect.qst?channelid=11001&loginname=x&sessionid=" + renamed.sessionId + "&serverid=1&version=10001";
    // The query names the login x, which is not this account's, so it is the session id that finds
    // the account.
    const Reply again = gateway(reconnect);
    ASSERT_EQ(again.json["ret"].asInt(), 0) << again.body;
    EXPECT_EQ(again.json["accountid"].asInt(), renamed.accountId);
    EXPECT_NE(again.json["sessionid"].asString(), renamed.sessionId);
    // The query still holds the session that the call before it has replaced, so sending it again
    // is refused.
    EXPECT_EQ(gateway(reconnect).json["ret"].asInt(), 1);
}

TEST_F(Gateway, OneClickRegistrationGivesCredentialsThatLogIn) {
    const Reply reply = gateway("AutoRegister.qst?deviceid=dev&deviceinfo=no&channelid=11001");
    ASSERT_EQ(reply.json["ret"].asInt(), 0) << reply.body;
    // The name and password go back exactly as they were given, which shows that the answer holds
    // all a player needs for an ordinary login.
    logIn(reply.json["loginname"].asString(), reply.json["password"].asString());
}

TEST_F(Gateway, ChannelLoginsTakeThePublishersProofAndKeepTheirAccount) {
    const std::string key = proof("u1");
    // Each channel carries the proof in its own way: as a parameter named openkey, token, sess or
    // parameter1, or behind the user's id after a dot.
    const std::string queries[] = {
        "QVPlayerLogin.qst?openid=u1&openkey=" + key + "&qvtype=1&istest=0&deviceid=d&deviceinfo=no&channelid=1",
        "VanToPlayerLogin.qst?username=u1." + key + "&deviceid=d&deviceinfo=no&channelid=1&version=10001",
        "RavsdkPlayerLoginServlet.qst?channelid=1&accountid=u1&token=" + key + "&deviceid=d&deviceinfo=no",
        "FBGooglePlayerLogin.qst?token=jq&loginid=u1." + key + "&deviceid=d&deviceinfo=no&channelid=1&version=10001",
        "OneSDKLogin.qst?channelid=1&loginid=u1&deviceid=d&deviceinfo=no&sess=" + key + "&sdk=x&version=10001",
        "PlayerLogin.qst?channelid=1&version=10001&parameter0=u1&parameter1=" + key + "&parameter2=&parameter3=",
    };
    std::set<int> accounts;
    // Each query is sent twice: the first login makes the account, the second must find it again.
    for (const auto& query : queries) {
        const Reply first = gateway(query);
        ASSERT_EQ(first.json["ret"].asInt(), 0) << query << " -> " << first.body;
        EXPECT_EQ(gateway(query).json["accountid"], first.json["accountid"]) << query;
        accounts.insert(first.json["accountid"].asInt());
    }
    // Each channel is its own namespace of users, whatever their ids look like.
    EXPECT_EQ(accounts.size(), std::size(queries));

    // A user's proof opens that user alone, and a made-up one none; the refusal says why.
    for (const std::string& query :
         {"QVPlayerLogin.qst?openid=u2&openkey=" + key + "&qvtype=1&istest=0&deviceid=d&deviceinfo=no&channelid=1",
          "FBGooglePlayerLogin.qst?token=jq&loginid=u1." + key.substr(1) + "0&deviceid=d&deviceinfo=no&channelid=1",
          "VanToPlayerLogin.qst?username=u2." + key + "&deviceid=d&deviceinfo=no&channelid=1&version=10001"}) {
        // The proof of u1 does not open u2. Dropping its first character and adding one at the end
        // keeps the length, and u1 is refused as well.
        const Reply refused = gateway(query);
        EXPECT_EQ(refused.json["ret"].asInt(), 1) << query;
        EXPECT_FALSE(refused.json.isMember("token")) << query;
        EXPECT_FALSE(refused.json["loginmsg"].asString().empty()) << query;
    }

    // A password account bound to a channel's user is reached with that user's proof only.
    registerAndLogIn("ffion");
    // The text ends in the bare user id, so that each try below can append its own proof or none.
    const std::string bind =
        "BindAccount.qst?token=jq&newchannelid=1&version=10001&oldloginname=ffion&oldpassword=secret1"
        "&oldchannelid=11001&bindloginname=u9";
    // No proof, the proof of another user, and the right proof in the token parameter, where this
    // servlet does not look for it.
    for (const std::string& carried : {std::string(), std::string("." + key), "&token=" + proof("u9")}) {
        EXPECT_EQ(gateway(bind + carried).json["ret"].asInt(), 1) << carried;
    }
    const Reply bound = gateway(bind + "." + proof("u9"));
    ASSERT_EQ(bound.json["ret"].asInt(), 0) << bound.body;
    const std::string login = "FBGooglePlayerLogin.qst?token=jq&deviceid=d&deviceinfo=no&channelid=1&version=1&loginid=u9";
    // The channel login must lead to the password account that was bound, not to a new one.
    EXPECT_EQ(gateway(login + "." + proof("u9")).json["accountid"], bound.json["accountid"]);
    // The binding loosens nothing: the bound user still needs their own proof, in its place behind
    // the dot.
    for (const std::string& carried : {std::string(), std::string(".jq"), "." + key, "&token=" + proof("u9")}) {
        const Reply refused = gateway(login + carried);
        EXPECT_EQ(refused.json["ret"].asInt(), 1) << carried;
        EXPECT_FALSE(refused.json.isMember("accountid")) << carried;
    }
}

TEST_F(Gateway, AnswersNoticesReportsAndPayOrders) {
    const GatewayLogin login = registerAndLogIn("gethin");
    const Reply notice = gateway("Notice.qst?version=10001&channelid=11001");
    EXPECT_EQ(notice.json["ret"].asInt(), 0);
    EXPECT_FALSE(notice.json["title"].asString().empty());
    EXPECT_FALSE(notice.json["content"].asString().empty());
    EXPECT_EQ(gateway("SVLPostServlet.qst?appid=a&conv_type=b&app_type=c&phoneid=d").json["ret"].asInt(), 0);

    // A pay order belongs to an account that is logged in on the server it pays for, and is asked for with the
    // token and session of its login.
    const auto order = [&](std::int64_t account, const std::string& classify, const std::string& money, int area = 1,
                           const std::string& token = {}, const std::string& session = {}) {
        // An empty token or session stands for that of the test's own login. A case that wants a
        // wrong one must therefore pass some text, such as "-".
        return gateway(
            fmt::format("YeePayOrderRequestServlet.qst?accountid={}&channelid=11001&rechargeclassify={}&"
                        "money={}&version=10001&areaid={}&token={}&sessionid={}",
                        account, classify, money, area, token.empty() ? login.token : token,
                        session.empty() ? login.sessionId : session));
    };
    // This is the order that succeeds below; only the open game link is lacking.
    EXPECT_NE(order(login.accountId, "tier1", "60").json["ret"].asInt(), 0) << "without a link";
    // Held by pointer so that the test can close the link in the middle and ask again.
    auto link = std::make_unique<GameClient>(server->gamePort());
    // 1 means that the account has no role yet; being logged in is enough for an order.
    ASSERT_EQ(gameLogin(*link, login), 1);
    const Reply paid = order(login.accountId, "tier1", "60");
    EXPECT_EQ(paid.json["ret"].asInt(), 0) << paid.body;
    EXPECT_FALSE(paid.json["orderID"].asString().empty());
    // The same order asked for again is a new order with its own id.
    EXPECT_NE(order(login.accountId, "tier1", "60").json["orderID"], paid.json["orderID"]);

    const GatewayLogin other = registerAndLogIn("gwenda");
    struct Case {
        std::int64_t account;
        std::string classify;
        std::string money;
        int area;
        const char* why;
        // Left empty, these two take the token and session of the test's own login.
        std::string token = {};
        std::string session = {};
    };
    // Measured against the accepted order of tier1 for 60 on area 1, each case spoils the login,
    // the account, the area, the price or the product. The amount of 23 digits does not fit a
    // 64-bit integer and must be refused, not cut down to one that fits.
    const Case refused[] = {
        {login.accountId, "tier1", "60", 1, "without a token", "-", "-"},
        {login.accountId, "tier1", "60", 1, "another login's token", other.token, other.sessionId},
        {login.accountId, "tier1", "60", 1, "a token of another session", login.token, other.sessionId},
        {other.accountId, "tier1", "60", 1, "an account without a link"},
        {999, "tier1", "60", 1, "no such account"},
        {login.accountId, "tier1", "60", 2, "logged in on another server"},
        {login.accountId, "tier1", "61", 1, "not the catalogue's price"},
        {login.accountId, "tier1", "99999999999999999999999", 1, "an amount beyond any price"},
        {login.accountId, "tier1", "-60", 1, "a negative amount"},
        {login.accountId, "tier9", "60", 1, "not in the catalogue"},
        {login.accountId, "", "60", 1, "no product"},
    };
    for (const auto& item : refused) {
        const Reply reply = order(item.account, item.classify, item.money, item.area, item.token, item.session);
        EXPECT_NE(reply.json["ret"].asInt(), 0) << item.why;
        EXPECT_FALSE(reply.json.isMember("orderID")) << item.why;
    }
    link.reset();
    // The server learns of the closed link in its own time, so the test waits for the count to
    // reach 0, for at most 100 times 10 ms.
    for (int i = 0; i < 100 && server->linkCount() > 0; ++i) std::this_thread::sleep_for(10ms);
    EXPECT_NE(order(login.accountId, "tier1", "60").json["ret"].asInt(), 0) << "after the link closed";
    Storage::Transaction db(server->storage());
    // Only the two accepted orders left a row; no refused one was stored.
    EXPECT_EQ(db.integer("SELECT count(*) FROM pay_orders"), 2);
    EXPECT_EQ(db.integer("SELECT count(*) FROM pay_orders WHERE account_id = ? AND money = 60", login.accountId), 2);
}

// The town asks the game server for the announcement when a story closes. A role enters by the account page, which
// shows the login's notice, so the town tells only of a notice the operator set since: once, and only to a role.
TEST_F(Gateway, TheTownsAnnouncementIsOnlyANoticeSetSinceTheRoleEntered) {
    const GatewayLogin login = registerAndLogIn("hywel");
    GameClient link(server->gamePort());
    // The account is new, so the login gives 1 and the role is created on this link.
    ASSERT_EQ(gameLogin(link, login), 1);
    link.send(Packets::ID_CG_AFFICHE, Writer().u8(1));
    link.send(Packets::ID_CG_CREATE_ROLE, Writer().i32(10001).str("Hywell").i32(10001));
    const auto created = link.receive(Packets::GCCreateRole::kId);
    ASSERT_EQ(decoded<Packets::GCCreateRole>(created).result, 0);

    // The announcements that answer a request, up to the heartbeat's answer sent after it.
    const auto announced = [&] {
        // The heartbeat marks the end: once its answer is read, an announcement sent in reply
        // would have come before it, so "none" is known without waiting for a time-out. Frames
        // still left from the entry are read and passed over on the way.
        link.send(Packets::ID_CG_AFFICHE, Writer().u8(1));
        link.send(10001);
        std::vector<Packets::GCAffiche> told;
        while (const auto next = link.receive()) {
            if (next->id == Packets::GCAffiche::kId) told.push_back(decoded<Packets::GCAffiche>(next));
            if (next->id == 10002) break;
        }
        return told;
    };
    const Reply notice = gateway("Notice.qst?version=10001&channelid=11001");
    // Makes sure that there is a notice at all; otherwise the empty list below would prove
    // nothing.
    EXPECT_FALSE(notice.json["content"].asString().empty());
    EXPECT_TRUE(announced().empty()) << "the notice the account page showed before the entry";

    // Written straight to the settings while the server runs; both the game link and the gateway
    // must pick it up without a restart.
    server->storage().setSetting("notice_title", "Frost on the moor");
    server->storage().setSetting("notice_content", "The high road is closed until the thaw.");
    const std::vector<Packets::GCAffiche> fresh = announced();
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_EQ(fresh[0].title, "Frost on the moor");
    EXPECT_EQ(fresh[0].content, "The high road is closed until the thaw.");
    EXPECT_EQ(gateway("Notice.qst?version=10001&channelid=11001").json["title"].asString(), "Frost on the moor");
    // The setting has not changed since the last call, so a second request brings nothing.
    EXPECT_TRUE(announced().empty()) << "told once";
}

// One-click registrations are limited for each device, and without one for each address.
TEST_F(Gateway, OneClickRegistrationsAreLimitedWithOrWithoutADevice) {
    // The empty device is the case that is counted by address.
    for (const std::string device : {"", "phone"}) {
        const std::string query = "AutoRegister.qst?deviceid=" + device + "&deviceinfo=no&channelid=11001";
        // The limit is 20: these must all succeed, and the one after them is refused.
        for (int i = 0; i < 20; ++i) ASSERT_EQ(gateway(query).json["ret"].asInt(), 0) << device << " " << i;
        const Reply over = gateway(query);
        EXPECT_NE(over.json["ret"].asInt(), 0) << device;
        EXPECT_FALSE(over.json.isMember("password")) << device;
    }
    // Another device at the same address still has its own count.
    EXPECT_EQ(gateway("AutoRegister.qst?deviceid=tablet&deviceinfo=no&channelid=11001").json["ret"].asInt(), 0);

    // One address, making up a device each time, makes no more than its limit a day (lowered here by its setting),
    // and another day makes room again.
    const std::int64_t before = Storage::Transaction(server->storage()).integer("SELECT count(*) FROM accounts").value_or(0);
    // The accounts made above came from this address too, so the limit is set three above the
    // number that exist.
    server->storage().setSetting(Accounts::kAccountsPerAddressKey, std::to_string(before + 3));
    int made = 0;
    for (int i = 0; i < 10; ++i) {
        // A new device each time never reaches the limit of a device, so only the address can
        // refuse.
        const Reply reply = gateway(fmt::format("AutoRegister.qst?deviceid=made-up-{}&deviceinfo=no&channelid=11001", i));
        const bool ok = reply.json["ret"].asInt() == 0;
        made += ok ? 1 : 0;
        EXPECT_EQ(reply.json.isMember("password"), ok);
    }
    // The first three of the ten fill the room that was left; the other seven are refused.
    EXPECT_EQ(made, 3);
    // More than 24 hours, so the date changes at whatever hour the test runs.
    server->moveClock(std::chrono::hours(25));
    EXPECT_EQ(gateway("AutoRegister.qst?deviceid=made-up-next-day&deviceinfo=no&channelid=11001").json["ret"].asInt(), 0);
}

// A wrong name and a wrong password cost the same, so the time tells nobody who has an account.
TEST_F(Gateway, ALoginTakesAsLongForAnUnknownAccountAsForAWrongPassword) {
    registerAndLogIn("heledd");
    gateway("QVPlayerLogin.qst?openid=u5&channelid=1&version=10001");
    // The two logins take turns, so that a burst of load on the machine slows both alike.
    const auto timed = [&](const std::string& name) {
        // A steady clock is not moved by changes of the system time, which could otherwise spoil a
        // measurement.
        const auto start = std::chrono::steady_clock::now();
        const Reply reply = gateway("PlayerLogin.qst?loginname=" + name + "&password=wrong&channelid=11001&version=10001");
        const auto end = std::chrono::steady_clock::now();
        // Both logins must end in the same refusal, or the comparison would be of two different
        // things.
        EXPECT_EQ(reply.json["ret"].asInt(), 1);
        return std::chrono::duration<double, std::milli>(end - start).count();
    };
    std::vector<double> known, nobody;
    for (int i = 0; i < 7; ++i) {
        known.push_back(timed("heledd"));
        nobody.push_back(timed("nobody"));
    }
    // The fastest of each is what the work itself costs: load on the machine only ever adds to a login's time, and a
    // loaded machine's median can be twice another's.
    const double wrongPassword = *std::min_element(known.begin(), known.end());
    const double unknown = *std::min_element(nobody.begin(), nobody.end());
    // The times are in milliseconds; multiplied by 1,000 they are kept in the test's results as
    // whole microseconds.
    RecordProperty("wrong_password_us", static_cast<int>(wrongPassword * 1000));
    RecordProperty("unknown_us", static_cast<int>(unknown * 1000));
    // The bounds are relative, as the cost depends on the machine: for a wrong password of 50 ms,
    // the unknown name may take between 30 and 80 ms. Too quick an answer would mean that no
    // password was worked out for it.
    EXPECT_GT(unknown, wrongPassword * 0.6) << unknown << " ms against " << wrongPassword << " ms";
    EXPECT_LT(unknown, wrongPassword * 1.6) << unknown << " ms against " << wrongPassword << " ms";
}

// The addresses that the gateway hands out come from the server's own settings, never from the request's Host.
TEST_F(Gateway, AddressesAreTheServersOwnWhateverTheHostHeaderSays) {
    const httplib::Headers evil = {{"Host", "evil.example:1"}};
    // The request goes to the real port and only its Host header names another place, which must
    // not appear in the answer.
    const Reply resources = get(httpPort(), "/GameLoginGateway/ResourcesUrl.qst?channelid=11001&version=10001", evil);
    EXPECT_EQ(resources.json["url"].asString(), fmt::format("http://127.0.0.1:{}", httpPort()));

    // Bound to every address, the server names the one of its own that the request came in on.
    TempFolder other;
    // The second server has a folder of its own, apart from the fixture's. The folder is declared
    // before the server and so is removed after it.
    Options options = testOptions(other.path());
    options.bind = "0.0.0.0";
    Server everywhere(options);
    // start gives a value that tests as true when it fails, so false means that the server is
    // running.
    ASSERT_FALSE(everywhere.start());
    // The proof is made with this server's own channel secret and not with the fixture's helper,
    // which is used for the other server.
    const Reply login =
        get(everywhere.httpPort(),
            "/GameLoginGateway/QVPlayerLogin.qst?openid=u7&channelid=1&version=10001&openkey=" +
                channelProof(everywhere.channelSecret(), "u7"),
            evil);
    ASSERT_EQ(login.json["ret"].asInt(), 0) << login.body;
    for (const auto& area : login.json["areaList"]) EXPECT_EQ(area["ip"].asString(), "127.0.0.1");
    EXPECT_EQ(
        get(everywhere.httpPort(), "/GameLoginGateway/ResourcesUrl.qst?version=10001", evil).json["url"].asString(),
        fmt::format("http://127.0.0.1:{}", everywhere.httpPort()));
}

}  // namespace
}  // namespace server::testing
