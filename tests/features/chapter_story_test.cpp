// The chapter map's story intro and story dialog, driven as a flow would drive them.
#include <gtest/gtest.h>

#include <map>

#include "engine/render/sprite_frame_cache.h"
#include "game/core/events/event_system.h"
#include "game/core/switches/static_variable.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/features/chapters/chapter_logic.h"
#include "game/features/chapters/chapters_feature.h"
#include "game/world/effects/bone_animat_manager.h"
#include "tests/features/controller_fixture.h"

namespace {

// Counts an event and keeps the first two integers of each block raised with it.
class Heard : public engine::Object {
public:
    // A raise without a block is stored as -1 and -1, so it still counts and cannot be mistaken
    // for a block of zeros.
    std::vector<std::pair<int, int>> blocks;
    Events::EVENT_EXE onEvent(Events::EventInfo& info) {
        blocks.emplace_back(info.param ? info.param->i0 : -1, info.param ? info.param->i4 : -1);
        return Events::EVENT_EXE_DONE;
    }
};

// Intro and dialog report their progress mostly by raising events, so the fixture keeps one
// listener per event id and the tests read counts and last blocks from them.
class ChapterStoryTest : public ControllerTest<UIChapterLogic, registerChapterFeature> {
public:
    // This instance and dialog have four steps in the tables; the dialog test checks their
    // speakers one by one, so the pair cannot be changed alone.
    static constexpr int kStoryInstance = 700001;
    static constexpr int kStoryDialog = 4;

    void SetUp() override {
        ControllerTest::SetUp();
        // The instance controller answers the intro's end; here it is only listened to.
        for (auto id :
             {Events::CE_MAIN_UI_HIDE_ONLY, Events::CE_MAIN_UI_SHOW, Events::CE_AFFICHE_REQUEST, Events::CE_GUIDE_SHOW,
              Events::CE_SKILL_CD_STOP, Events::CE_ACTIVITY_LIST_REQUEST, Events::CE_INSTANCE_DIALOG}) {
            // Each id gets its own listener. With a shared one, count() could not tell the events
            // apart.
            heard[id] = engine::makeRef<Heard>();
            Events::EventInterface::PushCallbackEvent(id, heard[id].get(), &Heard::onEvent);
        }
    }
    // The listeners come off first, so whatever closing the screens raises is not recorded. The
    // controller is then closed and set to null, which makes the base skip its own closing. The
    // animation manager and the activity flag are shared by the whole process and would carry over
    // into the next test, so they are put back by hand.
    void TearDown() override {
        for (auto& [id, listener] : heard) Events::EventInterface::DelCallbackEventByObject(listener.get());
        if (logic) logic->deleteUI();
        logic = nullptr;
        world::CBoneAnimatManager::getInstance().reSet();
        StaticVariable::s_bIsOpenActivity = false;
        ControllerTest::TearDown();
    }
    // Stands in for the login's answer: 1 arms the intro for one showing, 0 leaves it unarmed.
    static void firstGame(int flag) {
        Events::EVENTPARAM param;
        param.i0 = flag;
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_LOGIN_FIRST_GAME_FLAG, &param);
    }
    // Ask only for ids listened to in SetUp. For another id the map would add an empty Ref, and
    // this line reads through it.
    std::size_t count(Events::CallbackEventID id) { return heard[id]->blocks.size(); }

    std::map<Events::CallbackEventID, engine::Ref<Heard>> heard;
};

TEST_F(ChapterStoryTest, TheIntroPlaysItsLinesOnAFirstGameAndItsEndOpensTheDevilStorylinesDialog) {
    // A returning player sees no intro, and the scene's own opening of the activity centre is not doubled.
    StaticVariable::s_bIsOpenActivity = true;
    DataManager::getInstance()->getActivityData()->setCanReceiveGrade(true);
    firstGame(0);
    logic->showUIChapterGameStart();
    EXPECT_EQ(logic->intro(), nullptr);
    EXPECT_EQ(count(Events::CE_ACTIVITY_LIST_REQUEST), 0u);

    firstGame(1);
    logic->showUIChapterGameStart();
    UIChapterGameStart* intro = logic->intro();
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(intro->unbound().empty()) << intro->unbound().front();
    EXPECT_EQ(intro->lines[0]->string(), Language::GetText(910108));
    EXPECT_EQ(intro->lines[12]->string(), Language::GetText(910120));
    EXPECT_EQ(intro->skipBtn->titleForState(engine::ControlState::Disabled), Language::GetText(910121));
    EXPECT_EQ(count(Events::CE_MAIN_UI_HIDE_ONLY), 1u);
    // The mark is spent when the intro opens, not when it ends, so this is already false while the
    // intro is still on screen.
    EXPECT_FALSE(logic->showsIntro()) << "it plays once";
    frame(30);
    EXPECT_LT(intro->lines[12]->opacity(), intro->lines[0]->opacity()) << "the lines appear in turn";

    // Another 900 frames let the intro run out by itself, with no button pressed. That end and the
    // skip below lead to different places.
    frame(30 * 30);
    EXPECT_EQ(logic->intro(), nullptr);
    ASSERT_EQ(count(Events::CE_INSTANCE_DIALOG), 1u);
    EXPECT_EQ(heard[Events::CE_INSTANCE_DIALOG]->blocks[0], (std::pair<int, int>{500000, 1}));
    EXPECT_EQ(count(Events::CE_MAIN_UI_SHOW), 0u) << "the dialog, not the town, comes next";

    // Skipped, it goes back to the town view instead.
    firstGame(1);
    logic->showUIChapterGameStart();
    ASSERT_NE(logic->intro(), nullptr);
    logic->onClickButtonCallBack_UIChapterGameStartSkipBtn(nullptr, {});
    EXPECT_EQ(logic->intro(), nullptr);
    // Still the one dialog from the intro that ran to its end; skipping adds none.
    EXPECT_EQ(count(Events::CE_INSTANCE_DIALOG), 1u);
    EXPECT_EQ(count(Events::CE_MAIN_UI_SHOW), 1u);
    EXPECT_EQ(heard[Events::CE_AFFICHE_REQUEST]->blocks.back().first, 1);
    EXPECT_EQ(heard[Events::CE_GUIDE_SHOW]->blocks.back(), (std::pair<int, int>{1, 0}));
    EXPECT_EQ(count(Events::CE_ACTIVITY_LIST_REQUEST), 1u) << "what waits is reminded of";
}

TEST_F(ChapterStoryTest, AtTheFirstEntryTheStorysEndOpensTheActivityCentreAndLeavesTheFirstStepToItsClose) {
    // The count is a static that the fixture does not reset, so the test keeps the old value and
    // puts it back at the end.
    const unsigned entries = StaticVariable::s_uEnterSceneCount;
    // A count of 1 makes this the first entry. Together with the group set to 1 on the next line
    // it changes what follows a skipped intro: the centre opens, the group moves on to 2, and the
    // guide event that an ordinary skip raises stays out.
    StaticVariable::s_uEnterSceneCount = 1;
    DataManager::getInstance()->setTypeHF(1);
    firstGame(1);
    logic->showUIChapterGameStart();
    ASSERT_NE(logic->intro(), nullptr);
    EXPECT_EQ(count(Events::CE_ACTIVITY_LIST_REQUEST), 0u) << "nothing opens over the story";
    logic->onClickButtonCallBack_UIChapterGameStartSkipBtn(nullptr, {});
    EXPECT_EQ(count(Events::CE_MAIN_UI_SHOW), 1u);
    EXPECT_EQ(count(Events::CE_ACTIVITY_LIST_REQUEST), 1u);
    EXPECT_EQ(DataManager::getInstance()->getTypeHF(), 2) << "the arrival's group of the centre";
    EXPECT_EQ(count(Events::CE_GUIDE_SHOW), 0u) << "no step under the centre";
    StaticVariable::s_uEnterSceneCount = entries;
}

TEST_F(ChapterStoryTest, TheTownsShowingPlaysTheIntroOnlyAfterAFirstGameLoginAndOnlyOnce) {
    // Raised without a block, so the controller has to answer it without reading a parameter.
    const auto townShown = [] { Events::EventInterface::ExecuteCallbackEvent(Events::CE_MAIN_UI_SHOWN); };
    firstGame(0);
    townShown();
    EXPECT_EQ(logic->intro(), nullptr) << "a returning player";

    firstGame(1);
    townShown();
    ASSERT_NE(logic->intro(), nullptr);
    EXPECT_EQ(count(Events::CE_MAIN_UI_HIDE_ONLY), 1u);
    logic->onClickButtonCallBack_UIChapterGameStartSkipBtn(nullptr, {});
    ASSERT_EQ(logic->intro(), nullptr);
    // The login flag is not sent again, so this showing finds the mark spent. The hide count
    // staying at 1 confirms that no second intro even began.
    townShown();
    EXPECT_EQ(logic->intro(), nullptr) << "the town shows again after a battle: no second intro";
    EXPECT_EQ(count(Events::CE_MAIN_UI_HIDE_ONLY), 1u);
}

TEST_F(ChapterStoryTest, TheDialogShowsEachStepsSpeakerAndNextPastTheLastStepClosesIt) {
    DataManager::getInstance()->getPlayerData(true)->setFollowerId(10002);
    // The story layer must be open before the dialog is read. Called the other way round, this
    // does nothing and leaves the step count at 0.
    logic->initDialog(kStoryInstance, kStoryDialog);
    EXPECT_EQ(logic->dialogCount(), 0u) << "no story layer, nothing read";

    logic->showUIChapterDevilStart();
    UIChapterDevilStart* story = logic->story();
    ASSERT_NE(story, nullptr);
    EXPECT_TRUE(story->unbound().empty()) << story->unbound().front();
    EXPECT_EQ(story->skipBtn->titleForState(engine::ControlState::Normal), Language::GetText(910107));
    logic->initDialog(kStoryInstance, kStoryDialog);
    ASSERT_EQ(logic->dialogCount(), 4u);
    EXPECT_TRUE(DataManager::getInstance()->getCurrentInstanceDialog());
    // The event carries 0 when the dialog starts and 1 when it closes. The two belong together,
    // and the end of this test checks the other half.
    EXPECT_EQ(heard[Events::CE_SKILL_CD_STOP]->blocks.back().first, 0);

    // One flag covers both highlights, since the second speaker's is expected to be the opposite
    // of the first's. At step 4 neither figure is shown, and the second highlight is still the one
    // switched on.
    struct Step {
        const char* name;
        bool firstTalks, firstShown, secondShown;
    };
    const Step steps[] = {{"Aldric", true, true, true},
                          {"Goblin", false, true, true},
                          {"Aldric", true, true, true},
                          {"The moor", false, false, false}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        // The controller counts steps from 1, the table above from 0.
        EXPECT_EQ(logic->dialogStep(), i + 1);
        EXPECT_EQ(story->name->string(), steps[i].name);
        EXPECT_EQ(story->speakers[0].selected->isVisible(), steps[i].firstTalks);
        EXPECT_EQ(story->speakers[1].selected->isVisible(), !steps[i].firstTalks);
        EXPECT_EQ(story->speakers[0].icon->isVisible(), steps[i].firstShown);
        EXPECT_EQ(story->speakers[0].shadow->isVisible(), steps[i].firstShown);
        EXPECT_EQ(story->speakers[1].icon->isVisible(), steps[i].secondShown);
        // Two faces in a row: the first is taken off before the second plays; none stays past its step.
        const std::size_t faces = std::count_if(story->children().begin(), story->children().end(), [](auto& child) {
            return child->tag() == UIChapterDevilStart::kEmojiTag;
        });
        EXPECT_EQ(faces, i < 2 ? 1u : 0u);
        // Next is pressed three times only, so the loop ends on step 4 with the story still open.
        // A fourth press would close it and leave the story pointer unusable for the checks that
        // follow.
        if (i < 3) logic->onClickButtonCallBack_UIChapterDevilStartNextBtn(nullptr, {});
        // At i = 1 the press has just moved to step 3, so these frames run before step 3 is
        // checked, which then finds no face left.
        if (i == 1) frame(90);  // the second face plays out and leaves
    }

    // A step past the end changes nothing; Next then closes the story and the town view comes back.
    logic->showDialogIndex(9);
    EXPECT_EQ(logic->dialogStep(), 4);
    EXPECT_EQ(story->name->string(), "The moor");
    logic->onClickButtonCallBack_UIChapterDevilStartNextBtn(nullptr, {});
    EXPECT_EQ(logic->story(), nullptr);
    EXPECT_FALSE(DataManager::getInstance()->getCurrentInstanceDialog());
    EXPECT_EQ(heard[Events::CE_SKILL_CD_STOP]->blocks.back().first, 1);
    EXPECT_EQ(count(Events::CE_MAIN_UI_SHOW), 1u);
}

TEST_F(ChapterStoryTest, ADialogWithoutLinesEndsAtOnceAndTheStoryEventClosesAnOpenOne) {
    logic->showUIChapterDevilStart();
    // The layer is open, but this dialog number has no lines for the instance. Instead of an empty
    // box, the story closes and the town view is asked for.
    logic->initDialog(kStoryInstance, 99);
    EXPECT_EQ(logic->story(), nullptr);
    EXPECT_EQ(count(Events::CE_MAIN_UI_SHOW), 1u);

    // The empty dialog closed the layer, so it is opened again before the next dialog is read.
    logic->showUIChapterDevilStart();
    logic->initDialog(kStoryInstance, kStoryDialog);
    ASSERT_NE(logic->story(), nullptr);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_CHAPTER_DEVIL_START_HIDE);
    EXPECT_EQ(logic->story(), nullptr);
    // Closing by the event counts as an ordinary end and asks for the town view a second time. The
    // last part below must leave this count at 2.
    EXPECT_EQ(count(Events::CE_MAIN_UI_SHOW), 2u);

    // Closing everything closes the story without going back to town.
    logic->showUIChapterDevilStart();
    logic->initDialog(kStoryInstance, kStoryDialog);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_DELETE_ALL);
    EXPECT_EQ(logic->story(), nullptr);
    EXPECT_EQ(count(Events::CE_MAIN_UI_SHOW), 2u);
}

TEST_F(ChapterStoryTest, TheWalkTakesTheFiguresThreeFramesInTheDirectionAsked) {
    // The Ref keeps the action alive for the checks below, whatever the figure does with it. Three
    // frames over 1.5 seconds come to half a second each.
    engine::Ref<engine::FiniteAction> walk(logic->createAnimate(10001, 4));
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->tag(), 9999);
    EXPECT_FLOAT_EQ(walk->duration(), 1.5f);
    engine::Ref<engine::Sprite> figure(engine::Sprite::create());
    scene->addChild(figure);
    figure->runAction(walk);
    frame(20);
    // The expected frame name begins with the figure asked for, 10001, and has the direction, 4,
    // in its third place, so a walk built for another figure or direction fails here.
    EXPECT_EQ(figure->spriteFrame(), engine::SpriteFrameCache::instance().find("10001_5_4_1.png"));
    figure->removeFromParent();
}

}  // namespace
