// A simple emitter of textured points: sparks, smoke and spell effects.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

// Angles in degrees, counter-clockwise from the right; speeds in points a second; times in seconds. Each value has
// a variance: the particle takes value ± variance, uniformly.
struct ParticleConfig {
    int maxParticles = 100;
    float emissionRate = 50;  // particles a second
    float duration = -1;      // seconds of emitting; negative emits until stopped
    float life = 1, lifeVariance = 0;
    float angle = 90, angleVariance = 0;
    float speed = 100, speedVariance = 0;
    Vec2 gravity;           // points a second squared
    Vec2 positionVariance;  // around the emitter
    float radialAcceleration = 0, tangentialAcceleration = 0;
    float startSize = 16, startSizeVariance = 0;
    float endSize = -1;  // negative keeps the start size
    float startSpin = 0, endSpin = 0;
    Color startColor = kWhite, endColor = Color(255, 255, 255, 0);
    BlendFunc blend = kBlendAdditive;
    // Particles left behind where they were born when the emitter moves; otherwise they move with it.
    bool freeParticles = false;
};

class ParticleSystem : public Node {
public:
    // A null texture draws square points of colour.
    ParticleSystem(const ParticleConfig& config, Texture* texture);
    static ParticleSystem* create(const ParticleConfig& config, Texture* texture = nullptr);

    const ParticleConfig& config() const { return config_; }
    // For readers of layout files, which give the set-up one value at a time before the first update.
    ParticleConfig& editConfig() { return config_; }
    void setTexture(Texture* texture) { texture_ = texture; }
    // Randomness comes from the system's own generator, so that a seed repeats a run exactly.
    void setSeed(unsigned seed) { random_.seed(seed); }

    // Stops emitting; the living particles finish their lives.
    void stopSystem();
    // Starts over: no particles, emitting from the start of the duration.
    void resetSystem();
    bool isActive() const { return active_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Takes the system off its parent once it is done emitting and its last particle is gone.
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }

    void update(float seconds) override;
    void draw(Renderer& renderer, const Transform& transform, std::uint8_t opacity, Color color) override;

private:
    struct Particle {
        Vec2 position;  // in the system's space, or in the world's for free particles
        Vec2 velocity;
        float life, age = 0;
        float startSize, endSize;
        float startSpin, endSpin;
    };

    float vary(float value, float variance);
    void emit();

    ParticleConfig config_;
    Ref<Texture> texture_;
    std::vector<Particle> particles_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
    std::mt19937 random_;
    float elapsed_ = 0;
    float owed_ = 0;  // particles due but not yet born
    bool active_ = true;
    bool autoRemove_ = false;
};

}  // namespace engine
