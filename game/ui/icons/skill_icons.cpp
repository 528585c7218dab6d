/*
 * Runs the skill icons: picture and frames from the skill table, a cooldown ring with its seconds,
 * and clicks that depend on the icon's state. The gated icons add covers that block the cooldown
 * and, in battle, a ready effect and a tutorial hold; the plain icons do with less. In both
 * families initViewToSkill stores the cooldown length and builds the ring before setCDTime starts
 * it, and a one-second tick then refreshes the number until the ring has run out. Compile-time
 * flags choose between the variants, so a change to a shared method has to be checked against each
 * instantiation.
 */
#include "game/ui/icons/skill_icons.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/layout/timeline_player.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"

namespace {

// The same key is used to schedule and to unschedule, so the destructors stop the very tick that
// setCDTime started.
constexpr std::string_view kTickKey = "skill.cooldown";
constexpr float kTickSeconds = 1;
constexpr const char* kReadyTimeline = "EFFSkillCD";

// Cuts the fraction off, so 3.9 reads "3s"; a caller that wants rounding adds 0.5 first.
std::string seconds(float value) {
    return fmt::format("{}s", static_cast<int>(std::trunc(value)));
}

bool firstInstanceFight() {
    return DataManager::getInstance()->getFirstInstanceFight();
}

}  // namespace

namespace Icons {

void SkillLook::setQuality(int quality) {
    // The check guards the two table lookups below; a quality out of range leaves both frames as
    // they are.
    if (!isQuality(quality)) return;
    setFrame(plate, kPlates[static_cast<std::size_t>(quality)]);
    setFrame(edge, kSkillEdges[static_cast<std::size_t>(quality)]);
}

// For an unknown skill the look stays untouched and the answer is false.
bool SkillLook::showSkill(int skillId) {
    const T_SKILL* skill = row<T_SKILL>(&DBManager::querySkill, skillId);
    if (!skill) return false;
    setIcon(icon, skill->iconId);
    setQuality(skill->quality);
    return true;
}

void SkillLook::showAnimation(bool visible) {
    show(animation, visible);
    if (!visible || !animation) return;
    // Each call with true plays the timeline again, and a node without a player is just shown.
    if (auto* player = engine::layout::TimelinePlayer::of(animation)) player->play(kReadyTimeline);
}

}  // namespace Icons

using Icons::show;

template <class Self, class ButtonType, bool kBattle, bool kList>
GatedSkillIcon<Self, ButtonType, kBattle, kList>::~GatedSkillIcon() {
    // The tick's lambda captures this icon, so it must not outlive it.
    this->unschedule(kTickKey);
}

template <class Self, class ButtonType, bool kBattle, bool kList>
void GatedSkillIcon<Self, ButtonType, kBattle, kList>::onEnter() {
    Icon<Self>::onEnter();
    // Three texts in a row start at this id: label, not-activated cover and unable cover, so in
    // battle 910013, 910014 and 910015.
    const int base = kBattle ? 910013 : 910017;
    // A cooldown already shown keeps its seconds.
    if (ring.percentage() <= 0) Icons::setText(look.label, Language::GetText(base));
    Icons::setText(look.notActive, Language::GetText(base + 1));
    Icons::setText(look.unable, Language::GetText(base + 2));
}

// The cooldown length must be set before any setCDTime call, which caps its time by it. An id
// below 1 keeps the earlier picture, yet the cooldown is still set up.
template <class Self, class ButtonType, bool kBattle, bool kList>
void GatedSkillIcon<Self, ButtonType, kBattle, kList>::initViewToSkill(int skillId, float cooldownSeconds,
                                                                       engine::Object* target, Selector selector,
                                                                       engine::Object* userObject) {
    setSkillId(skillId);
    ring.effectiveCD = ring.baseCD = cooldownSeconds;
    if constexpr (kBattle) {
        // While the hold is set during this fight, setCDTime returns at once, so the tutorial
        // skill starts without a cooldown. Its first accepted click ends the hold.
        if (firstInstanceFight() && skillId == kTutorialSkill) {
            show(look.ready, true);
            show(look.label, false);
            tutorialHold_ = true;
        }
    }
    this->setClick(target, std::move(selector), userObject);
    ring.build(*this, look.mask, false);
    // setUnable(true) hides the battle button's timer, so a refill shows it again.
    show(ring.timer, true);
    if (look.label) look.label->setZOrder(2);
    if constexpr (kBattle) {
        setAvailable(true);
        setSelected(false);
        setNotActivity(false);
        setUnable(false);
        // setAvailable above has already called setCDTime, but on a reused button the unable cover
        // may still have been up then. With the cover now lifted, this call starts the cooldown.
        setCDTime(ring.effectiveCD);
        showAnimation(false);
        show(look.selected, false);
    } else {
        // This cover is the one setCDTime tests for these icons, so it has to be lifted before the
        // cooldown starts below.
        setNotActivity(false);
        setSelected(false);
        setUnable(false);
        setCDTime(ring.effectiveCD);
        setCDEnd(false);
        showAnimation(false);
    }
}

template <class Self, class ButtonType, bool kBattle, bool kList>
void GatedSkillIcon<Self, ButtonType, kBattle, kList>::setSkillId(int id) {
    if (id < 1) return;
    if constexpr (kBattle) skillId_ = id;
    look.showSkill(id);
}

// Starts the cooldown at t seconds, capped at the effective length: with 8 set, 12 becomes 8. The
// gate is the cover that blocks this kind of icon; while it shows, the ring is emptied and no time
// runs.
template <class Self, class ButtonType, bool kBattle, bool kList>
void GatedSkillIcon<Self, ButtonType, kBattle, kList>::setCDTime(float t) {
    if (kBattle && tutorialHold_ && firstInstanceFight()) return;
    ring.stop();
    const engine::Label* gate = kBattle ? look.unable.get() : look.notActive.get();
    if (Icons::shown(gate)) {
        ring.setPercentage(0);
        updateTime(0);
        return;
    }
    t = std::min(t, ring.effectiveCD);
    ring.run(t, std::trunc(ring.share(t)));
    Icons::setText(look.label, seconds(t));
    show(look.label, t > 0);
    show(look.ready, false);
    if constexpr (kBattle) showAnimation(false);
    // With no time to run, the end is handled at once instead of a tick later, so a battle button
    // can show as ready immediately.
    if (t > 0) {
        this->schedule(kTickKey, kTickSeconds, [this](float dt) { updateTime(dt); });
        return;
    }
    updateTime(0);
}

// The argument is ignored and the time is read from the ring, so a late tick adds no error. Adding
// 0.5 before the cut rounds to the nearest second: 2.6 reads "3s" and 2.4 reads "2s".
template <class Self, class ButtonType, bool kBattle, bool kList>
void GatedSkillIcon<Self, ButtonType, kBattle, kList>::updateTime(float) {
    const float left = ring.remaining();
    Icons::setText(look.label, seconds(left + 0.5f));
    show(look.label, left > 0);
    // A paused cooldown is not finished here; the tick stays scheduled and the ready effect waits
    // until cdRunning_ is true again.
    if (left > 0 || !cdRunning_) return;
    this->unschedule(kTickKey);
    if constexpr (kBattle) {
        if (!Icons::shown(look.unable)) {
            show(look.ready, true);
            showAnimation(true);
        }
    }
}

template <class Self, class ButtonType, bool kBattle, bool kList>
void GatedSkillIcon<Self, ButtonType, kBattle, kList>::setAvailable(bool available) {
    // Outside battle a repeated value changes nothing, so it does not restart a running cooldown.
    // In battle each call goes through.
    if constexpr (!kBattle) {
        if (available == available_) return;
    }
    available_ = available;
    // The order matters both ways. When the icon becomes available its cover is still up, so
    // setCDTime empties the ring instead of starting a new cooldown. When a battle button becomes
    // unavailable, this call may show the ready effect, which setUnable then hides.
    setCDTime(available ? ring.effectiveCD : 0);
    if constexpr (kBattle) {
        setUnable(!available);
    } else {
        setNotActivity(!available);
    }
}

// Despite the name, true lets the cooldown run and false pauses it. Pausing stops the ring's timer
// but not the icon's own tick, which cdRunning_ keeps from finishing. In battle, resuming starts
// over from the full length.
template <class Self, class ButtonType, bool kBattle, bool kList>
void GatedSkillIcon<Self, ButtonType, kBattle, kList>::setCDStop(bool run) {
    if (!ring.timer) return;
    cdRunning_ = run;
    if (!run) {
        ring.timer->pauseTimersAndActions();
        return;
    }
    ring.timer->resumeTimersAndActions();
    if constexpr (kBattle) setCDTime(ring.effectiveCD);
}

template <class Self, class ButtonType, bool kBattle, bool kList>
void GatedSkillIcon<Self, ButtonType, kBattle, kList>::setNotActivity(bool shown) {
    show(look.notActive, shown);
    // Outside battle the ring is cleared together with showing the cover, without waiting for the
    // next setCDTime.
    if (!kBattle && shown) ring.setPercentage(0);
}

template <class Self, class ButtonType, bool kBattle, bool kList>
void GatedSkillIcon<Self, ButtonType, kBattle, kList>::setUnable(bool shown) {
    show(look.unable, shown);
    if (kBattle && shown && ring.timer) {
        show(ring.timer, false);
        show(look.ready, false);
        showAnimation(false);
    }
}

template <class Self, class ButtonType, bool kBattle, bool kList>
void GatedSkillIcon<Self, ButtonType, kBattle, kList>::setSelected(bool shown) {
    // The battle button's selection is its ready frame.
    show(kBattle ? look.ready : look.selected, shown);
}

template <class Self, class ButtonType, bool kBattle, bool kList>
bool GatedSkillIcon<Self, ButtonType, kBattle, kList>::combineContainFollowerIds(int id) const {
    return std::find(followers_.begin(), followers_.end(), id) != followers_.end();
}

// An icon whose ring was never built has no timer and so is not ready. The pause flag is not
// looked at.
template <class Self, class ButtonType, bool kBattle, bool kList>
bool GatedSkillIcon<Self, ButtonType, kBattle, kList>::isReady() const {
    return this->canFire() && ring.timer && ring.percentage() == 0 && available_;
}

// Call with false to ask without clicking. The answer is read before the click, since the handler
// may start a cooldown and change it.
template <class Self, class ButtonType, bool kBattle, bool kList>
bool GatedSkillIcon<Self, ButtonType, kBattle, kList>::autoTrigger(bool fire) {
    const bool ready = isReady();
    if (fire && ready) clicked();
    return ready;
}

template <class Self, class ButtonType, bool kBattle, bool kList>
void GatedSkillIcon<Self, ButtonType, kBattle, kList>::clicked() {
    if (!isReady()) return;
    // The handler may drop the last other reference to this icon, and the members below are read
    // after it returns.
    const engine::Ref<engine::Object> keep = engine::holdDuringCall<engine::Object>(this);
    // A list icon hands itself to the handler, the others their user object. Outside the tutorial
    // case no cooldown starts here; that is left to the handler.
    this->fire(kList ? static_cast<engine::Object*>(this) : this->userObject());
    if constexpr (kBattle) {
        if (firstInstanceFight() && skillId_ == kTutorialSkill) {
            // The hold has to go first: setCDStop(true) calls setCDTime, which would otherwise
            // return without starting the cooldown.
            tutorialHold_ = false;
            setCDStop(true);
        }
    }
}

// The flags are kBattle and then kList. The bodies are in this source file, so a new variant needs
// a line here.
template class GatedSkillIcon<UISkillClickBattle, engine::ControlButton, true, false>;
template class GatedSkillIcon<UISkillClickWar, engine::ControlButton, false, false>;
template class GatedSkillIcon<UISkillClickWarSlider, CustomControlButton, false, true>;

namespace {

// The members of the war icons under a prefix; the battle button's animation node has a name of its own.
template <class T>
void bindGated(T& icon, Binder& layout, const std::string& prefix, const std::string& animation) {
    layout.member(prefix + "Btn", icon.button);
    layout.member(prefix + "BackImage0", icon.look.plate);
    layout.member(prefix + "Icon", icon.look.icon);
    layout.member(prefix + "Mask", icon.look.mask);
    layout.member(prefix + "BackImageEdge0", icon.look.edge);
    layout.member(prefix + "Label", icon.look.label);
    layout.member(prefix + "NotActive", icon.look.notActive);
    layout.member(prefix + "Unable", icon.look.unable);
    layout.member(prefix + "Selected", icon.look.selected);
    layout.member(prefix + "CDEnd", icon.look.ready);
    layout.member(animation, icon.look.animation);
}

}  // namespace

void UISkillClickBattle::bind(Binder& layout) {
    // The battle button binds the war icon's member names and click selector; just the animation
    // node differs. Renaming one of the shared names in a layout therefore affects both classes.
    bindGated(*this, layout, "UISkillClickWar", "UISkillClickBattleAni");
}

ON_CLICK(UISkillClickBattle, UISkillClickWarBtn) {
    clicked();
}

void UISkillClickWar::bind(Binder& layout) {
    bindGated(*this, layout, "UISkillClickWar", "UISkillClickWarAni");
}

ON_CLICK(UISkillClickWar, UISkillClickWarBtn) {
    clicked();
}

void UISkillClickWarSlider::bind(Binder& layout) {
    bindGated(*this, layout, "UISkillClickWarSlider", "UISkillClickWarSliderAni");
}

ON_CLICK(UISkillClickWarSlider, UISkillClickWarSliderBtn) {
    clicked();
}

// The simple icons.

template <class Self, class ButtonType, bool kList>
PlainSkillIcon<Self, ButtonType, kList>::~PlainSkillIcon() {
    this->unschedule(kTickKey);
}

template <class Self, class ButtonType, bool kList>
void PlainSkillIcon<Self, ButtonType, kList>::onEnter() {
    Icon<Self>::onEnter();
    if constexpr (kList) Icons::setText(notActive, Language::GetText(910016));
}

template <class Self, class ButtonType, bool kList>
void PlainSkillIcon<Self, ButtonType, kList>::initViewToSkill(int skillId, float cooldownSeconds,
                                                              engine::Object* target, Selector selector,
                                                              engine::Object* userObject) {
    setSkillId(skillId);
    this->setClick(target, std::move(selector), userObject);
    // Set before setCDTime, which caps by it.
    ring.effectiveCD = cooldownSeconds;
    if constexpr (kList) {
        // The list icon's own mask stays as the not-activated cover.
        ring.build(*this, engine::Sprite::createWithFrameName("UI_iczhezhao.png"), false);
    } else {
        ring.build(*this, mask, false);
    }
    if (number) number->setZOrder(2);
    // The fraction is dropped: 7.5 seconds run as 7, and 0.8 becomes no cooldown.
    setCDTime(static_cast<int>(ring.effectiveCD));
    setNotActivity(false);
    if constexpr (kList) {
        show(ready, false);
    } else {
        setSelected(false);
    }
}

template <class Self, class ButtonType, bool kList>
void PlainSkillIcon<Self, ButtonType, kList>::setSkillId(int id) {
    // A list icon drops its selection on each call, even for an id that finds no skill; the other
    // kind ignores ids below 1 entirely.
    if constexpr (kList) {
        show(selected, false);
    } else if (id < 1) {
        return;
    }
    if (const T_SKILL* skill = Icons::row<T_SKILL>(&DBManager::querySkill, id)) {
        Icons::setIcon(icon, skill->iconId);
        // Quality applies to the list icon alone; UISkillClick binds no edge to put it on.
        if constexpr (kList) setQuality(skill->quality);
    }
}

template <class Self, class ButtonType, bool kList>
void PlainSkillIcon<Self, ButtonType, kList>::setQuality(int quality) {
    if (!Icons::isQuality(quality)) return;
    Icons::setFrame(plate, Icons::kPlates[static_cast<std::size_t>(quality)]);
    Icons::setFrame(edge, Icons::kSkillEdges[static_cast<std::size_t>(quality)]);
}

// Works in whole seconds, unlike the gated icons: n = 10 with an effective length of 7.5 gives 7.
template <class Self, class ButtonType, bool kList>
void PlainSkillIcon<Self, ButtonType, kList>::setCDTime(int n) {
    ring.stop();
    const int s = static_cast<int>(std::trunc(std::min(static_cast<float>(n), ring.effectiveCD)));
    ring.run(static_cast<float>(s), std::trunc(ring.share(static_cast<float>(s))));
    Icons::setText(number, fmt::format("{}", s));
    show(number, s > 0);
    // The list icon schedules its tick even at 0, and the first tick then removes it. The other
    // kind settles the number at once.
    if (kList || s >= 1) {
        this->schedule(kTickKey, kTickSeconds, [this](float dt) { updateTime(dt); });
    } else {
        updateTime(0);
    }
}

template <class Self, class ButtonType, bool kList>
void PlainSkillIcon<Self, ButtonType, kList>::updateTime(float) {
    const float left = ring.remaining();
    Icons::setText(number, fmt::format("{}", static_cast<int>(std::trunc(left + 0.5f))));
    show(number, left > 0);
    // The end of the cooldown just stops the tick; no ready mark is shown here.
    if (left <= 0) this->unschedule(kTickKey);
}

template <class Self, class ButtonType, bool kList>
void PlainSkillIcon<Self, ButtonType, kList>::setNotActivity(bool shown) {
    show(notActive, shown);
    // The list icon's ring has a sprite of its own, so the mask is free to follow the cover. In
    // the other kind the mask was given to the ring and is left alone.
    if constexpr (kList) show(mask, shown);
}

template <class Self, class ButtonType, bool kList>
void PlainSkillIcon<Self, ButtonType, kList>::clicked() {
    if (!this->canFire()) return;
    const engine::Ref<engine::Object> keep = engine::holdDuringCall<engine::Object>(this);
    // The list icon fires even while its ring is running and restarts the cooldown afterwards,
    // overriding whatever time the handler set.
    if constexpr (kList) {
        this->fire(this->userObject());
        setCDTime(static_cast<int>(ring.effectiveCD));
    } else {
        // This kind refuses clicks until the ring is at 0. It starts the cooldown before firing,
        // so a handler can still change it with its own setCDTime.
        if (ring.percentage() != 0) return;
        setCDTime(static_cast<int>(ring.effectiveCD));
        this->fire(this->userObject());
    }
}

template class PlainSkillIcon<UISkillClickSlider, CustomControlButton, true>;
template class PlainSkillIcon<UISkillClick, engine::ControlButton, false>;

void UISkillClickSlider::bind(Binder& layout) {
    layout.member("UISkillClickSliderBtn", button);
    layout.member("UISkillClickSliderBackImage0", plate);
    layout.member("UISkillClickSliderIcon", icon);
    // In this icon the CDMask node serves as the not-activated cover, not as the ring's picture.
    layout.member("UISkillClickSliderCDMask", mask);
    layout.member("UISkillClickSliderBackImageEdge0", edge);
    layout.member("UISkillClickSliderNum", number);
    layout.member("UISkillClickSliderNotActivity", notActive);
    layout.member("UISkillClickSliderSelected", selected);
    layout.member("UISkillClickSliderCDEnd", ready);
}

ON_CLICK(UISkillClickSlider, UISkillClickSliderBtn) {
    clicked();
}

// Neither edge nor ready is bound, as the code that uses them is compiled for the list icon alone.
void UISkillClick::bind(Binder& layout) {
    layout.member("UISkillClickBtn", button);
    layout.member("UISkillClickBackImage", plate);
    layout.member("UISkillClickIcon", icon);
    layout.member("UISkillClickCDMask", mask);
    layout.member("UISkillClickNum", number);
    layout.member("UISkillClickNotActivity", notActive);
    layout.member("UISkillClickSelected", selected);
}

ON_CLICK(UISkillClick, UISkillClickBtn) {
    clicked();
}
