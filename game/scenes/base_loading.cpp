/*
 * Keeps two running totals, assets expected and assets arrived, and fires the finish callback once
 * the second catches up with the first. Each asynchronous load ends in assetsCountRetain(), which
 * also drives the grouped sheets: one arrival starts the next sheet, so a group has one load under
 * way at a time.
 */
#include "game/scenes/base_loading.h"

#include "engine/base/log.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "game/ui/media/custom_asset_manager.h"

namespace scenes {

namespace {
constexpr int kLoadingAsset = 11;  // pictures of the loading screens themselves
}

BaseLoading::~BaseLoading() {
    disposeLoadingAsset();
}

void BaseLoading::disposeLoadingAsset() {
    if (CustomAssetManager* assets = CustomAssetManager::sharedAssetManager()) assets->disposeAssets(kLoadingAsset);
}

BaseLoading::AsyncLoad& BaseLoading::asyncLoad() {
    // One loader shared by every instance; assigning to the returned reference replaces it for all
    // of them.
    static AsyncLoad load = [](const std::string& sheet, int type, std::function<void(engine::Texture*)> loaded) {
        CustomAssetManager::sharedAssetManager()->asyncloadAssetToSpriteFrameCache(sheet, type, std::move(loaded));
    };
    return load;
}

void BaseLoading::prepareAssetCount(const std::vector<std::string>& names, int type) {
    for (const std::string& name : names) prepareAssetCount(name, type);
}

// Only raises the expected total and starts no load, so the finish waits until assetsCountRetain()
// has been called for this asset too.
void BaseLoading::prepareAssetCount(const std::string& name, int type) {
    queued_.push_back(name);
    queuedTypes_.push_back(type);
    ++assets_;
}

void BaseLoading::loadAsset(const std::string& name, int type) {
    CustomAssetManager::sharedAssetManager()->loadAsset(name, type);
}

void BaseLoading::loadSpriteSheetAsset(const std::string& name, int type) {
    CustomAssetManager::sharedAssetManager()->loadAssetToSpriteFrameCache(name, type);
}

void BaseLoading::startSheet(const std::string& name, int type) {
    // The callback keeps a reference to the layer, so that it can still count a picture that
    // arrives late.
    engine::Ref<BaseLoading> self(this);
    asyncLoad()(name, type, [self, name](engine::Texture* texture) {
        // The sheet's frames on the loaded picture; a failed picture still counts, so that the loading goes on.
        if (texture) engine::SpriteFrameCache::instance().addSheet(name);
        self->assetsCountRetain();
    });
}

void BaseLoading::loadSpriteSheetAssetAsync(const std::vector<std::string>& names, int type) {
    // Counted before any load starts: adding one per turn, a callback arriving at once would see 1
    // of 1 and finish too early.
    assets_ += static_cast<int>(names.size());
    for (const std::string& name : names) startSheet(name, type);
}

void BaseLoading::loadTexture2DAssetAsync(const std::vector<std::string>& names, int type) {
    assets_ += static_cast<int>(names.size());
    engine::Ref<BaseLoading> self(this);
    for (const std::string& name : names) {
        CustomAssetManager::sharedAssetManager()->asyncLoadAssetToTextureCache(
            name, type, [self](engine::Texture*) { self->assetsCountRetain(); });
    }
}

void BaseLoading::loadSpriteSheetAssetAsync(const std::vector<std::string>& names, int type, bool startNow) {
    // An empty group has no front() to start and no arrival to move past it.
    if (names.empty()) return;
    groups_.push_back({names, type});
    assets_ += static_cast<int>(names.size());
    if (!startNow || groups_.size() != 1) return;
    group_ = 0;
    inGroup_ = 1;
    threshold_ = static_cast<int>(names.size());
    startSheet(names.front(), type);
}

bool BaseLoading::isAsyncLoadAssetsFinish() const {
    engine::Log::info("m_nAsyncCallBackCount : {},m_nAssetsCount :{}", loaded_, assets_);
    return loaded_ == assets_;
}

void BaseLoading::assetsCountRetain() {
    ++loaded_;
    loadAssetAsyncCallBack();
}

void BaseLoading::loadAssetAsyncCallBack() {
    if (loaded_ >= assets_) {
        finished();
        return;
    }
    if (groups_.empty() || group_ >= groups_.size()) return;
    if (loaded_ < threshold_) {
        const Group& group = groups_[group_];
        if (inGroup_ < group.names.size()) startSheet(group.names[inGroup_++], group.type);
        return;
    }
    // The group is in: the next one starts.
    if (++group_ >= groups_.size()) return;
    const Group& next = groups_[group_];
    // The threshold is cumulative: groups of 2 and 3 sheets give 2, then 5, so the second arrival
    // opens the second group.
    threshold_ += static_cast<int>(next.names.size());
    inGroup_ = 1;
    startSheet(next.names.front(), next.type);
}

void BaseLoading::finished() {
    if (!finish_) return;
    // Moved out and cleared before the call, so that it runs once and may itself set a new finish.
    auto finish = std::move(finish_);
    finish_ = nullptr;
    finish();
}

}  // namespace scenes
