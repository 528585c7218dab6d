/*
 * Loads sheets and pictures into the engine's caches and records each name under its type, so that
 * a whole group can be dropped later. Character sheets take a longer path: loadSpriteAsset counts
 * and queues a request and starts the load, and the arrival adds the sheet, marks one request done
 * and delivers it. The records are an array indexed by type, which is why the loading and
 * disposing methods go through valid first.
 */
#include "game/ui/media/custom_asset_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/files.h"
#include "engine/base/log.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/text/glyph_atlas.h"
#include "game/core/storage/files.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/net/net_manager.h"

namespace {

// Returns a reference so that creating and purging can assign to it. Unlike sharedAssetManager, it
// never creates a manager, and late load callbacks rely on that.
engine::Ref<CustomAssetManager>& shared() {
    static engine::Ref<CustomAssetManager> manager;
    return manager;
}

// record() returns a reference, so an unknown type needs an empty list that outlives the call.
const std::vector<std::string> kNoRecord;
constexpr std::string_view kSheetEnding = ".plist";

// Cuts six characters without looking at them, so the name must have passed isSheet: "a/b.plist"
// with ".png" gives "a/b.png".
std::string replaceEnding(std::string_view name, std::string_view ending) {
    return std::string(name.substr(0, name.size() - kSheetEnding.size())) + std::string(ending);
}

}  // namespace

CustomAssetManager* CustomAssetManager::sharedAssetManager() {
    if (!shared()) shared() = new CustomAssetManager;
    return shared();
}

// Without a manager it returns at once, so a second call does not reach the other three either.
void CustomAssetManager::purgeSharedAssetManager() {
    if (!shared()) return;
    shared() = nullptr;
    DataManager::purgeSharedDataManager();
    DBManager::purgeSharedDBManager();
    NetManager::purgeSharedNetManager();
}

CustomAssetManager::~CustomAssetManager() = default;

std::string CustomAssetManager::characterSheet(int characterId) {
    return fmt::format("{}{}_1.plist", kCharacterFolder, characterId);
}

// The order matters: a folder is shared before another joins it, and the interface atlas must be
// set up before the glyphs are given it.
void CustomAssetManager::shareFolders() {
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    frames.shareFolder(kCharacterFolder, kCharacterAtlasPixels);
    frames.shareWith(kRingPictures, kCharacterFolder);
    frames.shareFolder(kInterfaceSheets, kInterfaceAtlasPixels);
    frames.shareWith(kIconFolder, kInterfaceSheets);
    engine::GlyphAtlas::instance().shareWith(frames.atlasOf(kInterfaceSheets));
}

bool CustomAssetManager::isSheet(std::string_view name) {
    return name.size() >= kSheetEnding.size() && name.ends_with(kSheetEnding);
}

// Guards the index into records_: types 0 to 15 pass, even those without an enum name. Disposing
// by type has no asset name, so those callers pass "-" to satisfy the empty-name test.
bool CustomAssetManager::valid(std::string_view name, int type, const char* operation) const {
    if (!name.empty() && type >= 0 && type < kAssetTypeCount) return true;
    engine::Log::error("{}:{}: no asset \"{}\" of type {}", __FILE__, operation, name, type);
    return false;
}

// Keeps each name once per type. The type is used as an index unchecked, so it must lie in 0 to
// 15.
void CustomAssetManager::remember(std::string_view name, int type) {
    std::vector<std::string>& record = records_[static_cast<std::size_t>(type)];
    if (std::find(record.begin(), record.end(), name) == record.end()) record.emplace_back(name);
}

const std::vector<std::string>& CustomAssetManager::record(int type) const {
    return type >= 0 && type < kAssetTypeCount ? records_[static_cast<std::size_t>(type)] : kNoRecord;
}

int CustomAssetManager::requestCount(int characterId) const {
    for (const auto& [id, count] : counts_) {
        if (id == characterId) return count;
    }
    return 0;
}

// Gives the order of the queue, in which an urgent request can stand ahead of older ones.
std::vector<int> CustomAssetManager::queuedIds() const {
    std::vector<int> ids;
    for (const LoadRequest& request : queue_) ids.push_back(request.id);
    return ids;
}

void CustomAssetManager::loadAsset(std::string_view name, int type) {
    if (!valid(name, type, "loadAsset")) return;
    if (isSheet(name)) {
        engine::SpriteFrameCache::instance().addSheet(name);
    } else {
        engine::TextureCache::instance().get(name);
    }
    remember(name, type);
}

void CustomAssetManager::loadAssetToSpriteFrameCache(std::string_view name, int type) {
    if (!valid(name, type, "loadAssetToSpriteFrameCache")) return;
    engine::SpriteFrameCache::instance().addSheet(name);
    remember(name, type);
}

void CustomAssetManager::loadAssetToTextureCache(std::string_view name, int type) {
    if (!valid(name, type, "loadAssetToTextureCache")) return;
    engine::TextureCache::instance().get(name);
    remember(name, type);
}

void CustomAssetManager::asyncLoadAssetToTextureCache(std::string_view name, int type,
                                                      std::function<void(engine::Texture*)> loaded) {
    if (!valid(name, type, "asyncLoadAssetToTextureCache")) return;
    // Recorded before the load starts, so record() lists the picture while it is still on its way.
    remember(name, type);
    engine::TextureCache::instance().loadAsync(name, std::move(loaded));
}

void CustomAssetManager::asyncloadAssetToSpriteFrameCache(std::string_view name, int type,
                                                          std::function<void(engine::Texture*)> loaded) {
    if (!valid(name, type, "asyncloadAssetToSpriteFrameCache") || !isSheet(name)) return;
    const std::string picture = replaceEnding(name, ".png");
    // The picture's name goes into the record, not the sheet's: for "a.plist" that is "a.png".
    // Whoever adds the frames has to remember the sheet separately.
    remember(picture, type);
    engine::TextureCache::instance().loadAsync(picture, std::move(loaded));
}

void CustomAssetManager::disposeSpriteFrameAssets(int type) {
    if (!valid("-", type, "disposeSpriteFrameAssets")) return;
    std::vector<std::string> names;
    if (type == CUSTOM_ASSET_CHARACTER_COUNT) {
        // Requested sheets are known by character id, not by a record of this type, so their names
        // are rebuilt from counts_ before it is cleared.
        for (const auto& [id, count] : counts_) names.push_back(characterSheet(id));
        counts_.clear();
        // The rings under the figures' feet lie in the characters' atlas too, and go with the figures: kept, they
        // would hold the atlas's page at the rows they were placed in.
        for (const char* ring : {kOwnRing, kOtherRing}) engine::SpriteFrameCache::instance().removeSheet(ring);
    } else {
        names = std::move(records_[static_cast<std::size_t>(type)]);
    }
    // A moved-from vector has no guaranteed content; clearing makes it surely empty.
    records_[static_cast<std::size_t>(type)].clear();
    for (const std::string& name : names) {
        if (!isSheet(name)) continue;
        engine::SpriteFrameCache::instance().removeSheet(name);
        // The record holds only the sheet's name, not its picture's format, so both possible names
        // are removed.
        engine::TextureCache::instance().remove(replaceEnding(name, ".png"));
        engine::TextureCache::instance().remove(replaceEnding(name, ".pvr"));
        engine::Log::info("RemoveTexture name :{}", name);
    }
}

void CustomAssetManager::disposeAssets(int type) {
    if (!valid("-", type, "disposeAssets")) return;
    const std::vector<std::string> names = std::move(records_[static_cast<std::size_t>(type)]);
    records_[static_cast<std::size_t>(type)].clear();
    for (const std::string& name : names) {
        if (isSheet(name)) {
            engine::SpriteFrameCache::instance().removeSheet(name);
        } else {
            engine::TextureCache::instance().remove(name);
        }
        engine::Log::info("dispose res name : {}", name);
    }
    // Sheets lost only their frames above; their textures were not removed by name, so this pass
    // comes after the loop.
    engine::TextureCache::instance().removeUnused();
}

void CustomAssetManager::disposeAssets(int type, std::string_view name) {
    if (!valid(name, type, "disposeAssets")) return;
    std::vector<std::string>& record = records_[static_cast<std::size_t>(type)];
    const auto found = std::find(record.begin(), record.end(), name);
    if (found == record.end()) return;
    engine::TextureCache::instance().remove(name);
    engine::SpriteFrameCache::instance().removeSheet(name);
    // Erased last, because `name` may be a view of this very string, taken from record().
    record.erase(found);
}

// Empties the records only; counts_ and the waiting queue stay as they are.
void CustomAssetManager::disposeAllAsset() {
    for (int type = 0; type < kAssetTypeCount; ++type) disposeAssets(type);
}

void CustomAssetManager::loadSpriteAsset(int characterId, engine::Object* target, Loaded loaded, bool urgent) {
    LoadRequest request;
    request.id = characterId;
    request.target = target;
    request.loaded = std::move(loaded);
    // Counts requests ever made, not those waiting: delivery, failure and stopLoadAsset do not
    // lower it. Only disposing CUSTOM_ASSET_CHARACTER_COUNT resets it.
    auto count =
        std::find_if(counts_.begin(), counts_.end(), [&](const auto& entry) { return entry.first == characterId; });
    if (count == counts_.end()) {
        counts_.emplace_back(characterId, 1);
    } else {
        ++count->second;
    }
    if (characterId == 0) engine::Log::info("where is the res");
    request.paths.push_back(characterSheet(characterId));
    // Copied because the request is moved into the queue before the load starts, where the arrival
    // will look for it.
    const std::vector<std::string> names = request.paths;
    // Urgent goes second, behind the request at the front: with 7, 8, 9 waiting, an urgent 3 gives
    // 7, 3, 8, 9, and an urgent 4 after that gives 7, 4, 3, 8, 9.
    if (urgent && !queue_.empty()) {
        queue_.insert(std::next(queue_.begin()), std::move(request));
    } else {
        queue_.push_back(std::move(request));
    }
    addDynamicQueue(names, urgent);
}

// Starts one load per name even if the same sheet is already on its way, because each arrival
// serves only one request. The callback holds its own copy of the name, as it outlives the loop.
void CustomAssetManager::addDynamicQueue(const std::vector<std::string>& names, bool urgent) {
    for (const std::string& name : names) {
        if (name.empty()) continue;
        // The manager may be gone by the time the picture is in.
        engine::TextureCache::instance().loadAsync(
            name,
            [name](engine::Texture* texture) {
                if (CustomAssetManager* manager = shared()) manager->asynsLoadingCallBackComplit(texture, name);
            },
            urgent);
    }
}

void CustomAssetManager::asynsLoadingCallBackComplit(engine::Texture* texture, const std::string& name) {
    if (!texture) {
        // A sheet that will never come: its requests would wait for good.
        engine::Log::error("the character sheet {} did not load; its sprites stay without it", name);
        // Drops every request for the sheet at once, without calling their `loaded`; later
        // failures of the same sheet then find nothing to remove.
        queue_.remove_if([&](const LoadRequest& request) {
            return std::find(request.paths.begin(), request.paths.end(), name) != request.paths.end();
        });
        return;
    }
    loadAsset(name, CUSTOM_ASSET_CHARACTER);
    loadAnimationCallback(name);
    loadAnimationCallbackExc();
}

// Marks the first request in the queue that needs the sheet, then stops: two requests for
// character 12 take two arrivals. After stopLoadAsset an arrival may find none, though its sheet
// has been added all the same.
void CustomAssetManager::loadAnimationCallback(const std::string& name) {
    for (LoadRequest& request : queue_) {
        if (std::find(request.paths.begin(), request.paths.end(), name) == request.paths.end()) continue;
        loadAsset(request.paths.front(), CUSTOM_ASSET_CHARACTER);
        ++request.done;
        return;
    }
}

void CustomAssetManager::loadAnimationCallbackExc() {
    for (auto at = queue_.begin(); at != queue_.end(); ++at) {
        if (at->done != at->paths.size()) continue;
        // Taken out of the queue before the call, since `loaded` may itself queue or stop
        // requests. The local request keeps the target alive meanwhile, and returning at once
        // avoids the erased iterator.
        LoadRequest request = std::move(*at);
        queue_.erase(at);
        if (request.target && request.loaded) {
            // The box is held only until the call returns, so a callee that wants the id later
            // should copy the number.
            engine::Ref<engine::Object> id = engine::box(request.id);
            request.loaded(id);
        }
        return;
    }
}

// Releases the waiting targets without calling them; loads already started are not cancelled.
void CustomAssetManager::stopLoadAsset() {
    queue_.clear();
}

bool copyResource(const std::string& name) {
    const std::string destination = Utils::getSaveFilePath() + "high/" + name;
    if (std::filesystem::exists(destination)) return false;
    return copyData(name);
}

// Does not look for an existing file itself; copyResource does that first. The folder is created
// before the write, as `name` may contain subfolders.
bool copyData(const std::string& name) {
    // A file the package lacks is the caller's to report.
    const std::optional<std::string> bytes = engine::Files::tryRead("assets/high/" + name);
    if (!bytes) return false;
    const std::string destination = Utils::getSaveFilePath() + "high/" + name;
    Utils::createFolder(destination);
    return engine::Files::writeAtomic(destination, *bytes);
}
