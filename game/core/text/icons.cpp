/*
 * Turns icon ids into textures, frames and sprites, and runs small effects on node trees. Positive
 * ids that are asked for are recorded by path in m_pVectUIIcon, so that clearUIIcon can later drop
 * them from both the texture cache and the frame cache. Id -1 gives no frame or texture, while 0
 * and pictures that cannot be loaded give the transparent one. The particle helpers look only at a
 * node's direct children, but fading goes down the whole tree.
 */
#include "game/core/text/icons.h"

#include "engine/actions/actions.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/core/text/names.h"

namespace Utils {

// Keyed by path, so an icon asked for twice has one entry. Entries are made before the picture is
// looked up, so a path that turned out to have no picture is listed too.
std::map<std::string, int> m_pVectUIIcon;

namespace {

template <class F>
void forParticles(engine::Node* node, F f) {
    // The node itself is not tested, only its children: a particle system passed in directly is
    // left alone.
    if (!node) return;
    for (const engine::Ref<engine::Node>& child : node->children()) {
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(child.get())) f(*particles);
    }
}

// An icon of a positive id is a frame of the interface atlas, so that the icons of a screen batch with the sheets
// around them; the clear picture stands in for none and for one the files lack.
engine::Ref<engine::SpriteFrame> frameByIconID(int iconId) {
    if (iconId == -1) return nullptr;
    if (iconId != 0) {
        const std::string path = iconPath(iconId);
        if (iconId > 0) m_pVectUIIcon[path] = iconId;
        if (engine::Ref<engine::SpriteFrame> frame = engine::SpriteFrameCache::instance().pictureFrame(path))
            return frame;
    }
    engine::Texture* clear = engine::TextureCache::instance().get(kTransparentPicture);
    return clear ? engine::SpriteFrame::of(clear) : nullptr;
}

}  // namespace

engine::Texture* getTexture2DByIconID(int iconId) {
    if (iconId == -1) return nullptr;
    engine::TextureCache& cache = engine::TextureCache::instance();
    // A row with no picture holds 0 (an empty slot, a good that is not there yet): nothing to ask the files for.
    if (iconId == 0) return cache.get(kTransparentPicture);
    const std::string path = iconPath(iconId);
    if (iconId > 0) m_pVectUIIcon[path] = iconId;
    if (engine::Texture* texture = cache.find(path)) return texture;
    if (engine::Texture* texture = cache.get(path)) return texture;
    return cache.get(kTransparentPicture);
}

bool setTexture2DByIconID(engine::Sprite* sprite, int iconId) {
    // A null sprite skips the lookup, so its icon is not recorded either. On false the sprite
    // keeps the picture it had.
    engine::Ref<engine::SpriteFrame> frame = sprite ? frameByIconID(iconId) : nullptr;
    if (!frame) return false;
    sprite->setSpriteFrame(frame);
    return true;
}

bool setTexture2DByIconID(engine::NineSliceSprite* sprite, int iconId) {
    engine::Ref<engine::SpriteFrame> frame = sprite ? frameByIconID(iconId) : nullptr;
    if (!frame) return false;
    sprite->setSpriteFrame(frame);
    return true;
}

engine::NineSliceSprite* getScale9SpriteByIconID(int iconId) {
    engine::Ref<engine::SpriteFrame> frame = frameByIconID(iconId);
    // Reached for id -1, or when even the transparent picture has no texture; the caller gets a
    // sprite made from the transparent picture's name.
    if (!frame) return engine::NineSliceSprite::create(kTransparentPicture);
    return engine::NineSliceSprite::createWithFrame(frame);
}

void clearTexture2DByIconID(int iconId) {
    // Id 0 is shown with the shared transparent picture, which is not to be dropped for one icon.
    // The entry in m_pVectUIIcon stays, so clearUIIcon will ask for the same path again.
    if (iconId != 0) clearTexture2DByIconID(iconPath(iconId));
}

void clearTexture2DByIconID(const std::string& path) {
    engine::TextureCache::instance().remove(path);
    // Its place in the atlas comes back once no sprite shows it.
    engine::SpriteFrameCache::instance().removeSheet(path);
}

void clearUIIcon() {
    // Clearing by path does not touch the map, so the loop stays valid; the entries go afterwards
    // in one step.
    for (const auto& [path, id] : m_pVectUIIcon) clearTexture2DByIconID(path);
    m_pVectUIIcon.clear();
}

void setTTFQualityColour(engine::Label* label, int quality) {
    engine::Color colour;
    // When qualityLabelColour reports no colour for the quality, the label keeps its present one.
    if (label && qualityLabelColour(quality, colour)) label->setColor(colour);
}

// Restarts the particle children whether or not they are still running, then shows the node.
void resetParticleSystem(engine::Node* node) {
    if (!node) return;
    forParticles(node, [](engine::ParticleSystem& particles) { particles.resetSystem(); });
    node->setVisible(true);
}

void resetParticleWithEnd(engine::Node* node) {
    forParticles(node, [](engine::ParticleSystem& particles) {
        // Only finished systems start again, so a running effect is not cut short. Unlike
        // resetParticleSystem, this leaves the node's visibility alone.
        if (!particles.isActive()) particles.resetSystem();
    });
}

// True means that nothing is showing: the node is null or hidden, or none of its direct particle
// children is visible. A visible node without particle children gives true as well, and a single
// visible particle child gives false.
bool isParticleUsed(engine::Node* node) {
    if (!node || !node->isVisible()) return true;
    bool visibleParticles = false;
    forParticles(node, [&](engine::ParticleSystem& particles) { visibleParticles |= particles.isVisible(); });
    return !visibleParticles;
}

void setParticleUseState(engine::Node* node, bool visible) {
    forParticles(node, [visible](engine::ParticleSystem& particles) { particles.setVisible(visible); });
}

void setParticleAutoRelese(engine::Node* node) {
    forParticles(node, [](engine::ParticleSystem& particles) { particles.setAutoRemoveOnFinish(true); });
}

void setFadeInOrOut(engine::Node* node, bool fadeIn, float seconds) {
    if (!node) return;
    // Only sprites get the action, each one its own. Other nodes are passed over, but the walk
    // still goes on into their children.
    if (dynamic_cast<engine::Sprite*>(node))
        node->runAction(fadeIn ? engine::fadeIn(seconds) : engine::fadeOut(seconds));
    for (const engine::Ref<engine::Node>& child : node->children()) setFadeInOrOut(child, fadeIn, seconds);
}

}  // namespace Utils
