/*
 * Checks how the town's entries answer: by raising the event that opens a feature, or by a prompt
 * when the player's level is too low. A listener registered for those events notes their ids in
 * order, and the tests compare that list as a whole, so an extra event fails as surely as a
 * missing one. Set-up registers the listener before it creates the logic, and tear-down releases
 * the logic before the data and events it works with.
 */
#include <gtest/gtest.h>

#include "engine/base/object.h"
#include "game/core/events/event_system.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/player_data.h"
#include "game/features/town/main_logic.h"

using namespace engine;

namespace {

// Writes down the events the town's entries raise, and the text of each prompt.
class Listener : public Object {
public:
    std::vector<int> heard;
    std::vector<std::string> prompts;
    Events::EVENT_EXE on(Events::EventInfo& info) {
        heard.push_back(info.id);
        // An event may come without a parameter, as the plain hide does, so the pointer is tested
        // before the prompt's text is looked for.
        if (info.id == Events::CE_SHOW_PROMPT && info.param) {
            EXPECT_EQ(info.param->i0, 5) << "a locked feature's prompt is of kind 5";
            if (auto* text = dynamic_cast<Boxed<std::string>*>(info.param->obj184)) prompts.push_back(text->value);
        }
        return Events::EVENT_EXE_DONE;
    }
};

class TownLogicTest : public testing::Test {
public:
    void SetUp() override {
        // Only these events reach the listener; one left out of the list would go unnoticed by the
        // tests.
        for (auto id : {Events::CE_SHOW_PROMPT, Events::CE_LEGION_REQUEST, Events::CE_LEGION_SEARCH_REQUEST,
                        Events::CE_INSTANCE_TYPE_OPEN_REQUEST, Events::CE_ORNAMENT_TYPE_REQUEST,
                        Events::CE_FACTION_BATTLE_REQUEST, Events::CE_TREASURE_CLICK_HIDE}) {
            Events::EventInterface::PushCallbackEvent<Listener>(id, listener, &Listener::on);
        }
        logic = UIMainLogic::create();
    }
    void TearDown() override {
        // The logic goes first, while the data manager and the event system still exist for
        // anything it does on its way out.
        logic = nullptr;
        DataManager::purgeSharedDataManager();
        Events::EventInterface::Release();
        drainPool();
    }

    static PlayerData* player() { return DataManager::getInstance()->getPlayerData(true); }

    Ref<Listener> listener = makeRef<Listener>();
    Ref<UIMainLogic> logic;
};

TEST_F(TownLogicTest, AFeatureOpensAtItsLevelAndBelowItOnlySaysWhichLevelOpensIt) {
    struct Case {
        int grade;
        void (UIMainLogic::*entry)();
        void (PlayerData::*setLevel)(int);
        // The event that opens the feature, or -1 when only a prompt is expected.
        int opens;
    };
    const Case cases[] = {
        {10, &UIMainLogic::openInstance, &PlayerData::setInstanceGrade, Events::CE_INSTANCE_TYPE_OPEN_REQUEST},
        {9, &UIMainLogic::openInstance, &PlayerData::setInstanceGrade, -1},
        {10, &UIMainLogic::showYuanzheng, &PlayerData::setOrnamentGrade, Events::CE_ORNAMENT_TYPE_REQUEST},
        {3, &UIMainLogic::showYuanzheng, &PlayerData::setOrnamentGrade, -1},
        {10, &UIMainLogic::showBattle, &PlayerData::setGameWarGrade, Events::CE_FACTION_BATTLE_REQUEST},
        {9, &UIMainLogic::showBattle, &PlayerData::setGameWarGrade, -1},
    };
    for (const Case& c : cases) {
        listener->heard.clear();
        listener->prompts.clear();
        // The opening level is 10 in each case. Level 10 itself must open the feature and 9 must
        // not, which fixes the comparison as at least and not above.
        player()->setGrade(static_cast<std::int16_t>(c.grade));
        (player()->*c.setLevel)(10);
        (logic.get()->*c.entry)();
        if (c.opens >= 0) {
            EXPECT_EQ(listener->heard, std::vector<int>{c.opens}) << "level " << c.grade;
        } else {
            EXPECT_EQ(listener->heard, std::vector<int>{Events::CE_SHOW_PROMPT}) << "level " << c.grade;
            ASSERT_EQ(listener->prompts.size(), 1u);
            EXPECT_NE(listener->prompts[0].find("10"), std::string::npos) << "the prompt names the opening level";
        }
    }
}

TEST_F(TownLogicTest, TheLegionEntryOpensTheOwnLegionOrTheListOfLegions) {
    // Level 20 is over the opening level of 15, so only the legion's name decides: without one the
    // search opens, with one the player's own legion.
    player()->setGrade(20);
    player()->setFactionGrade(15);
    logic->showLegion();
    player()->setJunTuanName("Moorwardens");
    logic->showLegion();
    EXPECT_EQ(listener->heard, (std::vector<int>{Events::CE_LEGION_SEARCH_REQUEST, Events::CE_LEGION_REQUEST}));
}

TEST_F(TownLogicTest, AResetForgetsTheHudAndAHideThenHasNothingToTearDown) {
    // After the reset there is no town display left, and the hide that follows must cope with that
    // while still raising its one event.
    Events::EVENTPARAM reset;
    reset.i0 = UIMainLogic::UI_TYPE_MAIN_RESET;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_MAIN_UI_OPEN, &reset);
    EXPECT_EQ(logic->townHud(), nullptr);
    EXPECT_EQ(logic->scrollLayer(), nullptr);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_MAIN_UI_HIDE);
    EXPECT_EQ(listener->heard, std::vector<int>{Events::CE_TREASURE_CLICK_HIDE});
    // Events 229 and 259 are heard and change nothing.
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_NET_RECONNECTED);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_MAIN_RESERVED_259);
    // The size is still that of the single hide event, so neither of the two raised any event the
    // listener watches.
    EXPECT_EQ(listener->heard.size(), 1u);
}

}  // namespace
