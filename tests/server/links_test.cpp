/*
 * Exercises the life of a client link against a running server: naming a role, logging in,
 * heartbeats, silence, reconnecting, being put off by a second login, and the ways bad input ends
 * a link. Most tests start from `playing`, which registers an account, logs a link in and creates
 * its role, and use `alive` to show that a link still answers. Messages are sent by their numeric
 * ids and the answers read field by field in wire order. Some tests restart or replace the
 * fixture's server, or take the process clock over, so the order of steps inside them matters.
 */
#include <system_error>
#include <thread>

#include "engine/base/clock.h"
#include "game/protocol/bag.h"
#include "game/protocol/hero.h"
#include "game/protocol/system.h"
#include "server/core/controls.h"
#include "server/core/directory.h"
#include "server/core/game_server.h"
#include "server/core/storage.h"
#include "server/rules/prompts.h"
#include "tests/server/harness.h"
#include "tests/support/log_capture.h"

namespace server::testing {
namespace {

using namespace Prompt;

class Links : public ServerTest {
protected:
    // Returns 0 for a name that can be used, otherwise the prompt id that says why not, and -1
    // when no answer came, which keeps silence apart from a refusal.
    std::int32_t checkName(GameClient& client, const std::string& name) {
        client.send(10007, Writer().str(name));
        auto answer = client.receive(10008);
        return answer ? Reader(answer->body).i32() : -1;
    }

    // The result of the creation and the name the server took.
    std::pair<std::int32_t, std::string> createRole(GameClient& client, const std::string& name,
                                                    std::int32_t hero = 10001) {
        // Hides the fixture's own createRole, which the other tests of a server use; this one
        // returns the result instead, so that refusals can be checked.
        client.send(10013, Writer().i32(hero).str(name).i32(101));
        auto answer = client.receive(10014);
        if (!answer) return {-1, ""};
        Reader reader(answer->body);
        const std::int32_t result = reader.i32();
        reader.i32();
        reader.i32();
        std::string taken = reader.str();
        reader.i32();
        const std::int64_t createdMs = reader.i64();
        // The creation time is set exactly when the creation succeeded: a refusal must carry no
        // time above zero.
        EXPECT_EQ(createdMs > 0, result == 0);
        // The whole body must be used up, so a field added to or dropped from the answer shows
        // here.
        EXPECT_TRUE(reader.ok() && reader.atEnd());
        return {result, taken};
    }

    // A heartbeat round trip. It needs no login, so it works on an anonymous link too.
    bool alive(GameClient& client) {
        client.send(10001);
        return client.receive(10002).has_value();
    }

    // A logged-in link whose account has a role named `name`.
    std::unique_ptr<GameClient> playing(const std::string& account, const std::string& name) {
        const GatewayLogin login = registerAndLogIn(account);
        auto client = std::make_unique<GameClient>(server->gamePort());
        // 1 is the login result of an account without a role on that server; 0 is that of one with
        // a role, and 2 a refusal.
        EXPECT_EQ(gameLogin(*client, login), 1);
        EXPECT_EQ(createRole(*client, name).first, 0);
        return client;
    }
};

TEST_F(Links, ANewAccountHasNoRoleUntilItNamesOne) {
    const GatewayLogin login = registerAndLogIn("hywel");
    GameClient client(server->gamePort());
    ASSERT_EQ(gameLogin(client, login), 1);

    // Length is counted in bytes: three are too few, seven too many, and six pass.
    EXPECT_EQ(checkName(client, "Abc"), kNameTooShort);
    EXPECT_EQ(checkName(client, "Abcdefg"), kNameTooLong);
    EXPECT_EQ(checkName(client, "\xe5\x8b\x87\xe8\x80\x85"), 0);  // two wide characters are six bytes
    client.send(10009, Writer().i32(101));
    auto dice = client.receive(10010);
    ASSERT_TRUE(dice);
    const std::string name = Reader(dice->body).str();
    // The name the server rolls must itself pass the check, so its length has to lie within the
    // same limits.
    EXPECT_EQ(name.size(), 6u);
    EXPECT_EQ(checkName(client, name), 0);

    EXPECT_EQ(createRole(client, "Abc").first, kNameTooShort);
    // The hero is wrong but the name is good, so the refusal can come from the hero alone, and it
    // leaves the name free for the next creation.
    EXPECT_EQ(createRole(client, name, 99999).first, kNoSuchHero);
    EXPECT_EQ(createRole(client, name), std::make_pair(0, name));
    EXPECT_EQ(createRole(client, "Other1").first, kRoleExists);
    EXPECT_EQ(checkName(client, name), kNameTaken);

    // The account now logs in with its role, and the gateway lists it on its server only.
    const GatewayLogin again = logIn("hywel");
    EXPECT_EQ(again.reply["areaList"][0]["characterName"].asString(), name);
    EXPECT_EQ(again.reply["areaList"][0]["grade"].asInt(), 1);
    EXPECT_EQ(again.reply["areaList"][1]["characterName"].asString(), "");
    EXPECT_EQ(again.reply["lastAreaId"].asInt(), 1);
    GameClient second(server->gamePort());
    EXPECT_EQ(gameLogin(second, again), 0);
    // The same account on the second server starts without a role there.
    GameClient elsewhere(server->gamePort());
    EXPECT_EQ(gameLogin(elsewhere, logIn("hywel"), 2), 1);
}

TEST_F(Links, AFullServerRefusesTheLoginAndSaysWhy) {
    const GatewayLogin login = registerAndLogIn("ceinwen");
    // Built from its defaults, to give the same areas that the server is expected to offer.
    const Directory directory;
    int full = 0;
    for (const Area& area : directory.areas) {
        GameClient client(server->gamePort());
        client.send(10011, loginBody(login, area.id));
        auto answer = client.receive(10012);
        ASSERT_TRUE(answer) << area.name;
        Reader reader(answer->body);
        const std::int32_t result = reader.i32();
        const std::string text = reader.str();
        // Only the last decimal digit decides: a status of 3 and one of 13 would both count as
        // full.
        if (area.status % 10 == 3) {
            EXPECT_EQ(result, 2) << area.name;
            EXPECT_EQ(text, "That server is full. Choose another one, please.");
            EXPECT_FALSE(client.closedByServer()) << area.name << ": the player chooses another on the same link";
            ++full;
        } else {
            EXPECT_EQ(result, 1) << area.name;
        }
    }
    // Guards the loop: without a full area in the directory the refusal would never have been
    // checked.
    EXPECT_EQ(full, 1);
}

TEST_F(Links, TheSceneNotesOfARoadToBattleAndHomeAndAQuitsFarewellAreTakenWithoutAWarning) {
    auto player = playing("gwenllian", "Gwenll");
    // Opened after the login and the creation, so it holds only what is logged from here on.
    LogCapture log;
    player->send(10253, Writer().i32(430004));
    player->send(10115);
    auto home = player->receive(10116);
    ASSERT_TRUE(home);
    EXPECT_EQ(Reader(home->body).i32(), 0);  // nothing to say
    // The farewell of a player who quit; rough play's game carries on after it, on the same link.
    player->send(10255);
    EXPECT_TRUE(alive(*player));
    for (const auto& line : log.lines) EXPECT_EQ(line.find("no rule yet"), std::string::npos) << line;
}

TEST_F(Links, HeartbeatsCarryTheServerTime) {
    GameClient client(server->gamePort());
    // The first pass runs at the present time, the second an hour later, which shows that the
    // heartbeat follows the server's moved clock.
    for (const auto step : {0ms, std::chrono::milliseconds(3'600'000)}) {
        server->moveClock(step);
        const std::int64_t before = server->nowMs();
        client.send(10001);
        auto beat = client.receive(10002);
        ASSERT_TRUE(beat);
        Reader reader(beat->body);
        EXPECT_EQ(reader.i32(), 5);
        const std::int64_t time = reader.i64();
        EXPECT_GE(time, before);
        // The upper bound leaves two seconds for the round trip, since the server reads its clock
        // after `before` was taken.
        EXPECT_LT(time, before + 2'000);
    }
    client.send(10003);
    EXPECT_TRUE(client.receive(10004));
}

// A client on a virtual clock waits on this before its time moves on: a link settles once every byte its client
// sent is read, handled and answered, and a closed link has nothing more to come.
TEST_F(Links, ALinkSettlesOnceEverySentByteIsAnswered) {
    auto client = std::make_unique<GameClient>(server->gamePort());
    const std::uint16_t port = client->localPort();
    // Polls for about five seconds, 500 tries of 10 ms, because the server takes in bytes and
    // closes on its own thread. `sent` is the total number of bytes the client has written on this
    // link.
    const auto settles = [&](std::uint64_t sent) {
        for (int tries = 0; tries < 500; ++tries) {
            if (server->settled(port, sent, false)) return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    };
    EXPECT_TRUE(settles(0));
    // The frame is built by hand because its size is the count that settling is asked about.
    const Bytes beat = frame(10001, Writer().bytes());
    client->sendRaw(beat);
    ASSERT_TRUE(client->receive(10002));
    // The answer can reach the client before the server's write of it has finished there.
    EXPECT_TRUE(settles(beat.size()));
    // A byte the server has not read, and a port it has no link from, are still to come.
    EXPECT_FALSE(server->settled(port, beat.size() + 1, false));
    // Flipping the lowest bit gives a neighbouring port that is sure to differ: 50000 becomes
    // 50001, and 50001 becomes 50000.
    EXPECT_FALSE(server->settled(static_cast<std::uint16_t>(port ^ 1), 0, false));
    client.reset();
    // The same count that was refused above is now accepted, because a closed link can't bring the
    // byte still outstanding.
    EXPECT_TRUE(settles(beat.size() + 1));
}

TEST_F(Links, APortInUseIsNamedAndStopsTheStart) {
    TempFolder other;
    // One port at a time is taken from the running server, so the error must come from that port
    // and name its number.
    for (const bool http : {true, false}) {
        Options options = testOptions(other.path());
        (http ? options.httpPort : options.gamePort) = http ? server->httpPort() : server->gamePort();
        Server second(options);
        // `start` returns an error or nothing, so a value here means that the start failed.
        const auto error = second.start();
        ASSERT_TRUE(error);
        EXPECT_NE(error->find(std::to_string(http ? server->httpPort() : server->gamePort())), std::string::npos);
        EXPECT_NE(error->find("in use"), std::string::npos) << *error;
        EXPECT_FALSE(second.running());
    }
    // The failed starts must not have disturbed the server that holds the ports.
    EXPECT_TRUE(alive(*std::make_unique<GameClient>(server->gamePort())));

    // Coming back onto a port that someone took meanwhile fails the same way, and works once it is free.
    server->goDown();
    {
        asio::io_context io;
        // Binds and listens on the server's port while the server is down. The enclosing block
        // frees it again before the second attempt.
        asio::ip::tcp::acceptor taken(io, {asio::ip::make_address("127.0.0.1"), server->httpPort()});
        const auto error = server->comeBack();
        ASSERT_TRUE(error);
        EXPECT_NE(error->find("in use"), std::string::npos) << *error;
        EXPECT_FALSE(server->running());
    }
    // No value means no error: the server is up again.
    ASSERT_FALSE(server->comeBack());
    EXPECT_TRUE(alive(*std::make_unique<GameClient>(server->gamePort())));
}

TEST_F(Links, AClientThatDoesNotReadIsLetGo) {
    auto deaf = playing("nest", "Nestan");
    auto other = playing("osian", "Osian1");
    // At most 400 messages of 50,000 bytes are pushed, 20 MB in all, far more than an unread link
    // should be allowed to pile up.
    const Bytes body(50'000, 0x5a);
    const auto role = server->findRole("Nestan");
    // Stops as soon as one of the two links is gone. The client named deaf never calls `receive`,
    // so what is pushed stays unread.
    for (int i = 0; i < 400 && server->linkCount() == 2; ++i) server->push(*role, kShowMsgId, body);
    EXPECT_EQ(server->linkCount(), 1u);
    EXPECT_TRUE(alive(*other));
}

// Silence is the time that passes for the link; moving the game's days on, as tests of stamina do, is none.
TEST_F(Links, SilentLinksCloseOnTheProcessClockAlone) {
    auto silent = playing("sian", "Sianed");
    auto talking = playing("tegid", "Tegid1");
    GameClient anonymous(server->gamePort());
    ASSERT_TRUE(alive(anonymous));
    server->moveClock(std::chrono::hours(1));
    // The wait is in real time; the hour added to the game's clock must not count as an hour of
    // silence.
    EXPECT_FALSE(anonymous.closedByServer(2s));
    EXPECT_FALSE(silent->closedByServer(0s));
    // Freezes the process clock at the present moment, so that from here on it moves only by the
    // steps below.
    engine::Clock::setVirtual(engine::Clock::now());
    // One second past the login deadline: the link that never logged in closes, though it had sent
    // a heartbeat.
    engine::Clock::advance(std::chrono::milliseconds(GameServer::kLoginDeadlineMs + 1'000));
    EXPECT_TRUE(anonymous.closedByServer(3s));
    // This heartbeat restarts the silence of the talking link; the silent one sends nothing.
    ASSERT_TRUE(alive(*talking));
    // Both steps add up to kIdleMs + 1,000 ms, so the silent link is over its limit. The talking
    // link has been quiet only for kIdleMs - kLoginDeadlineMs.
    engine::Clock::advance(std::chrono::milliseconds(GameServer::kIdleMs - GameServer::kLoginDeadlineMs));
    EXPECT_TRUE(silent->closedByServer(3s));
    EXPECT_TRUE(alive(*talking));
    // The clock belongs to the whole process, so later tests would inherit the frozen one.
    engine::Clock::setReal();
}

TEST_F(Links, RolesOutliveARestart) {
    // The returned link is dropped at once, so only what the server stored can bring the role
    // back.
    playing("iolo", "Iolo12");
    restart();
    const GatewayLogin login = logIn("iolo");
    EXPECT_EQ(login.reply["areaList"][0]["characterName"].asString(), "Iolo12");
    GameClient client(server->gamePort());
    EXPECT_EQ(gameLogin(client, login), 0);
}

TEST_F(Links, AKilledServerKeepsWhatItAcknowledged) {
    // The server in this process must let go of the state folder before the child process opens
    // the same one.
    server.reset();
    child = std::make_unique<ChildServer>(state.path());
    // The port now comes from the child, since `server` is empty until `start` below.
    ASSERT_NE(gamePort(), 0);
    const GatewayLogin login = registerAndLogIn("jac", "pass1");
    GameClient client(gamePort());
    ASSERT_EQ(gameLogin(client, login), 1);
    client.send(10013, Writer().i32(10002).str("Jacobs").i32(101));
    ASSERT_TRUE(client.receive(10014));  // acknowledged: from here on it must survive
    // Ends the child process right after the acknowledgement, with no orderly shutdown asked for
    // by the test.
    child.reset();

    // A server in this process takes over the same folder and must find the role there.
    start();
    const GatewayLogin after = logIn("jac", "pass1");
    EXPECT_EQ(after.reply["areaList"][0]["characterName"].asString(), "Jacobs");
    GameClient again(server->gamePort());
    EXPECT_EQ(gameLogin(again, after), 0);
}

TEST_F(Links, BadInputEndsOnlyItsOwnLink) {
    auto player = playing("kai", "Kaiden");
    const GatewayLogin login = registerAndLogIn("lowri");

    GameClient shortLength(server->gamePort());
    // The first two bytes are the length, high byte first. 0x0003 is 3, which leaves no room for
    // the four-byte message id.
    shortLength.sendRaw({0x00, 0x03, 0x00});
    EXPECT_TRUE(shortLength.closedByServer());

    GameClient longLength(server->gamePort());
    // 0xC801 is 51,201, and the id 0x2711 is 10001, the heartbeat. The length alone ends the link,
    // as the announced body is never sent.
    longLength.sendRaw({0xC8, 0x01, 0x00, 0x00, 0x27, 0x11});  // 51,201 bytes
    EXPECT_TRUE(longLength.closedByServer());

    GameClient truncated(server->gamePort());
    ASSERT_EQ(gameLogin(truncated, login), 1);
    // The string claims ten bytes and brings one. The link is logged in first because a request
    // sent before the login is held.
    truncated.send(10007, Writer().i16(10).u8('a'));
    EXPECT_TRUE(truncated.closedByServer());

    GameClient trailing(server->gamePort());
    // A heartbeat has an empty body, so these four bytes are left over after it is read.
    trailing.send(10001, Writer().i32(1));
    EXPECT_TRUE(trailing.closedByServer());

    GameClient forged(server->gamePort());
    GatewayLogin wrong = logIn("lowri");
    // Changes the first character to another one whatever it was, so the token keeps its length
    // and is sure to be wrong.
    wrong.token[0] = wrong.token[0] == 'a' ? 'b' : 'a';
    EXPECT_EQ(gameLogin(forged, wrong), 2);
    EXPECT_TRUE(forged.closedByServer());

    // A request of the catalogue that has no rule is passed over; an id that no client sends ends the link.
    GameClient unruled(server->gamePort());
    ASSERT_EQ(gameLogin(unruled, logIn("lowri")), 1);
    unruled.send(11001);
    EXPECT_TRUE(alive(unruled));
    // 10002 is the server's own heartbeat answer: an id that exists is still refused when it comes
    // from the wrong side.
    for (const std::int32_t id : {19999, 10002, 22222}) {
        GameClient unknown(server->gamePort());
        unknown.send(id, Writer().i32(1));
        EXPECT_TRUE(unknown.closedByServer()) << id;
    }

    // Before a login, a request is held, and a fresh login does not run it.
    GameClient early(server->gamePort());
    early.send(10013, Writer().i32(10001).str("Sneaky").i32(101));
    EXPECT_FALSE(early.receive(10014, 300ms));
    EXPECT_EQ(gameLogin(early, logIn("lowri")), 1);
    // Unlike a reconnection, which runs what was queued, a login drops it. The absent role below
    // proves that it didn't run unanswered.
    EXPECT_FALSE(early.receive(10014, 300ms));
    EXPECT_FALSE(server->findRole("Sneaky"));

    GameClient flood(server->gamePort());
    // The server may close the link before the last of these are written; a write after that fails, and the flood
    // has done its work.
    try {
        // No login comes first, so these requests can only pile up, and 70 are more than the
        // server will hold.
        for (int i = 0; i < 70; ++i) flood.send(10007, Writer().str("Floods"));
    } catch (const std::system_error&) {
    }
    EXPECT_TRUE(flood.closedByServer());

    // This link was opened before all the bad ones and must have outlived them.
    EXPECT_TRUE(alive(*player));
    EXPECT_EQ(checkName(*player, "Kaiden"), kNameTaken);
}

TEST_F(Links, EachRefusalIsOneLogLine) {
    const GatewayLogin login = registerAndLogIn("mererid");
    struct Case {
        std::string name;
        // Takes the open link, so that a case can log in before it sends its bad message.
        std::function<void(GameClient&)> send;
        std::string logged;
    };
    const Case cases[] = {
        {"short length",
         [](GameClient& c) {
             c.sendRaw({0x00, 0x03, 0x00});
         },
         "a frame length of 3 bytes"},
        {"unknown id", [](GameClient& c) { c.send(19999); }, "a message id 19999 that no client sends"},
        {"cut body",
         [&](GameClient& c) {
             gameLogin(c, logIn("mererid"));
             c.send(10007, Writer().i16(9));
         },
         "a malformed CGCheckName"},
        {"wrong token",
         [&](GameClient& c) {
             GatewayLogin wrong = login;
             // Has the length of a real token but not its value, so the refusal concerns the token
             // and not its form.
             wrong.token = std::string(32, '0');
             c.send(10011, loginBody(wrong));
         },
         "CGLogin refused"},
    };
    for (const auto& item : cases) {
        GameClient client(server->gamePort());
        LogCapture log;
        item.send(client);
        EXPECT_TRUE(client.closedByServer()) << item.name;
        // The close is logged from the server's thread; give it the moment it takes.
        for (int i = 0; i < 100 && log.lines.empty(); ++i) std::this_thread::sleep_for(10ms);
        // Exactly one line: the refusal must not be logged twice, and the login that succeeds in
        // the cut body case must add nothing captured.
        ASSERT_EQ(log.lines.size(), 1u) << item.name;
        EXPECT_NE(log.lines[0].find(item.logged), std::string::npos) << log.lines[0];
        // A refusal may name the message but must never write out a login token.
        EXPECT_EQ(log.lines[0].find(login.token), std::string::npos);
    }
}

TEST_F(Links, AReconnectionGetsANewSessionAndRunsWhatWasQueued) {
    auto player = playing("mabon", "Mabon1");
    const auto role = server->findRole("Mabon1");
    ASSERT_TRUE(role);
    std::string session;
    {
        // The block ends the transaction before the control below makes the server work on.
        Storage::Transaction db(server->storage());
        session = *db.text("SELECT session_id FROM roles WHERE id = ?", *role);
    }
    ASSERT_TRUE(runControl(*server, "drop Mabon1").ok);
    EXPECT_TRUE(player->closedByServer());

    GameClient back(server->gamePort());
    // This exchange is answered before the link has identified itself.
    back.send(10003);
    EXPECT_TRUE(back.receive(10004));
    back.send(10007, Writer().str("Queued"));  // a request the client had queued before the drop
    // The role id and its session id stand in for a login. The wire field has 32 bits, hence the
    // cast.
    back.send(10021, Writer().i32(static_cast<std::int32_t>(*role)).str(session));
    auto answer = back.receive(10022);
    ASSERT_TRUE(answer);
    Reader reader(answer->body);
    EXPECT_EQ(reader.i32(), 0);
    const std::string fresh = reader.str();
    EXPECT_EQ(fresh.size(), 32u);
    EXPECT_NE(fresh, session);
    // The request sent before the reconnection is answered after it, and by its rule: "Queued" has
    // six bytes and is free, so the result is 0.
    auto queued = back.receive(10008);
    ASSERT_TRUE(queued);
    EXPECT_EQ(Reader(queued->body).i32(), 0);

    // The old session id is spent; replaying it earns a refusal and the end of that link.
    GameClient replay(server->gamePort());
    replay.send(10021, Writer().i32(static_cast<std::int32_t>(*role)).str(session));
    auto refused = replay.receive(10022);
    ASSERT_TRUE(refused);
    EXPECT_EQ(Reader(refused->body).i32(), 1);
    EXPECT_TRUE(replay.closedByServer());
    EXPECT_TRUE(alive(back));

    // After the server goes down and comes back, the same session id still reconnects.
    ASSERT_TRUE(runControl(*server, "down").ok);
    EXPECT_TRUE(back.closedByServer());
    ASSERT_TRUE(runControl(*server, "up").ok);
    GameClient later(server->gamePort());
    // `fresh` has not been used to reconnect yet, so it is still good after the restart; `session`
    // was spent by the first reconnection.
    later.send(10021, Writer().i32(static_cast<std::int32_t>(*role)).str(fresh));
    auto resumed = later.receive(10022);
    ASSERT_TRUE(resumed);
    EXPECT_EQ(Reader(resumed->body).i32(), 0);
}

TEST_F(Links, ASecondLoginPutsTheFirstOff) {
    auto first = playing("nia", "Niamhs");
    GameClient second(server->gamePort());
    EXPECT_EQ(gameLogin(second, logIn("nia")), 0);
    // The notice must arrive before the close, so that the player learns why the link ended.
    auto notice = first->receive(kShowMsgId);
    ASSERT_TRUE(notice);
    Reader reader(notice->body);
    // The first field is skipped; the second is the prompt's id.
    reader.i32();
    EXPECT_EQ(reader.i32(), kLoggedInElsewhere);
    EXPECT_TRUE(first->closedByServer());
    EXPECT_TRUE(alive(second));
}

TEST_F(Links, ControlsWithholdAndPush) {
    auto player = playing("owain", "Owains");
    EXPECT_TRUE(runControl(*server, "withhold GCHeartbeat").ok);
    player->send(10001);
    EXPECT_FALSE(player->receive(10002, 300ms));
    // One withheld answer uses the control up: the next heartbeat is answered again.
    EXPECT_TRUE(alive(*player));

    // The hex is the message body: 00000005 is 5, 00000898 is 2200, and the last byte is 0, as the
    // reads below expect.
    EXPECT_TRUE(runControl(*server, "push Owains GCShowMsg 000000050000089800").ok);
    auto pushed = player->receive(kShowMsgId);
    ASSERT_TRUE(pushed);
    Reader reader(pushed->body);
    EXPECT_EQ(reader.i32(), 5);
    EXPECT_EQ(reader.i32(), 2200);
    EXPECT_EQ(reader.u8(), 0);

    // An announcement reaches everyone in, its words as the line spaces them.
    EXPECT_TRUE(runControl(*server, "announce  The moor  road is open.").ok);
    // The spaces after the command's name are dropped, while the two inside the text are kept.
    EXPECT_EQ(decoded<Packets::GCGameGonggao>(player->receive(Packets::ID_GC_GAME_GONGGAO)).text,
              "The moor  road is open.");

    // Covers an unknown role, missing arguments, a body that isn't hex, an unknown message, a
    // level that isn't a number, an unknown command and an empty line. Each must be answered with
    // a failure.
    for (const std::string line : {"push Nobody 1", "announce", "push Owains x", "push Owains GCNothing", "withhold",
                                   "grant-levels Owains many", "offer-update 1", "fly away", ""}) {
        EXPECT_FALSE(runControl(*server, line).ok) << line;
    }
    // Grants reach the client at once.
    EXPECT_TRUE(runControl(*server, "grant-levels Owains 4").ok);
    // A new role has level 1, so four more levels make 5.
    EXPECT_EQ(decoded<Packets::GCPlayerAttribute>(player->receive(Packets::ID_GC_PLAYER_ATTRIBUTE)).grade, 5);
    // The bag that comes with the levels is taken off the link here, otherwise the read after the
    // next grant would get it in place of the newer one.
    ASSERT_TRUE(player->receive(Packets::ID_GC_PACKAGE));
    EXPECT_TRUE(runControl(*server, "grant-goods Owains 353101 5").ok);
    const auto bag = decoded<Packets::GCPackage>(player->receive(Packets::ID_GC_PACKAGE));
    EXPECT_TRUE(std::any_of(bag.stacks.begin(), bag.stacks.end(),
                            [](const auto& stack) { return stack.goodsId == 353101 && stack.amount >= 5; }));
    EXPECT_FALSE(runControl(*server, "grant-goods Owains 353101 -99").ok);
    const auto role = server->findRole("Owains");
    // Reads the stored value, to show that the grant was saved and not just pushed to the client.
    Storage::Transaction db(server->storage());
    EXPECT_EQ(db.integer("SELECT value FROM role_values WHERE role_id = ? AND key = 'level'", *role), 5);
}

}  // namespace
}  // namespace server::testing
