#include "game/features/update/logo_scene.h"

#include <array>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "engine/actions/actions.h"
#include "engine/assets/files.h"
#include "engine/assets/package.h"
#include "engine/base/log.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/core/config/config_data.h"
#include "game/core/storage/files.h"
#include "game/core/storage/res_config.h"
#include "game/features/update/update_scene.h"

namespace {

constexpr const char* kNoticePicture = "fangchengmi.png";
constexpr const char* kStorePicture = "20130603/ResourcesNew/GooglePlay.png";
constexpr const char* kLogoPicture = "20130603/ResourcesNew/ui_tongyong_logo_3.png";
constexpr int kRegionalPlatform = 2;
// Each step its own key: a step schedules the next from inside its own callback.
constexpr const char* kStartKey = "logoStart";
constexpr const char* kNoticeKey = "logoNotice";
constexpr const char* kLogoKey = "logoRegional";
constexpr const char* kLastKey = "logoLast";

// Changes the picture's image; a picture that cannot be read leaves the one shown.
void showPicture(engine::Sprite* picture, const char* file) {
    if (engine::Sprite* next = engine::Sprite::create(file)) picture->setSpriteFrame(next->spriteFrame());
}

std::filesystem::path saveFolder() {
    return Utils::getSaveFilePath();
}

// Copies a packaged file of "high/" into the save folder's "high/" when no copy is there yet; true when it copied.
// The copy is written under a temporary name and renamed, so a start killed mid-copy leaves no half file.
bool copyPackaged(const std::string& name) {
    const std::filesystem::path destination = saveFolder() / "high" / name;
    const std::optional<std::filesystem::path> packaged = engine::Files::locate("high/" + name);
    if (!packaged) return false;
    std::error_code error;
    // A copy of another size than the packaged file was cut short by a write that did not finish: it goes again.
    if (std::filesystem::exists(destination, error)) {
        if (std::filesystem::file_size(destination, error) == std::filesystem::file_size(*packaged, error))
            return false;
        engine::Log::info("logo: {} in the save folder is damaged and is copied again", name);
    }
    std::ifstream in(*packaged, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) return false;
    std::filesystem::create_directories(destination.parent_path(), error);
    return engine::Files::writeAtomic(destination.string(), bytes);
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
    // Decoded during the start delay, so that no picture of the sequence costs a long frame when it appears.
    engine::TextureCache& textures = engine::TextureCache::instance();
    textures.loadAsync(kNoticePicture, {});
    if (ConfigData::getInstance()->getPlatformType() == kRegionalPlatform) {
        textures.loadAsync(kStorePicture, {});
        textures.loadAsync(kLogoPicture, {});
    }
    return true;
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
    CopyZpkRes();
    auto toCheck = [] { runUpdateScene(); };
    if (!picture) {
        layer->scheduleOnce(kLastKey, kFadeDelay + kFadeTime, toCheck);
        return;
    }
    picture->runAction(engine::sequence(
        {engine::delay(kFadeDelay), engine::fadeOut(kFadeTime), engine::callFunction(std::move(toCheck))}));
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

void LogoScene::CopyZpkRes() {
    // A kill in the middle of a write leaves its temporary behind, as large as the file it was to replace.
    for (const std::filesystem::path& folder : {saveFolder(), engine::Files::writablePath()})
        engine::Files::removeUnfinished(folder);
    Utils::deleteSdCardResource();
    // Copied files are never overwritten: a newer packaged copy comes in only after the wipe above. Each copy goes
    // under a temporary name first, so a start killed mid-copy leaves no half file under the real one.
    for (const char* name : {"font.ttf", "package.db"}) {
        if (!copyPackaged(name)) engine::Log::info("copyResource {} to SD fail !", name);
    }

    const std::filesystem::path downloaded = saveFolder() / "addres.db";
    std::error_code error;
    std::shared_ptr<engine::Package> package;
    if (!std::filesystem::exists(downloaded, error)) {
        Utils::createDownloadedDir();
        package = engine::Package::create(downloaded);
    } else if (!looksWhole(downloaded) ||
               !(package = engine::Package::open(downloaded, engine::Package::Access::ReadWrite))) {
        // A damaged package of downloads: everything downloaded goes, and the next update check fetches it again.
        Utils::downloadErrorCatch("addres.apkDestroy", 99);
        Utils::wipeDownloadedResources();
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
