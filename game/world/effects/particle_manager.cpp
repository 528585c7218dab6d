/*
 * Hands out effect nodes by kind: getParticle asks the cache first and loads the kind's layout
 * only when the cache has nothing to give. A node it loads is not filed by itself; it can come
 * round again only after addParticleToCache has stored it. The player's effect is held in a
 * reference of its own, apart from the cache, so emptying the one leaves the other as it is.
 */
#include "game/world/effects/particle_manager.h"

#include "game/core/text/icons.h"
#include "game/ui/screen/ccb_loader.h"

namespace world {

ParticleManager& ParticleManager::getInstance() {
    static engine::Ref<ParticleManager> manager = engine::makeRef<ParticleManager>();
    return *manager;
}

const char* ParticleManager::layoutOf(int id) {
    switch (id) {
        case PARTICLE_TAP_MARKER: return "20130323/effpic/shubiaodianji.ccbi";
        default: return nullptr;
    }
}

engine::Node* ParticleManager::getParticle(int id) {
    if (engine::Node* cached = getParticleWithCache(id)) return cached;
    const char* layout = layoutOf(id);
    if (!layout) return nullptr;
    engine::Node* node = CCBLoader::GetMe()->GetNode(layout, this);
    if (!node) return nullptr;
    node->setPosition(kParked);
    return node;
}

engine::Node* ParticleManager::getParticleWithCache(int id) {
    const auto found = cache_.find(id);
    if (found == cache_.end()) return nullptr;
    for (const engine::Ref<engine::Node>& node : found->second) {
        // A node for which isParticleUsed answers false is passed over; the first that answers
        // true is parked again and handed out, and it stays in the cache meanwhile.
        if (!Utils::isParticleUsed(node.get())) continue;
        node->setPosition(kParked);
        return node.get();
    }
    return nullptr;
}

void ParticleManager::addParticleToCache(int id, engine::Node* node) {
    if (node) cache_[id].push_back(engine::Ref<engine::Node>(node));
}

void ParticleManager::initParticleCache() {
    for (auto& [id, nodes] : cache_) {
        for (const engine::Ref<engine::Node>& node : nodes) {
            node->removeAllChildren(true);
            node->removeFromParent(true);
        }
        nodes.clear();
    }
    cache_.clear();
}

void ParticleManager::resetPlayerEffect() {
    if (!playerEffect_) return;
    resetEffect(playerEffect_.get());
    playerEffect_ = nullptr;
}

void ParticleManager::resetEffect(engine::Node* node) {
    if (!node) return;
    // Holds the node until the method ends, since taking it off its parent can drop the last other
    // reference.
    engine::Ref<engine::Node> keep(node);
    Utils::setParticleAutoRelese(node);
    node->removeAllChildren(true);
    node->removeFromParent(true);
}

std::size_t ParticleManager::cachedCount(int id) const {
    const auto found = cache_.find(id);
    return found == cache_.end() ? 0 : found->second.size();
}

}  // namespace world
