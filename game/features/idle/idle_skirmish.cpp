// The idle battle's skirmish: the main team stands on the left, ten enemies walk in from the right, the first hero
// strikes the front one every 0.4 s with a hit effect and a floating figure, and an enemy that reaches the line is
// knocked away along an arc and walks in again from further right. It is only shown: nothing of it reaches the server.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/actions/actions.h"
#include "engine/base/scheduler.h"
#include "engine/layout/timeline_player.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/sprite.h"
#include "game/core/utils/random.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/data/tables/rows_heroes.h"
#include "game/features/idle/idle_logic.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/layout_animation.h"
#include "game/world/effects/bone_animat_manager.h"
#include "game/world/effects/effect_layer.h"

namespace {

constexpr std::string_view kBattleKey = "updateHangBattle";
constexpr float kBattleSeconds = 0.05f;
constexpr float kWalkStep = 5.0f;  // points a tick: 100 a second
// An enemy slot is knocked back once its x falls below this. Walking in from 800 it loses 5 a
// tick: after 84 ticks it stands at exactly 380 and walks on, and on the 85th, some 4.25 s in, it
// is knocked at 375.
constexpr float kKnockLine = 380.0f;
constexpr double kAttackSeconds = 0.4;
constexpr float kStrikeSeconds = 0.2f;
constexpr float kFlightSeconds = 0.8f;
constexpr engine::Vec2 kWalkInFrom{800, 120};
constexpr int kFirstEnemy = 10005, kEnemyEnd = 10050;  // set-up rows 10005 to 10049
constexpr const char* kBackSequence = "102001";
// Facings of the walk sheet: 2 looks right; 6 is its mirror.
constexpr int kFacingRight = 2, kFacingLeft = 6;
constexpr float kFigureScale = 1.4f;

// A hero's walking figure, facing one way, from its avatar's sheet.
engine::Sprite* makeFigure(int avatar, int facing) {
    if (avatar <= 0) return nullptr;
    engine::SpriteFrameCache::instance().addSheet(fmt::format("images/ai/{}_1.plist", avatar));
    // A facing above 4 borrows the row of its mirror and is flipped below: facing 6 gives 8 - 6 =
    // 2, the frames of facing 2 turned round.
    const int row = facing <= 4 ? facing : 8 - facing;
    engine::Sprite* figure = engine::Sprite::create();
    if (!figure || !figure->setSpriteFrame(fmt::format("{}_5_{}_0.png", avatar, row))) return nullptr;
    figure->setFlippedX(facing > 4);
    figure->setAnchorPoint({0.5f, 0.1f});
    figure->setScale(kFigureScale);
    return figure;
}

// Copies what the set-up row says of the hero's looks into the record, with the main team's pace; null without the
// row.
const T_CHARACTER* copySetup(FollowerData* member, int teamSpeed) {
    // The row is looked up before anything is written, so a member without one keeps its old
    // values. For the main team the member is DataManager's own record, not a copy, so these
    // writes change it too.
    DBManager* database = DBManager::getInstance();
    const T_CHARACTER* setup = database ? database->queryCharacter(member->getCharacterSetupId()) : nullptr;
    if (!setup) return nullptr;
    member->setQuality(setup->quality);
    member->setOccupation(setup->occupation);
    member->setAvatar(setup->avatarId);
    member->setIcon(setup->iconId);
    member->setCommonAttackEffect(setup->commonAttackEffect);
    member->setMoveSpeeds(teamSpeed);
    return setup;
}

}  // namespace

engine::Node* UIHangLogic::getSpriteNode(bool myTeam, int index) const {
    if (!skirmish_ || index < 0 || index >= UIHangAni01::kSlots) return nullptr;
    return myTeam ? skirmish_->myTeamIcons[std::size_t(index)] : skirmish_->enemyTeamIcons[std::size_t(index)];
}

// Builds the skirmish once: with the layer already there, or no window or holder to put it in, the
// call does nothing. skirmish_ must be set before the slots are filled, because getSpriteNode
// reads it.
void UIHangLogic::showUIHangAni01() {
    if (!hang_ || skirmish_ || !hang_->ani) return;
    auto* layer = dynamic_cast<UIHangAni01*>(CCBLoader::GetMe()->GetNode(UIHangAni01::kLayout, this));
    if (!layer) return;
    skirmish_ = layer;
    // Centred in its holder.
    const engine::Size size = layer->contentSize();
    const engine::Size holder = hang_->ani->contentSize();
    layer->setAnchorPoint({0, 0});
    layer->setPosition((holder.width - size.width) / 2, (holder.height - size.height) / 2);
    hang_->ani->addChild(layer);

    // The teams and the ground move into a cut layer of the skirmish's own size, so that figures
    // beyond its edges are clipped. The slots are still reached through skirmish_, which the move
    // leaves as it was.
    clip_ = CustomCutLayer::create();
    if (clip_) {
        for (engine::Node* part : {layer->myTeam.get(), layer->enemyTeam.get()}) {
            if (!part) continue;
            // Holds the node while it has no parent; the removal may drop the last reference
            // before addChild takes a new one.
            engine::Ref<engine::Node> held(part);
            part->removeFromParent(false);
            clip_->addChild(part, 2);
        }
        if (engine::Node* ground = layer->animation) {
            engine::Ref<engine::Node> held(ground);
            ground->removeFromParent(false);
            clip_->addChild(ground);
        }
        clip_->setContentSize(size);
        clip_->setAnchorPoint({0, 0});
        layer->addChild(clip_, -1);
    }
    // The back stays beneath the clipped skirmish.
    if (layer->back) layer->back->setZOrder(-2);
    // The ground drifts by, over and over.
    if (auto* player = engine::layout::TimelinePlayer::of(layer)) {
        player->setCompletion([](engine::Node* root, const std::string& name) {
            if (auto* again = engine::layout::TimelinePlayer::of(root)) again->play(name);
        });
        player->play(kBackSequence);
    }

    // The main team, one figure a member.
    RankData* team = DataManager::getInstance()->getRankData(-1);
    // No team counts as no members: all slots are then hidden and the loop does not touch team.
    // With six members, slots 0 to 5 show and 6 to 9 are hidden.
    const int members = team ? static_cast<int>(team->Followers.size()) : 0;
    const int teamSpeed = team ? team->getMoveSpeed() : 0;
    for (int i = 0; i < UIHangAni01::kSlots; ++i) {
        engine::Node* slot = getSpriteNode(true, i);
        if (!slot) continue;
        slot->setVisible(i < members);
        if (i >= members) continue;
        FollowerData* member = team->Followers[std::size_t(i)];
        if (!member || !copySetup(member, teamSpeed)) continue;
        if (engine::Sprite* figure = makeFigure(member->getAvatar(), kFacingRight)) {
            figure->setTag(kFigureTag);
            figure->setPosition(slot->contentSize().width / 2, 0);
            slot->addChild(figure);
        }
    }

    // Ten enemies of random heroes, in attack order.
    enemies_.clear();
    for (int i = 0; i < UIHangAni01::kSlots; ++i) {
        engine::Node* slot = getSpriteNode(false, i);
        if (!slot) continue;
        const int id = Utils::getRand(kFirstEnemy, kEnemyEnd);
        // The record only carries the looks from copySetup to makeFigure, and this hold on it ends
        // with the pass. Each id is drawn on its own, so one hero may fill several slots.
        engine::Ref<FollowerData> enemy(FollowerData::create());
        enemy->setFollowerId(id);
        enemy->setCharacterSetupId(id);
        if (copySetup(enemy, teamSpeed)) {
            if (engine::Sprite* figure = makeFigure(enemy->getAvatar(), kFacingLeft)) {
                figure->setTag(kFigureTag);
                figure->setPosition(slot->contentSize().width / 2, 0);
                slot->addChild(figure);
            }
        }
        // A slot joins the walk and the attack order even when no figure could be made; a strike
        // at it then finds no foe and ends there.
        slot->setTag(kWalking);
        enemies_.push_back(slot);
    }

    attackClock_ = 0;
    engine::Scheduler& scheduler = engine::Scheduler::instance();
    // Removing the old timer first leaves a single one under this key. The lambda holds a bare
    // this, so the timer must be gone before the controller is.
    scheduler.unschedule(this, kBattleKey);
    scheduler.schedule(this, kBattleKey, kBattleSeconds, [this](float dt) { updateHangBattle(dt); });
}

// One tick: the enemy slots walk or are knocked back, then the strike clock runs. The walk ignores
// dt and takes a fixed step, so changing kBattleSeconds changes the walking speed too.
void UIHangLogic::updateHangBattle(float dt) {
    if (!skirmish_) return;
    for (int i = 0; i < UIHangAni01::kSlots; ++i) {
        engine::Node* slot = getSpriteNode(false, i);
        if (!slot) continue;
        if (slot->tag() == kWalking) slot->setPosition(slot->position().x - kWalkStep, slot->position().y);
        if (slot->position().x >= kKnockLine) continue;
        // Knocked away: last in the attack order, in flight until it lands further right.
        auto at = std::find(enemies_.begin(), enemies_.end(), slot);
        // Erasing before appending keeps each slot in the list once: with slots 0, 1, 2 in order,
        // knocking away 0 gives 1, 2, 0.
        if (at != enemies_.end()) enemies_.erase(at);
        enemies_.push_back(slot);
        slot->setTag(kInFlight);
        const float r = static_cast<float>(Utils::getRand(20, 40));
        // The flight ends at x 1024 every time; only the height varies with r, 20 giving 540 and
        // 30 giving 360.
        const engine::Vec2 target(1280 * 0.8f, 360 * 30 / r);
        slot->stopAllActions();
        slot->runAction(engine::sequence({ParabolaTo::create(kFlightSeconds, slot->position(), target, 0, 30),
                                          engine::callFunction([this, slot] { removeBezierForSkill1(slot); })}));
    }

    attackClock_ += dt;
    if (static_cast<double>(attackClock_) <= kAttackSeconds) return;
    // Reset before the checks below, so a strike that cannot be made still waits a whole interval
    // for the next attempt. The overshoot past 0.4 s is dropped, not carried over.
    attackClock_ = 0;
    engine::Node* attacker = getSpriteNode(true, 0);
    engine::Node* target = enemies_.empty() ? nullptr : enemies_.front();
    if (!attacker || !target || !clip_) return;
    engine::Node* hero = attacker->childByTag(kFigureTag);
    engine::Node* foe = target->childByTag(kFigureTag);
    if (!hero || !foe) return;
    engine::Node* effect = world::CBoneAnimatManager::getInstance().getBoneAnimat(kHitEffect, true);
    if (!effect) return;
    if (auto* player = engine::layout::TimelinePlayer::of(effect)) {
        effect->setPosition(attacker->position().x, attacker->position().y - 25);
        if (effect->parent()) effect->removeFromParent(false);
        clip_->addChild(effect, 10);
        effect->setTag(1);
        player->play(fmt::format("{}", kHitEffect));
    }
    effect->setUserObject(foe);
    effect->stopAllActions();
    // The list keeps the effect alive while the delayed call holds only a bare pointer, and lets
    // returnEffects find the strikes still under way.
    strikes_.emplace_back(effect);
    effect->runAction(engine::sequence(
        {engine::delay(kStrikeSeconds), engine::callFunction([this, effect] { removeBezierForSkill(effect); })}));
}

void UIHangLogic::removeBezierForSkill(engine::Node* effect) {
    if (!effect) return;
    // Keeps the effect valid to the end of the method, since leaving its parent and the list may
    // release the other references.
    engine::Ref<engine::Node> held(effect);
    auto* foe = dynamic_cast<engine::Node*>(effect->userObject());
    engine::Node* slot = foe ? foe->parent() : nullptr;
    // An enemy knocked away during the 0.2 s delay is in flight by now and gets no figure, but the
    // effect is handed back all the same.
    if (slot && slot->tag() == kWalking && clip_) {
        const int value = Utils::getRand(10, 10000);
        world::EffectLayer::getInstance()->showMessage(value, value <= 5000 ? 2 : 0, slot->position(),
                                                       foe->contentSize(), true, kFacingLeft, clip_);
    }
    // Free for the pool again.
    effect->setTag(0);
    effect->setUserObject(nullptr);
    effect->removeFromParent(false);
    std::erase_if(strikes_, [effect](const engine::Ref<engine::Node>& held) { return held.get() == effect; });
}

void UIHangLogic::removeBezierForSkill1(engine::Node* slot) {
    if (!slot) return;
    // The slot jumps from its landing point to the walk-in point and moves again from the next
    // tick. Its place in the attack order was already settled when it was knocked away.
    slot->setTag(kWalking);
    slot->setPosition(kWalkInFrom);
}

void UIHangLogic::returnEffects() {
    // Ends the strikes early, without their figures. Stopping the actions first cancels the
    // pending removeBezierForSkill, which would otherwise run on an effect already given back.
    // That method is not called here because it erases from strikes_, the list being walked.
    for (const engine::Ref<engine::Node>& effect : strikes_) {
        effect->stopAllActions();
        effect->setTag(0);
        effect->setUserObject(nullptr);
        effect->removeFromParent(false);
    }
    strikes_.clear();
}
