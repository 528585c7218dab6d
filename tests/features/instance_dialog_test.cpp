#include <gtest/gtest.h>

#include "engine/base/scheduler.h"
#include "game/core/events/event_system.h"
#include "game/data/model/data_manager.h"
#include "game/features/instances/instance_logic.h"
#include "game/features/instances/instances_feature.h"
#include "game/ui/screen/tips.h"
#include "tests/features/feature_fixture.h"
#include "tests/ui/pack_fixture.h"

namespace {

// Counts the events a dialog's end raises.
class EndProbe : public engine::Object {
public:
    int resultsSent = 0;
    std::vector<int> cooldowns;  // 0 stop, 1 resume
    Events::EVENT_EXE onEndSend(Events::EventInfo&) {
        ++resultsSent;
        return Events::EVENT_EXE_DONE;
    }
    Events::EVENT_EXE onCooldown(Events::EventInfo& info) {
        if (info.param) cooldowns.push_back(info.param->i0);
        return Events::EVENT_EXE_DONE;
    }
};

class InstanceDialogTest : public PackTest {
public:
    void SetUp() override {
        PackTest::SetUp();
        DataManager::purgeSharedDataManager();
        UIManager::clearLogicList();
        registerInstanceFeature();
        logic = UIManager::getInstance()->logic<UIInstanceLogic>();
        ASSERT_NE(logic, nullptr);
        probe = engine::create<EndProbe>();
        Events::EventInterface::PushCallbackEvent(Events::CE_CHAPTER_END_SEND, probe.get(), &EndProbe::onEndSend);
        Events::EventInterface::PushCallbackEvent(Events::CE_SKILL_CD_STOP, probe.get(), &EndProbe::onCooldown);
    }
    void TearDown() override {
        Events::EventInterface::DelCallbackEventByObject(probe.get());
        if (logic) logic->deleteUI();
        logic = nullptr;
        UIManager::clearLogicList();
        DataManager::purgeSharedDataManager();
        PackTest::TearDown();
    }
    static void dialog(int instanceId, int type, int mode) {
        Events::EVENTPARAM param;
        param.i0 = instanceId;
        param.i4 = type;
        param.i8 = mode;
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_INSTANCE_DIALOG, &param);
    }

    UIInstanceLogic* logic = nullptr;
    engine::Ref<EndProbe> probe;
};

TEST_F(InstanceDialogTest, TheClosingDialogShowsALineEveryTwoSecondsAndItsEndSendsTheResultOnce) {
    dialog(700001, UIInstanceLogic::kDialogBattleEnd, 0);
    ASSERT_NE(logic->dialog(), nullptr);
    EXPECT_TRUE(logic->dialog()->unbound().empty()) << logic->dialog()->unbound().front();
    EXPECT_EQ(logic->dialogLineCount(), 3u);
    EXPECT_EQ(logic->dialogLine(), 1);
    EXPECT_TRUE(DataManager::getInstance()->getCurrentInstanceDialog());
    EXPECT_EQ(probe->cooldowns, (std::vector<int>{0}));

    frame(int(2.1f / kFrame));
    EXPECT_EQ(logic->dialogLine(), 2);
    frame(int(2.1f / kFrame));
    EXPECT_EQ(logic->dialogLine(), 3);
    ASSERT_EQ(logic->dialog()->list->usedCells().size(), 3u);
    frame(int(4.1f / kFrame));
    EXPECT_EQ(logic->dialogLine(), 3) << "the last line stays";
    EXPECT_EQ(probe->resultsSent, 0);

    logic->onClickButtonCallBack_UIInstanceDialogNextBtn(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(logic->dialog(), nullptr);
    EXPECT_EQ(probe->resultsSent, 1);
    EXPECT_EQ(probe->cooldowns, (std::vector<int>{0, 1}));
    EXPECT_FALSE(DataManager::getInstance()->getCurrentInstanceDialog());
    EXPECT_FALSE(engine::Scheduler::instance().isScheduled(logic, "updateDialog"));
}

TEST_F(InstanceDialogTest, AStoryDialogEndsWithoutAResultAndAMissingOneEndsAtOnce) {
    dialog(700002, 1, 0);
    ASSERT_NE(logic->dialog(), nullptr);
    logic->onClickButtonCallBack_UIInstanceDialogSkipBtn(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(logic->dialog(), nullptr);
    EXPECT_EQ(probe->resultsSent, 0);

    // A closing dialog without lines still reports the battle's end; the battle-end mode does so directly.
    dialog(700003, UIInstanceLogic::kDialogBattleEnd, 0);
    EXPECT_EQ(logic->dialog(), nullptr);
    EXPECT_EQ(probe->resultsSent, 1);
    dialog(700003, UIInstanceLogic::kDialogBattleEnd, 2);
    EXPECT_EQ(probe->resultsSent, 2);
    dialog(700003, 1, 1);
    EXPECT_EQ(probe->resultsSent, 2) << "a skip is no end";

    // Event 39 in the middle of a dialog stops its timer with it.
    dialog(700001, UIInstanceLogic::kDialogBattleEnd, 0);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_DELETE_ALL);
    EXPECT_EQ(logic->dialog(), nullptr);
    EXPECT_FALSE(engine::Scheduler::instance().isScheduled(logic, "updateDialog"));
    EXPECT_EQ(probe->resultsSent, 2);
}

TEST(InstanceDialogBubble, WidthsKeepWithinTheirBounds) {
    EXPECT_EQ(UIInstanceDialogBubble::bubbleWidth(100), 240);
    EXPECT_EQ(UIInstanceDialogBubble::bubbleWidth(300), 320);
    EXPECT_EQ(UIInstanceDialogBubble::bubbleWidth(900), 560);
}

}  // namespace
