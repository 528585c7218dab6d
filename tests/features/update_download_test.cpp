// The download worker against a local HTTP server: a cut transfer resumes, and error pages are never files.
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <thread>

#include "game/features/update/download_worker.h"
#include "tests/support/folders.h"

namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 20000; ++i) body += static_cast<char>('a' + i % 26);
        server.Get("/whole.zip", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(body, "application/octet-stream");
        });
        // The first answer stops halfway through, as a dropped link would; later ones are whole and take ranges.
        server.Get("/cut.zip", [this](const httplib::Request& request, httplib::Response& response) {
            ++cutRequests;
            ranges.push_back(request.get_header_value("Range"));
            if (cutRequests == 1) {
                response.set_content_provider(body.size(), "application/octet-stream",
                                              [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                                  if (offset >= body.size() / 2) return false;
                                                  sink.write(body.data() + offset, body.size() / 2);
                                                  return true;
                                              });
                return;
            }
            response.set_content(body, "application/octet-stream");
        });
        // Refuses every range, saying the file's length.
        server.Get("/told.zip", [this](const httplib::Request& request, httplib::Response& response) {
            if (request.has_header("Range")) {
                response.status = 416;
                response.set_header("Content-Range", "bytes */" + std::to_string(body.size()));
                return;
            }
            response.set_content(body, "application/octet-stream");
        });
        server.Get("/empty.txt", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("", "text/plain");
        });
        server.Get("/elsewhere.zip", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("file:///etc/hostname");
        });
        server.Get("/missing.zip", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("<html>not here</html>", "text/html");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void TearDown() override {
        server.stop();
        thread.join();
    }
    std::string url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    TempFolder folder;
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::string body;
    int cutRequests = 0;
    std::vector<std::string> ranges;
};

}  // namespace

TEST_F(DownloadTest, ACutTransferKeepsItsPartAndTheNextOneResumes) {
    const auto target = folder.path() / "high/assets10002.zip";
    const auto first = DownloadWorker::fetch(url("/cut.zip"), target, {});
    EXPECT_EQ(first.error, DownloadWorker::Error::Network);
    EXPECT_FALSE(std::filesystem::exists(target));
    const auto kept = std::filesystem::file_size(DownloadWorker::partName(target));
    EXPECT_GT(kept, 0u);
    EXPECT_LT(kept, body.size());

    std::vector<int> percents;
    const auto second = DownloadWorker::fetch(url("/cut.zip"), target,
                                              [&](const DownloadWorker::Progress& p) { percents.push_back(p.percent); });
    EXPECT_EQ(second.error, DownloadWorker::Error::None);
    EXPECT_EQ(second.code, 206);
    EXPECT_EQ(second.resumedAt, kept);
    EXPECT_EQ(ranges.at(1), "bytes=" + std::to_string(kept) + "-");
    EXPECT_EQ(readFile(target), body);
    EXPECT_FALSE(std::filesystem::exists(DownloadWorker::partName(target)));
    ASSERT_FALSE(percents.empty());
    EXPECT_GT(percents.front(), 0);  // the resumed part counts from where it was
    EXPECT_EQ(percents.back(), 100);
}

TEST_F(DownloadTest, AFullAnswerRestartsAPartThatDoesNotBelong) {
    const auto target = folder.path() / "whole.zip";
    // A part longer than the file: the range cannot be served, so the part goes and the next try starts over.
    folder.write("whole.zip.part", std::string(body.size() + 10, 'x'));
    const auto refused = DownloadWorker::fetch(url("/whole.zip"), target, {});
    EXPECT_EQ(refused.error, DownloadWorker::Error::Network);
    EXPECT_EQ(refused.code, 416);
    const auto again = DownloadWorker::fetch(url("/whole.zip"), target, {});
    EXPECT_EQ(again.error, DownloadWorker::Error::None);
    EXPECT_EQ(again.code, 200);
    EXPECT_EQ(readFile(target), body);
}

TEST_F(DownloadTest, AnErrorPageOrAnotherSchemeIsNoFile) {
    const auto target = folder.path() / "missing.zip";
    const auto missing = DownloadWorker::fetch(url("/missing.zip"), target, {});
    EXPECT_EQ(missing.error, DownloadWorker::Error::Network);
    EXPECT_EQ(missing.code, 404);
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_FALSE(std::filesystem::exists(DownloadWorker::partName(target)));

    folder.write("secret", "local file");
    const auto local = DownloadWorker::fetch("file://" + (folder.path() / "secret").string(), target, {});
    EXPECT_EQ(local.error, DownloadWorker::Error::Network);
    EXPECT_FALSE(std::filesystem::exists(target));
    // Nor does a redirect lead there.
    const auto redirected = DownloadWorker::fetch(url("/elsewhere.zip"), target, {});
    EXPECT_EQ(redirected.error, DownloadWorker::Error::Network);
    EXPECT_FALSE(std::filesystem::exists(target));
}

// A whole answer is one whose percent reached 100: an empty file, which reports none, is no file, and a second
// transfer reports its own percents from the start, counting the bytes of the whole file.
TEST_F(DownloadTest, EachTransferIsJudgedByItsOwnBytes) {
    const auto empty = folder.path() / "empty.txt";
    std::vector<DownloadWorker::Progress> reports;
    const auto hear = [&](const DownloadWorker::Progress& p) { reports.push_back(p); };
    EXPECT_EQ(DownloadWorker::fetch(url("/empty.txt"), empty, hear).error, DownloadWorker::Error::Network);
    EXPECT_FALSE(std::filesystem::exists(empty));
    EXPECT_TRUE(reports.empty());

    for (const char* name : {"one.zip", "two.zip"}) {
        reports.clear();
        EXPECT_EQ(DownloadWorker::fetch(url("/whole.zip"), folder.path() / name, hear).error,
                  DownloadWorker::Error::None);
        ASSERT_FALSE(reports.empty()) << name;
        EXPECT_EQ(reports.back().percent, 100) << name;
        EXPECT_EQ(reports.back().downloaded, static_cast<double>(body.size())) << name;
        EXPECT_EQ(reports.back().total, static_cast<double>(body.size())) << name;
        EXPECT_GE(reports.back().speed, 0) << name;
        EXPECT_EQ(readFile(folder.path() / name), body) << name;
    }
}

// A stop after the last byte and before the rename leaves a whole part: the next start finds it whole, whether the
// refusal of its range gives the file's length or the length has to be asked for.
TEST_F(DownloadTest, AWholePartLeftBeforeItsRenameIsRecognisedAsComplete) {
    for (const char* name : {"/told.zip", "/whole.zip"}) {
        const auto target = folder.path() / ("got" + std::string(name));
        folder.write("got" + std::string(name) + ".part", body);
        const auto result = DownloadWorker::fetch(url(name), target, {});
        EXPECT_EQ(result.error, DownloadWorker::Error::None) << name;
        EXPECT_EQ(result.resumedAt, body.size()) << name;
        EXPECT_EQ(readFile(target), body) << name;
        EXPECT_FALSE(std::filesystem::exists(DownloadWorker::partName(target))) << name;
    }
}
