// The loading scene's course: the target's first assets one a frame, then the map, the database check and the HUD
// textures one stage a frame, the bar that shows it, and the hand-over once the server's scene data have come.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace scenes {

// The scene type a target sets: 400000 the town 0, 430001 the camp 3, 430002 the faction battle 4; others keep it.
std::optional<int> sceneTypeFor(int sceneId);
// The sprite sheets loaded before the map, one a frame; the faction battle adds every hero figure.
std::vector<std::string> firstAssetsFor(int sceneId);
// The HUD's sheets and the town's backdrop, loaded in one frame at full colour depth.
const std::vector<std::string>& hudTextures();
// The sprite sheets (".plist") and whole pictures that the layouts name, the layouts they nest included, each once in
// the order met: what their screens load when they open. A layout that cannot be read adds nothing.
std::vector<std::string> layoutTextures(const std::vector<std::string>& layouts);

class LoadingProgress {
public:
    struct Steps {
        std::function<void(const std::string& sheet)> loadAsset;
        std::function<void()> prepareMap;  // the map and the particle cache
        std::function<void()> loadHudTextures;
    };
    // Seconds from a full bar, with the scene data present, to the hand-over.
    static constexpr float kHandOverDelay = 1.0f;

    LoadingProgress(int sceneId, Steps steps);

    // One frame. True once, on the frame the world scene is due.
    bool update(float dt, bool sceneDataArrived);
    int percent() const { return percent_; }
    int stage() const { return stage_; }
    bool ended() const { return ended_; }
    // The loading is over by other means (the sheets loaded on the loader thread are in): a full bar.
    void endNow() {
        ended_ = true;
        percent_ = 100;
        next_ = queue_.size();
    }

private:
    void stageStep();

    Steps steps_;
    std::vector<std::string> queue_;
    std::size_t next_ = 0;
    int percent_ = 0;
    int stage_ = 0;
    bool hudLoaded_ = false;
    bool ended_ = false;
    std::optional<float> handOverIn_;
    bool handedOver_ = false;
};

}  // namespace scenes
