/*
 * Asks a running server for files over HTTP and checks what comes back whole, by range, cut short
 * or refused. Files are put into the state folder first, and those under AssetsManager are then
 * served at the same path. Later tests go through the server's publishing and update calls, and
 * compare the gateway's ResourcesUrl answer with the file that can be fetched. The update test
 * builds on its own earlier offers, so its steps must keep their order.
 */
#include "tests/server/harness.h"

#include <filesystem>

#include "server/core/downloads.h"

namespace server::testing {
namespace {

using Downloads = ServerTest;

TEST_F(Downloads, ServesFilesWholeAndByRange) {
    // Writing the file is enough: it is served from the folder with no call that publishes it.
    state.write("AssetsManager/assets10002.zip", "0123456789");
    const std::uint16_t port = server->httpPort();
    EXPECT_EQ(get(port, "/AssetsManager/assets10002.zip").body, "0123456789");

    const Reply tail = get(port, "/AssetsManager/assets10002.zip", {{"Range", "bytes=4-"}});
    EXPECT_EQ(tail.status, 206);
    EXPECT_EQ(tail.body, "456789");
    const Reply middle = get(port, "/AssetsManager/assets10002.zip", {{"Range", "bytes=2-3"}});
    EXPECT_EQ(middle.status, 206);
    EXPECT_EQ(middle.body, "23");
    // The file has ten bytes, 0 to 9, so a range that starts at 50 holds none of them and is
    // refused rather than answered empty.
    EXPECT_EQ(get(port, "/AssetsManager/assets10002.zip", {{"Range", "bytes=50-"}}).status, 416);
}

// A request of many ranges could ask for the same bytes over and over: one range is served, more are refused.
TEST_F(Downloads, ManyRangesInOneRequestAreRefused) {
    state.write("AssetsManager/assets10002.zip", std::string(2 << 20, 'r'));
    const std::uint16_t port = server->httpPort();
    std::string ranges = "bytes=0-2097151";
    // With the first, this makes 200 ranges of the whole 2 MiB file, which would come to 400 MiB
    // if each were served.
    for (int i = 1; i < 200; ++i) ranges += ",0-2097151";
    for (const std::string& range : {ranges, std::string("bytes=0-9,20-29")}) {
        const Reply reply = get(port, "/AssetsManager/assets10002.zip", {{"Range", range}});
        EXPECT_EQ(reply.status, 416) << range.substr(0, 40);
        RecordProperty("answered_bytes", static_cast<int>(reply.body.size()));
        // The status alone would not show that the body was held back; a small body does.
        EXPECT_LT(reply.body.size(), 1'000u) << range.substr(0, 40);
    }
    const Reply one = get(port, "/AssetsManager/assets10002.zip", {{"Range", "bytes=0-2097151"}});
    EXPECT_EQ(one.status, 206);
    EXPECT_EQ(one.body.size(), 2u << 20);
}

// A cut answer stops short once; the next asks for the rest and gets it.
TEST_F(Downloads, ACutAnswerBreaksOffOnceAndTheRestFollowsByRange) {
    const std::string body(200'000, 'c');
    state.write("AssetsManager/assets10002.zip", body);
    const std::uint16_t port = server->httpPort();
    // The cut holds for the next download only, so the order of the requests matters: the first
    // breaks off, the two after it are served in full.
    server->cutNextDownload(70'000);
    // The transfer that breaks off leaves the caller with status 0 instead of an HTTP code.
    EXPECT_EQ(get(port, "/AssetsManager/assets10002.zip").status, 0);
    const Reply rest = get(port, "/AssetsManager/assets10002.zip", {{"Range", "bytes=70000-"}});
    EXPECT_EQ(rest.status, 206);
    // 200,000 bytes less the 70,000 before the cut leaves 130,000.
    EXPECT_EQ(rest.body.size(), body.size() - 70'000);
    EXPECT_EQ(get(port, "/AssetsManager/assets10002.zip").body, body);
}

TEST_F(Downloads, PublishesAFileOnlyInsideTheFolder) {
    const auto file = state.write("chime.mp3", "chime");
    EXPECT_TRUE(server->publishDownload("high/radio/chime.mp3", file));
    EXPECT_EQ(get(server->httpPort(), "/AssetsManager/high/radio/chime.mp3").body, "chime");
    // A climb out of the folder, an absolute path, a climb hidden behind a valid folder name, and
    // no name at all.
    for (const char* name : {"../chime.mp3", "/tmp/chime.mp3", "high/../../chime.mp3", ""}) {
        EXPECT_FALSE(server->publishDownload(name, file)) << name;
    }
}

TEST_F(Downloads, NothingOutsideTheFolder) {
    state.write("server-secret.txt", "secret");
    state.write("AssetsManager/sub/inner.txt", "inner");
    // The link itself lies inside the folder and its path looks harmless; only following it shows
    // that it leads out.
    std::filesystem::create_symlink(state.path() / "server-secret.txt", state.path() / "AssetsManager/link.txt");
    const std::uint16_t port = server->httpPort();
    EXPECT_EQ(get(port, "/AssetsManager/sub/inner.txt").body, "inner");
    // Besides the climbs, plain and percent-encoded, a folder, a missing file and a file name
    // outside the served path must not be answered with 200 either.
    for (const std::string path :
         {"/AssetsManager/../server-secret.txt", "/AssetsManager/%2e%2e/server-secret.txt",
          "/AssetsManager/sub/%2E%2E/%2E%2E/server-secret.txt", "/AssetsManager/link.txt",
          "/AssetsManager/%2Fetc%2Fpasswd", "/AssetsManager/sub", "/AssetsManager/missing", "/server.db"}) {
        const Reply reply = get(port, path);
        EXPECT_NE(reply.status, 200) << path;
        EXPECT_EQ(reply.body.find("secret"), std::string::npos) << path;
    }
}

TEST_F(Downloads, TheResourceUrlOffersWhatTheControlsOffer) {
    const std::string query = "ResourcesUrl.qst?channelid=11001&version=10001&md5=0";
    Reply reply = gateway(query);
    EXPECT_EQ(reply.json["ret"].asInt(), 0);
    EXPECT_EQ(reply.json["lastupver"].asInt(), 10001);
    EXPECT_EQ(reply.json["url"].asString(), fmt::format("http://127.0.0.1:{}", server->httpPort()));

    const auto package = state.write("pack.zip", std::string(2048, 'z'));
    ASSERT_TRUE(server->offerUpdate("10002", package));
    // The refused offer leaves the earlier one in place, as the next answer still names 10002.
    EXPECT_FALSE(server->offerUpdate("12", std::nullopt));
    reply = gateway(query);
    EXPECT_EQ(reply.json["lastupver"].asInt(), 10002);
    // The package's 2,048 bytes stand in the third field; for the library offered further down,
    // the size moves to the second.
    EXPECT_EQ(reply.json["size"].asString(), "0,0,2048,0,0,0");
    EXPECT_EQ(get(server->httpPort(), "/AssetsManager/assets10002.zip").body.size(), 2048u);

    // A rise of the library level installs the package as the library.
    ASSERT_TRUE(server->offerUpdate("10102", state.write("library.zip", std::string(100, 'l'))));
    EXPECT_EQ(gateway(query).json["size"].asString(), "0,100,0,0,0,0");
    // From 10001 to 20001 the package has a name without a version; from 10105 to 10107 it is
    // named after the version it leads to.
    EXPECT_EQ(server::Downloads::packageName("10001", "20001"), "valdrek.zip");
    EXPECT_EQ(server::Downloads::packageName("10105", "10107"), "assets10107.zip");

    // The offer outlives a restart.
    restart();
    EXPECT_EQ(gateway(query).json["lastupver"].asInt(), 10102);
    // A version that is not a number is refused with -1 rather than read as an old one.
    EXPECT_EQ(gateway("ResourcesUrl.qst?channelid=11001&version=abc&md5=0").json["ret"].asInt(), -1);
}

}  // namespace
}  // namespace server::testing
