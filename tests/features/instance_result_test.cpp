#include <gtest/gtest.h>

#include "game/core/events/event_system.h"
#include "game/data/model/data_manager.h"
#include "game/features/instances/instance_logic.h"
#include "game/features/instances/instances_feature.h"
#include "game/protocol/chapter.h"
#include "game/ui/screen/tips.h"
#include "tests/features/feature_fixture.h"
#include "tests/features/instance_fixture.h"
#include "tests/ui/pack_fixture.h"

namespace {

class Counter : public engine::Object {
public:
    int count = 0;
    Events::EVENT_EXE onEvent(Events::EventInfo&) {
        ++count;
        return Events::EVENT_EXE_DONE;
    }
};

class InstanceResultTest : public InstanceFeatureTest<UIInstanceLogic> {
public:
    void SetUp() override {
        InstanceFeatureTest::SetUp();
        if (HasFatalFailure()) return;
        home = engine::create<Counter>();
        recharge = engine::create<Counter>();
        Events::EventInterface::PushCallbackEvent(Events::CE_GO_HOME, home.get(), &Counter::onEvent);
        Events::EventInterface::PushCallbackEvent(Events::CE_ENERGY_RECHARGE_DATA_REQUEST, recharge.get(),
                                                  &Counter::onEvent);
        DataManager* data = DataManager::getInstance();
        data->setSceneType(2);
        data->getPlayerData(true)->setNowSp(60);
    }
    void TearDown() override {
        Events::EventInterface::DelCallbackEventByObject(home.get());
        Events::EventInterface::DelCallbackEventByObject(recharge.get());
        InstanceFeatureTest::TearDown();
    }

    // A chapter victory of the instance the data model holds as current.
    static void win(int instanceId, int stars, int time, int best) {
        DataManager::getInstance()->setInstanceId(instanceId);
        engine::Ref<InstanceResultData> result = InstanceResultData::create();
        result->setStar(stars);
        result->setTime(time);
        result->setMinTime(best);
        result->rewardIds = {330001, 320002};
        result->rewardCounts = {2, 5};
        Events::EVENTPARAM param;
        param.i0 = 1;
        param.obj184 = result.get();
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_INSTANCE_RESULT_SHOW, &param);
    }

    engine::Ref<Counter> home, recharge;
    SentFrames sent;
};

TEST_F(InstanceResultTest, AVictoryShowsItsStarsTimesAndRewardsAndNextJoinsTheFollowingChapter) {
    DataManager::getInstance()->getChapterData()->setOpenChapterId(600012);  // moved on by the first clear
    Events::EVENTPARAM joined;
    joined.i0 = 700011;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_INSTANCE_JOINED, &joined);
    win(700011, 2, 65, 58);
    UIInstanceVictoryNew* screen = logic->victory();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->unbound().empty()) << screen->unbound().front();
    EXPECT_TRUE(screen->stars[1]->isVisible());
    EXPECT_FALSE(screen->stars[2]->isVisible());
    EXPECT_EQ(screen->nowTime->string(), "01:05");
    EXPECT_EQ(screen->bestTime->string(), "00:58");
    EXPECT_TRUE(screen->icons[1]->isVisible());
    EXPECT_EQ(screen->icons[1]->getID(), 320002);
    EXPECT_FALSE(screen->icons[2]->isVisible());
    EXPECT_EQ(screen->gold->string(), "500") << "the reward of the instance won";
    EXPECT_TRUE(screen->nextBtn->isVisible());
    EXPECT_EQ(logic->nextChapterId(), 600012);

    DataManager::getInstance()->getPlayerData(true)->setNowSp(logic->nextSpCost() - 1);
    logic->onClickButtonCallBack_UIInstanceVictoryNewNextBtn(screen->nextBtn, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(recharge->count, 1);
    EXPECT_TRUE(sent.frames.empty());

    DataManager::getInstance()->getPlayerData(true)->setNowSp(60);
    logic->onClickButtonCallBack_UIInstanceVictoryNewNextBtn(screen->nextBtn, engine::ControlEvent::TouchUpInside);
    const auto joins = sent.of<Packets::CGChapterJoin>();
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0].chapterLine, 301);
    EXPECT_EQ(joins[0].chapterId, 600012);
    EXPECT_EQ(logic->victory(), nullptr);

    // The next victory is the joined chapter's, with its own rewards.
    joined.i0 = 700012;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_INSTANCE_JOINED, &joined);
    win(700012, 3, 40, 40);
    ASSERT_NE(logic->victory(), nullptr);
    EXPECT_EQ(logic->instanceId(), 700012);
    EXPECT_EQ(logic->victory()->gold->string(), "800");
    logic->onClickButtonCallBack_UIInstanceVictoryNewBackBtn(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(home->count, 1);
    EXPECT_EQ(logic->victory(), nullptr);
}

TEST_F(InstanceResultTest, NoNextAfterTheFirstChapterOrTheOpenOneOrTheLastOfALine) {
    const std::pair<int, int> cases[] = {{700001, 0}, {700011, 600011}, {700022, 0}};
    for (auto [instance, open] : cases) {
        DataManager::getInstance()->getChapterData()->setOpenChapterId(open);
        win(instance, 3, 30, 30);
        ASSERT_NE(logic->victory(), nullptr);
        EXPECT_FALSE(logic->victory()->nextBtn->isVisible()) << instance;
        EXPECT_EQ(logic->nextChapterId(), 0) << instance;
        logic->hideUIInstanceVictory();
    }
}

TEST_F(InstanceResultTest, ADefeatGoesHomeAndOpensTheTipAsked) {
    Events::EVENTPARAM param;
    param.i0 = 0;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_INSTANCE_RESULT_SHOW, &param);
    ASSERT_NE(logic->lose(), nullptr);
    EXPECT_TRUE(logic->lose()->unbound().empty()) << logic->lose()->unbound().front();
    logic->onClickButtonCallBack_UIInstanceLoseTips2Btn(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(logic->lose(), nullptr);
    EXPECT_EQ(home->count, 1);
}

TEST(ResultClock, TwoDigitsEach) {
    EXPECT_EQ(clockText(65), "01:05");
    EXPECT_EQ(clockText(0), "00:00");
    EXPECT_EQ(clockText(3599), "59:59");
}

}  // namespace
