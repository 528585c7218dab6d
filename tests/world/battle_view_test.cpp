#include "game/world/figures/battle_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "engine/assets/files.h"
#include "engine/layout/timeline_player.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/surface.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/text/label.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/data/tables/rows_world.h"
#include "game/ui/media/custom_asset_manager.h"
#include "game/world/combat/skirmish.h"
#include "game/world/effects/bone_animat_manager.h"
#include "game/world/effects/combat_text.h"
#include "game/world/effects/particle_manager.h"
#include "game/world/figures/skill.h"
#include "game/world/map/game_map.h"
#include "tests/engine/gl_fixture.h"
#include "tests/support/folders.h"

namespace world {
namespace {

// With the pack's database, so that skills throw their projectiles and show their hit animations.
class BattleViewTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        DBManager::purgeSharedDBManager();
        DatabasePlace place;
        place.saveFolder = save.path();
        place.readVersion = [this] { return version; };
        place.writeVersion = [this](const std::string& v) { version = v; };
        DBManager::setPlace(place);
    }
    void TearDown() override {
        CBoneAnimatManager::getInstance().reSet();
        ParticleManager::getInstance().initParticleCache();
        DBManager::purgeSharedDBManager();
        DBManager::setPlace(DatabasePlace{});
        GlTest::TearDown();
    }
    // The pack's files and the sheets of the talk bubbles; false when the pack is not built.
    static bool talkFromThePack() {
        if (!std::filesystem::exists(contentFolder() / "high" / "kx5_gamedata")) return false;
        engine::Files::setSearchPaths({contentFolder() / "high", contentFolder()});
        for (const char* sheet : {"UI_Main_i_1", "UI_Main_f_1"})
            engine::SpriteFrameCache::instance().addSheet(fmt::format("20130603/ResourcesNew/{}.plist", sheet));
        return true;
    }
    TempFolder save;
    std::string version;
};

// Draws the middle of a seeded fight of two full teams in the open field of the farm. The picture goes to
// BRENMOOR_SHOTS when that names a folder, so that a person can look at it.
TEST_F(BattleViewTest, DrawsTheMiddleOfAFight) {
    // The pack is built by the content target; without it there is nothing to draw.
    if (!std::filesystem::exists(contentFolder() / "high" / "kx5_gamedata")) GTEST_SKIP() << "no content pack built";
    engine::Files::setSearchPaths({contentFolder() / "high", contentFolder()});
    ASSERT_NE(DBManager::getInstance(), nullptr);
    // The farm, its walk grid from the pack, and the two teams in the field about cell (112, 45).
    T_MAP road;
    road.mapId = 410002;
    road.width = 160;
    road.height = 96;
    GameMap* map = GameMap::getInstance();
    map->loadMapData(road, [](const std::string& name) { return engine::Files::read(name).value_or(""); });
    ASSERT_TRUE(map->checkPoint(map->getNetForMapPoint({112, 45})));
    FightManager fight;
    fight.setWalkGrid(&map->grid());
    setUpSkirmish(fight, {1, 5, 160, map->getNetForMapPoint({112, 45})}, 20261228);
    engine::Director& director = engine::Director::instance();
    director.setSurface(surface.get());
    engine::Scene* scene = engine::create<engine::Scene>();
    engine::Ref<BattleView> view = engine::makeRef<BattleView>();
    ASSERT_TRUE(view->init(&fight, 410002, {160, 96},
                           {{{10001, 10002, 10003, 10004, 10005}, {20001, 20002, 20003, 20004, 20005}}}));
    scene->addChild(view.get());
    director.runWithScene(scene);
    const char* folder = std::getenv("BRENMOOR_SHOTS");
    std::vector<engine::Image> shots;
    std::size_t mostInFlight = 0;
    for (int frame = 1; frame <= 30 * 8 && !fight.fightOver(); ++frame) {
        fight.updateAI(1.0f / 30);
        view->refresh(1.0f / 30);
        director.step(1.0f / 30);
        mostInFlight = std::max(mostInFlight, fight.flySkills().flying().size());
        if (frame % 60 == 0 || (folder && frame % 15 == 0 && !fight.flySkills().flying().empty())) {
            shots.push_back(director.screenshot());
            if (folder)
                engine::savePng(shots.back(), std::filesystem::path(folder) / fmt::format("battle_{:03d}.png", frame));
        }
    }
    ASSERT_GE(shots.size(), 3u);
    // Projectiles flew, and hits showed their animations.
    EXPECT_GT(mostInFlight, 0u);
    EXPECT_GT(CBoneAnimatManager::getInstance().poolSize(70001), 0u);
    // The ground is drawn (not the clear colour) and figures stand on it: the picture has many colours.
    const engine::Image& shot = shots[2];
    std::set<std::uint32_t> colours;
    for (int y = 0; y < shot.height; y += 7) {
        for (int x = 0; x < shot.width; x += 7) colours.insert(pixelAt(shot, x, y));
    }
    EXPECT_GT(colours.size(), 200u);
    director.end();
    GameMap::purgeSharedGameMap();
}

// A figure shows what its member does: it speaks in a bubble for two seconds, wears the mark of a summon in its
// side's colour, rises over its line while flung, and loses its ring when its team's kind hides it.
TEST_F(BattleViewTest, AFigureShowsItsBubbleItsMarksAndItsFlight) {
    if (!std::filesystem::exists(contentFolder() / "high" / "kx5_gamedata")) GTEST_SKIP() << "no content pack built";
    engine::Files::setSearchPaths({contentFolder() / "high", contentFolder()});
    for (const char* sheet : {"UI_Main_i_1", "UI_Main_f_1"})
        engine::SpriteFrameCache::instance().addSheet(fmt::format("20130603/ResourcesNew/{}.plist", sheet));
    FightManager fight;
    BaseSprite& team = fight.addTeam(1, kPlayerTeam, 0, {400, 300});
    BaseSprite& foes = fight.addTeam(2, kMonsterTeam, 1, {300, 300});
    Follower& member = fight.addMember(team, 11, 0, {});
    member.position = {400, 300};
    Follower& attacker = fight.addMember(foes, 21, 0, {});
    attacker.position = {300, 300};
    engine::Ref<FigureView> figure = engine::makeRef<FigureView>();
    ASSERT_TRUE(figure->init(10001));
    engine::Ref<engine::Node> field = engine::makeRef<engine::Node>();
    field->addChild(figure.get());

    member.talk("Aldric's Strike !");
    figure->follow(member, kLeft, 1.0f / 30, &fight.specialEffects());
    ASSERT_NE(figure->bubble(), nullptr);
    EXPECT_TRUE(figure->bubble()->isVisible());
    member.updateTimers(2.1f);
    figure->follow(member, kLeft, 1.0f / 30, &fight.specialEffects());
    EXPECT_FALSE(figure->bubble()->isVisible());

    EXPECT_EQ(figure->summonMarker(), nullptr);
    member.showZhaoHuan(true, false);
    figure->follow(member, kLeft, 1.0f / 30, &fight.specialEffects());
    ASSERT_NE(figure->summonMarker(), nullptr);
    EXPECT_EQ(figure->summonMarker()->spriteFrame(),
              engine::SpriteFrameCache::instance().find("UI_Character_Icon_Occupation_3_red.png"));

    fight.specialEffects().BezierForBeatBacked(team, 21, kMember, 96, true);
    fight.specialEffects().update(SpecialEffectsManager::jumpSeconds(96) / 2);
    figure->follow(member, kLeft, 1.0f / 30, &fight.specialEffects());
    EXPECT_NEAR(figure->body()->position().y, SpecialEffectsManager::jumpPeak(96), 0.5f);
    fight.specialEffects().update(1);
    figure->follow(member, kLeft, 1.0f / 30, &fight.specialEffects());
    EXPECT_FLOAT_EQ(figure->body()->position().y, 0);

    // A charge of 200 px runs 0.4 s and drops a ghost of the body every fifth of that, where the body was: half
    // seen, with its picture and its facing, fading out.
    EXPECT_TRUE(figure->ghosts().empty());
    fight.specialEffects().Charge(team, {1, 0}, true);
    std::vector<float> dropped;
    for (int frame = 0; frame < 20; ++frame) {
        fight.specialEffects().update(1.0f / 30);
        figure->follow(member, kRight, 1.0f / 30, &fight.specialEffects());
        if (figure->ghosts().size() > dropped.size()) {
            const engine::Sprite& ghost = *figure->ghosts().back();
            EXPECT_EQ(ghost.parent(), field.get());
            EXPECT_EQ(ghost.opacity(), 150);
            EXPECT_EQ(ghost.spriteFrame(), figure->body()->spriteFrame());
            EXPECT_EQ(ghost.isFlippedX(), figure->body()->isFlippedX());
            EXPECT_EQ(ghost.position(), figure->position() + figure->body()->position());
            EXPECT_EQ(ghost.runningActionCount(), 1);
            dropped.push_back(ghost.position().x);
        }
    }
    EXPECT_GE(dropped.size(), 4u);
    EXPECT_LE(dropped.size(), 5u);
    EXPECT_TRUE(std::is_sorted(dropped.begin(), dropped.end()));
    EXPECT_LT(dropped.front(), dropped.back());
}

// With the folders shared as the game shares them, the ring under a figure's feet comes from the characters' atlas,
// as its body does, so that a crowd's rings and bodies go in one batch.
TEST_F(BattleViewTest, AFiguresRingDrawsFromTheCharactersAtlasAsItsBodyDoes) {
    if (!std::filesystem::exists(contentFolder() / "high" / "kx5_gamedata")) GTEST_SKIP() << "no content pack built";
    engine::Files::setSearchPaths({contentFolder() / "high", contentFolder()});
    CustomAssetManager::shareFolders();
    FightManager fight;
    BaseSprite& own = fight.addTeam(1, kPlayerTeam, 0, {400, 300});
    BaseSprite& foes = fight.addTeam(2, kMonsterTeam, 1, {300, 300});
    for (BaseSprite* team : {&own, &foes}) {
        Follower& member = fight.addMember(*team, team == &own ? 11 : 21, 0, {});
        member.position = team->position;
        engine::Ref<FigureView> figure = engine::makeRef<FigureView>();
        ASSERT_TRUE(figure->init(10001));
        figure->follow(member, kLeft, 1.0f / 30, &fight.specialEffects());
        ASSERT_TRUE(figure->ring() && figure->body() && figure->body()->texture());
        EXPECT_EQ(figure->body()->texture(), engine::TextureCache::instance().find("images/ai/atlas"));
        EXPECT_EQ(figure->ring()->texture(), figure->body()->texture()) << (team == &own ? "own" : "other") << " side";
    }
}

// A figure at an edge of the screen keeps its skill's bubble in sight, for either side: the bubble opens on the
// head's other side when its own side has no room and moves in from the top, and stays over its speaker. The figures stand on
// a map that is scrolled and scaled, as a battle's world map is; the window's letterbox shows the whole logical screen
// at any window size, so the screen is that.
TEST_F(BattleViewTest, BubblesAtTheScreensEdgesStayOnIt) {
    if (!talkFromThePack()) GTEST_SKIP() << "no content pack built";
    ASSERT_NE(DBManager::getInstance(), nullptr);
    const engine::Rect screen(0, 0, engine::kLogicalSize.width, engine::kLogicalSize.height);
    // Within a hundredth of a point, what the map's scale leaves of rounding.
    const auto onScreen = [&screen](const engine::Rect& box) {
        return box.minX() > screen.minX() - 0.01f && box.minY() > screen.minY() - 0.01f &&
               box.maxX() < screen.maxX() + 0.01f && box.maxY() < screen.maxY() + 0.01f;
    };
    struct Case {
        const char* where;
        engine::Vec2 onScreen;  // the figure's feet
        int side;               // a hero faces right, a foe left
        const char* frame;      // the bubble's picture, its tail toward the head
        bool shown = true;      // the figure shows on the screen
    };
    for (const Case c : {Case{"a hero at the left edge", {12, 300}, 0, "talkbackright.png"},
                         Case{"a foe at the right edge", {1270, 300}, 1, "talkbackleft.png"},
                         Case{"a hero in the middle", {640, 300}, 0, "talkbackleft.png"},
                         Case{"a foe in the middle", {640, 300}, 1, "talkbackright.png"},
                         Case{"a hero at the top left corner", {30, 700}, 0, "talkbackright.png"},
                         Case{"a foe at the bottom right corner", {1250, 4}, 1, "talkbackleft.png"},
                         Case{"a foe out of sight", {1400, 300}, 1, "talkbackright.png", false}}) {
        SCOPED_TRACE(c.where);
        engine::Node map;
        map.setAnchorPoint({0, 0});
        map.setScale(0.8f);
        map.setCameraOffset({300, 120});
        FightManager fight;
        BaseSprite& team = fight.addTeam(1, c.side == 0 ? kPlayerTeam : kMonsterTeam, c.side, {});
        BaseSprite& other = fight.addTeam(2, c.side == 0 ? kMonsterTeam : kPlayerTeam, 1 - c.side, {});
        Follower& member = fight.addMember(team, 11, 0, {});
        member.position = c.onScreen / 0.8f + map.cameraOffset();
        team.position = member.position;
        fight.addMember(other, 21, 0, {}).position = other.position =
            member.position + engine::Vec2(c.side ? -80 : 80, 0);
        engine::Ref<BattleView> view = engine::makeRef<BattleView>();
        ASSERT_TRUE(view->initFigures(&fight, {160, 96}));
        map.addChild(view.get());
        member.talk("Perrin's Thundering Strike !");
        for (int frame = 0; frame < 20; ++frame) {
            view->refresh(1.0f / 30);
            engine::Node* bubble = view->figure(11)->bubble();
            ASSERT_NE(bubble, nullptr);
            ASSERT_TRUE(bubble->isVisible());
            const engine::Rect box = bubble->drawnTransform().apply(engine::Rect({}, bubble->contentSize()));
            EXPECT_EQ(onScreen(box), c.shown) << "the bubble at " << box.minX() << ", " << box.minY();
            EXPECT_TRUE(c.shown || !box.intersects(screen));
            EXPECT_LE(box.minX(), c.onScreen.x) << "over its speaker";
            EXPECT_GE(box.maxX(), c.onScreen.x) << "over its speaker";
            EXPECT_EQ(static_cast<engine::NineSliceSprite*>(bubble)->spriteFrame(),
                      engine::SpriteFrameCache::instance().find(c.frame));
        }
        view->removeFromParent();
    }
}

// A skill's call-out wraps between words when its bubble is too narrow, but its "!" stays with the word before it:
// a name that only just fills the line, as Gideon's Resolve does, never leaves the mark alone on a second line.
TEST_F(BattleViewTest, ACalledOutSkillKeepsItsMarkOnTheLineOfItsLastWord) {
    if (!talkFromThePack()) GTEST_SKIP() << "no content pack built";
    for (const char* name : {"Aldric's Strike", "Gideon's Resolve", "Corvel's Resolve", "Perrin's Thundering Strike",
                             "Isolde's Long Frozen Winter Spear"}) {
        SCOPED_TRACE(name);
        FightManager fight;
        BaseSprite& team = fight.addTeam(1, kPlayerTeam, 0, {400, 300});
        Follower& member = fight.addMember(team, 11, 0, {});
        member.position = {400, 300};
        engine::Ref<FigureView> figure = engine::makeRef<FigureView>();
        ASSERT_TRUE(figure->init(10001));
        SkillDef def;
        def.name = name;
        member.talk(Skill::create(1, &def).getNameExc());
        figure->follow(member, kLeft, 1.0f / 30, &fight.specialEffects());
        ASSERT_NE(figure->bubble(), nullptr);
        const engine::Label* text = nullptr;
        for (const auto& child : figure->bubble()->children())
            if (auto* label = dynamic_cast<const engine::Label*>(child.get())) text = label;
        ASSERT_NE(text, nullptr);
        const std::vector<engine::Vec2>& pens = text->characterPositions();
        const std::size_t letters = std::string_view(name).size();  // plain letters: one character each
        ASSERT_EQ(pens.size(), letters + 2);
        EXPECT_FLOAT_EQ(pens.back().y, pens[letters - 1].y) << "the mark on the line of the name's last letter";
        EXPECT_GT(pens.back().x, pens[letters - 1].x);
    }
}

// Heroes in a huddle that call out their skills together, as a line-up does at the start of a fight, keep their
// bubbles off each other's words, in the middle of the field and under the top of the screen.
TEST_F(BattleViewTest, BubblesOfNeighboursCallingOutTogetherStayApart) {
    if (!talkFromThePack()) GTEST_SKIP() << "no content pack built";
    ASSERT_NE(DBManager::getInstance(), nullptr);
    for (const float top : {300.0f, 640.0f}) {
        SCOPED_TRACE(testing::Message() << "the huddle's top at " << top);
        FightManager fight;
        BaseSprite& team = fight.addTeam(1, kPlayerTeam, 0, {200, top});
        fight.addTeam(2, kMonsterTeam, 1, {900, top}).position = {900, top};
        // Where the chapter's line-up stands: a column of five, two abreast, 64 points a row.
        const engine::Vec2 places[] = {{136, 0}, {200, -16}, {104, -64}, {136, -128}, {200, -176}};
        std::vector<Follower*> members;
        for (int i = 0; i < 5; ++i) {
            Follower& member = fight.addMember(team, 11 + i, i, {});
            member.position = engine::Vec2(0, top) + places[i];
            members.push_back(&member);
        }
        engine::Ref<BattleView> view = engine::makeRef<BattleView>();
        ASSERT_TRUE(view->initFigures(&fight, {160, 96}));
        view->refresh(1.0f / 30);
        for (Follower* member : members) member->talk(fmt::format("Hero {}'s Strike !", member->getID()));
        for (int frame = 0; frame < 3; ++frame) view->refresh(1.0f / 30);
        std::vector<engine::Rect> bubbles;
        for (Follower* member : members) {
            const FigureView* figure = view->figure(member->getID());
            ASSERT_NE(figure->bubble(), nullptr);
            const engine::Rect box = figure->bubble()->boundingBox();
            bubbles.push_back({box.origin + figure->position(), box.size});
            EXPECT_LE(bubbles.back().maxY(), engine::kLogicalSize.height + 0.01f) << "on the screen";
        }
        for (std::size_t i = 0; i < bubbles.size(); ++i) {
            for (std::size_t j = i + 1; j < bubbles.size(); ++j)
                EXPECT_FALSE(bubbles[i].intersects(bubbles[j])) << "bubbles " << i << " and " << j;
        }
    }
}

// Each figure's HP bar stands over it, at half health half full. On the camp war's field the soldiers stand in rows
// two cells (32 px) apart, so a bar as wide as a battle's would join the row's bars into one stripe: there each bar
// keeps a gap from its neighbours'.
TEST_F(BattleViewTest, EachFiguresBarStandsOverItAndApartFromItsNeighbours) {
    struct Case {
        bool camp;
        float width;
    };
    for (const Case c : {Case{false, FigureView::kBarWidth}, Case{true, FigureView::kCampBarWidth}}) {
        SCOPED_TRACE(c.camp ? "camp war" : "battle");
        FightManager fight;
        fight.setIsCamp(c.camp);
        std::vector<Follower*> row;
        for (int i = 0; i < 3; ++i) {
            BaseSprite& team = fight.addTeam(1 + i, kMonsterTeam, 0, {400.0f + 32.0f * i, 300});
            Follower& member = fight.addMember(team, 11 + i, 0, {});
            member.position = team.position;
            member.setTotalHp(1000);
            member.setHp(i == 1 ? 500 : 1000);
            row.push_back(&member);
        }
        engine::Ref<BattleView> view = engine::makeRef<BattleView>();
        ASSERT_TRUE(view->initFigures(&fight, {160, 96}));
        view->refresh(1.0f / 30);
        float lastRight = -1e9f;
        for (Follower* member : row) {
            FigureView* figure = view->figure(member->getID());
            ASSERT_NE(figure, nullptr);
            const engine::Node* bar = figure->hpBar();
            // On the camp war's field the bars stand together over the figures, elsewhere in each figure.
            EXPECT_EQ(bar->parent() == figure, !c.camp);
            const float left = view->convertToNodeSpace(bar->convertToWorldSpace({0, 0})).x;
            const float full = bar->contentSize().width;
            EXPECT_FLOAT_EQ(full, c.width);
            EXPECT_FLOAT_EQ(left + full / 2, member->position.x) << "the bar is centred over its figure";
            if (c.camp) {
                EXPECT_LT(lastRight, left) << "a gap between neighbours' bars";
            }
            EXPECT_FLOAT_EQ(bar->scaleX(), member->getHp() / 1000.0f);
            lastRight = left + full;
        }
    }
}

// A fallen member lies where it fell while the fight keeps it, as a battle's fallen may rise again; once the fight
// lets it go its figure leaves the field, and a member that comes in its place gets a figure of its own.
// A status that begins on a member shows its picture over the figure once, and its animation plays on the figure
// until the status ends; with special effects off only the picture shows.
TEST_F(BattleViewTest, AStatusShowsItsPictureAndItsAnimationOnTheFigure) {
    if (!std::filesystem::exists(contentFolder() / "high" / "kx5_gamedata")) GTEST_SKIP() << "no content pack built";
    engine::Files::setSearchPaths({contentFolder() / "high", contentFolder()});
    ASSERT_NE(DBManager::getInstance(), nullptr);
    FightManager fight;
    BaseSprite& team = fight.addTeam(1, kPlayerTeam, 0, {400, 300});
    Follower& member = fight.addMember(team, 11, 0, {});
    member.position = team.position;
    engine::Ref<BattleView> view = engine::makeRef<BattleView>();
    ASSERT_TRUE(view->initFigures(&fight, {160, 96}));
    view->refresh(1.0f / 30);
    const auto pictures = [&view](int kind) {
        const engine::SpriteFrame* frame =
            engine::SpriteFrameCache::instance().find(fmt::format("effect_buff_{}.png", kind));
        int found = 0;
        for (const auto& child : view->children()) {
            for (const auto& piece : child->children()) {
                const auto* sprite = dynamic_cast<const engine::Sprite*>(piece.get());
                if (frame && sprite && sprite->spriteFrame() == frame) ++found;
            }
        }
        return found;
    };
    ASSERT_NE(engine::SpriteFrameCache::instance().find("effect_buff_4.png"), nullptr);
    member.initDizzy(2000);
    member.addEffectExcess(4, 180002, 300002);
    view->refresh(1.0f / 30);
    EXPECT_EQ(pictures(4), 1);
    engine::Node* animation = view->figure(11)->statusAnimation(4);
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(engine::layout::TimelinePlayer::of(animation)->playing(), "180002");
    view->refresh(1.0f / 30);
    EXPECT_EQ(pictures(4), 1) << "the picture shows once";
    member.removeEffectExcess(4);
    view->refresh(1.0f / 30);
    EXPECT_EQ(view->figure(11)->statusAnimation(4), nullptr);
    EXPECT_EQ(animation->parent(), nullptr);

    DataManager::getInstance()->setNoSpecialEffects(true);
    member.addEffectExcess(5, 180003, 300003);
    view->refresh(1.0f / 30);
    DataManager::getInstance()->setNoSpecialEffects(false);
    EXPECT_EQ(pictures(5), 1);
    EXPECT_EQ(view->figure(11)->statusAnimation(5), nullptr);
}

// In a crowded fight each number and status word begins over the head of the figure it belongs to, its row centred
// there within the 30 px each way of the texts' jitter, whatever else is in the air: a hit, a critical hit, a heal,
// mana, a dodge and two status words, on a figure and on its neighbour.
TEST_F(BattleViewTest, EveryNumberAndStatusWordBeginsOverItsOwnFigure) {
    if (!std::filesystem::exists(contentFolder() / "high" / "kx5_gamedata")) GTEST_SKIP() << "no content pack built";
    engine::Files::setSearchPaths({contentFolder() / "high", contentFolder()});
    ASSERT_NE(DBManager::getInstance(), nullptr);
    FightManager fight;
    BaseSprite& team = fight.addTeam(1, kPlayerTeam, 0, {400, 300});
    Follower& first = fight.addMember(team, 11, 0, {});
    Follower& second = fight.addMember(team, 12, 1, {});
    first.position = team.position;
    second.position = team.position + engine::Vec2(24, 6);
    engine::Ref<BattleView> view = engine::makeRef<BattleView>();
    ASSERT_TRUE(view->initFigures(&fight, {160, 96}));
    view->refresh(1.0f / 30);
    const auto pieces = [&view]() -> const engine::Node* {
        for (const auto& child : view->children())
            if (child->zOrder() == 100000) return child.get();
        return nullptr;
    };
    int texts = 0;
    for (int round = 0; round < 2; ++round) {
        for (Follower* member : {&first, &second}) {
            const BaseSprite::ShownNumber numbers[] = {
                {12, FIGURE_DAMAGE}, {340, FIGURE_CRIT}, {25, FIGURE_HEAL}, {8, FIGURE_MANA}, {0, FIGURE_DODGE}};
            std::vector<std::vector<BaseSprite::ShownNumber>> shown;
            for (const auto& number : numbers) shown.push_back({number});
            for (const int status : {4, 5}) {
                const std::size_t before = pieces() ? pieces()->children().size() : 0;
                member->shownStatuses = {status};
                view->refresh(0);
                ASSERT_NE(pieces(), nullptr);
                ASSERT_GT(pieces()->children().size(), before) << "status " << status << " shows";
            }
            for (const auto& text : shown) {
                const std::size_t before = pieces() ? pieces()->children().size() : 0;
                member->shownNumbers = text;
                view->refresh(0);
                ASSERT_NE(pieces(), nullptr);
                const auto& made = pieces()->children();
                ASSERT_GT(made.size(), before) << "kind " << text[0].type << " shows";
                // The row starts half its width left of where it is centred.
                float left = 1e9f, width = 0;
                for (std::size_t i = before; i < made.size(); ++i) {
                    left = std::min(left, made[i]->position().x);
                    width += made[i]->contentSize().width;
                    EXPECT_NEAR(made[i]->position().y, member->position.y + view->figure(member->getID())->headTop(),
                                30.0f)
                        << "kind " << text[0].type << " on member " << member->getID();
                }
                EXPECT_NEAR(left + width / 2, member->position.x, 31.0f)
                    << "kind " << text[0].type << " on member " << member->getID();
                ++texts;
            }
        }
    }
    EXPECT_EQ(texts, 20);
}

// A figure standing under cover is dimmed to opacity 100, a fallen one lies fainter still, any other is whole.
TEST_F(BattleViewTest, AFigureUnderCoverIsDimmedAndAFallenOneFainter) {
    if (!std::filesystem::exists(contentFolder() / "high" / "kx5_gamedata")) GTEST_SKIP() << "no content pack built";
    engine::Files::setSearchPaths({contentFolder() / "high", contentFolder()});
    FightManager fight;
    BaseSprite& team = fight.addTeam(1, kPlayerTeam, 0, {400, 300});
    Follower& member = fight.addMember(team, 11, 0, {});
    engine::Ref<FigureView> figure = engine::makeRef<FigureView>();
    ASSERT_TRUE(figure->init(10001));
    figure->follow(member, kDown, 1.0f / 30);
    EXPECT_EQ(figure->body()->opacity(), 255);
    member.setPlayerOpacity(true);
    figure->follow(member, kDown, 1.0f / 30);
    EXPECT_EQ(figure->body()->opacity(), 100);
    member.setDeath();
    figure->follow(member, kDown, 1.0f / 30);
    EXPECT_EQ(figure->body()->opacity(), 90);
}

// A transfigured member shows the figure it is turned into while that lasts, then its own again; a team sprite
// transfigured takes its members with it.
TEST_F(BattleViewTest, TransfigurationChangesTheFiguresLookWhileItLasts) {
    if (!std::filesystem::exists(contentFolder() / "high" / "kx5_gamedata")) GTEST_SKIP() << "no content pack built";
    engine::Files::setSearchPaths({contentFolder() / "high", contentFolder()});
    FightManager fight;
    BaseSprite& team = fight.addTeam(1, kPlayerTeam, 0, {400, 300});
    Follower& member = fight.addMember(team, 11, 0, {});
    Follower& other = fight.addMember(team, 12, 1, {});
    engine::Ref<FigureView> figure = engine::makeRef<FigureView>();
    ASSERT_TRUE(figure->init(10001));
    const auto shows = [&figure](int avatar) {
        return figure->body()->spriteFrame() ==
               engine::SpriteFrameCache::instance().find(fmt::format("{}_5_4_0.png", avatar));
    };
    figure->follow(member, kDown, 1.0f / 30);
    EXPECT_TRUE(shows(10001));
    member.initTransfiguration(1000, 20005);
    figure->follow(member, kDown, 1.0f / 30);
    EXPECT_TRUE(shows(20005));
    member.updataSkillEffectAttribute(1.1f);
    figure->follow(member, kDown, 1.0f / 30);
    EXPECT_TRUE(shows(10001));

    team.initTransfiguration(2000, 20005);
    EXPECT_EQ(member.transfiguredAs(), 20005);
    EXPECT_EQ(other.transfiguredAs(), 20005);
    member.updataSkillEffectAttribute(1.0f);
    EXPECT_EQ(member.transfiguredAs(), 20005) << "for as long as the team's lasts";
    team.updataSkillEffectAttribute(2.1f);
    other.updataSkillEffectAttribute(1.0f / 30);
    EXPECT_EQ(other.transfiguredAs(), 0);
}

TEST_F(BattleViewTest, AFigureLeavesWhenTheFightLetsItsMemberGo) {
    FightManager fight;
    fight.setIsCamp(true);
    BaseSprite& team = fight.addTeam(1, kMonsterTeam, 0, {400, 300});
    Follower& member = fight.addMember(team, 11, 0, {});
    member.position = team.position;
    BaseSprite& other = fight.addTeam(2, kMonsterTeam, 1, {500, 300});
    fight.addMember(other, 21, 0, {}).position = other.position;
    engine::Ref<BattleView> view = engine::makeRef<BattleView>();
    ASSERT_TRUE(view->initFigures(&fight, {160, 96}));
    view->refresh(1.0f / 30);
    const std::size_t shown = view->children().size();
    ASSERT_NE(view->figure(11), nullptr);

    member.setDeath();
    view->refresh(1.0f / 30);
    EXPECT_NE(view->figure(11), nullptr) << "the fallen lies where it fell";

    fight.letGo(1, kMonsterTeam);
    view->refresh(1.0f / 30);
    EXPECT_EQ(view->figure(11), nullptr);
    EXPECT_NE(view->figure(21), nullptr);
    EXPECT_EQ(view->children().size(), shown - 1);

    BaseSprite& next = fight.addTeam(3, kMonsterTeam, 0, {400, 300});
    fight.addMember(next, 31, 0, {}).position = next.position;
    view->refresh(1.0f / 30);
    EXPECT_NE(view->figure(31), nullptr);
    EXPECT_EQ(view->children().size(), shown);
}

// A standing figure faces the way its member last turned, to the enemy it strikes or the way it walked; only one
// that has never turned faces its team's enemy.
TEST_F(BattleViewTest, AStandingFigureFacesTheWayItsMemberTurned) {
    FightManager fight;
    BaseSprite& team = fight.addTeam(1, kMonsterTeam, 0, {400, 300});
    Follower& member = fight.addMember(team, 11, 0, {});
    member.position = team.position;
    BaseSprite& other = fight.addTeam(2, kMonsterTeam, 1, {600, 300});
    fight.addMember(other, 21, 0, {}).position = other.position;
    team.setEnemy(2, kMonsterTeam);
    ASSERT_EQ(team.getEnemy(), &other);
    engine::Ref<BattleView> view = engine::makeRef<BattleView>();
    ASSERT_TRUE(view->initFigures(&fight, {160, 96}));
    for (const int direction : {6, 2}) {
        SCOPED_TRACE(direction);
        member.setDirection(direction);
        view->refresh(1.0f / 30);
        ASSERT_NE(view->figure(11), nullptr);
        EXPECT_EQ(view->figure(11)->body()->isFlippedX(), direction > 4);
    }
}

// A hero hides the name and bar over its head, as every hero's frames are built; a figure that shows its top has
// its name over its bar. A hit of 1 or more shakes the body 5 px to each side and back over the feet in 0.12 s; a
// hit of nothing, or one that Protect turns away, does not.
TEST_F(BattleViewTest, AHitShakesTheBodyAndOnlyAFigureShowingItsTopHasItsNameAndBar) {
    if (!std::filesystem::exists(contentFolder() / "high" / "kx5_gamedata")) GTEST_SKIP() << "no content pack built";
    engine::Files::setSearchPaths({contentFolder() / "high", contentFolder()});
    FightManager fight;
    BaseSprite& team = fight.addTeam(1, kMonsterTeam, 0, {400, 300});
    Follower& member = fight.addMember(team, 11, 0, {});
    member.setTotalHp(1000);
    member.setHp(1000);
    member.setName("Gate Warden");
    member.initSpriteData();
    engine::Director& director = engine::Director::instance();
    director.setSurface(surface.get());
    engine::Scene* scene = engine::create<engine::Scene>();
    engine::Ref<FigureView> figure = engine::makeRef<FigureView>();
    ASSERT_TRUE(figure->init(10001));
    scene->addChild(figure.get());
    director.runWithScene(scene);
    const auto step = [&](float dt) {
        director.step(dt);
        figure->follow(member, kDown, dt);
    };
    step(1.0f / 30);
    EXPECT_FALSE(figure->hpBar()->isVisible());
    EXPECT_TRUE(figure->nameLabel() == nullptr || !figure->nameLabel()->isVisible());
    member.showTop();
    step(1.0f / 30);
    EXPECT_TRUE(figure->hpBar()->isVisible());
    ASSERT_NE(figure->nameLabel(), nullptr);
    EXPECT_TRUE(figure->nameLabel()->isVisible());
    EXPECT_EQ(figure->nameLabel()->string(), "Gate Warden");
    EXPECT_GT(figure->nameLabel()->position().y, figure->hpBar()->position().y) << "the name stands over the bar";
    member.hideTop();
    step(1.0f / 30);
    EXPECT_FALSE(figure->hpBar()->isVisible());
    EXPECT_FALSE(figure->nameLabel()->isVisible());

    struct Case {
        int damage;
        bool protect;
        bool shakes;
    };
    for (const Case c : {Case{30, false, true}, Case{0, false, false}, Case{30, true, false}}) {
        SCOPED_TRACE(c.damage);
        if (c.protect) member.initProtect(100000);
        member.hurt(c.damage, 0, 0, true);
        figure->follow(member, kDown, 0);
        std::vector<float> xs;
        for (int i = 0; i < 8; ++i) {
            step(0.015f);
            xs.push_back(figure->body()->position().x);
        }
        const auto [low, high] = std::minmax_element(xs.begin(), xs.end());
        EXPECT_NEAR(*high, c.shakes ? 5.0f : 0.0f, 1.0f);
        EXPECT_NEAR(*low, c.shakes ? -5.0f : 0.0f, 1.0f);
        step(0.1f);
        EXPECT_FLOAT_EQ(figure->body()->position().x, 0) << "back over the feet";
        EXPECT_EQ(figure->body()->actionByTag(FigureView::kShakeTag), nullptr);
    }
    director.end();
}

// A monster team's members hide their tops, and the team shows its own over the group: its name over a bar of the
// team's health, full at the start, lower after a hit, a fallen member counting for nothing even once the team has
// forgotten it, and gone when the last one falls; a new team in the same sprite starts full. A bubble keeps off it. An escort, whose members show their own,
// a player's team and a soldier of the camp war have none.
TEST_F(BattleViewTest, AMonsterTeamShowsItsNameAndHealthOverItsGroup) {
    if (!talkFromThePack()) GTEST_SKIP() << "no content pack built";
    struct Group {
        FightManager fight;
        BaseSprite* team = nullptr;
        std::vector<Follower*> members;
        engine::Ref<BattleView> view = engine::makeRef<BattleView>();
    };
    const auto make = [](Group& g, int kind, bool camp, bool ownTops) {
        g.fight.setIsCamp(camp);
        g.team = &g.fight.addTeam(1, kind, 1, {400, 300});
        g.team->setName("Goblin Pack");
        g.team->initSpriteData();
        const engine::Vec2 places[] = {{360, 240}, {420, 300}, {470, 360}};
        for (int i = 0; i < 3; ++i) {
            Follower& member = g.fight.addMember(*g.team, 11 + i, i, {});
            member.initSpriteData();
            member.setState(kStanding);
            member.position = places[i];
            member.setTotalHp(1000);
            member.setHp(1000);
            if (ownTops) member.showTop();
            g.members.push_back(&member);
        }
        g.view->initFigures(&g.fight, {160, 96});
        g.view->refresh(1.0f / 30);
    };
    struct Without {
        const char* what;
        int kind;
        bool camp, ownTops;
    };
    for (const Without c :
         {Without{"an escort", kMonsterTeam, false, true}, Without{"a player's team", kPlayerTeam, false, false},
          Without{"the camp war", kMonsterTeam, true, false}}) {
        SCOPED_TRACE(c.what);
        Group g;
        make(g, c.kind, c.camp, c.ownTops);
        EXPECT_EQ(g.view->teamTop(1), nullptr);
    }

    Group g;
    make(g, kMonsterTeam, false, false);
    const TeamTopView* top = g.view->teamTop(1);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(top->nameLabel(), nullptr);
    EXPECT_EQ(top->nameLabel()->string(), "Goblin Pack");
    EXPECT_GT(top->nameLabel()->position().y, top->hpBar()->position().y) << "the name stands over the bar";
    EXPECT_FLOAT_EQ(top->hpBar()->scaleX(), 1.0f);
    // Over the group: centred across it and clear of every head.
    EXPECT_FLOAT_EQ(top->position().x, (360 + 470) / 2.0f);
    for (const Follower* member : g.members) {
        EXPECT_FALSE(g.view->figure(member->getID())->hpBar()->isVisible());
        EXPECT_GT(top->box().minY(), member->position.y + g.view->figure(member->getID())->crown());
    }

    const auto share = [&] {
        g.view->refresh(1.0f / 30);
        const TeamTopView* shown = g.view->teamTop(1);
        return shown ? shown->hpBar()->scaleX() : -1.0f;
    };
    g.members[0]->hurt(500, 0, 0, false);
    EXPECT_FLOAT_EQ(share(), 2500.0f / 3000);
    g.members[2]->hurt(1000, 0, 0, false);
    ASSERT_TRUE(g.members[2]->IsDeath());
    EXPECT_FLOAT_EQ(share(), 1500.0f / 3000);
    g.members[2]->endDeath(1.0f / 30);
    ASSERT_EQ(g.team->members().size(), 2u);
    EXPECT_FLOAT_EQ(share(), 1500.0f / 3000) << "the fallen still counts, with nothing left";

    // The member under the top calls out: its bubble opens clear of the team's name and bar.
    g.members[0]->talk("Grrr...");
    g.view->refresh(1.0f / 30);
    const FigureView* speaker = g.view->figure(g.members[0]->getID());
    ASSERT_NE(speaker->bubble(), nullptr);
    const engine::Rect bubble = speaker->bubble()->boundingBox();
    EXPECT_FALSE(g.view->teamTop(1)->box().intersects({bubble.origin + speaker->position(), bubble.size}));

    for (Follower* member : {g.members[0], g.members[1]}) {
        member->hurt(1000, 0, 0, false);
        member->endDeath(1.0f / 30);
    }
    ASSERT_TRUE(g.team->IsDeath());
    g.view->refresh(1.0f / 30);
    EXPECT_EQ(g.view->teamTop(1), nullptr);

    // The same sprite taken back for a new team of that id starts full: the old team's fallen are not its own.
    g.team->reborn();
    g.team->initSpriteData();
    Follower& next = g.fight.addMember(*g.team, 21, 0, {});
    next.initSpriteData();
    next.position = {400, 300};
    next.setTotalHp(1000);
    next.setHp(1000);
    EXPECT_FLOAT_EQ(share(), 1.0f);
}

// The figures' sheets are the fight's: they go with its view, and give back their rows of the shared atlas for the
// next scene, while a sheet the cache held before the fight stays.
TEST_F(BattleViewTest, TheFiguresSheetsGoWithTheViewAndThoseInBeforeStay) {
    if (!std::filesystem::exists(contentFolder() / "high" / "kx5_gamedata")) GTEST_SKIP() << "no content pack built";
    engine::Files::setSearchPaths({contentFolder() / "high", contentFolder()});
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    const std::string own = "images/ai/10002_1.plist", before = "images/ai/10003_1.plist";
    ASSERT_TRUE(frames.addSheet(before));
    FightManager fight;
    BaseSprite& team = fight.addTeam(1, kMonsterTeam, 0, {400, 300});
    fight.addMember(team, 11, 0, {}).position = team.position;
    BaseSprite& other = fight.addTeam(2, kMonsterTeam, 1, {500, 300});
    fight.addMember(other, 21, 0, {}).position = other.position;
    engine::Ref<BattleView> view = engine::makeRef<BattleView>();
    ASSERT_TRUE(view->initFigures(&fight, {160, 96}, {{{10002}, {10003}}}));
    view->refresh(1.0f / 30);
    ASSERT_NE(view->figure(11), nullptr);
    ASSERT_NE(view->figure(21), nullptr);
    EXPECT_TRUE(frames.hasSheet(own));

    view = nullptr;
    EXPECT_FALSE(frames.hasSheet(own));
    EXPECT_TRUE(frames.hasSheet(before));
    frames.removeSheet(before);
}

// Every look a fight will show comes in before its first frame: the figures standing in it, a member still to come,
// the shape a skill's status transfigures into and the summons an effect row calls. Shown afterwards, none of them
// brings in a picture, which a battle frame would otherwise decode.
TEST_F(BattleViewTest, TheLooksBroughtInShowWithoutAPictureMore) {
    if (!std::filesystem::exists(contentFolder() / "high" / "kx5_gamedata")) GTEST_SKIP() << "no content pack built";
    engine::Files::setSearchPaths({contentFolder() / "high", contentFolder()});
    constexpr int kHex = 100021;           // its status turns the one struck into avatar 20005
    constexpr int kCallWyrmlings = 50249;  // summons two wyrmlings of avatar 20017
    FightManager fight;
    ASSERT_TRUE(fight.loadSkill(kHex, 1));
    BaseSprite& team = fight.addTeam(1, kMonsterTeam, 0, {400, 300});
    Follower& caster = fight.addMember(team, 11, 0, {kHex});
    caster.setAvatarId(10002);
    BaseSprite& other = fight.addTeam(2, kMonsterTeam, 1, {500, 300});
    fight.addMember(other, 21, 0, {}).setAvatarId(10003);
    engine::Ref<BattleView> view = engine::makeRef<BattleView>();
    ASSERT_TRUE(view->initFigures(&fight, {160, 96}));
    // The rings under the feet are the same in every scene, and no look.
    const engine::Ref<engine::Texture> rings[] = {engine::TextureCache::instance().get("images/ai_walking.png"),
                                                  engine::TextureCache::instance().get("images/ai_walking1.png")};
    const std::map<std::string, std::size_t> before = engine::Texture::bytesInBeing();
    view->bringInLooks({10004}, {kCallWyrmlings});
    const std::map<std::string, std::size_t> loaded = engine::Texture::bytesInBeing();
    EXPECT_NE(loaded, before);
    // A figure shows one of its look's frames, whichever way it faces.
    const auto shows = [](const FigureView& figure, int look) {
        for (int row = 0; row <= 4; ++row) {
            for (int frame = 0; frame < 3; ++frame) {
                const engine::SpriteFrame* shown =
                    engine::SpriteFrameCache::instance().find(fmt::format("{}_5_{}_{}.png", look, row, frame));
                if (shown && figure.body()->spriteFrame() == shown) return true;
            }
        }
        return false;
    };

    struct Case {
        const char* what;
        std::function<void()> happen;
        int memberId, look;
    };
    const Case cases[] = {
        {"the figures standing", [] {}, 21, 10003},
        {"a transfiguration", [&] { caster.initTransfiguration(1000, 20005); }, 11, 20005},
        {"a member come later", [&] { fight.addMember(other, 22, 1, {}).setAvatarId(10004); }, 22, 10004},
        {"a summon",
         [&] {
             fight.addMember(fight.addTeam(3, kSummonA, 0, {420, 300}), 31, 0, {}).setAvatarId(20017);
         },
         31, 20017},
    };
    for (const Case& c : cases) {
        c.happen();
        view->refresh(1.0f / 30);
        ASSERT_NE(view->figure(c.memberId), nullptr) << c.what;
        EXPECT_TRUE(shows(*view->figure(c.memberId), c.look)) << c.what;
        EXPECT_EQ(engine::Texture::bytesInBeing(), loaded) << c.what;
    }
}

}  // namespace
}  // namespace world
