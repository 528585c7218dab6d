/*
 * Drives the dialogs of UIInstanceLogic through events and direct calls to their button callbacks,
 * running frames by hand instead of waiting, and checks what is shown and what is raised. A probe
 * registered for the result and cooldown events keeps a running record, so a test sees both that
 * an event came and that it did not come again. Flags such as the current dialog and the first
 * fight are read from the shared DataManager. The prologue tests build on the same fixture with a
 * named player, a leader and a second probe. Probes are registered after the base set-up and
 * removed before the base tear-down.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/base/scheduler.h"
#include "game/core/events/event_system.h"
#include "game/data/model/data_manager.h"
#include "game/features/instances/instance_logic.h"
#include "game/features/instances/instances_feature.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/tips.h"
#include "game/ui/widgets/list_binding.h"
#include "tests/features/feature_fixture.h"
#include "tests/features/instance_fixture.h"
#include "tests/ui/pack_fixture.h"

namespace {

// Counts the events a dialog's end raises.
class EndProbe : public engine::Object {
public:
    // Runs on through a whole test, so later checks compare with the total so far and not with
    // zero.
    int resultsSent = 0;
    std::vector<int> cooldowns;  // 0 stop, 1 resume
    Events::EVENT_EXE onEndSend(Events::EventInfo&) {
        ++resultsSent;
        return Events::EVENT_EXE_DONE;
    }
    // Stop and resume arrive through the same event and differ in i0. An event without a parameter
    // block leaves no entry, as there is no value to read.
    Events::EVENT_EXE onCooldown(Events::EventInfo& info) {
        if (info.param) cooldowns.push_back(info.param->i0);
        return Events::EVENT_EXE_DONE;
    }
};

class InstanceDialogTest : public InstanceFeatureTest<UIInstanceLogic> {
public:
    void SetUp() override {
        InstanceFeatureTest::SetUp();
        // A fatal assertion in the base's SetUp leaves just that function, so the failure has to
        // be asked for here before anything is built on it.
        if (HasFatalFailure()) return;
        probe = engine::create<EndProbe>();
        Events::EventInterface::PushCallbackEvent(Events::CE_CHAPTER_END_SEND, probe.get(), &EndProbe::onEndSend);
        Events::EventInterface::PushCallbackEvent(Events::CE_SKILL_CD_STOP, probe.get(), &EndProbe::onCooldown);
    }
    void TearDown() override {
        // Removal goes by the object and not by the event, so one call serves both registrations.
        // It comes first, while the probe is still held and the base's state still stands.
        Events::EventInterface::DelCallbackEventByObject(probe.get());
        InstanceFeatureTest::TearDown();
    }
    // Raises the dialog event and returns once its handlers have run, so callers check the logic
    // straight afterwards without a frame between. With type 1 or the battle's end, mode 0 plays
    // the lines; mode 1 skips them, mode 2 at the battle's end reports the result directly, and
    // mode 3 opens the prologue's screen. Type 2 with mode 2 opens the lesson. The block lives on
    // the stack and is good for this call alone.
    static void dialog(int instanceId, int type, int mode) {
        Events::EVENTPARAM param;
        param.i0 = instanceId;
        param.i4 = type;
        param.i8 = mode;
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_INSTANCE_DIALOG, &param);
    }

    engine::Ref<EndProbe> probe;
};

TEST_F(InstanceDialogTest, TheClosingDialogShowsALineEveryTwoSecondsAndItsEndSendsTheResultOnce) {
    dialog(700001, UIInstanceLogic::kDialogBattleEnd, 0);
    ASSERT_NE(logic->dialog(), nullptr);
    // The streamed front() is evaluated only when the expectation fails, which means the list has
    // an entry to name.
    EXPECT_TRUE(logic->dialog()->unbound().empty()) << logic->dialog()->unbound().front();
    EXPECT_EQ(logic->dialogLineCount(), 3u);
    // This counter starts at 1: the first line is there as soon as the dialog opens and does not
    // wait for the timer.
    EXPECT_EQ(logic->dialogLine(), 1);
    EXPECT_TRUE(DataManager::getInstance()->getCurrentInstanceDialog());
    EXPECT_EQ(probe->cooldowns, (std::vector<int>{0}));

    // The extra 0.1 seconds keeps the rounding down to whole frames from falling short of the
    // two-second step. Two such runs make about 4.2 seconds, past the steps at 2 and 4 but before
    // one at 6.
    frame(int(2.1f / kFrame));
    EXPECT_EQ(logic->dialogLine(), 2);
    frame(int(2.1f / kFrame));
    EXPECT_EQ(logic->dialogLine(), 3);
    // Earlier lines stay in the list when a new one comes, so three lines mean three cells in use.
    ASSERT_EQ(logic->dialog()->list->usedCells().size(), 3u);
    // About 8.3 seconds have now passed, beyond the steps at 6 and 8, so a counter that ran past
    // the last line would show here.
    frame(int(4.1f / kFrame));
    EXPECT_EQ(logic->dialogLine(), 3) << "the last line stays";
    // Running out of lines does not end the dialog; it takes a press, and the result waits for it.
    EXPECT_EQ(probe->resultsSent, 0);

    // On the last line Next ends the dialog, while on an earlier one it brings the following line.
    // The callback is called directly, so no real button is needed as sender.
    logic->onClickButtonCallBack_UIInstanceDialogNextBtn(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(logic->dialog(), nullptr);
    EXPECT_EQ(probe->resultsSent, 1);
    EXPECT_EQ(probe->cooldowns, (std::vector<int>{0, 1}));
    EXPECT_FALSE(DataManager::getInstance()->getCurrentInstanceDialog());
    // A timer left behind would go on calling updateDialog after the dialog has gone.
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
    // Being closed by the event is not an end of the dialog, so the count stays at the 2 reached
    // above.
    EXPECT_EQ(probe->resultsSent, 2);
}

// A left line's band grows to the right from its head, a right line's to the left from its tail, as wide as the text.
TEST_F(InstanceDialogTest, EachLinesBandGrowsFromItsSpeakersSide) {
    dialog(700002, 1, 0);
    // Brings the second line at once instead of after two seconds, so that a row of either side is
    // in the list.
    logic->onClickButtonCallBack_UIInstanceDialogNextBtn(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_NE(logic->dialog(), nullptr);
    // Keyed by side, 1 for left and 2 for right. Two rows of the same side would overwrite each
    // other, so a size of 2 proves that both sides are present.
    std::map<int, UIInstanceDialogBubble*> bubbles;
    for (const auto& cell : logic->dialog()->list->usedCells()) {
        UIInstanceDialogBubble* bubble = rowOf<UIInstanceDialogBubble>(cell.get());
        bubbles[bubble->layoutPath() == UIInstanceDialogBubble::layoutFor(1) ? 1 : 2] = bubble;
    }
    ASSERT_EQ(bubbles.size(), 2u);
    for (const auto& [side, bubble] : bubbles) {
        EXPECT_TRUE(bubble->unbound().empty()) << bubble->unbound().front();
        const float width = UIInstanceDialogBubble::bubbleWidth(bubble->text->contentSize().width);
        // The band gets its width by scaling a piece of kBackWidth, so a band twice that wide
        // needs a scale of 2.
        EXPECT_FLOAT_EQ(bubble->back2->scaleX(), width / UIInstanceDialogBubble::kBackWidth) << side;
        if (side == 1) {
            // On the left the band's start stays put and the end piece moves to where the band
            // stops.
            EXPECT_FLOAT_EQ(bubble->back3->position().x, bubble->back2->position().x + width);
        } else {
            // On the right the end piece stays put and the band's start is worked out backwards
            // from it. With back3 at 500 and 20 wide, a band of 240 has to start at 240.
            EXPECT_FLOAT_EQ(bubble->back2->position().x + width + bubble->back3->contentSize().width,
                            bubble->back3->position().x);
            EXPECT_FLOAT_EQ(bubble->back1->position().x, bubble->back2->position().x);
            // The band's left edge moves with its width here, so the text must move along, 8
            // points inside it.
            EXPECT_FLOAT_EQ(bubble->text->position().x, bubble->back2->position().x + 8);
        }
    }
}

// A line wider than the widest band wraps inside it, on either side; a short one keeps the narrowest band. One row
// shows both in turn, as a reused row does.
TEST_F(InstanceDialogTest, ALineKeepsInsideItsBand) {
    struct Case {
        const char* line;
        float width;
        bool wraps;
    };
    // The short line comes again after the long one to prove that fill takes back the width and
    // the wrapping the long one left in the row.
    const Case cases[] = {
        {"Grrr...", UIInstanceDialogBubble::kMinWidth, false},
        {"Stay close to your leader. Where it goes, the others follow. On the first road the goblins are coming.",
         UIInstanceDialogBubble::kMaxWidth, true},
        {"Grrr...", UIInstanceDialogBubble::kMinWidth, false},
    };
    for (const int side : {1, 2}) {
        // The Ref keeps the row alive for this pass of the loop; bubble is a plain pointer to the
        // same node.
        engine::Ref<engine::Node> row(CCBLoader::GetMe()->GetNode(UIInstanceDialogBubble::layoutFor(side), logic));
        auto* bubble = dynamic_cast<UIInstanceDialogBubble*>(row.get());
        ASSERT_NE(bubble, nullptr) << side;
        ASSERT_TRUE(bubble->text && bubble->back1 && bubble->back2 && bubble->back3) << side;
        for (const Case& c : cases) {
            bubble->fill("Old Maren", c.line);
            // The bounding box counts the scale in, which the band needs because its width comes
            // from scaling and not from its content size.
            const engine::Rect text = bubble->text->boundingBox(), band = bubble->back2->boundingBox();
            EXPECT_FLOAT_EQ(band.size.width, c.width) << side << " " << c.line;
            EXPECT_EQ(bubble->text->lineCount() > 1, c.wraps) << side << " " << c.line;
            EXPECT_GE(text.minX(), band.minX()) << side << " " << c.line;
            EXPECT_LE(text.maxX(), band.maxX()) << side << " " << c.line;
            EXPECT_GE(text.minY(), band.minY()) << side << " " << c.line;
            EXPECT_LE(text.maxY(), band.maxY()) << side << " " << c.line;
            // Wrapped text makes the band taller, and the end pieces must grow by the same amount
            // or steps would show where they meet it.
            for (const engine::NineSliceSprite* piece : {bubble->back1.get(), bubble->back3.get()})
                EXPECT_FLOAT_EQ(piece->contentSize().height, bubble->back2->contentSize().height) << side;
        }
    }
}

// In the middle range the band is 20 wider than the text, so 300 gives 320. By that sum 100 would
// give 120 and is raised to 240, and 900 would give 920 and is held at 560.
TEST(InstanceDialogBubble, WidthsKeepWithinTheirBounds) {
    EXPECT_EQ(UIInstanceDialogBubble::bubbleWidth(100), 240);
    EXPECT_EQ(UIInstanceDialogBubble::bubbleWidth(300), 320);
    EXPECT_EQ(UIInstanceDialogBubble::bubbleWidth(900), 560);
}

}  // namespace

namespace {

// Counts the presses of the combined skill that the prologue's word to the leader brings.
class CombineProbe : public engine::Object {
public:
    int presses = 0;
    Events::EVENT_EXE onPress(Events::EventInfo&) {
        ++presses;
        return Events::EVENT_EXE_DONE;
    }
};

// Adds what the prologue reads from the player: the name shown over the player's lines, and the
// leader, whom the lesson test replaces for each hero.
class StartDialogTest : public InstanceDialogTest {
public:
    void SetUp() override {
        InstanceDialogTest::SetUp();
        PlayerData* player = DataManager::getInstance()->getPlayerData(true);
        player->setName("Rhian");
        player->setFollowerId(10002);
        combine = engine::create<CombineProbe>();
        Events::EventInterface::PushCallbackEvent(Events::CE_COMBINE_SKILL_CLICK, combine.get(),
                                                  &CombineProbe::onPress);
    }
    void TearDown() override {
        Events::EventInterface::DelCallbackEventByObject(combine.get());
        InstanceDialogTest::TearDown();
    }
    void next() { logic->onClickButtonCallBack_UIStartDialogNextBtn(nullptr, engine::ControlEvent::TouchUpInside); }

    engine::Ref<CombineProbe> combine;
};

TEST_F(StartDialogTest, ThePrologueGoesLineByLineAndOnlyItsEndSendsTheResult) {
    DataManager* data = DataManager::getInstance();
    // Mode 3 opens the screen held by startDialog(), not the list of bubbles held by dialog().
    dialog(UIInstanceLogic::kFirstInstance, 1, 3);
    UIStartDialog* screen = logic->startDialog();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->unbound().empty()) << screen->unbound().front();
    EXPECT_TRUE(data->getFirstInstanceFight());
    EXPECT_TRUE(data->getCurrentInstanceDialog());
    EXPECT_EQ(probe->cooldowns, (std::vector<int>{0}));
    ASSERT_EQ(logic->startDialogLineCount(), 3u);
    EXPECT_EQ(screen->text->string(), "Wake up. The mist is rising over the moor.");
    EXPECT_TRUE(screen->npc2Selected->isVisible()) << "the right speaker talks";
    EXPECT_FALSE(screen->npc1Selected->isVisible());
    EXPECT_EQ(screen->name1->string(), "Rhian") << "the player speaks under the role's own name";
    EXPECT_EQ(screen->name2->string(), "Old Maren");

    next();
    // Unlike dialogLine, this counter starts at 0. Three lines are 0, 1 and 2, so the first press
    // gives 1, the second 2, and the third goes past the end.
    EXPECT_EQ(logic->startDialogLine(), 1);
    EXPECT_TRUE(screen->npc1Selected->isVisible());
    next();
    next();
    EXPECT_EQ(logic->startDialog(), nullptr) << "past the last line it ends as Skip does";
    EXPECT_EQ(logic->startDialogLineCount(), 0u);
    EXPECT_FALSE(data->getCurrentInstanceDialog());
    EXPECT_EQ(probe->cooldowns, (std::vector<int>{0, 1}));
    EXPECT_EQ(probe->resultsSent, 0) << "the opening sends no result";
    EXPECT_TRUE(data->getFirstInstanceFight()) << "the first fight goes on";

    // The end of the first fight: its last line sends the result and closes the first fight's flags.
    data->setSlowLoseHp(true);
    // The slow loss flag was set by hand just before, so finding it false below proves that this
    // end cleared it.
    dialog(UIInstanceLogic::kFirstInstance, 3, 3);
    ASSERT_NE(logic->startDialog(), nullptr);
    // Skip ends the whole dialog from its first line, with the same effect as pressing Next past
    // the last one.
    logic->onClickButtonCallBack_UIStartDialogSkipBtn(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(probe->resultsSent, 1);
    EXPECT_FALSE(data->getFirstInstanceFight());
    EXPECT_FALSE(data->getSlowLoseHp());
}

TEST_F(StartDialogTest, APrologueWithoutLinesEndsAsSkipAndTheLeadersWordPressesTheCombinedSkillLater) {
    DataManager* data = DataManager::getInstance();
    // This instance has no lines, so the dialog begins and ends within the call. The cooldown is
    // still stopped and resumed as a pair, which keeps the skills from staying halted.
    logic->showUIStartDialog(700003, 3);
    EXPECT_EQ(logic->startDialog(), nullptr) << "no blank line is shown";
    EXPECT_EQ(probe->resultsSent, 1);
    EXPECT_EQ(probe->cooldowns, (std::vector<int>{0, 1}));
    EXPECT_FALSE(data->getCurrentInstanceDialog());

    Events::EVENTPARAM leader;
    // The 2 asks for the leader's word, whose end starts the delayed press checked below.
    leader.i0 = 2;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_INSTANCE_START_DIALOG_SHOW, &leader);
    ASSERT_NE(logic->startDialog(), nullptr);
    logic->onClickButtonCallBack_UIStartDialogSkipBtn(nullptr, engine::ControlEvent::TouchUpInside);
    // The press is due about 3 seconds after the word ends: none at 2.9 seconds, one by 3.2.
    frame(int(2.9f / kFrame));
    EXPECT_EQ(combine->presses, 0);
    frame(int(0.3f / kFrame));
    EXPECT_EQ(combine->presses, 1);
    // This brings the time to about 6.3 seconds, where a timer repeating every 3 would have
    // pressed again.
    frame(int(3.1f / kFrame));
    EXPECT_EQ(combine->presses, 1) << "once";

    // Event 39 between the word and the press stops the press with the screens.
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_INSTANCE_START_DIALOG_SHOW, &leader);
    logic->onClickButtonCallBack_UIStartDialogSkipBtn(nullptr, engine::ControlEvent::TouchUpInside);
    // The word is already closed here and just its press is pending, so this tests the timer and
    // not the screen.
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_DELETE_ALL);
    frame(int(3.1f / kFrame));
    EXPECT_EQ(combine->presses, 1);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_INSTANCE_START_DIALOG_SHOW, &leader);
    // This time the word is still open, so the event has to close the screen and drop its lines.
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_DELETE_ALL);
    EXPECT_EQ(logic->startDialog(), nullptr);
    EXPECT_EQ(logic->startDialogLineCount(), 0u) << "the lines go with it";
}

TEST_F(StartDialogTest, TheLessonShowsTheLeadersRoleAndItsCloseEndsTheBattle) {
    DBManager* database = DBManager::getInstance();
    ASSERT_NE(database, nullptr);
    for (const int hero : {10001, 10002, 10003, 10004}) {
        const T_CHARACTER* character = database->queryCharacter(hero);
        ASSERT_NE(character, nullptr);
        // Set before the dialog is raised, because the guide picks its panel by the leader when it
        // opens.
        DataManager::getInstance()->getPlayerData(true)->setFollowerId(hero);
        dialog(UIInstanceLogic::kFirstInstance, 2, 2);
        UIInstanceDialogGuide* guide = logic->dialogGuide();
        ASSERT_NE(guide, nullptr);
        EXPECT_TRUE(guide->unbound().empty()) << guide->unbound().front();
        // The expected role comes from the character table and not from the hero's id. Comparing
        // all four panels with it proves that the fitting one shows and the other three stay
        // hidden.
        EXPECT_EQ(guide->leaderAttack->isVisible(), character->occupation == 1) << hero;
        EXPECT_EQ(guide->leaderHeal->isVisible(), character->occupation == 2) << hero;
        EXPECT_EQ(guide->leaderAssitant->isVisible(), character->occupation == 3) << hero;
        EXPECT_EQ(guide->leaderDefence->isVisible(), character->occupation == 4) << hero;
        EXPECT_FALSE(guide->descs[3]->string().empty());
        logic->onClickButtonCallBack_UIInstanceDialogGuideCloseBtn(nullptr, engine::ControlEvent::TouchUpInside);
        EXPECT_EQ(logic->dialogGuide(), nullptr);
    }
    // Four heroes make four closes and four results, so opening the lesson sends none of its own.
    EXPECT_EQ(probe->resultsSent, 4);
}

}  // namespace
