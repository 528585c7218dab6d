#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/base/scheduler.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/sprite.h"
#include "game/core/events/event_payloads.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/data/tables/rows_heroes.h"
#include "game/features/idle/idle_feature.h"
#include "game/features/idle/idle_logic.h"
#include "game/protocol/hang.h"
#include "game/ui/widgets/list_binding.h"
#include "game/world/effects/bone_animat_manager.h"
#include "tests/features/controller_fixture.h"
#include "tests/features/event_probe.h"
#include "tests/features/feature_fixture.h"

namespace {

class IdleTest : public ControllerTest<UIHangLogic, registerIdleFeature> {
public:
    void SetUp() override {
        ControllerTest::SetUp();
        for (auto id : {Events::CE_HANG_STATE_REFRESH, Events::CE_ITEM_INFO_SHOW}) {
            counters[id] = engine::makeRef<EventProbe>();
            Events::EventInterface::PushCallbackEvent(id, counters[id].get(), &EventProbe::onEvent);
        }
    }
    void TearDown() override {
        for (auto& [id, counter] : counters) Events::EventInterface::DelCallbackEventByObject(counter.get());
        logic->deleteUI();
        world::CBoneAnimatManager::getInstance().reSet();  // the hit effects the strikes pooled
        ControllerTest::TearDown();
    }
    static HangData* hang() { return DataManager::getInstance()->getHangData(); }
    // The server's state, as its handler stores it.
    static void state(int now, int most, int seconds, const std::string& goods = "") {
        hang()->setNowRewardTimes(now);
        hang()->setMaxRewardTimes(most);
        hang()->setTime(seconds);
        hang()->setGoodStr(goods);
        Events::raise(Events::CE_HANG_INFO_RECEIVED);
    }
    void open(int now, int most, int seconds, const std::string& goods = "") {
        Events::raise(Events::CE_HANG_REQUEST);
        state(now, most, seconds, goods);
        frame();
    }
    static void tick(float seconds) { engine::Scheduler::instance().update(seconds); }
    std::size_t sentStates() const { return sent.of<Packets::CGHang>().size(); }
    static std::string title(engine::ControlButton* button) {
        return button ? button->titleForState(engine::ControlState::Normal) : "";
    }
    static UIHangGetRewardScrollView* row(CustomTableView* table, unsigned index) {
        return rowOf<UIHangGetRewardScrollView>(table->dataSource()->tableCellAtIndex(*table, index));
    }
    static bool shown(const engine::Node* node) { return node && node->isVisible(); }

    SentFrames sent;
    std::map<int, engine::Ref<EventProbe>> counters;
};

TEST_F(IdleTest, TheTownsRequestOpensOneWindowThatCountsDownAndAsksAgainWhenTheRoundIsOver) {
    // A state the town did not ask for only tells the town.
    state(0, 4, 5);
    EXPECT_EQ(logic->window(), nullptr);
    EXPECT_EQ(counters[Events::CE_HANG_STATE_REFRESH]->seen.size(), 1u);

    open(1, 4, 2);
    EXPECT_EQ(sentStates(), 1u);
    UIHang* window = logic->window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->unbound().empty()) << window->unbound().front();
    EXPECT_EQ(title(window->getRewardBtn), Language::GetText(900482, "%d%d", 1, 4));
    EXPECT_EQ(title(window->endTimeBtn), "Finish Now");
    EXPECT_EQ(window->time->string(), "00:00:02");
    EXPECT_TRUE(window->endTimeBtn->isEnabled());
    EXPECT_FALSE(hang()->getShowGoodIdTips()) << "the town's new-reward mark is cleared";

    // The label shows the value before the tick takes a second off it.
    tick(1);
    EXPECT_EQ(window->time->string(), "00:00:02");
    tick(1);
    EXPECT_EQ(window->time->string(), "00:00:01");
    EXPECT_EQ(sentStates(), 1u);
    tick(1);
    tick(1);
    EXPECT_EQ(sentStates(), 3u) << "every tick after the round is over asks for the state until it arrives";

    // A second request while open refreshes the same window.
    Events::raise(Events::CE_HANG_REQUEST);
    state(2, 4, 600);
    EXPECT_EQ(logic->window(), window);
    EXPECT_EQ(window->time->string(), "00:10:00");
    EXPECT_EQ(title(window->getRewardBtn), Language::GetText(900482, "%d%d", 2, 4));

    const std::size_t refreshes = counters[Events::CE_HANG_STATE_REFRESH]->seen.size();
    logic->onClickButtonCallBack_UIHangCloseBtn(nullptr, {});
    EXPECT_EQ(logic->window(), nullptr);
    EXPECT_FALSE(logic->wanted());
    EXPECT_EQ(counters[Events::CE_HANG_STATE_REFRESH]->seen.size(), refreshes + 1);
    const std::size_t before = sentStates();
    for (int i = 0; i < 700; ++i) tick(1);
    EXPECT_EQ(sentStates(), before) << "the timer stops with the window";
}

TEST_F(IdleTest, TheCountDownRunsOnlyWhileARoundIsUnderWayAndTheStoreHasRoom) {
    struct Case {
        int now, most, seconds;
        bool counting;
        const char* shown;
    } cases[] = {
        {0, 4, 90, true, "00:01:30"},
        {0, 4, 0, false, "00:00:00"},   // a round over: no timer, no further request
        {4, 4, 90, false, "00:00:00"},  // a full store holds the round
        {3, 4, 3661, true, "01:01:01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        open(c.now, c.most, c.seconds);
        UIHang* window = logic->window();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->time->string(), c.shown);
        EXPECT_EQ(window->endTimeBtn->isEnabled(), c.counting);
        const std::size_t before = sentStates();
        for (int i = 0; i < 5; ++i) tick(1);
        EXPECT_EQ(sentStates(), before) << "no request while the round is under way or nothing can be stored";
        EXPECT_EQ(window->time->string() != c.shown, c.counting);
        logic->hideUIHang();
    }
}

TEST_F(IdleTest, ThePopupListsTwoGoodsARowAndTakesTheRewardsOnlyWhenSomeAreStored) {
    open(0, 4, 60);
    logic->onClickButtonCallBack_UIHangGetRewardBtn(nullptr, {});
    UIHangGetReward* popup = logic->rewardPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->unbound().empty()) << popup->unbound().front();
    EXPECT_EQ(popup->list->dataSource()->numberOfCellsInTableView(*popup->list), 0u);
    EXPECT_TRUE(shown(popup->empty));
    EXPECT_FALSE(popup->getBtn->isEnabled()) << "nothing stored, nothing to take";
    EXPECT_EQ(popup->count->string(), "4");

    // A new state refreshes the open popup.
    state(2, 6, 60, "1001#3,330001#1,330002#2");
    EXPECT_FALSE(shown(popup->empty));
    EXPECT_TRUE(popup->getBtn->isEnabled());
    EXPECT_EQ(popup->count->string(), "6");
    ASSERT_EQ(popup->list->dataSource()->numberOfCellsInTableView(*popup->list), 2u);
    UIHangGetRewardScrollView* first = row(popup->list, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(shown(first->icon1) && shown(first->icon2));
    EXPECT_EQ(first->name1->string(), "Arena Medal");
    EXPECT_EQ(first->name2->string(), "Small Experience Potion");
    UIHangGetRewardScrollView* second = row(popup->list, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(shown(second->icon1));
    EXPECT_FALSE(shown(second->icon2) || shown(second->name2) || shown(second->back2))
        << "the third goods leaves the right half of its row empty";

    // A reward icon asks for the goods' details.
    logic->callBackArenaItem(second->icon1);
    ASSERT_EQ(counters[Events::CE_ITEM_INFO_SHOW]->seen.size(), 1u);
    EXPECT_EQ(counters[Events::CE_ITEM_INFO_SHOW]->seen[0].i4, 330002);

    logic->onClickButtonCallBack_UIHangGetRewardGetBtn(nullptr, {});
    EXPECT_EQ(sent.of<Packets::CGHangGetReward>().size(), 1u);
    EXPECT_NE(logic->rewardPopup(), nullptr) << "the popup waits for the server's word";

    // Closing the window leaves the popup, which a successful reward still closes.
    logic->hideUIHang();
    EXPECT_NE(logic->rewardPopup(), nullptr);
    Events::raise(Events::CE_HANG_REWARD_RECEIVED);
    EXPECT_EQ(logic->rewardPopup(), nullptr);
}

TEST_F(IdleTest, EachConfirmStatesItsPriceAndItsOkSendsItsOwnRequest) {
    hang()->setSpeedUpCostAmount(10);
    hang()->setExpandCostAmount(50);
    open(0, 4, 60);
    logic->onClickButtonCallBack_UIHangEndTimeBtn(nullptr, {});
    ASSERT_NE(UITips2::shown(), nullptr);
    EXPECT_EQ(UITips2::shown()->text->string(), Language::GetText(900486, "%d", 10));
    logic->oncallback_ok(nullptr);
    EXPECT_EQ(sent.of<Packets::CGHangStop>().size(), 1u);
    EXPECT_TRUE(sent.of<Packets::CGHangAdd>().empty());

    logic->onClickButtonCallBack_UIHangGetRewardBtn(nullptr, {});
    logic->onClickButtonCallBack_UIHangGetRewardAddBtn(nullptr, {});
    ASSERT_NE(UITips2::shown(), nullptr);
    EXPECT_EQ(UITips2::shown()->text->string(), Language::GetText(900487, "%d", 50));
    logic->oncallback_ok(nullptr);
    EXPECT_EQ(sent.of<Packets::CGHangAdd>().size(), 1u);
    EXPECT_EQ(sent.of<Packets::CGHangStop>().size(), 1u);
}

TEST_F(IdleTest, TheWayBackToLoginClosesBothScreensAndStopsAskingSoTheNextRequestOpensAgain) {
    open(0, 4, 0);
    logic->onClickButtonCallBack_UIHangGetRewardBtn(nullptr, {});
    ASSERT_NE(logic->window(), nullptr);
    Events::raise(Events::CE_UI_DELETE_ALL);
    EXPECT_EQ(logic->window(), nullptr);
    EXPECT_EQ(logic->rewardPopup(), nullptr);
    EXPECT_EQ(logic->skirmish(), nullptr);
    const std::size_t before = sentStates();
    for (int i = 0; i < 5; ++i) tick(1);
    EXPECT_EQ(sentStates(), before);

    open(0, 4, 30);
    ASSERT_NE(logic->window(), nullptr);
    EXPECT_NE(logic->window()->parent(), nullptr) << "the next login's window is on screen again";
}

TEST_F(IdleTest, TheSkirmishShowsTheTeamWalksTheEnemiesInAndKnocksBackTheOneThatReachesTheLine) {
    RankData* team = DataManager::getInstance()->getRankData(-1);
    for (int n = 0; n < 3; ++n) {
        engine::Ref<FollowerData> hero(FollowerData::create());
        hero->setFollowerId(10001 + n);
        hero->setCharacterSetupId(10001 + n);
        hero->setMoveSpeed(std::array{100, 130, 190}[std::size_t(n)]);  // 140 on average
        team->Followers.push_back(hero);
    }
    team->setMoveSpeed(140);
    open(0, 4, 60);
    UIHangAni01* skirmish = logic->skirmish();
    ASSERT_NE(skirmish, nullptr);
    EXPECT_TRUE(skirmish->unbound().empty()) << skirmish->unbound().front();
    ASSERT_NE(logic->clipLayer(), nullptr);
    EXPECT_EQ(skirmish->myTeam->parent(), logic->clipLayer()) << "the teams are clipped to the skirmish";
    for (int i = 0; i < UIHangAni01::kSlots; ++i) {
        engine::Node* slot = logic->getSpriteNode(true, i);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->isVisible(), i < 3) << i;
        if (i < 3) {
            EXPECT_NE(slot->childByTag(UIHangLogic::kFigureTag), nullptr) << i;
        }
    }
    EXPECT_GT(team->Followers[0]->getAvatar(), 0) << "the set-up row's looks are copied into the member";
    for (const auto& member : team->Followers) EXPECT_EQ(member->getMoveSpeeds(), 140) << "the team's pace";
    EXPECT_EQ(logic->getSpriteNode(true, 10), nullptr);
    ASSERT_EQ(logic->enemyOrder().size(), 10u);
    for (engine::Node* enemy : logic->enemyOrder()) EXPECT_NE(enemy->childByTag(UIHangLogic::kFigureTag), nullptr);

    // Enemies walk 5 points a tick; the one that passes below 380 is knocked away and goes last.
    engine::Node* front = logic->enemyOrder().front();
    engine::Node* next = logic->enemyOrder()[1];
    for (int i = 0; i < UIHangAni01::kSlots; ++i) logic->getSpriteNode(false, i)->setPosition(700, 100);
    front->setPosition(382, 100);
    logic->updateHangBattle(0.01f);
    EXPECT_FLOAT_EQ(front->position().x, 377);
    EXPECT_EQ(front->tag(), UIHangLogic::kInFlight);
    EXPECT_EQ(logic->enemyOrder().back(), front);
    EXPECT_EQ(logic->enemyOrder().front(), next);
    EXPECT_FLOAT_EQ(next->position().x, 695);
    logic->updateHangBattle(0.01f);
    EXPECT_FLOAT_EQ(front->position().x, 377) << "an enemy in flight does not walk";
    logic->removeBezierForSkill1(front);
    EXPECT_EQ(front->tag(), UIHangLogic::kWalking);
    EXPECT_EQ(front->position(), engine::Vec2(800, 120));

    // A strike comes at the first step whose gathered time passes 0.4 s; the clock then starts again from 0, and the
    // effect goes back to the pool 0.2 s later.
    engine::Node* clip = logic->clipLayer();
    auto effects = [clip] {
        int n = 0;
        for (const auto& child : clip->children()) n += child->tag() == 1;
        return n;
    };
    logic->updateHangBattle(0.45f);
    EXPECT_EQ(effects(), 1);
    logic->updateHangBattle(0.25f);
    logic->updateHangBattle(0.125f);
    EXPECT_EQ(effects(), 1) << "0.375 s since the strike, what was left over before it dropped";
    logic->updateHangBattle(0.0625f);
    EXPECT_EQ(effects(), 2);
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(effects(), 0);

    logic->hideUIHang();
    EXPECT_TRUE(logic->enemyOrder().empty());
    EXPECT_EQ(logic->skirmish(), nullptr);
}

// Ten enemies each walk in again at (800, 120) after their flight, so the layout's first places decide how far apart
// they walk for good: in the layout's own frame, half a minute on, the walking ones stand apart along one line.
TEST_F(IdleTest, TheEnemiesWalkInOneLineKeepingTheirDistanceInsteadOfCrowding) {
    open(0, 4, 60);
    for (int i = 0; i < UIHangAni01::kSlots; ++i)
        EXPECT_GT(logic->getSpriteNode(false, i)->position().x, 400) << "not knocked before the first strike: " << i;
    frame(900);
    std::vector<float> walking;
    for (int i = 0; i < UIHangAni01::kSlots; ++i) {
        engine::Node* slot = logic->getSpriteNode(false, i);
        if (slot->tag() != UIHangLogic::kWalking) continue;
        EXPECT_FLOAT_EQ(slot->position().y, 120) << i;
        walking.push_back(slot->position().x);
    }
    ASSERT_GE(walking.size(), 7u) << "most walk while one or two fly";
    std::sort(walking.begin(), walking.end());
    for (std::size_t i = 1; i < walking.size(); ++i)
        EXPECT_GE(walking[i] - walking[i - 1], 45) << "a figure is some 45 points wide: " << walking[i];
}

// The enemies are knocked away where their middles pass 380 on their line at y 120: the hero who strikes stands on
// that line one figure short of it, so that each enemy walks up to the blow, and the rest of the team behind.
TEST_F(IdleTest, TheHeroWhoStrikesStandsOnTheEnemiesLineWhereTheyAreKnockedAway) {
    open(0, 4, 60);
    const engine::Node* striker = logic->getSpriteNode(true, 0);
    ASSERT_NE(striker, nullptr);
    EXPECT_FLOAT_EQ(striker->position().y, logic->getSpriteNode(false, 0)->position().y);
    EXPECT_FLOAT_EQ(striker->position().y, 120);
    const float gap = 380 - striker->position().x;
    EXPECT_GE(gap, 40) << "the enemy knocked away stands clear of the hero";
    EXPECT_LE(gap, 60) << "and within a figure's width of it";
    for (int i = 1; i < UIHangAni01::kSlots; ++i)
        EXPECT_LT(logic->getSpriteNode(true, i)->position().x, striker->position().x) << i;
}

// The walk sheets' row 2 looks right and is mirrored to look left. The heroes look right at the enemies, who look
// left back at them as they walk in; the front one walks on the striker's line until its figure meets the striker's,
// and is knocked away within the second that walking from its place to the line takes.
TEST_F(IdleTest, TheEnemiesFaceTheHeroesAndWalkUpToTheStrikerOnItsLine) {
    RankData* team = DataManager::getInstance()->getRankData(-1);
    engine::Ref<FollowerData> hero(FollowerData::create());
    hero->setFollowerId(10001);
    hero->setCharacterSetupId(10001);
    team->Followers.push_back(hero);
    open(0, 4, 60);
    // The right-looking frame a figure shows, or 0 when it shows none of the set-up rows'.
    auto lookingRight = [](const engine::Node* slot) {
        auto* figure = dynamic_cast<const engine::Sprite*>(slot->childByTag(UIHangLogic::kFigureTag));
        if (!figure) return 0;
        for (int id = 10001; id < 10050; ++id) {
            const T_CHARACTER* row = DBManager::getInstance()->queryCharacter(id);
            const std::string name = row ? fmt::format("{}_5_2_0.png", row->avatarId) : "";
            if (row && engine::SpriteFrameCache::instance().get(name) == figure->spriteFrame()) return row->avatarId;
        }
        return 0;
    };
    auto flipped = [](const engine::Node* slot) {
        return dynamic_cast<const engine::Sprite*>(slot->childByTag(UIHangLogic::kFigureTag))->isFlippedX();
    };
    engine::Node* striker = logic->getSpriteNode(true, 0);
    ASSERT_NE(lookingRight(striker), 0);
    EXPECT_FALSE(flipped(striker)) << "the hero looks right, at the enemies";
    for (engine::Node* enemy : logic->enemyOrder()) {
        ASSERT_NE(lookingRight(enemy), 0);
        EXPECT_TRUE(flipped(enemy)) << "an enemy looks left, at the heroes";
    }

    auto box = [](const engine::Node* slot) {
        const engine::Node* figure = slot->childByTag(UIHangLogic::kFigureTag);
        return figure->drawnTransform().apply(engine::Rect({}, figure->contentSize()));
    };
    engine::Node* front = logic->enemyOrder().front();
    const engine::Rect blow = box(striker);
    bool met = false;
    for (int tick = 0; tick < 20 && front->tag() == UIHangLogic::kWalking; ++tick) {
        EXPECT_FLOAT_EQ(box(front).minY(), blow.minY()) << "on the striker's line, tick " << tick;
        met = box(front).minX() <= blow.maxX();
        logic->updateHangBattle(0.05f);
    }
    EXPECT_EQ(front->tag(), UIHangLogic::kInFlight) << "knocked away within a second";
    EXPECT_TRUE(met) << "the enemy's figure reached the striker's before it was knocked away";
}

// The skirmish's box is a frame whose line runs 1 to 3 points inside its edge. The clip cuts a figure that walks in
// from the right or flies off at the top on the frame's inner side, so that no figure is drawn across the line; the
// enemies start on the line they walk in again on.
TEST_F(IdleTest, TheSkirmishIsCutInsideItsFramesLine) {
    open(0, 4, 60);
    UIHangAni01* skirmish = logic->skirmish();
    ASSERT_NE(skirmish, nullptr);
    ASSERT_NE(skirmish->back.get(), nullptr);
    engine::Node* clip = logic->clipLayer();
    const engine::Rect frame = skirmish->back->drawnTransform().apply(engine::Rect({}, skirmish->back->contentSize()));
    const engine::Rect cut = clip->drawnTransform().apply(engine::Rect({}, clip->contentSize()));
    constexpr float kLine = 3;  // the frame's line, from its edge in
    EXPECT_GT(cut.minX(), frame.minX() + kLine);
    EXPECT_GT(cut.minY(), frame.minY() + kLine);
    EXPECT_LT(cut.maxX(), frame.maxX() - kLine);
    EXPECT_LT(cut.maxY(), frame.maxY() - kLine);
    EXPECT_LT(cut.size.width, frame.size.width - 2 * kLine + 12) << "and not far inside it";
    const engine::Rect holder =
        logic->window()->ani->drawnTransform().apply(engine::Rect({}, logic->window()->ani->contentSize()));
    EXPECT_EQ(frame, holder) << "the frame fills the window's place for the skirmish";
    for (int i = 0; i < UIHangAni01::kSlots; ++i)
        EXPECT_FLOAT_EQ(logic->getSpriteNode(false, i)->position().y, 120) << i;
    EXPECT_GT(clip->drawnTransform().apply(engine::Vec2(800, 120)).x, cut.maxX())
        << "the enemies walk in from under the frame";
}

// The ground's lines drift by and start again, and at every moment of the loop they run across the whole field.
TEST_F(IdleTest, TheGroundCoversTheFieldThroughoutItsDrift) {
    open(0, 4, 60);
    engine::Node* clip = logic->clipLayer();
    ASSERT_NE(clip, nullptr);
    ASSERT_NE(logic->skirmish()->animation.get(), nullptr);
    const engine::Rect cut = clip->drawnTransform().apply(engine::Rect({}, clip->contentSize()));
    constexpr float kStep = 152;  // a line and the gap after it
    for (int second = 0; second < 10; ++second) {
        float left = 1e9f, right = -1e9f;
        for (const auto& line : logic->skirmish()->animation->children()) {
            const engine::Rect box = line->drawnTransform().apply(engine::Rect({}, line->contentSize()));
            if (!box.intersects(cut)) continue;
            left = std::min(left, box.minX());
            right = std::max(right, box.maxX());
        }
        EXPECT_LT(left, cut.minX() + kStep) << second << " s on";
        EXPECT_GT(right, cut.maxX() - kStep) << second << " s on";
        frame(30);
    }
}

TEST_F(IdleTest, AnEmptyTeamLeavesEverySlotHiddenAndNeverStrikes) {
    open(0, 4, 60);
    for (int i = 0; i < UIHangAni01::kSlots; ++i) EXPECT_FALSE(logic->getSpriteNode(true, i)->isVisible());
    for (int i = 0; i < 20; ++i) logic->updateHangBattle(0.3f);
    for (const auto& child : logic->clipLayer()->children()) EXPECT_NE(child->tag(), 1);
}

}  // namespace
