/*
 * Plays generated tones through AudioEngine and checks what it reports, logs and keeps in memory.
 * The fixture writes the tones to a temporary folder and makes it the search path. SDL_AUDIODRIVER
 * picks the setting: the dummy driver gives a device that makes no sound, and an unknown name
 * leaves the engine without one. The variable stays set for the process, so each test sets it, and
 * does so before building its engine.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "engine/assets/files.h"
#include "engine/assets/package.h"
#include "engine/audio/audio_engine.h"
#include "tests/support/folders.h"
#include "tests/support/log_capture.h"

using namespace std::chrono_literals;
using engine::AudioEngine;

namespace {

// A mono 16-bit WAV file of a sine tone.
std::string wave(double seconds) {
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::string bytes;
    // Writes the low byte first, as WAV wants on any machine: put(22050, 4) gives 22 56 00 00 in
    // hex.
    const auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xff);
    };
    bytes += "RIFF";
    put(36 + samples * 2, 4);
    bytes += "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
    bytes += "data";
    put(samples * 2, 4);
    // A step of 0.06 radians at 22050 samples a second is a tone of about 210 Hz. The cast through
    // int16_t keeps negative samples in two's complement: -1 is written as ff ff.
    for (std::uint32_t i = 0; i < samples; ++i)
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.06))), 2);
    return bytes;
}

class Sounds : public testing::Test {
protected:
    void SetUp() override {
        // The files hold WAV data under .ogg names, so they play only if the decoder goes by
        // content. The lengths matter to the tests: the track is shorter than the loop test's 700
        // ms sleep, and s2000 runs out well within the wait of eventually().
        folder.write("radio/music/400000.ogg", wave(0.5));
        folder.write("radio/sound/s2000.ogg", wave(0.1));
        folder.write("radio/sound/s1005.ogg", wave(1.0));
        folder.write("radio/sound/broken.ogg", "RIFF and nothing more");
        engine::Files::setSearchPaths({folder.path()});
    }

    TempFolder folder;
};

// Polls every 10 ms and returns at the first success, giving up after 3 s. It suits what ends in
// the audio device's own time, where a fixed sleep would have to guess.
bool eventually(const std::function<bool()>& condition) {
    for (auto deadline = std::chrono::steady_clock::now() + 3s; std::chrono::steady_clock::now() < deadline;) {
        if (condition()) return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

}  // namespace

TEST_F(Sounds, MusicAndEffectsPlayPauseAndStopOnADevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioEngine audio;
    ASSERT_TRUE(audio.hasDevice());

    audio.playMusic("radio/music/400000.ogg");
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    std::this_thread::sleep_for(700ms);  // longer than the track: it loops
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.setMusicVolume(1.7f);
    EXPECT_EQ(audio.musicVolume(), 1.0f);

    const auto looped = audio.playEffect("radio/sound/s1005.ogg", true);
    const auto once = audio.playEffect("radio/sound/s2000.ogg");
    ASSERT_NE(looped, 0);
    ASSERT_GT(once, looped);
    EXPECT_TRUE(audio.isEffectPlaying(looped));
    audio.pauseEffect(looped);
    EXPECT_FALSE(audio.isEffectPlaying(looped));
    audio.resumeEffect(looped);
    EXPECT_TRUE(audio.isEffectPlaying(looped));
    EXPECT_TRUE(eventually([&] { return !audio.isEffectPlaying(once); }));
    EXPECT_TRUE(audio.isEffectPlaying(looped));
    audio.stopEffect(looped);
    EXPECT_FALSE(audio.isEffectPlaying(looped));

    const auto again = audio.playEffect("radio/sound/s1005.ogg");
    audio.pauseAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(again));
    audio.resumeAllEffects();
    EXPECT_TRUE(audio.isEffectPlaying(again));
    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(again));
    // An id whose channel has been reused by a later effect no longer reaches it.
    const auto later = audio.playEffect("radio/sound/s1005.ogg");
    audio.stopEffect(again);
    EXPECT_TRUE(audio.isEffectPlaying(later));
    // Unloading also stops an effect that is still sounding.
    audio.unloadEffect("radio/sound/s1005.ogg");
    EXPECT_FALSE(audio.isEffectPlaying(later));
}

TEST_F(Sounds, MissingAndDamagedFilesPlayNothingAndLogOnce) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioEngine audio;
    audio.playMusic("radio/music/400000.ogg");
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(audio.playEffect("radio/sound/s77.ogg"), 0);
        EXPECT_EQ(audio.playEffect("radio/sound/broken.ogg"), 0);
        audio.playMusic("radio/music/gone.ogg");
    }
    // A missing track leaves the one playing as it was.
    EXPECT_TRUE(audio.isMusicPlaying());
    // Nine failing calls give three errors, one per path, in the order of the first round. The
    // ASSERT guards the indexing below.
    ASSERT_EQ(log.errors.size(), 3u);
    EXPECT_NE(log.errors[0].find("s77.ogg"), std::string::npos);
    EXPECT_NE(log.errors[1].find("broken.ogg"), std::string::npos);
    EXPECT_NE(log.errors[2].find("gone.ogg"), std::string::npos);
}

TEST_F(Sounds, EffectsComeFromMountedPackagesToo) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto package = engine::Package::create(folder.path() / "addres.db");
    package->add("radio/sound/s1011.ogg", wave(1.0));
    // s1011 exists only in the package, not as a file in the folder, so an id here shows that
    // mounted packages are searched.
    engine::Files::mount(package);
    AudioEngine audio;
    const auto id = audio.playEffect("radio/sound/s1011.ogg");
    ASSERT_NE(id, 0);
    EXPECT_TRUE(audio.isEffectPlaying(id));
}

TEST_F(Sounds, DecodedEffectsStayWithinTheirBudgetButNeverOneThatPlays) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Long enough that what plays is still playing when the test looks.
    for (const char* name : {"a", "b", "c", "d"}) folder.write(fmt::format("radio/sound/{}.ogg", name), wave(2.0));
    const auto path = [](const char* name) { return fmt::format("radio/sound/{}.ogg", name); };
    // Lists names in a fixed order, so the result shows which effects are held but not how
    // recently they were played.
    const auto held = [&](AudioEngine& audio) {
        std::string names;
        for (const char* name : {"a", "b", "c", "d"})
            if (audio.holdsDecoded(path(name))) names += name;
        return names;
    };
    AudioEngine audio;
    ASSERT_TRUE(audio.hasDevice());
    ASSERT_NE(audio.playEffect(path("a")), 0);
    // The four tones have equal length, so the size of one serves as the unit for the budgets
    // below.
    const std::size_t one = audio.decodedEffectBytes();
    ASSERT_GT(one, 0u);
    audio.setEffectBudget(3 * one);
    audio.playEffect(path("b"));
    audio.playEffect(path("c"));
    audio.playEffect(path("a"));  // a is now played more lately than b
    // Playing effects are not evicted, so they must be stopped before the budget can push one out.
    // By last play the order is now b, c, a.
    audio.stopAllEffects();
    EXPECT_EQ(held(audio), "abc");
    // A fourth lets go of the one played longest ago; it decodes again when played, and that lets go of the next.
    audio.playEffect(path("d"));
    EXPECT_EQ(held(audio), "acd");
    audio.stopAllEffects();
    // After d the order is c, a, d, so decoding b again pushes out c.
    const auto back = audio.playEffect(path("b"));
    EXPECT_TRUE(audio.isEffectPlaying(back));
    EXPECT_EQ(held(audio), "abd");
    EXPECT_EQ(audio.decodedEffectBytes(), 3 * one);
    // What plays is never freed under it, however far past the budget.
    audio.setEffectBudget(one);
    const auto looped = audio.playEffect(path("c"), true);
    // b still plays from before and c has just started, so both stay, at twice the budget, while
    // the idle a and d go.
    EXPECT_EQ(held(audio), "bc");
    audio.playEffect(path("a"));
    EXPECT_EQ(held(audio), "abc");
    EXPECT_TRUE(audio.isEffectPlaying(looped));
    EXPECT_TRUE(audio.isEffectPlaying(back));
    // Unloading by name frees even an effect that is playing; b and c remain.
    audio.unloadEffect(path("a"));
    EXPECT_EQ(audio.decodedEffectBytes(), 2 * one);
}

TEST_F(Sounds, OnlyThePlayingTrackAndThoseWaitingToPlayAreHeld) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    folder.write("radio/music/430001.ogg", wave(0.5));
    folder.write("radio/music/430002.ogg", wave(0.5));
    LogCapture log;
    AudioEngine audio;
    audio.preloadMusic("radio/music/400000.ogg");
    audio.preloadMusic("radio/music/430002.ogg");
    audio.playMusic("radio/music/400000.ogg");
    // The track playing was also preloaded but counts once; the other is the one still waiting.
    EXPECT_EQ(audio.heldTracks(), 2u);
    // Town, battle, town: each track played gives way to the next, and comes back when asked for.
    for (const char* track : {"radio/music/430001.ogg", "radio/music/400000.ogg", "radio/music/430001.ogg"}) {
        audio.playMusic(track);
        EXPECT_TRUE(audio.isMusicPlaying()) << track;
        EXPECT_EQ(audio.heldTracks(), 2u) << track;  // it, and the preloaded one not yet played
    }
    audio.playMusic("radio/music/430002.ogg");
    EXPECT_EQ(audio.heldTracks(), 1u);
    // A missing track plays nothing, leaves the one playing, and is reported once however often it is asked for.
    audio.playMusic("radio/music/404.ogg");
    audio.playMusic("radio/music/404.ogg");
    EXPECT_EQ(audio.heldTracks(), 1u);
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(Sounds, WithoutADeviceEverythingPlaysOnSilently) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    AudioEngine audio;
    EXPECT_FALSE(audio.hasDevice());
    audio.preloadMusic("radio/music/400000.ogg");
    audio.playMusic("radio/music/400000.ogg");
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    const auto first = audio.playEffect("radio/sound/s2000.ogg");
    // Ids still grow and the pause, stop and volume calls are still taken, so callers need no
    // branch for a missing device.
    const auto second = audio.playEffect("radio/sound/s2000.ogg", true);
    EXPECT_NE(first, 0);
    EXPECT_GT(second, first);
    audio.stopEffect(second);
    audio.pauseAllEffects();
    audio.setEffectsVolume(0.5f);
    EXPECT_EQ(audio.effectsVolume(), 0.5f);
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_TRUE(log.errors.empty());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("silently"), std::string::npos);

    // A missing file still gives 0 and an error, so silence does not hide it.
    EXPECT_EQ(audio.playEffect("radio/sound/s77.ogg"), 0);
    EXPECT_EQ(log.errors.size(), 1u);
}
