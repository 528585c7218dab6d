// Projectiles of flying skills with the pack's projectile rows (70101-70103).
#include "game/world/effects/fly_skills.h"

#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "engine/layout/timeline_player.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/particle_system.h"
#include "game/world/combat/fight_manager.h"
#include "game/world/effects/skill_effects_view.h"
#include "tests/data/database_fixture.h"
#include "tests/engine/gl_fixture.h"

namespace world {
namespace {

constexpr int kBolt = 9001;

class FlySkillsTest : public PackFiles {
protected:
    void SetUp() override {
        PackFiles::SetUp();
        if (IsSkipped()) return;
        database();
        // Both teams on one side: nobody casts by himself, the test throws every skill.
        BaseSprite& own = fight.addTeam(1, kPlayerTeam, 0, {100, 100});
        BaseSprite& foe = fight.addTeam(2, kPlayerTeam, 0, {400, 100});
        caster = &addFighter(fight, own, 11, 0, 1000);
        target = &addFighter(fight, foe, 21, 0, 1000);
        caster->position = {100, 100};
        target->position = {400, 100};
    }

    void bolt(int resource, int flyType = 0, int lagMs = 0) {
        SkillDef skill;
        skill.id = kBolt;
        skill.lagMs = lagMs;
        skill.flySpeed = 300;
        skill.startResource = resource;
        skill.flyType = flyType;
        fight.addSkill(skill);
        fight.activeSkill(kBolt, caster->getID(), {target->getID()}, {50}, {0});
    }

    ManualFight manual;
    void step(int frames, float dt = 1.0f / 30) {
        for (int i = 0; i < frames; ++i) fight.updateAI(dt);
    }

    const FlySkillData& flying() { return *fight.flySkills().flying().front().record; }

    FightManager fight;
    BaseSprite* caster = nullptr;
    BaseSprite* target = nullptr;
};

TEST_F(FlySkillsTest, TheHitLandsWhenTheProjectileArrives) {
    bolt(70101);
    step(1);
    ASSERT_EQ(fight.flySkills().flying().size(), 1u);
    // Launched from the caster's body, 25 over its feet, moved by the row's 10 and 25 more.
    EXPECT_EQ(flying().getValue(), 50);
    EXPECT_EQ(flying().getTargetID(), target->getID());
    EXPECT_EQ(flying().launchFrom, engine::Vec2(100, 160));
    EXPECT_EQ(flying().position, flying().launchFrom) << "launched this step, it first moves the next";
    // About 300 px at 300 px a second.
    step(25);
    EXPECT_EQ(target->getHp(), 1000);
    step(15);
    EXPECT_EQ(target->getHp(), 950);
    EXPECT_TRUE(fight.flySkills().flying().empty());
}

TEST_F(FlySkillsTest, ProjectilesFlyFasterOnTheCampBattlefield) {
    fight.setIsCamp(true);
    bolt(70101);
    step(1);
    EXPECT_EQ(flying().getKillSpeed(), 400);
}

TEST_F(FlySkillsTest, ALongFrameMovesAsATenthOfASecond) {
    bolt(70101);
    step(1);
    const engine::Vec2 before = flying().position;
    step(1, 0.5f);
    EXPECT_NEAR(flying().position.distanceTo(before), 30.0f, 1e-3);
}

TEST_F(FlySkillsTest, AProjectileWhoseTargetDiedEndsAtItsLastPointWithoutAHit) {
    bolt(70101);
    step(10);
    target->setDeath();
    const int hp = target->getHp();
    target->position = {400, 600};  // a dead figure is no longer followed
    step(30);
    ASSERT_TRUE(fight.flySkills().flying().empty());
    EXPECT_EQ(target->getHp(), hp);
}

// A projectile follows the target it was thrown at while the registry stays as it was. Once the target leaves,
// the projectile flies on to whoever is listed under the id, or to its last point, and never strikes the sprite
// that left.
TEST_F(FlySkillsTest, AProjectileLandsOnlyOnWhoeverIsListedUnderItsTargetsIdWhenItArrives) {
    struct Case {
        const char* what;
        bool leaves, comesBack;
        bool targetHit;
    };
    const Case cases[] = {
        {"nobody leaves", false, false, true},
        {"the target leaves", true, false, false},
        {"the target leaves and another takes its id", true, true, false},
    };
    for (const Case& c : cases) {
        FightManager field;
        BaseSprite& own = field.addTeam(1, kPlayerTeam, 0, {100, 100});
        BaseSprite& foe = field.addTeam(2, kPlayerTeam, 0, {400, 100});
        BaseSprite& thrower = addFighter(field, own, 11, 0, 1000);
        BaseSprite& struck = addFighter(field, foe, 21, 0, 1000);
        thrower.position = {100, 100};
        struck.position = {400, 100};
        // A spare ready before the target leaves, so that a sprite taken under its id again is another one.
        field.removeFollower(addFighter(field, foe, 99, 1, 1000).getID());
        SkillDef skill;
        skill.id = kBolt;
        skill.flySpeed = 300;
        skill.startResource = 70101;
        field.addSkill(skill);
        field.activeSkill(kBolt, thrower.getID(), {struck.getID()}, {50}, {0});
        for (int i = 0; i < 10; ++i) field.updateAI(1.0f / 30);
        ASSERT_EQ(field.flySkills().flying().size(), 1u) << c.what;
        BaseSprite* newcomer = nullptr;
        if (c.leaves) {
            field.removeFollower(struck.getID());
            if (c.comesBack) {
                newcomer = &addFighter(field, foe, 21, 2, 1000);
                ASSERT_NE(newcomer, &struck) << c.what;
                newcomer->position = struck.position;
            }
        }
        for (int i = 0; i < 40; ++i) field.updateAI(1.0f / 30);
        EXPECT_TRUE(field.flySkills().flying().empty()) << c.what;
        EXPECT_EQ(struck.getHp() < 1000, c.targetHit) << c.what;
        if (newcomer) {
            EXPECT_EQ(newcomer->getHp(), 950) << c.what << ": the one listed when it arrives";
        }
        field.reinitAI();
    }
}

TEST_F(FlySkillsTest, ARisingProjectileWaitsForItsLaunchThenFlies) {
    bolt(70103, 2);
    step(1);
    const engine::Vec2 start = flying().launchFrom;
    EXPECT_TRUE(flying().getParabola());
    step(9);  // 0.3 s of flight from the step after its launch: up 75 px, straight up
    EXPECT_NEAR(flying().position.x, start.x, 1e-3);
    EXPECT_NEAR(flying().position.y, start.y + 75, 1.0f);
    step(5);  // waiting at the top
    EXPECT_NEAR(flying().position.x, start.x, 1e-3);
    step(3);
    EXPECT_FALSE(flying().getParabola());
    EXPECT_GT(flying().position.x, start.x + 5);
    step(60);
    EXPECT_EQ(target->getHp(), 950);
}

TEST_F(FlySkillsTest, AnArcEndsOnItsAimAndLands) {
    bolt(70102, 1);
    step(1);
    EXPECT_TRUE(flying().getParabola());
    float highest = 0;
    for (int i = 0; i < 60 && !fight.flySkills().flying().empty(); ++i) {
        highest = std::max(highest, flying().position.y);
        step(1);
    }
    EXPECT_GT(highest, 140.0f);  // it rose above its launch height on the way
    EXPECT_EQ(target->getHp(), 950);
}

TEST_F(FlySkillsTest, AHitWhoseProjectileCannotBeMadeLandsAtOnce) {
    // No such row.
    bolt(424242);
    step(1);
    EXPECT_TRUE(fight.flySkills().flying().empty());
    EXPECT_EQ(target->getHp(), 950);
    // A layer to draw on but no frame loaded: nothing can be shown, so nothing waits for it.
    engine::Ref<engine::Node> layer = engine::makeRef<engine::Node>();
    fight.flySkills().setLayer(layer.get());
    engine::SpriteFrameCache::instance().clear();
    bolt(70101);
    step(1);
    EXPECT_TRUE(fight.flySkills().flying().empty());
    EXPECT_EQ(target->getHp(), 900);
    fight.flySkills().setLayer(nullptr);
}

// The ordinary attack of a figure with an attack effect of its own flies that effect, though the skill's row names no
// projectile, at the speed of a skill that names none.
TEST_F(FlySkillsTest, TheOrdinaryAttackFliesTheCastersOwnAttackEffect) {
    SkillDef attack;
    attack.id = kOrdinaryAttack;
    attack.lagMs = 0;
    fight.addSkill(attack);
    caster->setCommonAttackEffect(70101);
    fight.activeSkill(kOrdinaryAttack, caster->getID(), {target->getID()}, {50}, {0});
    step(1);
    ASSERT_EQ(fight.flySkills().flying().size(), 1u);
    EXPECT_EQ(flying().getKillSpeed(), 300);
    EXPECT_EQ(target->getHp(), 1000);
    step(45);
    EXPECT_EQ(target->getHp(), 950);
}

// A caster that falls while its skill waits throws nothing, and its hit never lands.
TEST_F(FlySkillsTest, AFallenCastersProjectileSkillLandsNothing) {
    bolt(70101, 0, 100);
    // Its team fights on without it.
    addFighter(fight, *fight.teamById(1), 12, 1, 1000);
    caster->setDeath();
    step(45);
    EXPECT_TRUE(fight.flySkills().flying().empty());
    EXPECT_EQ(target->getHp(), 1000);
}

TEST(FlySkillFrames, NamesComeFromTheRowsName) {
    EXPECT_EQ(FlySkills::frameNameOf("BiuBiufireball"), "NewBiuBiu0fireball.png");
    EXPECT_EQ(FlySkills::frameNameOf("BiuBiufireball.ccbi"), "NewBiuBiu0fireball.png");
    EXPECT_EQ(FlySkills::frameNameOf("short"), "");
}

// Drawn: the sprite rides its record, leaves with it, and the view plays the hit's animation and no particles.
class DrawnFlySkills : public FlySkillsTest {
protected:
    void SetUp() override {
        FlySkillsTest::SetUp();
        if (IsSkipped()) return;
        surface = openTestSurface();
        ASSERT_TRUE(surface) << "no off-screen GL ES 2.0 surface";
    }
    void TearDown() override {
        fight.reinitAI();
        engine::SpriteFrameCache::instance().clear();
        engine::TextureCache::instance().clear();
        surface.reset();
        FlySkillsTest::TearDown();
    }
    // The bolt with a cast animation, a projectile picture and a hit animation, flying at once.
    void addDrawnBolt() {
        SkillDef skill;
        skill.id = kBolt;
        skill.lagMs = 0;
        skill.flySpeed = 300;
        skill.effectResource = 70000;
        skill.startResource = 70101;
        skill.endResource = 70001;
        fight.addSkill(skill);
    }
    // The animation playing under the layer whose timeline is the id, or null.
    static engine::Node* playing(engine::Node& layer, int animationId) {
        for (engine::Node* child : layer.children()) {
            auto* player = engine::layout::TimelinePlayer::of(child);
            if (player && child->tag() == 1 && player->playing() == std::to_string(animationId)) return child;
        }
        return nullptr;
    }
    // Whether a particle system burns anywhere under the node.
    static bool burns(const engine::Node& node) {
        for (engine::Node* child : node.children()) {
            if (dynamic_cast<engine::ParticleSystem*>(child) || burns(*child)) return true;
        }
        return false;
    }
    std::unique_ptr<engine::Surface> surface;
};

TEST_F(DrawnFlySkills, SpritesFollowTheirProjectilesAndHitsShow) {
    engine::Ref<engine::Node> layer = engine::makeRef<engine::Node>();
    SkillEffectsView view;
    view.attach(&fight, layer.get());
    addDrawnBolt();
    fight.activeSkill(kBolt, caster->getID(), {target->getID()}, {50}, {0});
    view.refresh();
    // The cast plays where the caster stands, raised to its chest, and no hit yet.
    EXPECT_EQ(view.shownCasts(), 1);
    EXPECT_EQ(view.shownAnimations(), 0);
    const engine::Node* cast = playing(*layer, 70000);
    ASSERT_NE(cast, nullptr);
    EXPECT_NEAR(cast->position().x, caster->position.x, 1.0f);
    EXPECT_NEAR(cast->position().y, caster->position.y + 25, 1.0f);
    step(5);
    ASSERT_EQ(fight.flySkills().flying().size(), 1u);
    const engine::Ref<engine::Sprite> sprite = fight.flySkills().flying().front().sprite;
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->parent(), layer.get());
    EXPECT_EQ(sprite->position(), flying().position);
    EXPECT_NEAR(sprite->rotation(), 11.3f, 1.0f);  // down to the right, from 60 px up toward the target's feet
    for (int i = 0; i < 60 && !fight.flySkills().flying().empty(); ++i) {
        step(1);
        view.refresh();
    }
    EXPECT_EQ(sprite->parent(), nullptr);
    EXPECT_EQ(target->getHp(), 950);
    EXPECT_EQ(view.shownAnimations(), 1);
    EXPECT_FALSE(burns(*layer));
    // The hit's animation plays on the target, not at the caster.
    const engine::Node* hit = playing(*layer, 70001);
    ASSERT_NE(hit, nullptr);
    EXPECT_NEAR(hit->position().x, target->position.x, 1.0f);

    // Taken off the map, a projectile flies on undrawn and still lands.
    fight.activeSkill(kBolt, caster->getID(), {target->getID()}, {50}, {0});
    step(2);
    fight.flySkills().removeFlySkillFromMap();
    EXPECT_EQ(fight.flySkills().flying().front().sprite, nullptr);
    step(60);
    EXPECT_EQ(target->getHp(), 900);
    view.detach();
}

// With special effects switched off the hit lands, but the skill's hit animation stays away, and nothing else shows.
TEST_F(DrawnFlySkills, TheSpecialEffectsSwitchKeepsHitAnimationsAway) {
    engine::Ref<engine::Node> layer = engine::makeRef<engine::Node>();
    SkillEffectsView view;
    view.attach(&fight, layer.get());
    addDrawnBolt();
    DataManager::getInstance()->setNoSpecialEffects(true);
    fight.activeSkill(kBolt, caster->getID(), {target->getID()}, {50}, {0});
    for (int i = 0; i < 60 && (i < 5 || !fight.flySkills().flying().empty()); ++i) {
        step(1);
        view.refresh();
    }
    DataManager::getInstance()->setNoSpecialEffects(false);
    EXPECT_EQ(target->getHp(), 950);
    EXPECT_FALSE(burns(*layer));
    EXPECT_EQ(view.shownCasts(), 0);
    EXPECT_EQ(view.shownAnimations(), 0);
    view.detach();
}

}  // namespace
}  // namespace world
