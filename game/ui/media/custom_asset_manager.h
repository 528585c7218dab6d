// The asset cache: pictures and sprite sheets loaded into the engine's caches under an asset group, so that a scene
// change unloads a group at once; and the queue of character sheets that map sprites wait for.
#pragma once

#include <array>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/object.h"

namespace engine {
class Texture;
}

// Asset groups; the values are stored by callers, so they keep their numbers.
enum CustomAssetType : int {
    CUSTOM_ASSET_NONE = 0,
    CUSTOM_ASSET_LOADING = 1,    // the game-loading scene's own, unloaded when it goes
    CUSTOM_ASSET_UI = 2,         // interface sheets and pictures, kept for the run
    CUSTOM_ASSET_SCENE = 4,      // sheets of the scene being entered
    CUSTOM_ASSET_CHARACTER = 5,  // character sheets loaded by the queue
    CUSTOM_ASSET_ASYNC_SPRITE = 8,
    CUSTOM_ASSET_PARTICLE = 9,
    CUSTOM_ASSET_LOADING_2 = 10,
    CUSTOM_ASSET_LOADING_3 = 11,
    CUSTOM_ASSET_LOADING_4 = 13,
    CUSTOM_ASSET_CHARACTER_COUNT = 15,  // sheet requests counted by character id
};
inline constexpr int kAssetTypeCount = 16;

class CustomAssetManager : public engine::Object {
public:
    // Called with the character id, boxed as Boxed<int>, when its sheet is in; the callee does not own it.
    using Loaded = std::function<void(engine::Object* id)>;

    static CustomAssetManager* sharedAssetManager();
    // The data model, the static database and the network go with it, in that order; the world's own singletons
    // are purged by the application before this.
    static void purgeSharedAssetManager();

    static std::string characterSheet(int characterId);
    // The folder of the character sheets. Their frames share one atlas of this many pixels, so that a crowd of
    // figures of different characters draws in one batch: the town's figures and all fifty of the camp war's fit,
    // about 65 sheets in all.
    static constexpr const char* kCharacterFolder = "images/ai/";
    static constexpr engine::Size kCharacterAtlasPixels{2048, 3072};
    // The rings under the figures' feet, on their side and the other. They go into the characters' atlas and stay
    // there.
    static constexpr const char* kRingPictures = "images/ai_walking";
    static constexpr const char* kOwnRing = "images/ai_walking.png";
    static constexpr const char* kOtherRing = "images/ai_walking1.png";
    // The main interface's sheets, whose frames share one atlas of this many pixels with the item and hero icons and
    // the first page of glyphs, so that a HUD's pictures, icons and text, which take turns down its panels, draw in
    // a few batches instead of one for each change of picture. Only the frames are copied, so the atlas (some 2048 x
    // 3072 with the HUDs' sheets and the glyphs in) is smaller than the sheets' own pictures were.
    static constexpr const char* kInterfaceSheets = "20130603/ResourcesNew/UI_Main";
    static constexpr engine::Size kInterfaceAtlasPixels{2048, 4096};
    static constexpr const char* kIconFolder = "images/icon1/";
    // Tells the sprite frame cache of the shared folders above; once, before anything is loaded.
    static void shareFolders();
    // True when the name ends in ".plist".
    static bool isSheet(std::string_view name);

    void loadAsset(std::string_view name, int type);
    void loadAssetToSpriteFrameCache(std::string_view name, int type);
    void loadAssetToTextureCache(std::string_view name, int type);
    void asyncLoadAssetToTextureCache(std::string_view name, int type, std::function<void(engine::Texture*)> loaded);
    // Loads the picture of a sheet (".plist" becomes ".png"); the caller adds the frames. Other names: nothing.
    void asyncloadAssetToSpriteFrameCache(std::string_view name, int type,
                                          std::function<void(engine::Texture*)> loaded);

    // Counts a sheet or picture that something else brings in as an asset of the type, so that it goes with the
    // others of that type; a name that is never loaded goes as nothing.
    void remember(std::string_view name, int type);
    void disposeSpriteFrameAssets(int type);
    void disposeAssets(int type);
    void disposeAssets(int type, std::string_view name);
    void disposeAllAsset();

    // Queues the character's sheet; `loaded` holds its target for as long as the request waits.
    void loadSpriteAsset(int characterId, engine::Object* target, Loaded loaded, bool urgent);
    template <class T>
    void loadSpriteAsset(int characterId, T* target, void (T::*function)(engine::Object*), bool urgent) {
        loadSpriteAsset(
            characterId, target, [target, function](engine::Object* id) { (target->*function)(id); }, urgent);
    }
    void stopLoadAsset();
    // What the engine hands back for one sheet; null texture means it failed.
    void asynsLoadingCallBackComplit(engine::Texture* texture, const std::string& name);

    // The game scene sets it while it is on the stage.
    void setInGameScene(bool inGame) { inGameScene_ = inGame; }
    bool isInGameScene() const { return inGameScene_; }

    const std::vector<std::string>& record(int type) const;
    int requestCount(int characterId) const;
    // The character ids of the waiting requests, oldest first.
    std::vector<int> queuedIds() const;

    ~CustomAssetManager() override;

private:
    struct LoadRequest {
        int id = 0;
        engine::Ref<engine::Object> target;
        Loaded loaded;
        std::vector<std::string> paths;
        std::size_t done = 0;
    };

    bool valid(std::string_view name, int type, const char* operation) const;
    void addDynamicQueue(const std::vector<std::string>& names, bool urgent);
    void loadAnimationCallback(const std::string& name);
    void loadAnimationCallbackExc();

    std::array<std::vector<std::string>, kAssetTypeCount> records_;
    std::vector<std::pair<int, int>> counts_;  // character id, requests; in the order first asked
    std::list<LoadRequest> queue_;
    bool inGameScene_ = false;
};

// Copies a file packaged under "assets/high/" to the save folder's "high/", unless one is there. True when it
// copied; false when the file was there or the copy failed, which leaves no file behind.
bool copyResource(const std::string& name);
bool copyData(const std::string& name);
