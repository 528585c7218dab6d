/*
 * Shows a cooldown as a radial bar that empties over time. Only the percentage moves: share turns
 * seconds into it and remaining turns it back, both through effectiveCD, so that value must be set
 * before a run.
 */
#include "game/ui/icons/cooldown.h"

#include "engine/actions/action_manager.h"
#include "game/core/utils/geometry.h"

namespace Icons {

void CooldownRing::build(engine::Node& icon, engine::Sprite* mask, bool atMaskPlace) {
    if (timer) return;
    // The Ref holds the sprite while it leaves its parent; without a mask the ring gets an empty
    // sprite.
    engine::Ref<engine::Sprite> picture = mask ? mask : engine::Sprite::create();
    const engine::Vec2 place = picture->position();
    picture->removeFromParent();
    timer = CustomProgressBar::create(picture);
    if (!timer) return;
    icon.addChild(timer);
    timer->setPosition(atMaskPlace ? place : icon.contentSize().center());
    timer->setKind(engine::ProgressTimer::Kind::Radial);
    timer->setReversed(true);
    if (ownClock) engine::ActionManager::instance().setOwnClock(timer.get(), true);
}

float CooldownRing::remaining() const {
    return percentage() / 100 * effectiveCD;
}

float CooldownRing::share(float seconds) const {
    // A cooldown of 0, which callers pass, is an empty ring: ready.
    return effectiveCD > 0 ? seconds * 100 / effectiveCD : 0;
}

void CooldownRing::run(float seconds, float fromPercent) {
    if (!timer) return;
    // An older action would go on setting the percentage too.
    timer->stopAllActions();
    // The ring stands at its start at once, so that no click lands between now and the first frame.
    timer->setPercentage(fromPercent);
    timer->runAction(ProgressFromTo::create(std::max(seconds, 0.f), fromPercent, 0));
}

void CooldownRing::stop() {
    if (timer) timer->stopAllActions();
}

void CooldownRing::useOwnClock() {
    // Kept for a ring that is not built yet; build applies it.
    ownClock = true;
    if (timer) engine::ActionManager::instance().setOwnClock(timer.get(), true);
}

void CooldownRing::step(float seconds) {
    if (timer && ownClock) engine::ActionManager::instance().step(timer.get(), seconds);
}

void CooldownRing::setPercentage(float percent) {
    if (timer) timer->setPercentage(percent);
}

bool CooldownRing::setAttackSpeed(float speed) {
    if (speed == attackSpeed) return false;
    attackSpeed = speed;
    // The percentage stays, so the time left scales with it: half of 8 seconds is 4, half of 6 is
    // 3.
    effectiveCD = Utils::getSkillCD(baseCD, attackSpeed);
    return true;
}

}  // namespace Icons
