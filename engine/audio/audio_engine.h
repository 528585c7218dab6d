// Music and sound effects. Without a sound device everything plays on silently, so the game runs the same.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Rendering thread only. Files are found through the search paths and packages; a missing or undecodable file gets one
// log line the first time and plays nothing.
class AudioEngine {
public:
    using EffectId = int;  // 0 is no effect

    static AudioEngine& shared();

    AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;
    ~AudioEngine();

    // False while playing silently.
    bool hasDevice();

    void preloadMusic(std::string_view name);
    // Lets go of the tracks played before; a later play of one loads it again.
    void playMusic(std::string_view name, bool loop = true);
    // Keeps the loaded track unless `release`.
    void stopMusic(bool release = false);
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying();
    // Volumes run from 0 to 1.
    void setMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }
    // Tracks whose bytes are held: the one playing and those preloaded for later.
    std::size_t heldTracks() const;

    // Decoded effects are kept up to a budget of bytes; past it those played longest ago, and playing on no channel,
    // are let go, to be decoded again when next played. A whole pack of effects decodes to tens of megabytes.
    static constexpr std::size_t kEffectBudget = std::size_t{24} << 20;
    void setEffectBudget(std::size_t bytes);
    std::size_t decodedEffectBytes() const { return decodedBytes_; }
    bool holdsDecoded(std::string_view name) const;
    void preloadEffect(std::string_view name);
    void unloadEffect(std::string_view name);
    // A new id for every play, also when nothing can be heard; 0 when the file is missing or damaged.
    EffectId playEffect(std::string_view name, bool loop = false);
    void stopEffect(EffectId id);
    void pauseEffect(EffectId id);
    void resumeEffect(EffectId id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    bool isEffectPlaying(EffectId id);
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }

    // Stops everything, frees what is loaded and closes the device; the next use opens it again.
    void end();

    struct Track;
    struct Sound;

private:
    bool open();
    Track* track(std::string_view name);
    Sound* sound(std::string_view name);
    int channelOf(EffectId id) const;
    bool isPlayed(const Sound& effect) const;
    void keepWithinBudget(const Sound& keep);

    enum class Device { Unopened, Open, Silent };
    Device device_ = Device::Unopened;
    std::map<std::string, std::unique_ptr<Track>, std::less<>> tracks_;
    std::map<std::string, std::unique_ptr<Sound>, std::less<>> sounds_;
    std::vector<EffectId> channels_;  // the effect each mixer channel plays
    EffectId lastEffect_ = 0;
    std::uint64_t plays_ = 0;
    std::size_t decodedBytes_ = 0;
    std::size_t effectBudget_ = kEffectBudget;
    Track* current_ = nullptr;
    bool musicPlaying_ = false;  // what the game asked for, which is also the answer while silent
    bool musicPaused_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

}  // namespace engine
