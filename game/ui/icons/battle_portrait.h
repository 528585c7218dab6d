// The battle HUD's portrait of one line-up position: the hero card with HP and MP bars, three buffs, low-HP and
// death states, and the hero's skill as a cooldown ring that casts on a tap, or by itself in auto battle.
#pragma once

#include <array>

#include "game/ui/icons/cooldown.h"
#include "game/ui/icons/hero_icons.h"

// A hero is alive while its HP bar's horizontal scale is above 0. A position without a skill (cooldown -1) has no
// ring, and never casts.
class UICharacterClickWar : public HeroIcon<UICharacterClickWar> {
public:
    static constexpr float kDyingShare = 0.1f;
    static constexpr float kNoSkill = -1;

    Member<engine::ControlButton> button{this, "UICharacterClickWarBtn"};
    Member<engine::Node> readyGlow{this, "UICharacterClickWarSelected"};
    Member<engine::Sprite> mask{this, "UICharacterClickWarMask"};
    Member<engine::Label> label{this, "UICharacterClickWarLabel"};
    Member<engine::Node> hpBar{this, "UICharacterClickWarHPBar"};
    Member<engine::Node> mpBar{this, "UICharacterClickWarMPBar"};
    Members<engine::Node, 3> buffs{this, "UICharacterClickWarBuffIcon{}"};
    Member<engine::Node> lowHp{this, "UICharacterClickWarLowHPWarning"};
    Member<engine::Node> death{this, "UICharacterClickWarDeath"};
    // The level and star group's own pictures, which only sit behind the texts.
    Member<engine::Node> starShade{this, "UICharacterClickWarStarShade"};
    Member<engine::Node> levelIcon{this, "UICharacterClickWarLevelIcon"};
    Member<engine::Node> starBack{this, "UICharacterClickWarStarBack"};
    Member<engine::Node> starIcon{this, "UICharacterClickWarStar"};
    Icons::CooldownRing ring;

    ~UICharacterClickWar() override;
    void bind(Binder& layout);

    int getSkillId() const { return skillId_; }
    void setSkillId(int id) { skillId_ = id; }

    void initUI();
    void initViewToAI(int iconId, int grade, int starGrade, int quality, int occupation, float cooldown,
                      float attackSpeed, int attribute, engine::Object* target, Selector selector,
                      engine::Object* userObject);
    void setHpBar(float share);
    void setMpBar(float share);
    void setDeath(bool dead);
    void setEFFDying(bool shown) { Icons::show(lowHp, shown); }
    void showUICharacterClickWarBuff(int first, int second, int third);
    void setCDTime(float seconds);
    void addCDTime(float seconds);
    void reCDTime() { addCDTime(ring.effectiveCD); }
    // True runs the cooldown, false pauses it.
    void setCDStop(bool run);
    void setAttackSpeed(int speed) { ring.setAttackSpeed(static_cast<float>(speed)); }
    void setShowSkillState(bool shown);
    void setAutoCanSkillMainHpMp(int hp, int mp) {
        hpThreshold_ = hp;
        mpThreshold_ = mp;
    }
    bool autoTrigger(int currentHp, int currentMp);
    void setKong(bool empty);
    bool isAlive() const { return hpBar && hpBar->scaleX() > 0; }
    bool isReady() const { return canFire() && ring.timer && ring.percentage() == 0; }

    void updateTime(float seconds);
    void onEnter() override;
    void onClickButtonCallBack_UICharacterClickWarBtn(engine::Object*, engine::ControlEvent);

private:
    int skillId_ = 0;
    int hpThreshold_ = 0;
    int mpThreshold_ = 0;
    std::array<int, 3> buffIds_{};
    bool showSkillState_ = true;
    bool cdRunning_ = true;
};
