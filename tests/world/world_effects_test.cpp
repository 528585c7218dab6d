// The pooled effect nodes and particle markers of the world, loaded from the pack's effect layouts.
#include <gtest/gtest.h>

#include "engine/layout/timeline_player.h"
#include "engine/scene/particle_system.h"
#include "game/core/text/icons.h"
#include "game/world/effects/bone_animat_manager.h"
#include "game/world/effects/particle_manager.h"
#include "game/world/map/game_map.h"
#include "tests/data/database_fixture.h"
#include "tests/engine/gl_fixture.h"
#include "tests/support/log_capture.h"

namespace world {
namespace {

constexpr int kHit = 180001;

class WorldEffects : public PackFiles {
protected:
    void SetUp() override {
        PackFiles::SetUp();
        // The base SetUp may skip the test, but a skip there does not leave this function, so it
        // has to return before it touches the database.
        if (IsSkipped()) return;
        database();
        surface = openTestSurface();
        ASSERT_TRUE(surface) << "no off-screen GL ES 2.0 surface";
    }
    void TearDown() override {
        // The pools and the map are singletons that outlive a test, so they are emptied here. The
        // surface goes after the texture cache, because GL textures can only be deleted while
        // their context exists.
        CBoneAnimatManager::getInstance().reSet();
        ParticleManager::getInstance().initParticleCache();
        GameMap::purgeSharedGameMap();
        engine::SpriteFrameCache::instance().clear();
        engine::TextureCache::instance().clear();
        surface.reset();
        PackFiles::TearDown();
    }

    std::unique_ptr<engine::Surface> surface;
};

// A node's tag is its in-use mark: 0 is free, 1 is taken. The caller sets it, not getBoneAnimat,
// so two calls without marking in between give the same node.
TEST_F(WorldEffects, PoolsTenNodesAnIdAndHandsOutFreeOnes) {
    CBoneAnimatManager& bones = CBoneAnimatManager::getInstance();
    // Unmarked, the same node comes back.
    engine::Node* first = bones.getBoneAnimat(kHit, true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->tag(), 0);
    EXPECT_EQ(bones.getBoneAnimat(kHit, true), first);
    EXPECT_NE(engine::layout::TimelinePlayer::of(first), nullptr);
    EXPECT_EQ(bones.userData(first)->id, kHit);

    std::vector<engine::Node*> taken;
    // Eleven requests, each node marked at once: the first node is still free and comes back as
    // taken[0], nine more are created, and the eleventh finds ten in use and gets null.
    for (int i = 0; i < 11; ++i) {
        engine::Node* node = bones.getBoneAnimat(kHit, true);
        if (node) node->setTag(1);
        taken.push_back(node);
    }
    EXPECT_EQ(bones.poolSize(kHit), 10u);
    EXPECT_EQ(taken[9] != nullptr, true);
    EXPECT_EQ(taken[10], nullptr);  // ten in use: no effect
    EXPECT_EQ(taken[0], first);
    taken[2]->setTag(0);
    EXPECT_EQ(bones.getBoneAnimat(kHit, true), taken[2]);

    // Not pooled: always a new node, kept by nobody.
    engine::Ref<engine::Node> fresh(bones.getBoneAnimat(kHit, false));
    ASSERT_NE(fresh, nullptr);
    // The Ref keeps the first node alive, so its address cannot be reused and the comparison
    // really tells two nodes apart.
    EXPECT_NE(fresh.get(), bones.getBoneAnimat(kHit, false));
    EXPECT_EQ(bones.poolSize(kHit), 10u);
    EXPECT_EQ(bones.userData(fresh.get()), nullptr);

    // No row, no node, no pool entry.
    EXPECT_EQ(bones.getBoneAnimat(424242, true), nullptr);
    EXPECT_EQ(bones.poolSize(424242), 0u);
}

TEST_F(WorldEffects, ResetTakesPooledNodesOffTheScreen) {
    CBoneAnimatManager& bones = CBoneAnimatManager::getInstance();
    engine::Ref<engine::Node> parent = engine::makeRef<engine::Node>();
    // The Ref keeps the node alive once pool and parent have let go, so it can be inspected after
    // the reset and its address cannot come back for the next node.
    engine::Ref<engine::Node> shown(bones.getBoneAnimat(kHit, true));
    shown->setTag(1);
    parent->addChild(shown.get());
    bones.reSet();
    EXPECT_EQ(shown->parent(), nullptr);
    EXPECT_EQ(shown->tag(), 0);
    EXPECT_EQ(bones.poolSize(kHit), 0u);
    engine::Node* next = bones.getBoneAnimat(kHit, true);
    EXPECT_NE(next, shown.get());
}

// An offset mode of 1 keeps the row while -1 does not, and a repeat of 2 does while 1 does not.
// The failure text runs the three numbers together: pooled 0, mode -1, repeat 1 prints as 0-11.
TEST_F(WorldEffects, FreshNodesKeepTheirRowOnlyWhenItAsks) {
    struct Case {
        int pooled, offsetMode, repeat;
        bool keeps;
    };
    for (const Case& c :
         {Case{0, 0, 1, false}, Case{1, 0, 0, true}, Case{0, 1, 0, true}, Case{0, 0, 2, true}, Case{0, -1, 1, false}}) {
        T_RESOURCE row;
        row.pooled = c.pooled;
        row.offsetMode = c.offsetMode;
        row.repeat = c.repeat;
        EXPECT_EQ(CBoneAnimatManager::freshKeepsRow(row), c.keeps) << c.pooled << c.offsetMode << c.repeat;
    }
}

TEST_F(WorldEffects, MapEffectsPlayOnTheMapAndFreeTheirNodeAtTheEnd) {
    GameMap* map = GameMap::getInstance();
    const float shake = map->addEffect(1802312, {100, 200});
    EXPECT_GE(shake, 0.0f);
    engine::Node* node = CBoneAnimatManager::getInstance().getBoneAnimat(1802312, true);
    // The one node is in use, so the pool hands out a second.
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(CBoneAnimatManager::getInstance().poolSize(1802312), 2u);
    engine::Node* playing = nullptr;
    for (const auto& child : map->children()) {
        // addEffect marked its node with tag 1; the second one, fetched above, was neither marked
        // nor added to the map, so it cannot match.
        if (child->tag() == 1) playing = child.get();
    }
    ASSERT_NE(playing, nullptr);
    // The effect stands 25 px higher in y than requested: 200 becomes 225.
    EXPECT_EQ(playing->position(), engine::Vec2(100, 225));
    EXPECT_EQ(engine::layout::TimelinePlayer::of(playing)->playing(), "1802312");
    // At most 120 steps of 1/30 s, four seconds, are played by hand, ending as soon as the node
    // has left its parent. The pool still holds the node then, so its parent and tag can be read.
    for (int i = 0; i < 120 && playing->parent(); ++i) engine::layout::TimelinePlayer::of(playing)->advance(1.0f / 30);
    EXPECT_EQ(playing->parent(), nullptr);
    EXPECT_EQ(playing->tag(), 0);
    // Without a row the map shows nothing and says so by -1.
    LogCapture log;
    EXPECT_EQ(map->addEffect(424242, {0, 0}), -1.0f);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(WorldEffects, TapMarkerLoadsParkedAndOnlyFreeCachedNodesReturn) {
    ParticleManager& particles = ParticleManager::getInstance();
    engine::Ref<engine::Node> marker(particles.getParticle(PARTICLE_TAP_MARKER));
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->position(), ParticleManager::kParked);
    EXPECT_EQ(marker->contentSize(), engine::Size(512, 512));
    engine::Ref<engine::Node> second(particles.getParticle(PARTICLE_TAP_MARKER));
    EXPECT_NE(second.get(), marker.get());
    // The tap marker is the one kind.
    for (const int other : {5, 109, 111, 112}) EXPECT_EQ(particles.getParticle(other), nullptr) << other;

    // A cached node is free while it is hidden; a shown one with running particles is not.
    particles.addParticleToCache(PARTICLE_TAP_MARKER, marker.get());
    // Moving the marker off its parked place lets the later position check show that the cache
    // parks a node again when it hands it out.
    marker->setPosition(300, 300);
    EXPECT_EQ(particles.getParticleWithCache(PARTICLE_TAP_MARKER), nullptr);
    marker->setVisible(false);
    EXPECT_EQ(particles.getParticleWithCache(PARTICLE_TAP_MARKER), marker.get());
    EXPECT_EQ(marker->position(), ParticleManager::kParked);
    engine::Ref<engine::Node> parent = engine::makeRef<engine::Node>();
    parent->addChild(marker.get());
    particles.initParticleCache();
    EXPECT_EQ(marker->parent(), nullptr);
    EXPECT_EQ(particles.cachedCount(PARTICLE_TAP_MARKER), 0u);

    // Nothing held: resetting the player effect changes nothing.
    particles.resetPlayerEffect();
    particles.resetPlayerEffect();
}

TEST_F(WorldEffects, TheTapMarkerLandsOnTheTappedPoint) {
    GameMap* map = GameMap::getInstance();
    map->showTapMarker({400, 300});
    engine::Node* marker = map->tapMarker();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->parent(), map);
    // The layout is 512 px a side with its emitter in the middle, so a tap at (400, 300) puts the
    // marker at (400 - 256, 300 - 256) = (144, 44).
    EXPECT_EQ(marker->position(), engine::Vec2(144, 44));
    // The marker's emitter stands at (256, 256) of its layout, that is on the point.
    engine::ParticleSystem* emitter = nullptr;
    for (const auto& child : marker->children()) {
        if (auto* system = dynamic_cast<engine::ParticleSystem*>(child.get())) emitter = system;
    }
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(marker->position() + emitter->position(), engine::Vec2(400, 300));
    // A later tap moves the same marker and starts its particles again.
    map->showTapMarker({20, 40});
    EXPECT_EQ(map->tapMarker(), marker);
    EXPECT_EQ(marker->position(), engine::Vec2(-236, -216));
    EXPECT_TRUE(emitter->isActive());
    // The marker and emitter here are plain pointers that the reset may leave dangling, so nothing
    // reads through them after this point.
    map->resetMap();
    EXPECT_EQ(map->tapMarker(), nullptr);
}

}  // namespace
}  // namespace world
