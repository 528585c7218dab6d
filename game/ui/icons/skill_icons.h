// Skill icons with a cooldown ring and seconds label: the battle HUD's skill button, the war icon and its list
// variant, which cast only when ready, and the two simpler icons of whole seconds.
#pragma once

#include <vector>

#include "engine/controls/control_button.h"
#include "engine/text/label.h"
#include "game/ui/icons/base_action.h"
#include "game/ui/icons/cooldown.h"
#include "game/ui/icons/icon_look.h"
#include "game/ui/widgets/buttons.h"

namespace Icons {

// The members of the cooldown-gated skill icons, under their prefix.
struct SkillLook {
    engine::Ref<engine::Node> plate;
    engine::Ref<engine::Sprite> icon;
    engine::Ref<engine::Sprite> mask;
    engine::Ref<engine::Node> edge;
    engine::Ref<engine::Label> label;
    engine::Ref<engine::Label> notActive;
    engine::Ref<engine::Label> unable;
    engine::Ref<engine::Node> selected;
    engine::Ref<engine::Node> ready;
    engine::Ref<engine::Node> animation;

    void setQuality(int quality);
    // The skill row's picture and quality; false when there is no such skill.
    bool showSkill(int skillId);
    void showAnimation(bool shown);
};

}  // namespace Icons

// The gated skill icons: a click casts only while the ring is empty and the skill available. kBattle is the battle
// HUD's button, which holds the tutorial's first skill and restarts fully on resuming; kList fires with the icon.
template <class Self, class ButtonType, bool kBattle, bool kList>
class GatedSkillIcon : public Icon<Self> {
public:
    static constexpr int kTutorialSkill = 11007;

    engine::Ref<ButtonType> button;
    Icons::SkillLook look;
    Icons::CooldownRing ring;

    ~GatedSkillIcon() override;

    void initViewToSkill(int skillId, float cooldownSeconds, engine::Object* target, Selector selector,
                         engine::Object* userObject);
    void setSkillId(int id);
    int getSkillId() const { return skillId_; }
    void setQuality(int quality) { look.setQuality(quality); }
    void setCDTime(float seconds);
    void addCDTime(float seconds) { setCDTime(seconds + ring.remaining()); }
    void reCDTime() { addCDTime(ring.effectiveCD); }
    float getCDTime() const { return ring.remaining(); }
    void setAvailable(bool available);
    bool isAvailable() const { return available_; }
    // True runs the cooldown, false pauses it.
    void setCDStop(bool run);
    void setAttackSpeed(int speed) { ring.setAttackSpeed(static_cast<float>(speed)); }
    void setNotActivity(bool shown);
    void setUnable(bool shown);
    void setSelected(bool shown);
    void setCDEnd(bool shown) { Icons::show(look.ready, shown); }
    void showAnimation(bool shown) { look.showAnimation(shown); }
    void combineFollowerIds(const std::vector<int>& ids) { followers_ = ids; }
    bool combineContainFollowerIds(int id) const;
    bool isReady() const;
    // Fires when `fire` is set and the icon is ready; returns readiness.
    bool autoTrigger(bool fire);

    void updateTime(float seconds);
    void onEnter() override;

protected:
    void clicked();

private:
    int skillId_ = 0;
    bool available_ = true;
    std::vector<int> followers_;
    bool tutorialHold_ = false;
    bool cdRunning_ = true;
};

class UISkillClickBattle : public GatedSkillIcon<UISkillClickBattle, engine::ControlButton, true, false> {
public:
    void bind(Binder& layout);
    void onClickButtonCallBack_UISkillClickWarBtn(engine::Object*, engine::ControlEvent);
};

class UISkillClickWar : public GatedSkillIcon<UISkillClickWar, engine::ControlButton, false, false> {
public:
    void bind(Binder& layout);
    void onClickButtonCallBack_UISkillClickWarBtn(engine::Object*, engine::ControlEvent);
};

class UISkillClickWarSlider : public GatedSkillIcon<UISkillClickWarSlider, CustomControlButton, false, true> {
public:
    static constexpr const char* kPath = "20130603/Files/Action/UISkillClickWarSlider.ccbi";
    void bind(Binder& layout);
    void onClickButtonCallBack_UISkillClickWarSliderBtn(engine::Object*, engine::ControlEvent);
};

// The simple skill icons count whole seconds. kList (the combination-skill list) fires on every click and then
// restarts; the other fires only while its ring is empty, restarting first.
template <class Self, class ButtonType, bool kList>
class PlainSkillIcon : public Icon<Self> {
public:
    engine::Ref<ButtonType> button;
    engine::Ref<engine::Node> plate;
    engine::Ref<engine::Sprite> icon;
    engine::Ref<engine::Sprite> mask;
    engine::Ref<engine::Node> edge;
    engine::Ref<engine::Label> number;
    engine::Ref<engine::Label> notActive;
    engine::Ref<engine::Node> selected;
    engine::Ref<engine::Node> ready;
    Icons::CooldownRing ring;

    ~PlainSkillIcon() override;

    void initViewToSkill(int skillId, float cooldownSeconds, engine::Object* target, Selector selector,
                         engine::Object* userObject);
    void setSkillId(int id);
    void setQuality(int quality);
    void setCDTime(int seconds);
    void addCDTime(float seconds) { setCDTime(static_cast<int>(seconds + ring.remaining())); }
    void reCDTime() { addCDTime(ring.effectiveCD); }
    void setNotActivity(bool shown);
    void setSelected(bool shown) { Icons::show(selected, shown); }
    void updateTime(float seconds);
    void onEnter() override;

protected:
    void clicked();
};

class UISkillClickSlider : public PlainSkillIcon<UISkillClickSlider, CustomControlButton, true> {
public:
    void bind(Binder& layout);
    void onClickButtonCallBack_UISkillClickSliderBtn(engine::Object*, engine::ControlEvent);
};

class UISkillClick : public PlainSkillIcon<UISkillClick, engine::ControlButton, false> {
public:
    void bind(Binder& layout);
    void onClickButtonCallBack_UISkillClickBtn(engine::Object*, engine::ControlEvent);
};
