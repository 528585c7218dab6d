// Runs the frames: posted work, the scene change, timers, actions, drawing and the pool, in that order.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>

#include "engine/base/object.h"
#include "engine/render/image.h"
#include "engine/scene/layer.h"

namespace engine {

class Renderer;
class Surface;

class Director {
public:
    struct Stats {
        int drawCalls = 0;
        int nodes = 0;                 // visited in the last drawing
        std::size_t textureBytes = 0;  // of the cached textures and the glyph atlas, when the stats are asked for
        float worstFrameMs = 0;        // the longest step so far, of real time
    };

    static Director& instance();

    // Draws into the surface from now on; null stops drawing (timers and actions still run). The director makes its
    // own renderer for the surface.
    void setSurface(Surface* surface);
    Surface* surface() const { return surface_; }
    Renderer* renderer() const { return renderer_.get(); }

    // Seconds between frames that a host should aim for; 1/30 unless set.
    float frameInterval() const { return interval_; }
    void setFrameInterval(float seconds) { interval_ = seconds; }

    // The first scene starts at the next step. Later scenes replace the running one between frames: the old scene
    // leaves and is destroyed (unless someone else holds it) before the new one enters and gets its first update.
    void runWithScene(Scene* scene) { replaceScene(scene); }
    void replaceScene(Scene* scene);
    Scene* runningScene() const { return running_; }
    // The scene that replaces the running one at the next step, or null.
    Scene* nextScene() const { return next_; }

    // One frame of `seconds`: posted work, a pending scene change, timers and actions (at the scheduler's time
    // scale, unless paused), drawing, and the pool drained. A host with a virtual clock calls it as fast as it likes.
    void step(float seconds);
    // While paused, timers and actions stand still; drawing goes on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // Once this step's pool has drained, the free pages inside the allocator go back to the system, as they do after
    // a scene change: for a large window that has closed, whose memory would otherwise stay with the process until
    // the next scene. The step that does it takes up to a millisecond longer.
    void giveBackFreePagesAfterThisStep() { givingBack_ = true; }
    bool givesBackFreePagesAfterThisStep() const { return givingBack_; }

    // Off, steps leave drawing out (a headless run that only looks now and then); screenshot() still draws.
    void setDrawing(bool drawing) { drawing_ = drawing; }
    bool isDrawing() const { return drawing_; }

    // Draws the running scene again and reads it back, without presenting: for screenshots.
    Image screenshot();

    // Leaves the running scene, stops every timer and action, and forgets the surface.
    void end();

    // The logical screen, in points.
    Size visibleSize() const;
    // The texture bytes are summed here, not in every step: a walk of the whole cache that only a reader needs.
    const Stats& stats() const;
    std::uint64_t frames() const { return frames_; }
    // The seconds of the last step, before the time scale; 0 before the first.
    float lastStepSeconds() const { return lastStep_; }
    // The seconds of every step so far, before the time scale: the clock that touches are timed by.
    double clock() const { return clock_; }

private:
    Director();
    ~Director();
    void switchScene();
    void draw(bool present);

    Surface* surface_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    Ref<Scene> running_;
    Ref<Scene> next_;
    float interval_ = 1.f / 30;
    bool paused_ = false;
    bool drawing_ = true;
    bool givingBack_ = false;
    mutable Stats stats_;
    std::uint64_t frames_ = 0;
    float lastStep_ = 0;
    double clock_ = 0;
};

}  // namespace engine
