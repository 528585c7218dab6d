// The update check between the logo and the login: asks the gateway for the offered version, fetches and applies
// a newer package, and goes on to the login with the update applied whole or not at all.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <json/value.h>

#include "engine/scene/layer.h"
#include "engine/text/label.h"
#include "game/features/update/download_worker.h"
#include "game/features/update/update_archive.h"

class UpdateScene : public engine::Scene {
public:
    // The scene's own pictures, which the logo has decoded before the scene comes.
    static constexpr const char* kGround = "20130603/ResourcesNew/bg_dynamic2.jpg";
    static constexpr const char* kBarBack = "20130603/ResourcesNew/ui_common_back.png";
    static constexpr const char* kBarFill = "20130603/ResourcesNew/ui_common_down.png";

    static UpdateScene* create();
    bool init();
    ~UpdateScene() override;
    void onEnter() override;

    // What a newer version brings, by the highest of its three levels that rose: a version v is the application
    // package v / 10000, the native library (v % 10000) / 100 and the resources v % 100. A level that is higher here
    // than offered brings nothing.
    enum class Kind { None, Resources, Library, Application };
    static Kind updateKind(const std::string& installed, const std::string& offered);

    // Reads the gateway's answer: what to fetch, or that nothing is newer. False for an answer it cannot use.
    struct Offer {
        std::string base;
        std::string version;
        bool newer = false;
        Kind kind = Kind::None;
        std::string package;      // the file below "/AssetsManager/"
        std::uint64_t bytes = 0;  // its size, as the answer gives it
        std::string webUrl;       // the web resource package, fetched once
        std::uint64_t webBytes = 0;
    };
    // The version the check compares with the offered one: the recorded version once an update has left its file
    // list in the save folder, else the packaged one.
    static constexpr const char* kPackagedVersion = "10001";
    static std::string installedVersion(const std::filesystem::path& saveFolder);
    // The size that the box before a download names: whole megabytes, at least 1.
    static int megabytes(std::uint64_t bytes);
    // An archive that did not unpack is a damaged download, which the box of a damaged file offers to fetch again:
    // one that did not read whole, a library without its signature, a file the checks refused, or storage that
    // refused a write, which room freed since may mend. An archive with hostile names or more bytes than it may
    // hold is refused instead, and the game goes on with what it had: fetching the same again would bring the same.
    static bool fetchAgain(UpdateArchive::Result result);
    // The text a worker's error hands to the error hook: the error's code (0 storage, 1 network, 3 a damaged
    // file), whether the package took every entry, and what the transfer left; for storage also where it wrote.
    static std::string errorReport(int code, bool packageWhole, const DownloadWorker::Result& transfer,
                                   const std::string& storage, const std::string& package);
    // A download's report: its exact percent with two decimals until the whole is in, then the whole percent and
    // the installing text, as for the unpacking, whose reports count no bytes.
    void showProgress(const DownloadWorker::Progress& progress);
    static bool readOffer(const Json::Value& body, const std::string& installed, Offer& offer);
    // The layouts of the login's screens and the opening movie.
    static const std::vector<std::string>& loginLayouts();
    // The sheets and pictures that the login's layouts name, and the sheet the login scene adds: decoded while the
    // bar fills, so that no screen of the login decodes one when it opens.
    static std::vector<std::string> loginTextures();

private:
    void check();
    void onOffer(bool ok, const Json::Value& body);
    // Asks before a download, with its size; no ends the game, as the game cannot go on without the new version.
    void ask();
    void download();
    void downloaded(const DownloadWorker::Result& result);
    void apply();
    void applied(UpdateArchive::Outcome outcome);
    // A new library is put to use by a start of the game over it.
    void restart();
    // Fetches the listed files that have gone from the save folder, then the web resources.
    void checkFiles();
    // Offers the web resource package when it is not there yet, then mounts it and goes on to the login.
    void updateWebRes();
    void downloadWebRes();
    static void mountWebRes();
    // The boxes of a step that failed, by what went wrong: a transfer that broke off or a damaged file may be tried
    // again, resuming; storage that cannot be written, or an update check that got no usable answer, ends the game.
    enum class Failure { CannotCreate, Network, Damaged, CheckInterrupted };
    void fail(Failure failure);
    // An update that its checks refused: nothing of it was applied, and the game goes on with what it had.
    void refuse();
    // The bar runs on to its end, five points a tenth of a second, then the login follows.
    void fillBarToLogin();
    void toLogin();
    void show(const std::string& text, int percent);
    void setBar(int percent);
    // Reports of a worker's thread, shown on the main thread.
    std::function<void(const DownloadWorker::Progress&)> progressReports();

    engine::Ref<engine::Label> status_, percent_;
    engine::Ref<engine::Node> bar_;
    Offer offer_;
    // What a retry after a failure does again.
    enum class Step { Check, Download, Files, WebResources } step_ = Step::Check;
    std::thread worker_;
    std::shared_ptr<std::atomic<bool>> stop_ = std::make_shared<std::atomic<bool>>(false);
    bool leaving_ = false;
    bool warming_ = false;  // the login's pictures are on their way
    bool warmed_ = false;
    int shownPercent_ = 0;
    DownloadWorker::Result lastTransfer_;  // of the step that failed
    bool packageWhole_ = true;             // false once the package refused an entry
};

void runUpdateScene();
