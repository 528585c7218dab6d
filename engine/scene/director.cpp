/*
 * Drives one frame at a time and holds the running and the pending scene. replaceScene only stores
 * the request; step carries it out after the posted work and before the timers, so a request made
 * by a timer never swaps scenes in the middle of an update. Drawing is shared by step and
 * screenshot, and does nothing without a surface, since the renderer exists only together with
 * one.
 */
#include "engine/scene/director.h"

#include "engine/actions/action_manager.h"
#include "engine/base/main_thread.h"
#include "engine/base/memory.h"
#include "engine/base/scheduler.h"
#include "engine/render/renderer.h"
#include "engine/render/surface.h"
#include "engine/render/texture_cache.h"
#include "engine/text/glyph_atlas.h"

#include <utility>

namespace engine {

Director& Director::instance() {
    // Allocated once and never deleted, so its destructor does not run at process exit.
    static auto& director = *new Director;
    return director;
}

Director::Director() = default;
Director::~Director() = default;

void Director::setSurface(Surface* surface) {
    renderer_.reset();
    surface_ = surface;
    if (surface_) renderer_ = std::make_unique<Renderer>();
}

void Director::replaceScene(Scene* scene) {
    // Null withdraws a pending change; the running scene stays.
    next_ = scene;
}

void Director::switchScene() {
    // Taken out first, so a replaceScene called from onExit or onEnter waits in next_ for the
    // following step.
    Ref<Scene> next = std::move(next_);
    if (Ref<Scene> old = std::move(running_)) {
        old->onExit();
        old->cleanup();
        // `old` goes here: its last owner, unless the game keeps it.
    }
    running_ = std::move(next);
    running_->onEnter();
}

void Director::step(float seconds) {
    const auto began = std::chrono::steady_clock::now();
    MainThread::runPosted();
    const bool switched = next_ != nullptr;
    if (switched) switchScene();
    if (!paused_) {
        Scheduler& scheduler = Scheduler::instance();
        // At a time scale of 0.5, a step of 1/30 s gives timers and actions 1/60 s, while clock_
        // still advances by 1/30 s.
        const float scaled = seconds * scheduler.getTimeScale();
        scheduler.update(scaled);
        ActionManager::instance().update(scaled);
    }
    if (drawing_) draw(true);
    drainPool();
    // The old scene's last nodes, or a closed window's, went with the pool.
    if (switched || std::exchange(givingBack_, false)) Memory::giveBackFreePages();
    ++frames_;
    lastStep_ = seconds;
    clock_ += seconds;
    const float took = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - began).count();
    stats_.worstFrameMs = std::max(stats_.worstFrameMs, took);
}

const Director::Stats& Director::stats() const {
    stats_.textureBytes = TextureCache::instance().bytes() + GlyphAtlas::instance().bytes();
    return stats_;
}

void Director::draw(bool present) {
    if (!renderer_ || !surface_) return;
    renderer_->beginFrame(surface_->drawableSize(), surface_->viewport(), kLogicalSize);
    Node::resetVisitCount();
    if (running_) running_->visitAsRoot(*renderer_);
    renderer_->endFrame();
    stats_.drawCalls = renderer_->stats().drawCalls;
    stats_.nodes = Node::visitedLastFrame();
    if (present) surface_->present();
}

Image Director::screenshot() {
    if (!renderer_ || !surface_) return {};
    draw(false);
    return surface_->readFrame();
}

void Director::end() {
    next_.reset();
    if (Ref<Scene> old = std::move(running_)) {
        old->onExit();
        old->cleanup();
    }
    Scheduler::instance().clear();
    ActionManager::instance().clear();
    MainThread::discardPosted();
    // Drained while the renderer still exists, because the pool may hold the last references to
    // the scene's nodes.
    drainPool();
    setSurface(nullptr);
    paused_ = false;
    drawing_ = true;
    stats_ = {};
}

Size Director::visibleSize() const {
    return kLogicalSize;
}

}  // namespace engine
