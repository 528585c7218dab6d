/*
 * Builds progress timers with an optional picture behind them, an action that drives a timer's
 * percentage, and chat faces that loop through cached sprite frames. The bar factories feed one
 * another: frame names become sprites, sprites become a bar, and a null foreground ends in a null
 * bar. A face takes its frame count from DataManager and its pictures from the sprite frame cache,
 * so both must be filled before a face that is to move is created.
 */
#include "game/ui/widgets/progress_bar.h"

#include <fmt/format.h>

#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/render/sprite_frame_cache.h"
#include "game/data/model/data_manager.h"

CustomProgressBar* CustomProgressBar::create(engine::Sprite* sprite) {
    if (!sprite) return nullptr;
    return engine::create<CustomProgressBar>(sprite);
}

CustomProgressBar* CustomProgressBar::createCustomProgressBar(engine::Sprite* foreground, engine::Sprite* background) {
    CustomProgressBar* bar = create(foreground);
    if (bar && background) {
        bar->addChild(background, -1);
        background->setPosition(foreground->contentSize().center());
    }
    return bar;
}

CustomProgressBar* CustomProgressBar::createCustomProgressBarForFrameName(const char* foregroundFrame,
                                                                          const char* backgroundFrame) {
    if (!foregroundFrame) {
        engine::Log::error("progress_bar: fgFrameName == NULL");
        return nullptr;
    }
    engine::Sprite* foreground = engine::Sprite::createWithFrameName(foregroundFrame);
    engine::Sprite* background =
        engine::Sprite::createWithFrameName(backgroundFrame ? backgroundFrame : foregroundFrame);
    return createCustomProgressBar(foreground, background);
}

void CustomProgressBar::onEnter() {
    ProgressTimer::onEnter();
    fixed_.attach();
}

// Undoes onEnter() in reverse order, so fixed_ is attached only between the base class's entry and
// its exit.
void CustomProgressBar::onExit() {
    fixed_.detach();
    ProgressTimer::onExit();
}

ProgressFromTo* ProgressFromTo::create(float seconds, float from, float to) {
    return engine::create<ProgressFromTo>(seconds, from, to);
}

void ProgressFromTo::start(engine::Node* target) {
    FiniteAction::start(target);
    // Null for any other kind of node, and update() then does nothing.
    timer_ = dynamic_cast<engine::ProgressTimer*>(target);
}

void ProgressFromTo::update(float progress) {
    // From 100 to 0, a progress of 0.25 sets 75.
    if (timer_) timer_->setPercentage(from_ + (to_ - from_) * progress);
}

std::string faceFrameName(int faceNumber, int frame) {
    return fmt::format("f{:03d}_{:02d}.png", faceNumber, frame);
}

SpriteFace* SpriteFace::create(int faceNumber) {
    engine::SpriteFrame* first = engine::SpriteFrameCache::instance().find(faceFrameName(faceNumber, 1));
    if (!first) return nullptr;
    auto* face = engine::create<SpriteFace>();
    face->setSpriteFrame(first);
    face->initFrame(faceNumber);
    face->playerAnimation();
    return face;
}

// Frames count from 1, and one missing from the cache is skipped, so frames_ can be shorter than
// the table's count. A number outside the table leaves frames_ empty, and create() then returns a
// face that stands still on its first frame.
bool SpriteFace::initFrame(int faceNumber) {
    number_ = faceNumber;
    frames_.clear();
    const std::vector<int>& counts = DataManager::getInstance()->getChatFaceArray();
    if (faceNumber < 0 || faceNumber >= static_cast<int>(counts.size())) return false;
    for (int i = 1; i <= counts[static_cast<std::size_t>(faceNumber)]; ++i) {
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().find(faceFrameName(faceNumber, i))) {
            frames_.emplace_back(frame);
        }
    }
    return !frames_.empty();
}

void SpriteFace::playerAnimation() {
    if (frames_.empty()) return;
    engine::Animation animation;
    animation.frames = frames_;
    animation.delay = kFrameSeconds;
    runAction(engine::forever(engine::animate(std::move(animation))));
}
