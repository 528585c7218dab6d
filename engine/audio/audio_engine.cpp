#include "engine/audio/audio_engine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "engine/assets/files.h"
#include "engine/base/log.h"

namespace engine {

namespace {

constexpr int channelCount = 32;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Sounds are Ogg Vorbis, or plain PCM waves whose header agrees with itself and with the file: the mixer's other
// readers, and a wave whose header promises more than it holds (which the mixer may answer by asking for gigabytes),
// never see bytes that come from outside.
bool decodable(std::string_view bytes) {
    if (bytes.starts_with("OggS")) return true;
    if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") return false;
    const auto u16 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
    };
    const auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
    bool format = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint64_t length = u32(at + 4);
        if (at + 8 + length > bytes.size()) return false;
        if (id == "fmt ") {
            if (length < 16) return false;
            const std::uint32_t kind = u16(at + 8), channels = u16(at + 10), rate = u32(at + 12);
            const std::uint32_t byteRate = u32(at + 16), block = u16(at + 20), bits = u16(at + 22);
            format = kind == 1 && channels >= 1 && channels <= 2 && rate >= 8000 && rate <= 96000 &&
                     (bits == 8 || bits == 16) && block == channels * bits / 8 && byteRate == rate * block;
            if (!format) return false;
        } else if (id == "data") {
            return format;
        }
        at += 8 + length + (length & 1);
    }
    return false;
}

}  // namespace

// A name is loaded once; what was missing or damaged stays so, which keeps it to one log line. While silent a found
// file holds no decoded data but still plays, in the game's eyes.
struct AudioEngine::Track {
    bool found = false;
    bool played = false;
    std::string bytes;  // a track streams from its bytes, so they live as long as it does
    Mix_Music* music = nullptr;
    ~Track() { Mix_FreeMusic(music); }
};

struct AudioEngine::Sound {
    bool found = false;
    Mix_Chunk* chunk = nullptr;
    std::uint64_t lastPlayed = 0;  // the engine's count of plays when this one last started
    std::size_t bytes() const { return chunk ? chunk->alen : 0; }
    ~Sound() { Mix_FreeChunk(chunk); }
};

AudioEngine& AudioEngine::shared() {
    static auto& engine = *new AudioEngine;
    return engine;
}

AudioEngine::AudioEngine() = default;

AudioEngine::~AudioEngine() {
    end();
}

bool AudioEngine::open() {
    if (device_ != Device::Unopened) return device_ == Device::Open;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::info("no sound device ({}): playing on silently", SDL_GetError());
        device_ = Device::Silent;
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::info("no sound device ({}): playing on silently", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        device_ = Device::Silent;
        return false;
    }
    Mix_AllocateChannels(channelCount);
    channels_.assign(channelCount, 0);
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    Mix_Volume(-1, mixerVolume(effectsVolume_));
    device_ = Device::Open;
    return true;
}

bool AudioEngine::hasDevice() {
    return open();
}

AudioEngine::Track* AudioEngine::track(std::string_view name) {
    if (auto found = tracks_.find(name); found != tracks_.end()) return found->second.get();
    auto& entry = *tracks_.emplace(std::string(name), std::make_unique<Track>()).first->second;
    auto bytes = Files::read(name);
    if (!bytes) return &entry;
    entry.found = true;
    entry.bytes = std::move(*bytes);
    if (!decodable(entry.bytes)) {
        Log::error("cannot decode music \"{}\": neither Ogg Vorbis nor a plain wave", name);
    } else if (open()) {
        entry.music = Mix_LoadMUS_RW(SDL_RWFromConstMem(entry.bytes.data(), static_cast<int>(entry.bytes.size())), 1);
        if (!entry.music) Log::error("cannot decode music \"{}\": {}", name, Mix_GetError());
    }
    return &entry;
}

AudioEngine::Sound* AudioEngine::sound(std::string_view name) {
    if (auto found = sounds_.find(name); found != sounds_.end()) return found->second.get();
    auto& entry = *sounds_.emplace(std::string(name), std::make_unique<Sound>()).first->second;
    auto bytes = Files::read(name);
    if (!bytes) return &entry;
    entry.found = true;
    if (!decodable(*bytes)) {
        Log::error("cannot decode sound \"{}\": neither Ogg Vorbis nor a plain wave", name);
    } else if (open()) {
        // The chunk is decoded whole at once, so the stream is closed here: the mixer leaves it open when it cannot
        // tell the format.
        SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        entry.chunk = stream ? Mix_LoadWAV_RW(stream, 0) : nullptr;
        if (stream) SDL_RWclose(stream);
        if (!entry.chunk) Log::error("cannot decode sound \"{}\": {}", name, Mix_GetError());
        decodedBytes_ += entry.bytes();
        keepWithinBudget(entry);
    }
    return &entry;
}

bool AudioEngine::isPlayed(const Sound& effect) const {
    if (!effect.chunk || device_ != Device::Open) return false;
    for (int channel = 0; channel < channelCount; ++channel)
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == effect.chunk) return true;
    return false;
}

void AudioEngine::keepWithinBudget(const Sound& keep) {
    while (decodedBytes_ > effectBudget_) {
        auto oldest = sounds_.end();
        for (auto it = sounds_.begin(); it != sounds_.end(); ++it) {
            const Sound& held = *it->second;
            if (&held == &keep || !held.chunk || isPlayed(held)) continue;
            if (oldest == sounds_.end() || held.lastPlayed < oldest->second->lastPlayed) oldest = it;
        }
        if (oldest == sounds_.end()) return;  // all that is left is playing
        decodedBytes_ -= oldest->second->bytes();
        sounds_.erase(oldest);
    }
}

bool AudioEngine::holdsDecoded(std::string_view name) const {
    const auto found = sounds_.find(name);
    return found != sounds_.end() && found->second->chunk;
}

void AudioEngine::setEffectBudget(std::size_t bytes) {
    effectBudget_ = bytes;
}

void AudioEngine::preloadMusic(std::string_view name) {
    track(name);
}

void AudioEngine::playMusic(std::string_view name, bool loop) {
    Track* next = track(name);
    if (!next->found || (open() && !next->music)) return;
    if (open()) Mix_PlayMusic(next->music, loop ? -1 : 1);
    // A track that another replaced is let go: each scene has its own, megabytes of bytes apiece. What is preloaded
    // and not yet played stays, and so do the names found missing, which keeps them to one log line.
    std::erase_if(tracks_, [&](const auto& entry) {
        const Track& held = *entry.second;
        return &held != next && held.found && held.played;
    });
    next->played = true;
    current_ = next;
    musicPlaying_ = true;
    musicPaused_ = false;
}

std::size_t AudioEngine::heldTracks() const {
    return static_cast<std::size_t>(
        std::count_if(tracks_.begin(), tracks_.end(), [](const auto& entry) { return entry.second->found; }));
}

void AudioEngine::stopMusic(bool release) {
    musicPlaying_ = false;
    musicPaused_ = false;
    if (device_ == Device::Open) Mix_HaltMusic();
    if (release && current_) {
        std::erase_if(tracks_, [&](const auto& entry) { return entry.second.get() == current_; });
        current_ = nullptr;
    }
}

void AudioEngine::pauseMusic() {
    if (!musicPlaying_) return;
    musicPaused_ = true;
    if (device_ == Device::Open) Mix_PauseMusic();
}

void AudioEngine::resumeMusic() {
    if (!musicPaused_) return;
    musicPaused_ = false;
    if (device_ == Device::Open) Mix_ResumeMusic();
}

bool AudioEngine::isMusicPlaying() {
    if (device_ == Device::Open && musicPlaying_ && !musicPaused_ && !Mix_PlayingMusic()) musicPlaying_ = false;
    return musicPlaying_ && !musicPaused_;
}

void AudioEngine::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (device_ == Device::Open) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

void AudioEngine::preloadEffect(std::string_view name) {
    sound(name);
}

void AudioEngine::unloadEffect(std::string_view name) {
    auto found = sounds_.find(name);
    if (found == sounds_.end()) return;
    // A chunk must not be freed while a channel plays it.
    if (found->second->chunk && device_ == Device::Open)
        for (int channel = 0; channel < channelCount; ++channel)
            if (Mix_GetChunk(channel) == found->second->chunk) Mix_HaltChannel(channel);
    decodedBytes_ -= found->second->bytes();
    sounds_.erase(found);
}

AudioEngine::EffectId AudioEngine::playEffect(std::string_view name, bool loop) {
    Sound* effect = sound(name);
    if (!effect->found) return 0;
    effect->lastPlayed = ++plays_;
    if (!open()) return ++lastEffect_;
    if (!effect->chunk) return 0;
    const int channel = Mix_PlayChannel(-1, effect->chunk, loop ? -1 : 0);
    const EffectId id = ++lastEffect_;
    // Every channel busy: the effect is dropped, as a mixer does, but the caller still gets its id.
    if (channel >= 0 && channel < channelCount) channels_[static_cast<std::size_t>(channel)] = id;
    return id;
}

int AudioEngine::channelOf(EffectId id) const {
    if (id == 0) return -1;
    const auto found = std::find(channels_.begin(), channels_.end(), id);
    return found == channels_.end() ? -1 : static_cast<int>(found - channels_.begin());
}

void AudioEngine::stopEffect(EffectId id) {
    if (const int channel = channelOf(id); channel >= 0) {
        Mix_HaltChannel(channel);
        channels_[static_cast<std::size_t>(channel)] = 0;
    }
}

void AudioEngine::pauseEffect(EffectId id) {
    if (const int channel = channelOf(id); channel >= 0) Mix_Pause(channel);
}

void AudioEngine::resumeEffect(EffectId id) {
    if (const int channel = channelOf(id); channel >= 0) Mix_Resume(channel);
}

void AudioEngine::pauseAllEffects() {
    if (device_ == Device::Open) Mix_Pause(-1);
}

void AudioEngine::resumeAllEffects() {
    if (device_ == Device::Open) Mix_Resume(-1);
}

void AudioEngine::stopAllEffects() {
    if (device_ == Device::Open) Mix_HaltChannel(-1);
    std::fill(channels_.begin(), channels_.end(), 0);
}

bool AudioEngine::isEffectPlaying(EffectId id) {
    const int channel = channelOf(id);
    return channel >= 0 && Mix_Playing(channel) && !Mix_Paused(channel);
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (device_ == Device::Open) Mix_Volume(-1, mixerVolume(effectsVolume_));
}

void AudioEngine::end() {
    if (device_ == Device::Open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    current_ = nullptr;
    musicPlaying_ = musicPaused_ = false;
    tracks_.clear();
    sounds_.clear();
    decodedBytes_ = 0;
    std::fill(channels_.begin(), channels_.end(), 0);
    if (device_ == Device::Open) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    device_ = Device::Unopened;
}

}  // namespace engine
