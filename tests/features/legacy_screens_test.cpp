// The screens that the game no longer opens: the older victory and defeat, and the early battle dialogs. Loaded and
// driven as a flow would, they bind their whole layouts and their buttons do what they say.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/data/model/data_manager.h"
#include "game/features/instances/battle_dialogs.h"
#include "game/features/instances/instance_logic.h"
#include "tests/features/instance_fixture.h"
#include "tests/support/log_capture.h"

namespace {

// Looks for the text anywhere in a line, so whatever the logger writes before or after it does not
// matter.
bool logged(const LogCapture& log, std::string_view text) {
    for (const std::string& line : log.lines) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

// Counts how often the go-home event is raised, standing in for the listener that would change the
// scene.
class GoHome : public engine::Object {
public:
    int count = 0;
    Events::EVENT_EXE onEvent(Events::EventInfo&) {
        ++count;
        return Events::EVENT_EXE_DONE;
    }
};

// Keeps the screens, the listener and the battle controller that a test opens, so that TearDown
// can take them down even when an assertion ended the test early.
class LegacyScreensTest : public InstanceFeatureTest<UIInstanceLogic> {
public:
    // The base comes first because it provides the controller and the scene. Scene type 2 is a
    // place outside the town, where going home has a meaning; type 0 is the town.
    void SetUp() override {
        InstanceFeatureTest::SetUp();
        Events::EventInterface::PushCallbackEvent(Events::CE_GO_HOME, home.get(), &GoHome::onEvent);
        DataManager::getInstance()->setSceneType(2);
    }
    // Undoes things in reverse: the listener is unregistered while home still exists, the screens
    // leave the scene and the battle controller closes its panels, and the base goes last because
    // it owns what they were attached to.
    void TearDown() override {
        Events::EventInterface::DelCallbackEventByObject(home.get());
        for (engine::Node* screen : opened) screen->removeFromParent();
        opened.clear();
        if (battle) battle->deleteUI();
        battle = nullptr;
        InstanceFeatureTest::TearDown();
    }

    // A screen loaded with the instance controller as owner and put on the scene, as the controller puts its own.
    template <class T>
    T* load() {
        // The cast gives null when the layout's root is not a T, and the caller has to assert on
        // the result.
        auto* screen = dynamic_cast<T*>(CCBLoader::GetMe()->GetNode(T::kLayout, logic));
        if (!screen) return nullptr;
        screen->setUILogic(logic);
        scene->addChild(screen);
        screen->centerToParentWindow();
        screen->setIsClickAndVisible(true, true);
        opened.emplace_back(screen);
        // One frame with the screen in the scene before anything is pressed, since press() aims at
        // world positions.
        frame();
        return screen;
    }
    // Taps the world position of the button's anchor point, so the press takes the path of a real
    // touch rather than a direct handler call. The assertion ends only this helper: after a null
    // button the test itself goes on.
    void press(engine::ControlButton* button) {
        ASSERT_NE(button, nullptr);
        tap(button->convertToWorldSpaceAR({}));
    }

    // Stays null except in the battle dialogs test, hence the check in TearDown.
    engine::Ref<UIBattleLogic> battle;
    engine::Ref<GoHome> home = engine::makeRef<GoHome>();
    // Holds a reference to each loaded screen, so the pointers remain valid while TearDown removes
    // them from their parents.
    std::vector<engine::Ref<engine::Node>> opened;
};

TEST_F(LegacyScreensTest, TheOlderVictoryBindsEveryMemberAndGoesHomeButNotFromTown) {
    UIInstanceVictory* victory = load<UIInstanceVictory>();
    ASSERT_NE(victory, nullptr);
    EXPECT_TRUE(victory->unbound().empty()) << victory->unbound().front();
    ASSERT_NE(victory->icons[6], nullptr);
    ASSERT_NE(victory->playerIcon, nullptr);
    press(victory->button);
    EXPECT_EQ(home->count, 1);

    // The same button on the same screen; the scene type alone makes the difference, so the count
    // stays at 1.
    DataManager::getInstance()->setSceneType(0);
    press(victory->button);
    EXPECT_EQ(home->count, 1) << "in town there is no home to go to";
}

TEST_F(LegacyScreensTest, TheOlderDefeatsTipsQueueTheirScreenForTheTownAndItsButtonDoesNothing) {
    UIInstanceLose* lose = load<UIInstanceLose>();
    ASSERT_NE(lose, nullptr);
    EXPECT_TRUE(lose->unbound().empty()) << lose->unbound().front();
    press(lose->button);
    EXPECT_EQ(home->count, 0);
    EXPECT_TRUE(DataManager::getInstance()->getUIOpenActions().empty());

    // Pairs the index of a tip button with the event it must leave in the queue.
    const std::pair<std::size_t, int> tips[] = {{0, Events::CE_LOSE_TIP_MEMBER},
                                                {1, Events::CE_LOSE_TIP_SKILL},
                                                {2, Events::CE_LOSE_TIP_EQUIPMENT},
                                                {3, Events::CE_MEMBER_GROUP_SHOW}};
    for (auto [tip, queued] : tips) {
        // The queue is emptied before each tip, so the comparison proves that exactly one action
        // was added and not that an earlier one is still there.
        DataManager::getInstance()->clearUIOpenActions();
        press(lose->tips[tip]);
        EXPECT_EQ(DataManager::getInstance()->getUIOpenActions(), std::vector<int>{queued}) << tip;
    }
    // One trip home for each of the four tips; the main button pressed first added none.
    EXPECT_EQ(home->count, 4);
}

TEST_F(LegacyScreensTest, TheBattleDialogsOpenOnTheirEventsAndTheirButtonsCloseThemAndSaySo) {
    battle = engine::makeRef<UIBattleLogic>();
    ASSERT_TRUE(battle->init());
    const auto raise = [](Events::CallbackEventID id) { Events::EventInterface::ExecuteCallbackEvent(id); };

    raise(Events::CE_BATTLE_START_SHOW);
    raise(Events::CE_BATTLE_CHAPTER_GOAL_SHOW);
    raise(Events::CE_BATTLE_LOSE_SHOW);
    raise(Events::CE_BATTLE_WIN_SHOW);
    frame();
    ASSERT_NE(battle->start(), nullptr);
    ASSERT_NE(battle->chapterGoal(), nullptr);
    ASSERT_NE(battle->lose(), nullptr);
    ASSERT_NE(battle->win(), nullptr);
    // The four panels are open at the same time here, so showing one must not close another.
    for (UIBaseLayer* panel :
         std::initializer_list<UIBaseLayer*>{battle->start(), battle->chapterGoal(), battle->lose(), battle->win()}) {
        EXPECT_TRUE(panel->unbound().empty()) << panel->layoutPath() << ": " << panel->unbound().front();
        EXPECT_TRUE(panel->isVisible());
    }

    // A second showing raises the same panel; the start's buttons only say they were pressed.
    UIBattleStart* start = battle->start();
    raise(Events::CE_BATTLE_START_SHOW);
    EXPECT_EQ(battle->start(), start);
    // After this the start pointer taken above is out of date, and later steps ask the controller
    // for the panel again.
    raise(Events::CE_UI_DELETE_ALL);
    EXPECT_EQ(battle->lose(), nullptr);
    EXPECT_EQ(battle->win(), nullptr);
    EXPECT_EQ(battle->start(), nullptr);

    raise(Events::CE_BATTLE_START_SHOW);
    frame();
    {
        // The capture is confined to this block, so it hears the begin button and not the close
        // button pressed after it.
        LogCapture log;
        press(battle->start()->beginButton);
        EXPECT_TRUE(logged(log, "onClickButtonCallBack_onClickButtonCallBack_UIBattleStartBattleBeginButton"));
        EXPECT_NE(battle->start(), nullptr);
    }
    press(battle->start()->closeButton);
    EXPECT_EQ(battle->start(), nullptr);
    // Hiding a panel that its own button has already closed must do no harm.
    raise(Events::CE_BATTLE_START_HIDE);

    // The button and the panel are functions because neither exists until the show event is
    // raised, and the panel is gone after the press. A stored pointer would be null or stale.
    struct Case {
        Events::CallbackEventID show;
        std::function<engine::ControlButton*()> button;
        std::function<UIBaseLayer*()> panel;
        const char* line;
    };
    const Case cases[] = {
        {Events::CE_BATTLE_LOSE_SHOW, [&] { return battle->lose()->retryButton.get(); }, [&] { return battle->lose(); },
         "UIBattleLoseRetryButton"},
        {Events::CE_BATTLE_LOSE_SHOW, [&] { return battle->lose()->cancelButton.get(); },
         [&] { return battle->lose(); }, "UIBattleLoseCancelButton"},
        {Events::CE_BATTLE_WIN_SHOW, [&] { return battle->win()->confirmButton.get(); }, [&] { return battle->win(); },
         "UIBattleWinConfirmButton"},
        {Events::CE_BATTLE_CHAPTER_GOAL_SHOW, [&] { return battle->chapterGoal()->confirmButton.get(); },
         [&] { return battle->chapterGoal(); }, "UIBattleChapterGoalConfirmButton"},
    };
    for (const Case& c : cases) {
        // Each case opens its panel afresh: the retry button closes the defeat, so the cancel case
        // needs a new one.
        raise(c.show);
        frame();
        ASSERT_NE(c.panel(), nullptr) << c.line;
        // Starts after the panel is shown, so a matching line can only come from the press.
        LogCapture log;
        press(c.button());
        EXPECT_EQ(c.panel(), nullptr) << c.line;
        EXPECT_TRUE(logged(log, std::string("onClickButtonCallBack_onClickButtonCallBack_") + c.line)) << c.line;
    }
}

}  // namespace
