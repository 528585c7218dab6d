// The start scene: the play-time notice while the host reports that the game may begin, then the first-run copy of
// the packaged files into the save folder, the mounting of the resource packages, and the hand-over to the update
// check.
#pragma once

#include <filesystem>
#include <functional>
#include <thread>

#include "engine/scene/layer.h"

class LogoScene : public engine::Scene {
public:
    static constexpr int kLogoLayerTag = 999;
    // Seconds: the wait before the first picture, each picture's time, and the fade before the update check.
    static constexpr float kStartDelay = 0.5f;
    static constexpr float kNoticeTime = 2.f;
    static constexpr float kRegionalLogoTime = 2.f;
    static constexpr float kRegionalNoticeTime = 1.f;
    static constexpr float kFadeDelay = 0.5f;
    static constexpr float kFadeTime = 1.f;

    static LogoScene* create();
    bool init();
    ~LogoScene() override;
    // Runs a new logo scene and answers its logo layer.
    static engine::Object* run();

    engine::Layer* logoLayer() const { return layer_; }

    // Starts the picture sequence on a logo layer; the copy, the fade and the update check follow it.
    static void initLoginScene(engine::Node* layer);
    // The first-run copy and the mounting of the packages, then `mounted`. The copies, some megabytes, are made on a
    // worker thread, so that no frame carries them; the rest runs on the rendering thread.
    void CopyZpkRes(std::function<void()> mounted);
    // True when the file is a whole SQLite file: its header is there and the file holds every page it counts. A
    // package cut short by a killed write fails this without the package reader's error lines.
    static bool looksWhole(const std::filesystem::path& file);

private:
    static void nextAutoJump(engine::Node* layer, engine::Node* picture);
    // The downloads' package, checked and mounted before the packaged resources; the resource settings saved.
    static void mountPackages();

    engine::Ref<engine::Layer> layer_;
    std::thread copier_;
};
