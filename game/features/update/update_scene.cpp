#include "game/features/update/update_scene.h"

#include <fmt/format.h>

#include "engine/assets/files.h"
#include "engine/assets/package.h"
#include "engine/base/log.h"
#include "engine/base/main_thread.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "game/core/build_settings.h"
#include "game/core/config/config_data.h"
#include "game/core/events/event_payloads.h"
#include "game/core/events/event_system.h"
#include "game/core/host/login_results.h"
#include "game/core/host/util_jni.h"
#include "game/core/storage/files.h"
#include "game/core/storage/res_config.h"
#include "game/core/text/language.h"
#include "game/core/utils/json.h"
#include "game/core/utils/strings.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/features/login/gateway.h"
#include "game/features/login/login_scene.h"
#include "game/features/login/login_screens.h"
#include "game/features/update/download_worker.h"
#include "game/features/update/file_list.h"
#include "game/features/update/logo_scene.h"
#include "game/features/update/update_archive.h"
#include "game/scenes/loading_progress.h"
#include "game/ui/screen/tips.h"
#include "game/world/effects/bone_animat_manager.h"

namespace {

// The reply lists the sizes of the application package, the library and the resource pack, then three more.
constexpr std::size_t kSizes = 6;
constexpr int kTextDownloading = 946900;
constexpr int kTextFetchingFiles = 946901;
constexpr int kTextRefused = 946902;
// After the update the bar runs on this many points every kBarStep seconds.
constexpr int kBarPoints = 5;
constexpr float kBarStep = 0.1f;
constexpr float kBarWidth = 792;
constexpr float kBarY = 90;
constexpr long kNoSuchFile = 404;  // HTTP status
// The pooled effects of the first fights and the level-up, made once here so that the login's road does not wait
// for them: ids 190000 to 190006.
constexpr int kFirstEffect = 190000;
constexpr int kFirstEffects = 7;

std::string packageName(const std::string& version) {
    return "assets" + version + ".zip";
}

std::filesystem::path saveRoot() {
    return std::filesystem::path(Utils::getSaveFilePath());
}

}  // namespace

UpdateScene* UpdateScene::create() {
    // engine::create runs init.
    return engine::create<UpdateScene>();
}

bool UpdateScene::init() {
    if (auto* ground = engine::Sprite::create(kGround)) {
        ground->setPosition({640, 360});
        ground->setScale(1.5f);
        addChild(ground);
    }
    // The fill grows from the left over its back.
    if (auto* back = engine::Sprite::create(kBarBack)) {
        back->setPosition({640, kBarY});
        addChild(back);
    }
    if (engine::Sprite* fill = engine::Sprite::create(kBarFill)) {
        fill->setAnchorPoint({0, 0.5f});
        fill->setPosition({640 - fill->contentSize().width / 2, kBarY});
        bar_ = fill;
    } else {
        bar_ = engine::ColorLayer::create(engine::Color(214, 170, 72), {kBarWidth, 20});
        bar_->setPosition({640 - kBarWidth / 2, kBarY - 10});
    }
    bar_->setName("UpdateBar");
    bar_->setScaleX(0);
    addChild(bar_);
    percent_ = engine::Label::create("0%", "", 20);
    percent_->setName("UpdatePercent");
    percent_->setPosition({640, kBarY});
    addChild(percent_);
    status_ = engine::Label::create(Language::GetText(911068), "", 24);
    status_->setName("UpdateStatus");
    status_->setPosition({640, kBarY + 45});
    addChild(status_);
    for (int id = kFirstEffect; id < kFirstEffect + kFirstEffects; ++id) {
        world::CBoneAnimatManager::getInstance().getBoneAnimat(id, true);
    }
    return true;
}

UpdateScene::~UpdateScene() {
    stop_->store(true);
    if (!worker_.joinable()) return;
    // Each worker hands its reference to the scene back to the main thread, so the last one is not dropped here;
    // should it be, the worker cannot wait for itself.
    if (worker_.get_id() == std::this_thread::get_id()) {
        worker_.detach();
    } else {
        worker_.join();
    }
}

void UpdateScene::onEnter() {
    engine::Scene::onEnter();
    check();
}

void UpdateScene::show(const std::string& text, int percent) {
    if (status_) status_->setString(text);
    percent = std::clamp(percent, 0, 100);
    shownPercent_ = percent;
    if (bar_) bar_->setScaleX(static_cast<float>(percent) / 100.f);
    if (percent_) percent_->setString(fmt::format("{}%", percent));
}

void UpdateScene::check() {
    step_ = Step::Check;
    show(Language::GetText(911068), 0);
    DBManager* database = DBManager::getInstance();
    const std::string url =
        Gateway::fill(ConfigData::getInstance()->getDOWNURL(),
                      {UtilJNI::getChannelIdForRes(), Utils::getVersionForRes(), database ? database->getMD5() : ""});
    engine::Ref<UpdateScene> self(this);
    Gateway::get(url, "resources_url", false, [self](bool ok, const Json::Value& body) { self->onOffer(ok, body); });
}

bool UpdateScene::readOffer(const Json::Value& body, const std::string& installed, Offer& offer) {
    if (Utils::jsonNumber(body, "ret") != 0 || !body.isMember("ret")) return false;
    offer.base = Utils::jsonText(body, "url");
    offer.version = std::to_string(Utils::jsonNumber(body, "lastupver"));
    offer.webUrl = Utils::jsonText(body, "resourcesurl");
    offer.webBytes = static_cast<std::uint64_t>(std::max<long long>(0, Utils::jsonNumber(body, "resourcessize")));
    offer.kind = updateKind(installed, offer.version);
    // The sizes matter only to an update that is due.
    std::vector<std::string> sizes;
    Utils::split(Utils::jsonText(body, "size"), ",", sizes);
    if (offer.kind != Kind::None && sizes.size() < kSizes) return false;
    // The sizes of the application package, the library and the resource pack come first, in that order.
    switch (offer.kind) {
        case Kind::Application:
            offer.package = "valdrek.zip";
            offer.bytes = std::strtoull(sizes[0].c_str(), nullptr, 10);
            break;
        case Kind::Library:
            offer.package = "libgame.zip";
            offer.bytes = std::strtoull(sizes[1].c_str(), nullptr, 10);
            break;
        case Kind::Resources:
            offer.package = packageName(offer.version);
            offer.bytes = std::strtoull(sizes[2].c_str(), nullptr, 10);
            break;
        case Kind::None: break;
    }
    // A size of 0 still asks, naming 1 MB.
    offer.newer = offer.kind != Kind::None;
    return !offer.newer || offer.base.starts_with("http://") || offer.base.starts_with("https://");
}

UpdateScene::Kind UpdateScene::updateKind(const std::string& installed, const std::string& offered) {
    const long long from = std::atoll(installed.c_str());
    const long long to = std::atoll(offered.c_str());
    if (from / 10'000 < to / 10'000) return Kind::Application;
    if ((from % 10'000) / 100 < (to % 10'000) / 100) return Kind::Library;
    if (from % 100 < to % 100) return Kind::Resources;
    return Kind::None;
}

void UpdateScene::onOffer(bool ok, const Json::Value& body) {
    // The gateway's refusals of this copy of the game: each says why, and the game cannot go on.
    static constexpr std::pair<long long, int> kRefusals[] = {{-1, 900517}, {-2, 900518}, {-3, 900519}};
    for (const auto& [ret, text] : kRefusals) {
        if (!ok || !body.isMember("ret") || Utils::jsonNumber(body, "ret") != ret) continue;
        if (ret == -3) {
            Events::raise(Events::StatCheat{.kind = 2});
        }
        show(Language::GetText(text), 0);
        UITips1::createAndShow(
            Language::GetText(text),
            TipCallback(std::function<void(engine::Object*)>([](engine::Object*) { Utils::gameOff(); })));
        return;
    }
    if (!ok || !readOffer(body, installedVersion(saveRoot()), offer_)) return fail(Failure::CheckInterrupted);
    UtilJNI::setTalkingdataappkey(Utils::jsonText(body, "talkingdataappkey"));
    if (!offer_.newer) return checkFiles();
    ask();
}

std::string UpdateScene::installedVersion(const std::filesystem::path& saveFolder) {
    std::error_code error;
    return std::filesystem::exists(saveFolder / FileList::kFileName, error) ? Utils::getVersionForRes()
                                                                            : std::string(kPackagedVersion);
}

int UpdateScene::megabytes(std::uint64_t bytes) {
    return static_cast<int>(std::max<std::uint64_t>(1, bytes / (1024 * 1024)));
}

void UpdateScene::ask() {
    engine::Ref<UpdateScene> self(this);
    show(Language::GetText(911068), 0);
    // A new application package is the platform's to install: the game hands it over and ends.
    if (offer_.kind == Kind::Application) {
        UITips2::createAndShow(
            Language::GetText(900558), TipCallback(std::function<void(engine::Object*)>([](engine::Object*) {
                UtilJNI::download();
                Utils::gameOff();
            })),
            TipCallback(std::function<void(engine::Object*)>([](engine::Object*) { Utils::gameOff(); })));
        return;
    }
    UITips2::createAndShow(
        Language::GetText(900446, "%d", megabytes(offer_.bytes)),
        TipCallback(std::function<void(engine::Object*)>([self](engine::Object*) { self->download(); })),
        TipCallback(std::function<void(engine::Object*)>([](engine::Object*) { Utils::gameOff(); })));
}

void UpdateScene::download() {
    step_ = Step::Download;
    if (worker_.joinable()) worker_.join();
    show(Language::GetText(kTextDownloading), 0);
    const std::string url = offer_.base + "/AssetsManager/" + offer_.package;
    const std::filesystem::path target = saveRoot() / "download" / offer_.package;
    engine::Ref<UpdateScene> self(this);
    auto stop = stop_;
    engine::PendingWork pending;
    worker_ = std::thread([self, url, target, stop, pending]() mutable {
        const auto result = DownloadWorker::fetch(
            url, target,
            [self](int percent) {
                engine::MainThread::post([self, percent] { self->show(Language::GetText(kTextDownloading), percent); });
            },
            stop.get());
        engine::MainThread::post(
            [self = std::move(self), error = static_cast<int>(result.error)] { self->downloaded(error); });
    });
}

void UpdateScene::downloaded(int error) {
    if (error == static_cast<int>(DownloadWorker::Error::CannotCreate)) return fail(Failure::CannotCreate);
    if (error != static_cast<int>(DownloadWorker::Error::None)) return fail(Failure::Network);
    apply();
}

void UpdateScene::apply() {
    show(Language::GetText(900511), 0);
    Events::raise(Events::CE_DOWNLOAD_INIT);
    if (worker_.joinable()) worker_.join();
    engine::Ref<UpdateScene> self(this);
    const std::filesystem::path zip = saveRoot() / "download" / offer_.package;
    engine::PendingWork pending;
    // Unpacking runs beside the frames, as the transfer did, so that the bar can show how far it has come.
    UpdateArchive::Limits limits;
    limits.mostBytes = UpdateArchive::unpackedLimit(offer_.bytes);
    // A game database that would not open, or holds none of the game's tables, must not replace the one there.
    limits.accept = [](const std::string& path, const std::filesystem::path& written) {
        return std::filesystem::path(path).filename() != kDatabaseName || DBManager::isUsable(written);
    };
    limits.unpacked = [self](int percent) {
        engine::MainThread::post([self, percent] { self->show(Language::GetText(900511), percent); });
    };
    worker_ = std::thread([self, zip, pending, limits = std::move(limits)]() mutable {
        auto outcome = UpdateArchive::applyToFile(zip, saveRoot(), saveRoot() / "addres.db",
                                                  BuildSettings::kUpdatePublicKey, limits);
        std::error_code ignored;
        std::filesystem::remove(zip, ignored);
        engine::MainThread::post(
            [self = std::move(self), outcome = std::move(outcome)]() mutable { self->applied(std::move(outcome)); });
    });
}

void UpdateScene::applied(UpdateArchive::Outcome outcome) {
    const std::filesystem::path packagePath = saveRoot() / "addres.db";
    if (outcome.result == UpdateArchive::Result::Damaged) {
        engine::Log::warn("update: version {} brought a damaged {}", offer_.version, outcome.entry);
        return fail(Failure::Damaged);
    }
    if (outcome.result != UpdateArchive::Result::Applied) {
        engine::Log::warn("update: version {} refused at {}", offer_.version, outcome.entry);
        // A library that fails its signature, or an archive that does not read whole, is a damaged download:
        // fetching it again may mend it. Nothing of it was put in place, and the installed version stays.
        if (outcome.result == UpdateArchive::Result::BadSignature ||
            outcome.result == UpdateArchive::Result::CannotRead) {
            return fail(Failure::Damaged);
        }
        return refuse();
    }
    show(Language::GetText(900511), 100);
    // The package's file is a new one now: mounting it again replaces the old mount in its place, before the
    // packaged resources.
    if (auto package = engine::Package::open(packagePath, engine::Package::Access::ReadWrite)) {
        engine::Files::mount(package);
    }
    // Pictures already shown from the old files must be read again.
    for (const std::string& key : outcome.packageKeys) engine::TextureCache::instance().remove(key);
    if (!FileList::merge(saveRoot(), outcome.plainFiles)) {
        engine::Log::warn("update: the file list could not be written; its files are in place");
    }
    // A version that cannot be saved is not shown either: the next start finds the old one and offers this again.
    if (!PlistHandler::sharedConfig()->store(
            {{"current_assets_version_code", offer_.version}, {"last_version", offer_.version}})) {
        engine::Log::warn("update: version {} is in place but could not be recorded", offer_.version);
    }
    // The update may have brought a new game database.
    if (DBManager* database = DBManager::getInstance()) database->againTableData();
    if (offer_.kind == Kind::Library) return restart();
    checkFiles();
}

void UpdateScene::restart() {
    show(Language::GetText(900511), 100);
    UITips1::createAndShow(
        Language::GetText(900447),
        TipCallback(std::function<void(engine::Object*)>([](engine::Object*) { UtilJNI::restart(); })));
}

void UpdateScene::checkFiles() {
    step_ = Step::Files;
    if (worker_.joinable()) worker_.join();
    const std::vector<std::string> missing = FileList::pending(saveRoot());
    if (missing.empty()) return updateWebRes();
    show(Language::GetText(kTextFetchingFiles), 0);
    engine::Ref<UpdateScene> self(this);
    auto stop = stop_;
    const std::string base = offer_.base + "/AssetsManager/";
    engine::PendingWork pending;
    worker_ = std::thread([self, base, stop, pending]() mutable {
        const auto left =
            FileList::fetchPending(saveRoot(), [&](const std::string& name, const std::filesystem::path& target) {
                const DownloadWorker::Result result = DownloadWorker::fetch(base + name, target, {}, stop.get());
                // A name the server has never heard of came from a damaged list: asking again would never end.
                if (result.code == kNoSuchFile) {
                    engine::Log::warn("update: the list names {}, which the download server does not have", name);
                    return FileList::forget(saveRoot(), name);
                }
                return result.error == DownloadWorker::Error::None;
            });
        engine::MainThread::post([self = std::move(self), missing = left.size()] {
            if (missing > 0) return self->fail(Failure::Network);
            self->updateWebRes();
        });
    });
}

namespace {

std::filesystem::path webResFile() {
    return saveRoot() / "high" / "webres.db";
}

}  // namespace

void UpdateScene::mountWebRes() {
    const std::optional<std::filesystem::path> found = engine::Files::locate("webres.db");
    if (!found || engine::Files::mounted(*found)) return;
    std::shared_ptr<engine::Package> package;
    if (LogoScene::looksWhole(*found)) {
        package = engine::Package::open(*found, engine::Package::Access::ReadWrite);
        if (!package) package = engine::Package::open(*found, engine::Package::Access::ReadOnly);
    }
    if (package) {
        engine::Files::mount(package);
    } else {
        engine::Log::info("load zpk error ! Path = {}", found->string());
    }
}

void UpdateScene::updateWebRes() {
    step_ = Step::WebResources;
    // A copy cut short by a killed start is no copy.
    std::error_code error;
    if (std::filesystem::exists(webResFile(), error) && !LogoScene::looksWhole(webResFile())) {
        std::filesystem::remove(webResFile(), error);
    }
    if (engine::Files::locate("webres.db") || offer_.webBytes == 0 || offer_.webUrl.empty()) {
        mountWebRes();
        return fillBarToLogin();
    }
    engine::Ref<UpdateScene> self(this);
    UITips2::createAndShow(
        Language::GetText(911070, "%d", megabytes(offer_.webBytes)),
        TipCallback(std::function<void(engine::Object*)>([self](engine::Object*) { self->downloadWebRes(); })),
        TipCallback(std::function<void(engine::Object*)>([](engine::Object*) { Utils::gameOff(); })));
}

void UpdateScene::downloadWebRes() {
    if (worker_.joinable()) worker_.join();
    show(Language::GetText(911082), 0);
    engine::Ref<UpdateScene> self(this);
    auto stop = stop_;
    const std::string url = offer_.webUrl;
    engine::PendingWork pending;
    worker_ = std::thread([self, url, stop, pending]() mutable {
        const auto result = DownloadWorker::fetch(
            url, webResFile(),
            [self](int percent) {
                engine::MainThread::post([self, percent] { self->show(Language::GetText(911082), percent); });
            },
            stop.get());
        engine::MainThread::post([self = std::move(self), ok = result.error == DownloadWorker::Error::None] {
            if (!ok) return self->fail(Failure::Network);
            if (!LogoScene::looksWhole(webResFile())) {
                std::error_code ignored;
                std::filesystem::remove(webResFile(), ignored);
                return self->fail(Failure::Damaged);
            }
            self->updateWebRes();
        });
    });
}

void UpdateScene::fail(Failure failure) {
    struct Box {
        const char* text;  // a key of language.plist: the check may fail before the game database is read
        bool retry;
    };
    static constexpr Box kBoxes[] = {{"CREATE_FILE_FAIL", false},
                                     {"LANGUAGE_CONNECT_INTERRUPT", true},
                                     {"FILE_DAMAGE", true},
                                     {"LANGUAGE_CHECK_ASSETS_UPDATE_INTERRUPT", false}};
    const Box& box = kBoxes[static_cast<int>(failure)];
    const std::string text = LanguageConfig::sharedConfig()->getPath(box.text);
    // The bar stays where the transfer stopped: a retry goes on from there.
    if (status_) status_->setString(text);
    const TipCallback end(std::function<void(engine::Object*)>([](engine::Object*) { Utils::gameOff(); }));
    if (failure == Failure::CheckInterrupted) return UITips1::createAndShow(text, end);
    if (!box.retry) return UITips2::createAndShow(text, end, end);
    engine::Ref<UpdateScene> self(this);
    UITips2::createAndShow(text, TipCallback(std::function<void(engine::Object*)>([self](engine::Object*) {
                               switch (self->step_) {
                                   case Step::Download: return self->download();
                                   case Step::Files: return self->checkFiles();
                                   case Step::WebResources: return self->downloadWebRes();
                                   case Step::Check: return self->check();
                               }
                           })),
                           end);
}

void UpdateScene::refuse() {
    const std::string text = Language::GetText(kTextRefused);
    if (status_) status_->setString(text);
    engine::Ref<UpdateScene> self(this);
    UITips1::createAndShow(
        text, TipCallback(std::function<void(engine::Object*)>([self](engine::Object*) { self->checkFiles(); })));
}

void UpdateScene::fillBarToLogin() {
    engine::Ref<UpdateScene> self(this);
    // Every update is in place by now, so the pictures decoded here are the ones the login shows.
    if (!warming_) {
        warming_ = true;
        engine::TextureCache::instance().loadAsync(loginTextures(), {}, [self] { self->warmed_ = true; });
    }
    if (shownPercent_ >= 100 && warmed_) {
        unschedule("fillBar");
        return toLogin();
    }
    const std::string text = status_ ? status_->string() : std::string();
    show(text, shownPercent_ + kBarPoints);
    // One repeating timer, not one armed again at each step, which would be late by a part of a frame each time: the
    // bar keeps its pace at any frame rate.
    schedule("fillBar", kBarStep, [this](float) { fillBarToLogin(); });
}

const std::vector<std::string>& UpdateScene::loginLayouts() {
    static const std::vector<std::string> layouts{UILogin::kLayout,
                                                  LoginScene::kCoverLayout,
                                                  UIPassport::kLayout,
                                                  UIServerList::kLayout,
                                                  UIServerListScroll::kLayout,
                                                  UIServerListButton::kLayout,
                                                  UIPlayerInputName::kLayout,
                                                  UICreateRole::kLayout,
                                                  UIMovie01_07::kLayout,
                                                  UIMovieCloseBtn::kLayout,
                                                  UIAgreementKR::kLayout,
                                                  UILoginKRBind::kLayout};
    return layouts;
}

std::vector<std::string> UpdateScene::loginTextures() {
    std::vector<std::string> names = scenes::layoutTextures(loginLayouts());
    // The login scene adds this sheet itself, for a picture of the regional edition.
    names.emplace_back("20130603/ResourcesNew/UI_Main_i_1.plist");
    return names;
}

void UpdateScene::toLogin() {
    if (leaving_) return;
    leaving_ = true;
    DataManager::getInstance()->setIsGongGaoShow20084(false);
    // The platform says the player has logged in before: the login goes in by itself.
    if (std::atoi(qv_isFirstLogin.c_str()) == 0) {
        engine::Log::info("autologin = 0");
        DataManager::getInstance()->setIsAutoLogin(true);
    }
    runLoginScene();
}

void runUpdateScene() {
    if (UpdateScene* scene = UpdateScene::create()) engine::Director::instance().replaceScene(scene);
}
