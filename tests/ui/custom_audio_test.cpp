/*
 * Drives the shared audio object with scene and effect ids and checks which file paths reach a
 * recording output. The fixture installs that output before each test and keeps a plain pointer to
 * it, through which the tests read what was played and set what is missing. Time stands still
 * unless a test calls seconds(), which steps the shared scheduler.
 */
#include <gtest/gtest.h>

#include "engine/base/scheduler.h"
#include "game/ui/media/custom_audio.h"
#include "tests/ui/recording_audio.h"

namespace {

class AudioTest : public testing::Test {
public:
    void SetUp() override { out = RecordingAudio::install(); }
    // The audio object and the scheduler are shared by the whole process, so both are emptied
    // here; a throttle timer left running would reach into the next test.
    void TearDown() override {
        CustomAudio::reset(nullptr);
        engine::Scheduler::instance().clear();
    }
    void seconds(float s) {
        // Runs whole steps of a thirtieth of a second and drops the rest: 1.1 s gives 33 steps,
        // while 0.05 s gives one.
        for (int i = 0; i < static_cast<int>(s * 30); ++i) engine::Scheduler::instance().update(1.f / 30);
    }
    CustomAudio& audio() { return *CustomAudio::getInstance(); }
    RecordingAudio* out = nullptr;
};

}  // namespace

// Scene 100000 plays the track of 400000, so the move to 400000 starts nothing new and leaves the
// stored scene at 100000. An id without a track of its own, 123, falls back to the same file but
// does start it again.
TEST_F(AudioTest, TracksFollowTheSceneAndLoginGoesOnIntoTheCityWhileItPlays) {
    audio().playBackgroundMusic(100000);
    audio().playBackgroundMusic(400000);
    EXPECT_EQ(out->music, (std::vector<std::string>{"radio/music/400000.ogg"}));
    EXPECT_EQ(audio().sceneId(), 100000);
    EXPECT_FLOAT_EQ(out->volume, 0.5f);
    audio().playBackgroundMusic(430005);
    audio().playBackgroundMusic(400000);
    audio().playBackgroundMusic(123);
    EXPECT_EQ(out->music, (std::vector<std::string>{"radio/music/400000.ogg", "radio/music/430005.ogg",
                                                    "radio/music/400000.ogg", "radio/music/400000.ogg"}));
}

// Stopping ends the shared track, so the move from 100000 to 400000 has nothing to carry on and
// must start the file a second time.
TEST_F(AudioTest, StoppedMusicIsHeardAgainWhenTheCityFollowsTheLogin) {
    audio().playBackgroundMusic(100000);
    audio().stopBackgroundMusic();  // a victory jingle
    audio().playBackgroundMusic(400000);
    EXPECT_EQ(out->music.size(), 2u) << "the shared track keeps going only while it plays";
    EXPECT_TRUE(out->playing);
}

TEST_F(AudioTest, WithMusicOffTheSceneIsStoredAndSwitchingOnPlaysIt) {
    audio().setIsPlay(false);
    audio().playBackgroundMusic(430001);
    EXPECT_TRUE(out->music.empty());
    EXPECT_EQ(audio().sceneId(), 430001);
    audio().resumeBackgroundMusic();
    EXPECT_TRUE(out->musicPaused) << "coming back with music off leaves it paused";
    audio().setIsPlay(true);
    EXPECT_EQ(out->music, (std::vector<std::string>{"radio/music/430001.ogg"}));
    // From here the recorder treats this file as absent; the scene change must then add no entry
    // to the one already there.
    out->missing.insert("radio/music/430002.ogg");
    audio().playBackgroundMusic(430002);
    EXPECT_EQ(out->music.size(), 1u) << "a missing track plays nothing";
}

// Effect 1001 is throttled and 1005 is not: two quick calls of each give one and two entries. Ids
// of zero or below are dropped, which leaves three.
TEST_F(AudioTest, ThrottledEffectsPlayOnceASecondFromTheStart) {
    audio().playMusicEffect(1001);
    audio().playMusicEffect(1001);
    audio().playMusicEffect(1005);
    audio().playMusicEffect(1005);
    audio().playMusicEffect(0);
    audio().playMusicEffect(-3);
    EXPECT_EQ(out->effects,
              (std::vector<std::string>{"radio/sound/s1001.ogg", "radio/sound/s1005.ogg", "radio/sound/s1005.ogg"}));
    // 33 steps, just past the one-second throttle.
    seconds(1.1f);
    audio().playMusicEffect(1001);
    EXPECT_EQ(out->effects.size(), 4u) << "the throttle clears without the settings ever switching effects";
    audio().setIsPlayEffect(false);
    audio().playMusicEffect(1005);
    EXPECT_EQ(out->effects.size(), 4u);
}

TEST_F(AudioTest, PreloadingDecodesAheadWithoutSpendingTheThrottle) {
    audio().preloadMusicEffect(1001);
    audio().preloadMusicEffect(0);
    audio().preloadMusicEffect(-3);
    EXPECT_EQ(out->preloadedEffects, std::vector<std::string>{"radio/sound/s1001.ogg"});
    EXPECT_TRUE(out->effects.empty());
    // Comes straight after the preload with no time passed, so it would stay silent if preloading
    // had started the throttle of 1001.
    audio().playMusicEffect(1001);
    EXPECT_EQ(out->effects, std::vector<std::string>{"radio/sound/s1001.ogg"});
    audio().setIsPlayEffect(false);
    audio().preloadMusicEffect(1005);
    EXPECT_EQ(out->preloadedEffects.size(), 1u) << "with effects off nothing is decoded";
}
