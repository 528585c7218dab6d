// The game's sound: one looping background track chosen by scene id, and one-shot effects chosen by sound id.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/object.h"

using SceneID = int;

// What CustomAudio drives; the engine's audio unless a test puts another in.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // The path relative to the search paths, or empty when no such file exists.
    virtual std::string resolve(std::string_view path) = 0;
    virtual void preloadMusic(std::string_view path) = 0;
    virtual void playMusic(std::string_view path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() = 0;
    virtual void setMusicVolume(float volume) = 0;
    // Decodes an effect ahead of its first play.
    virtual void preloadEffect(std::string_view path) = 0;
    virtual void playEffect(std::string_view path) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
};

class CustomAudio : public engine::Object {
public:
    // Effects that play at most once between two clearings of the throttle, which the 1 s timer does.
    static constexpr std::array<int, 7> kThrottled = {1001, 1003, 1006, 1010, 1013, 1014, 1019};
    static constexpr float kThrottleSeconds = 1.0f;
    static constexpr float kMusicVolume = 0.5f;
    static constexpr SceneID kLoginScene = 100000;
    static constexpr SceneID kMainCity = 400000;
    static constexpr int kButtonSound = 2000;
    static constexpr int kCloseSound = 1005;

    static CustomAudio* getInstance();
    // For tests: a fresh instance over the given output (null for the engine's).
    static void reset(std::unique_ptr<AudioOutput> output);

    static std::string getMusicWithSceneID(SceneID scene);
    static std::string trackPath(SceneID scene);
    static std::string effectPath(int soundId);

    void playBackgroundMusic(SceneID scene);
    void playBackgroundMusic() { playBackgroundMusic(sceneId_); }
    void preloadBackgroundMusic(SceneID scene);
    void stopBackgroundMusic();
    void stopAllEffects();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();

    void setIsPlay(bool on);
    bool getIsPlay() const { return musicOn_; }
    void setIsPlayEffect(bool on);
    bool getIsPlayEffect() const { return effectsOn_; }
    void updateTime(float seconds);
    bool IsCanPlayMusicEffect(int soundId);
    void playMusicEffect(int soundId);
    // While effects are on, so that the first play of a sound that a scene will make does not decode it.
    void preloadMusicEffect(int soundId);

    SceneID sceneId() const { return sceneId_; }
    const std::string& currentTrack() const { return trackPath_; }

    explicit CustomAudio(std::unique_ptr<AudioOutput> output);
    ~CustomAudio() override;

private:
    void startTrack(SceneID scene);
    void startThrottleTimer();

    std::unique_ptr<AudioOutput> output_;
    bool musicOn_ = true;
    bool effectsOn_ = true;
    SceneID sceneId_ = 0;
    std::string trackPath_;
    std::array<bool, kThrottled.size()> throttled_{};
};
