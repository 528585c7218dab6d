/*
 * Turns what the fight reports into sounds and animations on one layer. attach gives the fight's
 * projectiles the same layer and has landed hits kept, refresh empties the fight's lists and shows
 * their entries, and detach undoes the link and throws away what was not shown. Fight and layer
 * are held as plain pointers, so detach has to run while both still exist. Casts and hits are both
 * drawn by play, whose answer decides whether the counters rise.
 */
#include "game/world/effects/skill_effects_view.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/layout/timeline_player.h"
#include "engine/render/sprite_frame_cache.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/rows_heroes.h"
#include "game/ui/media/custom_audio.h"
#include "game/world/combat/fight_manager.h"
#include "game/world/effects/bone_animat_manager.h"
#include "game/world/map/game_map.h"

namespace world {
namespace {

constexpr int kEffectZ = 100001;  // over the figures
constexpr float kChest = 30;      // pixels above a figure's feet where its hits show
constexpr float kCastLift = 25;   // pixels above the caster's feet where its cast shows

}  // namespace

void SkillEffectsView::attach(FightManager* fight, engine::Node* layer, bool loadSheet) {
    fight_ = fight;
    layer_ = layer;
    if (!fight_) return;
    fight_->flySkills().setLayer(layer);
    // Hits are kept only when there is a layer: without one refresh returns at once and would not
    // drain the list.
    fight_->setKeepLandedHits(layer != nullptr);
    if (loadSheet) engine::SpriteFrameCache::instance().addSheet(FlySkills::kSheet);
}

void SkillEffectsView::detach() {
    if (fight_) {
        fight_->flySkills().removeFlySkillFromMap();
        fight_->flySkills().setLayer(nullptr);
        fight_->setKeepLandedHits(false);
        fight_->landedHits().clear();
        fight_->castsToShow().clear();
        fight_->castSounds().clear();
    }
    fight_ = nullptr;
    layer_ = nullptr;
}

void SkillEffectsView::refresh() {
    if (!fight_ || !layer_) return;
    for (int sound : fight_->castSounds()) CustomAudio::getInstance()->playMusicEffect(sound);
    fight_->castSounds().clear();
    // The list is moved into a local one and the fight's own is then cleared, because a moved-from
    // vector has no guaranteed content. Each report is thus shown at most once.
    const std::vector<FightManager::ShownCast> casts = std::move(fight_->castsToShow());
    fight_->castsToShow().clear();
    const std::vector<FightManager::LandedHit> landed = std::move(fight_->landedHits());
    fight_->landedHits().clear();
    // The player's special-effects switch silences cast and hit animations.
    const bool noEffects = DataManager::getInstance()->getNoSpecialEffects();
    for (const FightManager::ShownCast& cast : casts) {
        // The report carries only ids, so the caster is looked up now; if it is no longer found,
        // the cast is dropped and not counted.
        const BaseSprite* caster = fight_->findMember(cast.casterId);
        const SkillDef* skill = fight_->skill(cast.skillId);
        if (noEffects || !caster || !skill || skill->effectResource <= 0) continue;
        if (play(skill->effectResource, caster->position + engine::Vec2(0, kCastLift))) ++casts_;
    }
    for (const FightManager::LandedHit& hit : landed) {
        const BaseSprite* target = fight_->findMember(hit.targetId);
        if (!target) continue;
        const engine::Vec2 at = target->position + engine::Vec2(0, kChest);
        if (const SkillDef* skill = fight_->skill(hit.skillId); !noEffects && skill && skill->endResource > 0) {
            if (play(skill->endResource, at)) ++animations_;
        }
    }
}

bool SkillEffectsView::play(int animationId, engine::Vec2 at) {
    const T_RESOURCE* row = CBoneAnimatManager::row(animationId);
    if (!row) return false;
    // A full pool shows nothing more for this hit.
    engine::Node* node = CBoneAnimatManager::getInstance().getBoneAnimat(animationId, true);
    auto* player = node ? engine::layout::TimelinePlayer::of(node) : nullptr;
    // The timeline is named by the id in decimal digits, "100303" for 100303. A layout without a
    // timeline of that name plays nothing.
    const std::string timeline = fmt::format("{}", animationId);
    if (!player) return false;
    const std::vector<std::string> names = player->names();
    if (std::find(names.begin(), names.end(), timeline) == names.end()) return false;
    node->setTag(1);
    node->setVisible(true);
    // A scale of 0 or less in the row counts as unset and becomes 1.
    node->setScale(row->scale > 0 ? row->scale : 1.0f);
    node->setPosition(at + engine::Vec2(static_cast<float>(row->offsetX), static_cast<float>(row->offsetY)));
    // A node from the pool may still hang under another parent and has to leave it before it joins
    // this layer.
    if (node->parent() != layer_) {
        node->removeFromParent(false);
        layer_->addChild(node, kEffectZ);
    }
    player->setCompletion([](engine::Node* root, const std::string&) { GameMap::magicCallBackDown(root); });
    player->play(timeline);
    return true;
}

}  // namespace world
