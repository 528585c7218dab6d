// The world's reusable particle effects by kind; the one kind is the marker where the player taps the map. A node
// handed out belongs to its caller; the cache holds nodes that may be handed out again.
#pragma once

#include <map>
#include <vector>

#include "engine/scene/node.h"

namespace world {

enum PARTICLEID {
    PARTICLE_TAP_MARKER = 110,  // "20130323/effpic/shubiaodianji.ccbi", its marker at (256, 256)
};

class ParticleManager : public engine::Object {
public:
    // Nodes are handed out parked here, off the screen.
    static constexpr engine::Vec2 kParked{-256, -256};

    static ParticleManager& getInstance();

    // A cached node that is free, else a new one of a kind that has a layout; null for other kinds and when the
    // layout does not load.
    engine::Node* getParticle(int id);
    engine::Node* getParticleWithCache(int id);
    // Keeps a node for reuse: it is free again once it is hidden or its particle systems are.
    void addParticleToCache(int id, engine::Node* node);
    // Takes every cached node off the screen and empties the cache.
    void initParticleCache();
    void resetPlayerEffect();
    // Lets the node's particle systems finish, empties it and takes it off its parent.
    void resetEffect(engine::Node* node);
    void setPlayerEffect(engine::Node* node) { playerEffect_ = node; }
    std::size_t cachedCount(int id) const;

    static const char* layoutOf(int id);

private:
    std::map<int, std::vector<engine::Ref<engine::Node>>> cache_;
    engine::Ref<engine::Node> playerEffect_;
};

}  // namespace world
