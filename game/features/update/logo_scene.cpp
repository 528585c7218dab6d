#include "game/features/update/logo_scene.h"

#include <array>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/assets/files.h"
#include "engine/assets/package.h"
#include "engine/base/log.h"
#include "engine/base/main_thread.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/text/font.h"
#include "engine/text/label.h"
#include "game/core/config/config_data.h"
#include "game/core/storage/files.h"
#include "game/core/storage/res_config.h"
#include "game/features/update/update_scene.h"
#include "game/ui/screen/tips.h"

namespace {

constexpr const char* kNoticePicture = "fangchengmi.png";
constexpr const char* kStorePicture = "20130603/ResourcesNew/GooglePlay.png";
constexpr const char* kLogoPicture = "20130603/ResourcesNew/ui_tongyong_logo_3.png";
constexpr int kRegionalPlatform = 2;
constexpr float kLabelSize = 24;  // points; the face is shared by every size
// Each step its own key: a step schedules the next from inside its own callback.
constexpr const char* kStartKey = "logoStart";
constexpr const char* kNoticeKey = "logoNotice";
constexpr const char* kLogoKey = "logoRegional";
constexpr const char* kLastKey = "logoLast";

// Changes the picture's image; a picture that cannot be read leaves the one shown.
void showPicture(engine::Sprite* picture, const char* file) {
    if (engine::Sprite* next = engine::Sprite::create(file)) picture->setSpriteFrame(next->spriteFrame());
}

// The packaged files of "high/" that live in the save folder's "high/".
constexpr std::array<const char*, 2> kCopied = {"font.ttf", "package.db"};

std::filesystem::path saveFolder() {
    return Utils::getSaveFilePath();
}

// Copies a packaged file of "high/" into `save`'s "high/" when no copy is there yet; true when it copied. Any thread.
// The copy is written under a temporary name and renamed, so a start killed mid-copy leaves no half file.
bool copyPackaged(const std::filesystem::path& save, const std::string& name) {
    const std::filesystem::path destination = save / "high" / name;
    const std::optional<std::filesystem::path> packaged = engine::Files::locate("high/" + name);
    if (!packaged) return false;
    std::error_code error;
    // A copy of another size than the packaged file was cut short by a write that did not finish: it goes again.
    if (std::filesystem::exists(destination, error)) {
        if (std::filesystem::file_size(destination, error) == std::filesystem::file_size(*packaged, error))
            return false;
        engine::Log::info("logo: {} in the save folder is damaged and is copied again", name);
    }
    const std::optional<std::string> bytes = engine::Files::readAt(*packaged);
    return bytes && engine::Files::writeAtomic(destination, *bytes);
}

}  // namespace

LogoScene* LogoScene::create() {
    // engine::create runs init.
    return engine::create<LogoScene>();
}

bool LogoScene::init() {
    layer_ = engine::create<engine::Layer>();
    if (!layer_) return false;
    layer_->setTag(kLogoLayerTag);
    layer_->setName("LogoLayer");
    addChild(layer_);
    if (auto* ground = engine::ColorLayer::create(engine::Color(12, 14, 22))) layer_->addChild(ground);
    // Decoded during the start delay, so that no picture of the sequence, nor of the update check that follows,
    // costs a long frame when it appears.
    engine::TextureCache& textures = engine::TextureCache::instance();
    textures.loadAsync(kNoticePicture, {});
    if (ConfigData::getInstance()->getPlatformType() == kRegionalPlatform) {
        textures.loadAsync(kStorePicture, {});
        textures.loadAsync(kLogoPicture, {});
    }
    for (const char* picture : {UpdateScene::kGround, UpdateScene::kBarBack, UpdateScene::kBarFill})
        textures.loadAsync(picture, {});
    return true;
}

LogoScene::~LogoScene() {
    // The copier holds the scene until it has posted its result, so it is done or about to be.
    if (copier_.joinable()) copier_.join();
    UITipsWaiting::hideUI();
}

engine::Object* LogoScene::run() {
    LogoScene* scene = create();
    if (!scene) return nullptr;
    engine::Director::instance().runWithScene(scene);
    return scene->logoLayer();
}

void LogoScene::initLoginScene(engine::Node* layer) {
    // Each step holds the layer until it has run; a node's timers outlive it when it goes without a clean-up.
    engine::Ref<engine::Node> keep(layer);
    layer->scheduleOnce(kStartKey, kStartDelay, [keep] {
        engine::Node* layer = keep.get();
        const bool regional = ConfigData::getInstance()->getPlatformType() == kRegionalPlatform;
        engine::Sprite* picture = engine::Sprite::create(regional ? kStorePicture : kNoticePicture);
        if (!picture) {
            // A start that stopped here would never reach the login: it goes on without the picture.
            engine::Log::warn("logo: the first picture cannot be shown; the start goes on without it");
            return nextAutoJump(layer, nullptr);
        }
        picture->setName("LogoPicture");
        picture->setPosition({640, 360});
        layer->addChild(picture);
        if (!regional) {
            layer->scheduleOnce(kNoticeKey, kNoticeTime, [keep, picture] { nextAutoJump(keep.get(), picture); });
            return;
        }
        layer->scheduleOnce(kLogoKey, kRegionalLogoTime, [keep, picture] {
            showPicture(picture, kLogoPicture);
            keep->scheduleOnce(kNoticeKey, kRegionalLogoTime, [keep, picture] {
                showPicture(picture, kNoticePicture);
                keep->scheduleOnce(kLastKey, kRegionalNoticeTime,
                                   [keep, picture] { nextAutoJump(keep.get(), picture); });
            });
        });
    });
}

void LogoScene::nextAutoJump(engine::Node* layer, engine::Node* picture) {
    // A layer taken off its scene has no start to go on with.
    auto* scene = dynamic_cast<LogoScene*>(layer->parent());
    if (!scene) return;
    scene->CopyZpkRes([keep = engine::Ref<engine::Node>(layer), shown = engine::Ref<engine::Node>(picture)] {
        auto toCheck = [] { runUpdateScene(); };
        if (!shown) {
            keep->scheduleOnce(kLastKey, kFadeDelay + kFadeTime, toCheck);
            return;
        }
        shown->runAction(engine::sequence(
            {engine::delay(kFadeDelay), engine::fadeOut(kFadeTime), engine::callFunction(std::move(toCheck))}));
    });
}

bool LogoScene::looksWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 32> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return false;
    static constexpr char kMagic[] = "SQLite format 3";
    if (!std::equal(std::begin(kMagic), std::end(kMagic), header.begin())) return false;
    // Big-endian: the page size at byte 16 (1 stands for 65536), the page count at byte 28.
    std::uintmax_t page = (header[16] << 8) | header[17];
    if (page == 1) page = 65536;
    const std::uintmax_t pages =
        (std::uintmax_t{header[28]} << 24) | (header[29] << 16) | (header[30] << 8) | header[31];
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || page < 512 || size < page || size % page != 0) return false;
    return pages == 0 || size >= pages * page;
}

void LogoScene::CopyZpkRes(std::function<void()> mounted) {
    // A kill in the middle of a write leaves its temporary behind, as large as the file it was to replace.
    for (const std::filesystem::path& folder : {saveFolder(), engine::Files::writablePath()})
        engine::Files::removeUnfinished(folder);
    Utils::deleteSdCardResource();
    // Copied files are never overwritten: a newer packaged copy comes in only after the wipe above. The worker never
    // copies a reference: what it holds it moves on to the rendering thread, where counts may change.
    if (copier_.joinable()) copier_.join();
    engine::PendingWork pending;
    copier_ = std::thread([self = engine::Ref<LogoScene>(this), save = saveFolder(), mounted = std::move(mounted),
                           pending]() mutable {
        std::vector<std::string> failed;
        for (const char* name : kCopied) {
            if (!copyPackaged(save, name)) failed.emplace_back(name);
        }
        engine::MainThread::post([self = std::move(self), failed = std::move(failed), mounted = std::move(mounted)] {
            // Not copying includes a copy already in place, so this line comes on every start after the first.
            for (const std::string& name : failed) engine::Log::info("copyResource {} to SD fail !", name);
            mountPackages();
            // The labels' face is read here, in a frame with room, rather than by the first label of the update check.
            engine::FontCache::instance().get("", kLabelSize);
            if (mounted) mounted();
        });
    });
}

void LogoScene::mountPackages() {
    const std::filesystem::path downloaded = saveFolder() / "addres.db";
    std::error_code error;
    std::shared_ptr<engine::Package> package;
    if (!std::filesystem::exists(downloaded, error)) {
        Utils::createDownloadedDir();
        package = engine::Package::create(downloaded);
    } else if (!looksWhole(downloaded) ||
               !(package = engine::Package::open(downloaded, engine::Package::Access::ReadWrite))) {
        // A damaged package of downloads: everything in the save folder goes, and the next update check fetches it
        // again. The resource settings stay: without the file list the check counts the packaged version.
        Utils::downloadErrorCatch("addres.apkDestroy", 99);
        Utils::removefile(saveFolder().string(), 0);
        package = engine::Package::create(downloaded);
        Utils::resetRawResourceRankLevel();
    }
    // Downloads are searched before the packaged resources.
    if (package) engine::Files::mount(package);

    const std::string packaged = engine::Files::locate("package.db").value_or(std::filesystem::path("package.db"));
    std::shared_ptr<engine::Package> resources;
    if (looksWhole(packaged)) resources = engine::Package::open(packaged, engine::Package::Access::ReadOnly);
    if (resources) {
        engine::Files::mount(resources);
    } else {
        engine::Log::info("load zpk error ! Path = {}", packaged);
    }
    PlistHandler::sharedConfig()->saveDataToFile();
}
