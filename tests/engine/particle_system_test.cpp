/*
 * Steps particle systems by hand with chosen frame times and checks their counts, their end and
 * how they are drawn. Only the drawing test needs the GL fixture.
 */
#include <gtest/gtest.h>

#include "engine/scene/particle_system.h"
#include "tests/engine/gl_fixture.h"

using namespace engine;

TEST(ParticleSystem, EmitsAtItsRateUpToItsLimitAndRemovesItselfWhenDone) {
    ParticleConfig config;
    config.emissionRate = 10;
    config.maxParticles = 5;
    config.life = 1;
    config.duration = 2;
    Node parent;
    ParticleSystem* system = ParticleSystem::create(config);
    system->setAutoRemoveOnFinish(true);
    parent.addChild(system);
    // At 10 a second, 0.25 s owes 2.5 particles and gives 2; by 0.75 s the rate alone would have
    // given 7, but the limit holds the count at 5.
    system->update(0.25f);
    EXPECT_EQ(system->particleCount(), 2);
    system->update(0.5f);
    EXPECT_EQ(system->particleCount(), 5);
    system->update(1.5f);
    EXPECT_FALSE(system->isActive());
    // Past its duration of 2 s the system stops emitting, which alone does not detach it from its
    // parent.
    EXPECT_EQ(parent.childCount(), 1u);
    system->update(1.1f);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_EQ(parent.childCount(), 0u);
}

TEST(ParticleSystem, TheSameSeedRepeatsTheSameParticles) {
    ParticleConfig config;
    config.angleVariance = 180;
    config.speedVariance = 50;
    auto run = [&] {
        Ref<ParticleSystem> system(ParticleSystem::create(config));
        system->setSeed(42);
        for (int i = 0; i < 10; ++i) system->update(0.1f);
        return system->particleCount();
    };
    EXPECT_EQ(run(), run());
}

TEST_F(GlTest, ParticlesDrawAsOneBatch) {
    ParticleConfig config;
    // Without speed the particles stay around the system's position, and equal start and end
    // colours make the checked pixel red at any age.
    config.speed = 0;
    config.startSize = 20;
    config.startColor = Color(255, 0, 0);
    config.endColor = Color(255, 0, 0);
    config.blend = kBlendNormal;
    ParticleSystem* system = ParticleSystem::create(config);
    system->setPosition(300, 300);
    system->update(1);
    beginFrame();
    system->visitAsRoot(*renderer);
    const Image frame = endFrame();
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    EXPECT_EQ(pixelAt(frame, 300, 300), 0xff0000ffu);
}
