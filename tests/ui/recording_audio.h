// An audio output that writes down what it is asked to play, for tests of the sound manager and its users.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/ui/media/custom_audio.h"

class RecordingAudio final : public AudioOutput {
public:
    // Puts a new recorder under a fresh CustomAudio; the instance owns it.
    static RecordingAudio* install() {
        auto output = std::make_unique<RecordingAudio>();
        RecordingAudio* recorder = output.get();
        CustomAudio::reset(std::move(output));
        return recorder;
    }

    std::string resolve(std::string_view path) override {
        return missing.contains(std::string(path)) ? std::string() : std::string(path);
    }
    void preloadMusic(std::string_view path) override { preloaded.emplace_back(path); }
    void playMusic(std::string_view path, bool loop) override {
        music.emplace_back(path);
        playing = true;
        looped = loop;
    }
    void stopMusic() override { playing = false; }
    void pauseMusic() override { musicPaused = true; }
    void resumeMusic() override { musicPaused = false; }
    bool isMusicPlaying() override { return playing; }
    void setMusicVolume(float value) override { volume = value; }
    void preloadEffect(std::string_view path) override { preloadedEffects.emplace_back(path); }
    void playEffect(std::string_view path) override {
        effects.emplace_back(path);
        if (onEffect) onEffect();
    }
    void pauseAllEffects() override { effectsPaused = true; }
    void resumeAllEffects() override { effectsPaused = false; }
    void stopAllEffects() override {}

    std::function<void()> onEffect;  // called as each effect plays
    std::set<std::string> missing;
    std::vector<std::string> preloaded, preloadedEffects, music, effects;
    bool playing = false, looped = false, musicPaused = false, effectsPaused = false;
    float volume = 1;
};
