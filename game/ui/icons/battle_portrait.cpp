/*
 * Drives a hero's battle portrait from two values: the HP bar's scale, which says whether the hero
 * is alive, and the ring's percentage, which says how much cooldown is left. initViewToAI builds
 * the ring before setCDTime starts it; a one-second tick then rewrites the label until updateTime
 * lights the ready glow. Taps and autoTrigger end in the same click entry, which casts only on an
 * empty ring.
 */
#include "game/ui/icons/battle_portrait.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/core/text/language.h"
#include "game/core/utils/geometry.h"

using Icons::show;

namespace {

constexpr std::string_view kTickKey = "portrait.cooldown";
constexpr float kTickSeconds = 1;

}  // namespace

UICharacterClickWar::~UICharacterClickWar() {
    // The tick's lambda holds this, so it must not outlive the portrait.
    unschedule(kTickKey);
}

void UICharacterClickWar::bind(Binder& layout) {
    const std::string p = "UICharacterClickWar";
    layout.member(p + "BackImage0", look.plate);
    layout.member(p + "Icon", look.icon);
    layout.member(p + "Quality0", look.frame);
    look.bindMarksAndGroups(layout, p, false);
}

void UICharacterClickWar::onEnter() {
    HeroIcon::onEnter();
    // A cooldown already shown keeps its seconds.
    if (ring.percentage() <= 0) Icons::setText(label, Language::GetText(910010));
}

void UICharacterClickWar::initUI() {
    setShowSkillState(false);
    setKong(true);
    setEFFDying(false);
    setDeath(false);
    setGrade(0);
    setStartGrade(0);
}

void UICharacterClickWar::initViewToAI(int iconId, int grade, int starGrade, int quality, int occupation,
                                       float cooldown, float attackSpeed, int attribute, engine::Object* target,
                                       Selector selector, engine::Object* userObject) {
    if (cooldown > 0) {
        ring.baseCD = cooldown;
        ring.attackSpeed = attackSpeed;
        ring.effectiveCD = Utils::getSkillCD(cooldown, attackSpeed);
    }
    setClick(target, std::move(selector), userObject);
    // Built before setCDTime, which does nothing without a timer.
    if (!ring.timer && cooldown != kNoSkill) ring.build(*this, mask, true);
    show(readyGlow, false);
    setCDTime(cooldown);
    setAIIconByItemID(iconId);
    setQuality(quality);
    setKong(true);
    setEFFDying(false);
    setDeath(false);
    setOccupation(occupation, true);
    setAttribute(attribute, true);
    setGrade(grade);
    setStartGrade(starGrade);
}

void UICharacterClickWar::setHpBar(float share) {
    // The scale goes first, because isAlive reads it. A share of 0.1 still warns, 0.11 does not,
    // and 0 is death.
    if (hpBar) hpBar->setScaleX(share);
    setDeath(share <= 0);
    setEFFDying(share > 0 && share <= kDyingShare);
}

void UICharacterClickWar::setMpBar(float share) {
    if (mpBar) mpBar->setScaleX(share);
}

void UICharacterClickWar::setDeath(bool dead) {
    show(death, dead);
    // Coming back only hides the death mark; the ring and its tick stay stopped until setCDTime.
    if (!dead) return;
    if (ring.timer) {
        ring.setPercentage(0);
        ring.stop();
    }
    setMpBar(0);
    unschedule(kTickKey);
    show(readyGlow, false);
    show(label, false);
}

void UICharacterClickWar::showUICharacterClickWarBuff(int first, int second, int third) {
    const std::array<int, 3> ids = {first, second, third};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Unchanged slots are skipped: after 5, 0, 0 a call with 5, 7, 0 touches only the second
        // icon.
        if (ids[i] == buffIds_[i]) continue;
        buffIds_[i] = ids[i];
        // An id of 0 only hides the icon: there is no picture to name.
        if (ids[i] > 0) Icons::setIcon(buffs[i], ids[i]);
        show(buffs[i], ids[i] > 0);
    }
}

void UICharacterClickWar::setCDTime(float t) {
    if (!ring.timer || !isAlive()) return;
    ring.stop();
    // With 8 seconds in force, 10 is cut to 8 and starts at 100 percent, while 2 starts at 25.
    t = std::min(t, ring.effectiveCD);
    const float share = ring.share(t);
    ring.run(t, share);
    ring.setPercentage(share);
    Icons::setText(label, fmt::format("{}s", static_cast<int>(std::trunc(t))));
    show(label, t > 0);
    show(readyGlow, false);
    if (t <= 0) {
        updateTime(0);
        return;
    }
    schedule(kTickKey, kTickSeconds, [this](float dt) { updateTime(dt); });
}

void UICharacterClickWar::updateTime(float) {
    if (!ring.timer) return;
    const float left = ring.remaining();
    // Rounded to the nearest second: 2.6 reads 3s and 2.4 reads 2s.
    Icons::setText(label, fmt::format("{}s", static_cast<int>(std::trunc(left + 0.5f))));
    show(label, left > 0);
    // While the cooldown is paused or the skill state is off, the tick goes on, so the glow can
    // still come later.
    if (left <= 0 && cdRunning_ && showSkillState_ && isAlive()) {
        unschedule(kTickKey);
        show(readyGlow, true);
    }
}

void UICharacterClickWar::addCDTime(float seconds) {
    // setCDTime caps the sum, so reCDTime, which adds a full cooldown, ends at exactly one.
    if (ring.timer) setCDTime(seconds + ring.remaining());
}

void UICharacterClickWar::setCDStop(bool run) {
    if (!ring.timer) return;
    cdRunning_ = run;
    if (run) {
        ring.timer->resumeTimersAndActions();
    } else {
        ring.timer->pauseTimersAndActions();
    }
}

void UICharacterClickWar::setShowSkillState(bool shown) {
    showSkillState_ = shown;
    if (!shown) show(readyGlow, false);
}

bool UICharacterClickWar::autoTrigger(int currentHp, int currentMp) {
    if (currentHp < hpThreshold_ || currentMp < mpThreshold_ || !isReady()) return false;
    onClickButtonCallBack_UICharacterClickWarBtn(nullptr, engine::ControlEvent::TouchUpInside);
    return true;
}

// Here true hides the label, which counts seconds, instead of showing a blank mark as on the other
// cards.
void UICharacterClickWar::setKong(bool empty) {
    if (label) label->setZOrder(10);
    show(label, !empty);
}

ON_CLICK(UICharacterClickWar, UICharacterClickWarBtn) {
    if (isReady()) fire(userObject());
}
