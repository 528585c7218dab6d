/*
 * Simulates and draws a cloud of short-lived textured squares. The constructor registers for the
 * per-frame update, which ages and moves the living particles, drops the dead, emits those the
 * rate has made due, and may finally take the node off its parent. draw only reads what update
 * left and turns it into a single batch of triangles.
 */
#include "engine/scene/particle_system.h"

#include <cmath>

namespace engine {
namespace {

// Each system gets its own seed in the order they are made, so that runs repeat.
unsigned nextSeed = 1;

Color mix(Color a, Color b, float t) {
    auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

}  // namespace

ParticleSystem::ParticleSystem(const ParticleConfig& config, Texture* texture)
    : config_(config), texture_(texture), random_(nextSeed++) {
    // Four 16-bit indexed vertices a particle.
    config_.maxParticles = std::clamp(config_.maxParticles, 0, 16'000);
    // emit runs only below maxParticles, so the vector does not grow past this unless editConfig
    // raises the limit later.
    particles_.reserve(static_cast<std::size_t>(std::max(config_.maxParticles, 0)));
    scheduleUpdate();
}

ParticleSystem* ParticleSystem::create(const ParticleConfig& config, Texture* texture) {
    return engine::create<ParticleSystem>(config, texture);
}

// A value of 90 with variance 10 gives 80 to 100. Zero variance draws no random number, so giving
// a value a variance shifts every later draw for the same seed.
float ParticleSystem::vary(float value, float variance) {
    if (variance == 0) return value;
    return value + variance * std::uniform_real_distribution<float>(-1, 1)(random_);
}

void ParticleSystem::stopSystem() {
    active_ = false;
    owed_ = 0;
}

// The generator is not rewound, so a second run differs from the first unless setSeed is called as
// well.
void ParticleSystem::resetSystem() {
    particles_.clear();
    active_ = true;
    elapsed_ = 0;
    owed_ = 0;
}

void ParticleSystem::emit() {
    Particle particle;
    particle.position = Vec2(vary(0, config_.positionVariance.x), vary(0, config_.positionVariance.y));
    // Converted once, at birth, so later moves of the node do not drag the particle along.
    if (config_.freeParticles) particle.position = convertToWorldSpace(particle.position);
    const float angle = toRadians(vary(config_.angle, config_.angleVariance));
    const float speed = vary(config_.speed, config_.speedVariance);
    particle.velocity = Vec2(std::cos(angle), std::sin(angle)) * speed;
    // A variance larger than the life could give zero or less; the floor keeps draw's age / life
    // from dividing by zero.
    particle.life = std::max(vary(config_.life, config_.lifeVariance), 0.001f);
    particle.startSize = std::max(vary(config_.startSize, config_.startSizeVariance), 0.f);
    particle.endSize = config_.endSize < 0 ? particle.startSize : config_.endSize;
    particle.startSpin = config_.startSpin;
    particle.endSpin = config_.endSpin;
    particles_.push_back(particle);
}

void ParticleSystem::update(float seconds) {
    // The living age first, so that a particle born in this frame starts its life whole.
    const Vec2 origin = config_.freeParticles ? convertToWorldSpace(Vec2()) : Vec2();
    for (Particle& particle : particles_) {
        particle.age += seconds;
        // Radial points away from the emitter, and tangential is the same direction a quarter turn
        // counter-clockwise: (1, 0) gives (0, 1).
        Vec2 radial = (particle.position - origin).normalized();
        const Vec2 tangential(-radial.y, radial.x);
        const Vec2 acceleration =
            config_.gravity + radial * config_.radialAcceleration + tangential * config_.tangentialAcceleration;
        // Velocity changes first and the move uses the new value: from rest, gravity of -100 over
        // 0.1 seconds gives -10 points a second and a step of -1.
        particle.velocity += acceleration * seconds;
        particle.position += particle.velocity * seconds;
    }
    // Removing at age == life keeps t below 1 in draw.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (active_) {
        elapsed_ += seconds;
        // Fractions carry over between frames: 50 a second at 1/60 second adds 0.83, so the first
        // frame emits none and the second, at 1.67, emits one and keeps 0.67.
        owed_ += config_.emissionRate * seconds;
        while (owed_ >= 1 && static_cast<int>(particles_.size()) < config_.maxParticles) {
            emit();
            owed_ -= 1;
        }
        // A full system does not save up particles for later.
        owed_ = std::min(owed_, 1.f);
        // Checked after emitting, so the frame that reaches the duration still gives its
        // particles.
        if (config_.duration >= 0 && elapsed_ >= config_.duration) stopSystem();
    }
    if (autoRemove_ && !active_ && particles_.empty() && parent()) {
        // The parent may hold the last reference; this one keeps the system alive until
        // removeFromParent has returned.
        const Ref<Node> keep(this);
        removeFromParent(true);
    }
}

void ParticleSystem::draw(Renderer& renderer, const Transform& transform, std::uint8_t opacity, Color color) {
    if (particles_.empty() || opacity == 0) return;
    vertices_.clear();
    indices_.clear();
    // Free particles are kept in world points: draw them through the world's transform alone.
    const Transform place = config_.freeParticles ? transform * nodeToWorldTransform().inverse() : transform;
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        const float half = (particle.startSize + (particle.endSize - particle.startSize) * t) / 2;
        // Negated because cosine and sine turn counter-clockwise with y up, while a positive spin
        // turns clockwise, as node rotation does.
        const float spin = -toRadians(particle.startSpin + (particle.endSpin - particle.startSpin) * t);
        const Color shade = multiply(mix(config_.startColor, config_.endColor, t), color);
        const std::uint32_t c = vertexColor(shade, opacity);
        // Half the size is folded in, so across and up reach from the centre to the sides: size 16
        // without spin gives (8, 0) and (0, 8).
        const float cosine = std::cos(spin) * half, sine = std::sin(spin) * half;
        const Vec2 across(cosine, sine), up(-sine, cosine);
        const auto base = static_cast<std::uint16_t>(vertices_.size());
        vertices_.push_back({place.apply(particle.position - across - up), 0, 1, c});
        vertices_.push_back({place.apply(particle.position + across - up), 1, 1, c});
        vertices_.push_back({place.apply(particle.position - across + up), 0, 0, c});
        vertices_.push_back({place.apply(particle.position + across + up), 1, 0, c});
        // Two triangles share the diagonal 1-2; the second particle, with base 4, gets 4, 5, 6, 6,
        // 5, 7.
        for (std::uint16_t i : {0, 1, 2, 2, 1, 3}) indices_.push_back(static_cast<std::uint16_t>(base + i));
    }
    renderer.drawTriangles({texture_, nullptr, config_.blend}, vertices_, indices_);
}

}  // namespace engine
