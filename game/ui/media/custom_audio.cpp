/*
 * Turns scene ids and sound ids into file paths and plays them through an AudioOutput, the
 * engine's own unless reset() was given another. Music and effects each have a switch; the scene
 * is remembered while music is off, so that switching it on starts the track of the latest scene.
 * Effects also pass a throttle: a flag for each listed sound, set when it plays and cleared
 * together with the others by a scheduler timer.
 */
#include "game/ui/media/custom_audio.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/files.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/base/scheduler.h"

namespace {

class EngineOutput final : public AudioOutput {
public:
    std::string resolve(std::string_view path) override {
        return engine::Files::exists(path) ? std::string(path) : std::string();
    }
    void preloadMusic(std::string_view path) override { audio().preloadMusic(path); }
    void playMusic(std::string_view path, bool loop) override { audio().playMusic(path, loop); }
    void stopMusic() override { audio().stopMusic(); }
    void pauseMusic() override { audio().pauseMusic(); }
    void resumeMusic() override { audio().resumeMusic(); }
    bool isMusicPlaying() override { return audio().isMusicPlaying(); }
    void setMusicVolume(float volume) override { audio().setMusicVolume(volume); }
    void preloadEffect(std::string_view path) override { audio().preloadEffect(path); }
    void playEffect(std::string_view path) override { audio().playEffect(path, false); }
    void pauseAllEffects() override { audio().pauseAllEffects(); }
    void resumeAllEffects() override { audio().resumeAllEffects(); }
    void stopAllEffects() override { audio().stopAllEffects(); }

private:
    static engine::AudioEngine& audio() { return engine::AudioEngine::shared(); }
};

engine::Ref<CustomAudio>& instance() {
    static engine::Ref<CustomAudio> audio;
    return audio;
}

// Together with the object this key identifies the timer, so scheduling and unscheduling must both
// use it.
constexpr const char* kTimerKey = "CustomAudio::updateTime";

}  // namespace

CustomAudio* CustomAudio::getInstance() {
    if (!instance()) reset(nullptr);
    return instance();
}

void CustomAudio::reset(std::unique_ptr<AudioOutput> output) {
    instance() = nullptr;
    instance() = new CustomAudio(output ? std::move(output) : std::make_unique<EngineOutput>());
}

CustomAudio::CustomAudio(std::unique_ptr<AudioOutput> output) : output_(std::move(output)) {
    // The throttle runs from the start, so that fight sounds are cleared every second whatever the settings did.
    startThrottleTimer();
}

CustomAudio::~CustomAudio() {
    // The timer's callback captures this object as a bare pointer, so it must be gone before the
    // object is.
    engine::Scheduler::instance().unscheduleAll(this);
}

// Six scenes have a track of their own and every other id falls back to one shared track: 430003
// gives "430003", while 100000 and 400000 both give "400000".
std::string CustomAudio::getMusicWithSceneID(SceneID scene) {
    switch (scene) {
        case 430001:
        case 430002:
        case 430003:
        case 430004:
        case 430005:
        case 430006: return std::to_string(scene);
        default: return "400000";
    }
}

std::string CustomAudio::trackPath(SceneID scene) {
    return fmt::format("radio/music/{}.ogg", getMusicWithSceneID(scene));
}

std::string CustomAudio::effectPath(int soundId) {
    return fmt::format("radio/sound/s{}.ogg", soundId);
}

void CustomAudio::playBackgroundMusic(SceneID scene) {
    // Login and the main city share a track: it goes on uninterrupted, but only while it is still playing.
    if (sceneId_ == kLoginScene && (scene == kLoginScene || scene == kMainCity) && output_->isMusicPlaying() &&
        trackPath_ == trackPath(kLoginScene)) {
        // sceneId_ stays at the login scene here, so a repeated call for the main city takes this
        // exit again while the track plays.
        return;
    }
    sceneId_ = scene;
    if (musicOn_) startTrack(scene);
}

void CustomAudio::startTrack(SceneID scene) {
    const std::string path = trackPath(scene);
    engine::Log::info("{} {}", std::string(51, '_'), path);
    // Recorded before the file is looked up, so currentTrack() names the track last asked for even
    // when no file is found.
    trackPath_ = path;
    const std::string full = output_->resolve(path);
    if (full.empty()) return;  // nothing plays; an earlier track goes on
    output_->playMusic(full, true);
    output_->setMusicVolume(kMusicVolume);
}

void CustomAudio::preloadBackgroundMusic(SceneID scene) {
    const std::string full = output_->resolve(trackPath(scene));
    if (!full.empty()) output_->preloadMusic(full);
}

// The switch and the scene id are left alone, so playBackgroundMusic() without an argument can
// start the same scene's track again.
void CustomAudio::stopBackgroundMusic() {
    output_->stopMusic();
}

void CustomAudio::stopAllEffects() {
    output_->stopAllEffects();
}

void CustomAudio::pauseBackgroundMusic() {
    output_->pauseMusic();
    output_->pauseAllEffects();
}

void CustomAudio::resumeBackgroundMusic() {
    if (!musicOn_) return;
    output_->resumeMusic();
    output_->resumeAllEffects();
}

void CustomAudio::setIsPlay(bool on) {
    musicOn_ = on;
    if (on) {
        // Starts the track anew instead of resuming the paused one, because the scene may have
        // changed while music was off. Before any scene is set the id is 0, which gives the shared
        // track.
        startTrack(sceneId_);
    } else {
        output_->pauseMusic();
    }
}

void CustomAudio::setIsPlayEffect(bool on) {
    effectsOn_ = on;
    if (on) {
        startThrottleTimer();
    } else {
        engine::Scheduler::instance().unschedule(this, kTimerKey);
    }
    // Cleared in both directions, so a sound flagged before the switch was turned off is not
    // refused after it is turned on again.
    throttled_.fill(false);
}

void CustomAudio::startThrottleTimer() {
    engine::Scheduler::instance().schedule(this, kTimerKey, kThrottleSeconds, [this](float dt) { updateTime(dt); });
}

// All flags fall at once, so the window is shared and not counted from each play: with clearings
// at 1.0 s and 2.0 s, plays of 1001 at 0.9 s and 1.1 s both pass, but one more at 1.5 s is
// refused.
void CustomAudio::updateTime(float) {
    throttled_.fill(false);
}

// Asking also claims the turn: a true answer for a throttled sound sets its flag, so call this
// only when about to play. Sound 1006 is third in the list and uses throttled_[2]; 1005 is not
// listed and is never refused.
bool CustomAudio::IsCanPlayMusicEffect(int soundId) {
    const auto* at = std::find(kThrottled.begin(), kThrottled.end(), soundId);
    if (at == kThrottled.end()) return true;
    bool& flag = throttled_[static_cast<std::size_t>(at - kThrottled.begin())];
    if (flag) return false;
    flag = true;
    return true;
}

void CustomAudio::playMusicEffect(int soundId) {
    // The throttle is asked last, so a call refused by the switch or by the id does not use up the
    // sound's turn.
    if (!effectsOn_ || soundId <= 0 || !IsCanPlayMusicEffect(soundId)) return;
    output_->playEffect(effectPath(soundId));
}

void CustomAudio::preloadMusicEffect(int soundId) {
    if (effectsOn_ && soundId > 0) output_->preloadEffect(effectPath(soundId));
}
