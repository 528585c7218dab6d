// A layer that counts what it loads: assets loaded now, and sprite sheets loaded on the loader thread, all at once or
// one after another in groups, with a callback as each arrives and a finish once all have.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/ui/screen/base_layer.h"

namespace engine {
class Texture;
}

namespace scenes {

class BaseLoading : public UIBaseLayer {
public:
    ~BaseLoading() override;
    // Starts an asynchronous load of a sheet's picture and calls back with it (null when it failed). The asset cache
    // does it unless a test puts another in.
    using AsyncLoad = std::function<void(const std::string& sheet, int type, std::function<void(engine::Texture*)>)>;
    static AsyncLoad& asyncLoad();

    void prepareAssetCount(const std::vector<std::string>& names, int type);
    void prepareAssetCount(const std::string& name, int type);
    virtual void loadAsset(const std::string& name, int type);
    void loadSpriteSheetAsset(const std::string& name, int type);
    // Every sheet at once.
    void loadSpriteSheetAssetAsync(const std::vector<std::string>& names, int type);
    void loadTexture2DAssetAsync(const std::vector<std::string>& names, int type);
    // The sheets as one more group, loaded one after another once the groups before it are in; `startNow` starts
    // the first group.
    void loadSpriteSheetAssetAsync(const std::vector<std::string>& names, int type, bool startNow);

    bool isAsyncLoadAssetsFinish() const;
    // One more asset is in: the next of its group starts, or the first of the next group.
    void assetsCountRetain();
    virtual void loadAssetAsyncCallBack();
    // Called once every asset counted is in.
    void setFinish(std::function<void()> finish) { finish_ = std::move(finish); }

    // The assets that live only while something loads.
    static void disposeLoadingAsset();

    int assetsCount() const { return assets_; }
    int loadedCount() const { return loaded_; }
    const std::vector<std::string>& queued() const { return queued_; }

protected:
    void finished();

private:
    void startSheet(const std::string& name, int type);

    std::vector<std::string> queued_;
    std::vector<int> queuedTypes_;
    struct Group {
        std::vector<std::string> names;
        int type = 0;
    };
    std::vector<Group> groups_;
    std::size_t group_ = 0;    // the group loading
    std::size_t inGroup_ = 0;  // its next name
    int threshold_ = 0;        // assets up to the end of the group loading
    int assets_ = 0;
    int loaded_ = 0;
    std::function<void()> finish_;
};

}  // namespace scenes
