#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/controls/control_button.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/text/label.h"
#include "game/core/events/event_payloads.h"
#include "game/data/model/data_manager.h"
#include "game/features/guide/guide_feature.h"
#include "game/features/guide/guide_logic.h"
#include "game/features/heroes/heroes_feature.h"
#include "game/features/instances/instances_feature.h"
#include "game/features/tasks/tasks_feature.h"
#include "game/data/model/task_data.h"
#include "game/features/town/main_logic.h"
#include "game/protocol/tutorial.h"
#include "tests/features/controller_fixture.h"
#include "tests/features/feature_fixture.h"

namespace {

// Hears an event and keeps each block it came with.
class Heard : public engine::Object {
public:
    std::vector<Events::EVENTPARAM> blocks;
    Events::EVENT_EXE onEvent(Events::EventInfo& info) {
        blocks.push_back(info.param ? *info.param : Events::EVENTPARAM{});
        return Events::EVENT_EXE_DONE;
    }
};

// The guide beside the town's and the instance bar's screens, whose controls the steps lie over.
void registerGuideWithItsTargets() {
    registerTownFeature();
    registerTasksFeature();
    registerInstanceFeature();
    registerGuideFeature();
}

// Of the nodes of that name, the one highest on the screen: a list's first row.
engine::Node* findNamed(engine::Node* node, std::string_view name, engine::Node* best = nullptr) {
    if (!node) return best;
    if (node->name() == name &&
        (!best || node->convertToWorldSpace({0, 0}).y > best->convertToWorldSpace({0, 0}).y))
        best = node;
    for (const auto& child : node->children()) best = findNamed(child.get(), name, best);
    return best;
}

// A node's box on the screen, as its lower-left corner and size (a turned node's corners are put back in order).
engine::Rect onScreen(const engine::Node* node) {
    const engine::Vec2 corner = node->convertToWorldSpace({0, 0});
    const engine::Vec2 far = node->convertToWorldSpace({node->contentSize().width, node->contentSize().height});
    const float left = std::min(corner.x, far.x), bottom = std::min(corner.y, far.y);
    return engine::Rect(left, bottom, std::max(corner.x, far.x) - left, std::max(corner.y, far.y) - bottom);
}

constexpr Events::CallbackEventID kFollowUps[] = {
    Events::CE_TASK_SHOW,          Events::CE_FOLLOWER_MESSAGE_REQUEST, Events::CE_GUIDE_MEMBER_GROUP_SHOW,
    Events::CE_GUIDE_GROUP_FOLLOWER_SELECT, Events::CE_MEMBER_LEVEL_UP_ALL_SHOW, Events::CE_GUIDE_TASK_GOTO,
    Events::CE_GUIDE_INSTANCE_BATTLE,       Events::CE_GET_MEMBER_REQUEST,       Events::CE_LOTTERYED_SHOW,
};

class GuideTest : public ControllerTest<UIGuideLogic, registerGuideWithItsTargets> {
public:
    void SetUp() override {
        ControllerTest::SetUp();
        // The town's sheet, which holds the shade's picture, is loaded by the time any step shows.
        engine::SpriteFrameCache::instance().addSheet("20130603/ResourcesNew/UI_Main_i_1.plist");
        for (auto id : kFollowUps) {
            heard[id] = engine::makeRef<Heard>();
            Events::EventInterface::PushCallbackEvent(id, heard[id].get(), &Heard::onEvent);
        }
    }
    void TearDown() override {
        for (auto& [id, ear] : heard) Events::EventInterface::DelCallbackEventByObject(ear.get());
        ControllerTest::TearDown();
    }
    static void show(int type, int extra = 0) {
        Events::raise(Events::GuideShow{.guide = type, .part = extra});
    }
    std::vector<int> reported() const {
        std::vector<int> ids;
        for (const auto& boot : sent.of<Packets::CGNoviceBoot>()) ids.push_back(boot.guideId);
        return ids;
    }
    // The follow-up events heard so far, in the order of kFollowUps, with the first integer of their last block.
    std::map<int, int> followUps() const {
        std::map<int, int> seen;
        for (const auto& [id, ear] : heard)
            if (!ear->blocks.empty()) seen[id] = ear->blocks.back().i0;
        return seen;
    }
    static DataManager* model() { return DataManager::getInstance(); }

    SentFrames sent;
    std::map<int, engine::Ref<Heard>> heard;
};

TEST_F(GuideTest, EachStepShowsItsLayerMarksItselfDoneAndItsButtonRaisesTheRealActionAndReportsWhatItReports) {
    struct Case {
        int type;
        int extra;
        Events::CallbackEventID followUp;
        int followUpValue;                  // the first integer of the follow-up's block
        std::vector<int> reportedOnShow;    // CGNoviceBoot sent when the step shows
        std::vector<int> reportedOnPress;   // and then when its button is pressed
    };
    const Case cases[] = {
        {UIGuideLogic::kTask, 0, Events::CE_TASK_SHOW, 0, {}, {}},
        {UIGuideLogic::kHero, 10003, Events::CE_FOLLOWER_MESSAGE_REQUEST, 10003, {}, {}},
        {UIGuideLogic::kLineUp, 0, Events::CE_GUIDE_MEMBER_GROUP_SHOW, 0, {}, {}},
        {UIGuideLogic::kLineUpSlot, 0, Events::CE_GUIDE_GROUP_FOLLOWER_SELECT, UIGuideLogic::kLineUpSlot, {}, {}},
        {UIGuideLogic::kLevelUpAll, 0, Events::CE_MEMBER_LEVEL_UP_ALL_SHOW, 0, {}, {UIGuideLogic::kHero}},
        {UIGuideLogic::kTaskGoto, 0, Events::CE_GUIDE_TASK_GOTO, 0, {}, {}},
        {UIGuideLogic::kInstanceBattle, 0, Events::CE_GUIDE_INSTANCE_BATTLE, 0, {}, {}},
        {UIGuideLogic::kTavern, 0, Events::CE_GET_MEMBER_REQUEST, 0, {UIGuideLogic::kTask}, {}},
        {UIGuideLogic::kRecruit, 1, Events::CE_LOTTERYED_SHOW, 0, {}, {UIGuideLogic::kTavern}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        DataManager::purgeSharedDataManager();
        sent.frames.clear();
        for (auto& [id, ear] : heard) ear->blocks.clear();

        show(c.type, c.extra);
        frame();
        UIBaseLayer* step = logic->shownStep(c.type);
        ASSERT_NE(step, nullptr);
        EXPECT_TRUE(step->unbound().empty()) << step->unbound().front();
        EXPECT_TRUE(step->isVisible() && step->parent() != nullptr);
        EXPECT_EQ(logic->grayLayer()->parent(), step) << "the shade surrounds this step's button";
        EXPECT_TRUE(model()->getGuideState(c.type)) << "a step is done once it shows";
        EXPECT_TRUE(model()->getIsGuide());
        EXPECT_EQ(reported(), c.reportedOnShow);
        EXPECT_TRUE(followUps().empty());

        engine::ControlButton* button = logic->stepButton(c.type);
        ASSERT_NE(button, nullptr);
        button->sendActionsForControlEvents(static_cast<engine::ControlEvents>(engine::ControlEvent::TouchUpInside));
        EXPECT_EQ(logic->shownStep(c.type), nullptr);
        EXPECT_FALSE(model()->getIsGuide());
        EXPECT_EQ(followUps(), (std::map<int, int>{{c.followUp, c.followUpValue}}));
        std::vector<int> all = c.reportedOnShow;
        all.insert(all.end(), c.reportedOnPress.begin(), c.reportedOnPress.end());
        EXPECT_EQ(reported(), all);
        for (int done : c.reportedOnPress) EXPECT_TRUE(model()->getGuideState(done));
    }
}

TEST_F(GuideTest, TheTaskStepAsksTheTownToOpenTheTaskScreenAfterTheNextBattle) {
    model()->setAutomaticOpenTask(false);
    show(UIGuideLogic::kTask);
    logic->onClickButtonCallBack_UIGuide001Btn(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_TRUE(model()->getAutomaticOpenTask());
}

TEST_F(GuideTest, ATypeWithoutAStepShowsNothingYetIsDoneAndHoldsTheGuideFlagUntilTheNextHide) {
    show(7);
    EXPECT_TRUE(model()->getGuideState(7));
    EXPECT_TRUE(model()->getIsGuide());
    EXPECT_EQ(logic->currentType(), 7);
    for (int type : {1, 3, 5, 6, 8, 9, 10, 11, 34}) EXPECT_EQ(logic->shownStep(type), nullptr) << type;
    EXPECT_TRUE(reported().empty());
    Events::raise(Events::CE_GUIDE_HIDE);
    EXPECT_FALSE(model()->getIsGuide());
}

TEST_F(GuideTest, ASecondStepLeavesTheFirstOnScreenAndTakesTheShadeAndBothGoWithoutFollowUpOnAHideOrALogout) {
    for (auto hide : {Events::CE_GUIDE_HIDE, Events::CE_UI_DELETE_ALL}) {
        show(UIGuideLogic::kTask);
        show(UIGuideLogic::kTaskGoto);
        ASSERT_NE(logic->step001(), nullptr);
        ASSERT_NE(logic->step010(), nullptr);
        EXPECT_TRUE(logic->step001()->isVisible());
        EXPECT_EQ(logic->grayLayer()->parent(), logic->step010());
        UIGuideGrayLayer* shade = logic->grayLayer();
        model()->setGuideType(10);

        Events::raise(hide);
        EXPECT_EQ(logic->step001(), nullptr);
        EXPECT_EQ(logic->step010(), nullptr);
        EXPECT_EQ(shade->parent(), nullptr) << "the shade leaves the screen with its step";
        EXPECT_EQ(logic->grayLayer(), shade) << "and stays with the controller";
        EXPECT_EQ(model()->getGuideType(), 0);
        EXPECT_TRUE(followUps().empty());
    }
    EXPECT_EQ(scene->childCount(), 0u) << "nothing of the guide is left on the scene";
}

TEST_F(GuideTest, TheShadeLeavesExactlyTheButtonsRectangleFree) {
    struct Case {
        engine::Vec2 at;
        engine::Size size;
        engine::Rect left, right, top, bottom;
    };
    const Case cases[] = {
        {{100, 200}, {80, 40}, {-320, -330, 420, 1600}, {180, -330, 1420, 1600}, {100, 240, 80, 1360},
         {100, -330, 80, 530}},
        {{1162, 572}, {116, 52}, {-320, -330, 1482, 1600}, {1278, -330, 322, 1600}, {1162, 624, 116, 976},
         {1162, -330, 116, 902}},
    };
    engine::Ref<UIGuideGrayLayer> shade(UIGuideGrayLayer::createGrayLayer());
    engine::Ref<engine::ControlButton> target(engine::ControlButton::create(nullptr));
    for (const Case& c : cases) {
        target->setPosition(c.at);
        target->setPreferredSize(c.size);
        shade->reset(target, nullptr);
        const std::pair<engine::ControlButton*, engine::Rect> strips[] = {
            {shade->leftBtn(), c.left}, {shade->rightBtn(), c.right}, {shade->topBtn(), c.top},
            {shade->bottomBtn(), c.bottom}};
        for (const auto& [strip, want] : strips) {
            EXPECT_EQ(strip->boundingBox().origin.x, want.origin.x);
            EXPECT_EQ(strip->boundingBox().origin.y, want.origin.y);
            EXPECT_EQ(strip->boundingBox().size.width, want.size.width);
            EXPECT_EQ(strip->boundingBox().size.height, want.size.height);
        }
        EXPECT_EQ(shade->leftLayer()->boundingBox().size.width, c.left.size.width);
        EXPECT_EQ(shade->leftLayer()->opacity(), 0) << "the colour layers draw nothing";
    }
}

TEST_F(GuideTest, OnlyTheStepsButtonCanBePressedWhileAStepIsShown) {
    // A button of the town under the step, and another beside it under the shade.
    int pressedUnder = 0, pressedBeside = 0;
    auto make = [&](engine::Vec2 at, int& count) {
        auto* button = engine::ControlButton::create(nullptr);
        button->setIgnoreAnchorForPosition(true);
        button->setPreferredSize({116, 52});
        button->setPosition(at);
        button->addHandler(static_cast<engine::ControlEvents>(engine::ControlEvent::TouchUpInside), [&count](engine::Object*, engine::ControlEvent) {
            ++count;
        });
        scene->addChild(button);
        return button;
    };
    make({1162, 572}, pressedUnder);
    make({900, 572}, pressedBeside);
    show(UIGuideLogic::kTask);
    frame();
    tap({958, 598});
    EXPECT_EQ(pressedBeside, 0) << "the shade takes the tap";
    EXPECT_NE(logic->step001(), nullptr);
    tap({1220, 598});
    EXPECT_EQ(logic->step001(), nullptr) << "the step's own button took it";
    EXPECT_EQ(followUps(), (std::map<int, int>{{Events::CE_TASK_SHOW, 0}}));
    EXPECT_EQ(pressedUnder, 0);
    scene->removeAllChildren();
}

TEST_F(GuideTest, TheRecruitStepPointsAtTheSecondBoxWithExtraValueTwo) {
    show(UIGuideLogic::kRecruit, 1);
    ASSERT_NE(logic->step029(), nullptr);
    const float buttonX = logic->step029()->btn->position().x;
    const float nodeX = logic->step029()->node->position().x;
    Events::raise(Events::CE_GUIDE_HIDE);
    show(UIGuideLogic::kRecruit, UIGuideLogic::kSecondBox);
    ASSERT_NE(logic->step029(), nullptr);
    EXPECT_EQ(logic->step029()->btn->position().x, buttonX + 190);
    EXPECT_EQ(logic->step029()->node->position().x, nodeX + 190);
    EXPECT_EQ(logic->grayLayer()->rightBtn()->position().x,
              buttonX + 190 + logic->step029()->btn->preferredSize().width)
        << "the hole moves with the button";
}

TEST_F(GuideTest, AShowOrAReportWithoutItsBlockIsIgnored) {
    Events::raise(Events::CE_GUIDE_SHOW);
    Events::raise(Events::CE_GUIDE_STATE_SEND);
    EXPECT_FALSE(model()->getIsGuide());
    EXPECT_EQ(logic->grayLayer(), nullptr);
    EXPECT_EQ(logic->currentType(), 0);
    EXPECT_TRUE(reported().empty());
}

TEST_F(GuideTest, AReportRaisedByAnotherControllerIsStoredAndSent) {
    Events::raise(Events::GuideStateSend{.guide = 214});
    EXPECT_TRUE(model()->getGuideState(214));
    EXPECT_EQ(reported(), std::vector<int>{214});
}

// The steps' buttons lie exactly on the real controls where the tutorial meets them: the town's Tasks and Recruit,
// the first Go of the task screen, and the Battle of the instance bar that the first section opens.
TEST_F(GuideTest, TheStepsButtonsLieExactlyOverTheRealControls) {
    // The game layer the screens and the steps go under spans the game's 1280 x 720 points.
    engine::Node* gameLayer = engine::create<engine::Node>();
    gameLayer->setContentSize({1280, 720});
    scene->addChild(gameLayer, 0, UIBaseLogic::kGameLayerTag);
    auto* town = dynamic_cast<UIBaseLayer*>(CCBLoader::GetMe()->GetNode("20130603/Files/Main/UIMain.ccbi", nullptr));
    ASSERT_NE(town, nullptr);
    gameLayer->addChild(town);
    model()->setDiffcultyType(1);
    Events::raise(Events::InstanceSectionShow{.sectionId = 1});
    // The demon line's first section, as a new role's task screen opens at it.
    TaskData* tasks = model()->getTaskData();
    tasks->setCommSectionId(720001);
    CGrowthTaskList list;
    list.chapterId = 720001;
    list.kind = 1;
    list.tasks = {{7200011, "0", TASK_RUNNING}, {7200012, "600001#1*0", TASK_RUNNING}};
    tasks->addGrowthTaskChapterList({list});
    tasks->RefreshTaskTarget();
    Events::raise(Events::CE_TASK_SHOW);
    frame(60);  // the windows' opening timelines are over

    const std::pair<int, const char*> cases[] = {
        {UIGuideLogic::kTask, "MainFunctionTaskButton"},
        {UIGuideLogic::kTavern, "MainFunctionGetMemberButton"},
        {UIGuideLogic::kTaskGoto, "UITaskBarGotoBtn"},
        {UIGuideLogic::kInstanceBattle, "UIInstanceBarBattleBtn"},
    };
    for (const auto& [type, control] : cases) {
        SCOPED_TRACE(control);
        engine::Node* real = findNamed(gameLayer, control);
        ASSERT_NE(real, nullptr);
        show(type);
        const engine::Rect want = onScreen(real);
        const engine::Rect got = onScreen(logic->stepButton(type));
        EXPECT_EQ(got.origin.x, want.origin.x);
        EXPECT_EQ(got.origin.y, want.origin.y);
        EXPECT_EQ(got.size.width, want.size.width);
        EXPECT_EQ(got.size.height, want.size.height);
        Events::raise(Events::CE_GUIDE_HIDE);
    }
    Events::raise(Events::CE_UI_DELETE_ALL);
    gameLayer->removeFromParent();
}

// A label of that text shown on the screen, searched from the node down.
engine::Node* findText(engine::Node* node, std::string_view text) {
    if (!node || !node->isVisible()) return nullptr;
    if (auto* label = dynamic_cast<engine::Label*>(node); label && label->string() == text) return label;
    for (const auto& child : node->children())
        if (engine::Node* found = findText(child.get(), text)) return found;
    return nullptr;
}

// A step's hint and hand stand clear of what the player reads beside the control they point at: the town's signs,
// and the chapter's enemies, rewards, experience, recommended power and sweep tickets.
TEST_F(GuideTest, TheHintsLeaveTheSignsAndTheChaptersRewardsInView) {
    engine::Node* gameLayer = engine::create<engine::Node>();
    gameLayer->setContentSize({1280, 720});
    scene->addChild(gameLayer, 0, UIBaseLogic::kGameLayerTag);
    Events::EVENTPARAM town;
    town.i0 = UIMainLogic::UI_TYPE_MAIN_TOWN;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_MAIN_UI_OPEN, &town);
    model()->setDiffcultyType(1);
    Events::raise(Events::InstanceSectionShow{.sectionId = 1});
    frame(60);  // the windows' opening timelines are over

    struct Case {
        int type;
        const char* hint;
        std::vector<std::string> names;  // members kept in view
        std::vector<std::string> texts;  // captions kept in view
    };
    const Case cases[] = {
        {UIGuideLogic::kTask, "UIGuide001Text", {}, {"Tower", "Market"}},
        {UIGuideLogic::kInstanceBattle,
         "UIGuide011Text",
         {"UIInstanceBarDescLabel06", "UIInstanceBarScrollView1", "UIInstanceBarDescLabel07",
          "UIInstanceBarScrollView2", "UIInstanceBarExpIcon", "UIInstanceBarRewardEXPLabel", "UIInstanceBarDescLabel01",
          "UIInstanceBarForce", "UIInstanceBarDescLabel03", "UIInstanceBarItemNum", "UIInstanceBarDescLabel08",
          "UIInstanceBarItemCount"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        show(c.type);
        engine::Node* text = findNamed(gameLayer, c.hint);
        ASSERT_TRUE(text && text->parent());
        const engine::Rect hint = onScreen(text->parent());
        EXPECT_TRUE(engine::Rect(0, 0, 1280, 720).contains(hint.origin) &&
                    engine::Rect(0, 0, 1280, 720).contains({hint.maxX(), hint.maxY()}))
            << "inside the screen";
        std::vector<std::pair<std::string, engine::Node*>> kept;
        for (const std::string& name : c.names) kept.emplace_back(name, findNamed(gameLayer, name));
        for (const std::string& caption : c.texts) kept.emplace_back(caption, findText(gameLayer, caption));
        // The hand: a mark of the step beside its button, its ring (which holds the button) and its hint.
        const engine::Node* button = logic->stepButton(c.type);
        ASSERT_TRUE(button && button->parent());
        const engine::Rect pressed = onScreen(button);
        std::vector<engine::Rect> hands;
        for (const auto& mark : button->parent()->children()) {
            const engine::Rect box = onScreen(mark.get());
            if (mark.get() == button || mark.get() == text->parent() ||
                (box.contains(pressed.origin) && box.contains({pressed.maxX(), pressed.maxY()})))
                continue;
            hands.push_back(box);
        }
        EXPECT_EQ(hands.size(), 1u) << "one hand";
        for (const auto& [what, node] : kept) {
            ASSERT_NE(node, nullptr) << what;
            EXPECT_TRUE(hint.intersection(onScreen(node)).size.isEmpty()) << "the hint lies over " << what;
            for (const engine::Rect& hand : hands)
                EXPECT_TRUE(hand.intersection(onScreen(node)).size.isEmpty()) << "the hand lies over " << what;
        }
        Events::raise(Events::CE_GUIDE_HIDE);
    }
    Events::raise(Events::CE_UI_DELETE_ALL);
    gameLayer->removeFromParent();
}

// The guide beside the recruit screen, whose key chest its recruit step points into.
void registerGuideWithTheRecruit() {
    registerHeroesFeature();
    registerGuideFeature();
}

class GuideRecruitTest : public ControllerTest<UIGuideLogic, registerGuideWithTheRecruit> {
public:
    void SetUp() override {
        ControllerTest::SetUp();
        engine::SpriteFrameCache::instance().addSheet("20130603/ResourcesNew/UI_Main_i_1.plist");
    }
    // The game layer, over the whole screen, with the window of `layout` open in it and its opening timeline over;
    // null when the layout does not load.
    engine::Node* openWindow(const char* layout) {
        engine::Node* gameLayer = engine::create<engine::Node>();
        gameLayer->setContentSize({1280, 720});
        scene->addChild(gameLayer, 0, UIBaseLogic::kGameLayerTag);
        auto* window = dynamic_cast<UIBaseLayer*>(CCBLoader::GetMe()->GetNode(layout, nullptr));
        if (!window) return nullptr;
        gameLayer->addChild(window);
        frame(60);
        return gameLayer;
    }
    // The recruit screen open with the recruit step shown over it; both null when either is missing.
    struct RecruitStep {
        engine::Node* gameLayer = nullptr;
        engine::Node* hint = nullptr;
    };
    RecruitStep showRecruitStep() {
        engine::Node* gameLayer = openWindow("20130603/Files/Member/UIGetMember.ccbi");
        if (!gameLayer) return {};
        Events::raise(Events::GuideShow{.guide = UIGuideLogic::kRecruit, .part = 1});
        if (!logic->step029() || !logic->step029()->text->parent()) return {};
        return {gameLayer, logic->step029()->text->parent()};
    }
    SentFrames sent;
};

// The recruit step's hint stands over the chest it points into: the other chests, their counts and prices stay in
// view beside it.
TEST_F(GuideRecruitTest, TheRecruitStepsHintCoversNoOtherChest) {
    const auto [gameLayer, hint] = showRecruitStep();
    ASSERT_NE(hint, nullptr);
    const engine::Rect shown = onScreen(hint);
    EXPECT_EQ(onScreen(logic->step029()->btn).origin, onScreen(findNamed(gameLayer, "UIGetMemberBox2BuyBtn1")).origin)
        << "the step's button lies on the key chest's single draw";
    for (const char* other : {"UIGetMemberBoxNode1", "UIGetMemberBoxNode3", "UIGetMemberBox3TipLabel1"}) {
        engine::Node* node = findNamed(gameLayer, other);
        ASSERT_NE(node, nullptr) << other;
        EXPECT_FALSE(shown.intersects(onScreen(node))) << "the hint lies over " << other;
    }
    Events::raise(Events::CE_UI_DELETE_ALL);
    gameLayer->removeFromParent();
}

// The recruit step points at the key chest's single draw: its hint and its hand leave what the player reads of that
// chest in view (its name, the draws to a better hero, that hero's quality, the free draws left) and the draw itself.
TEST_F(GuideRecruitTest, TheRecruitStepLeavesTheKeyChestsOwnLinesInView) {
    const auto [gameLayer, hint] = showRecruitStep();
    ASSERT_NE(hint, nullptr);
    std::vector<std::pair<std::string, engine::Rect>> covers{{"the hint", onScreen(hint)}};
    for (const auto& child : logic->step029()->node->children())
        if (child->isVisible()) covers.emplace_back("a mark of the step (" + std::to_string(covers.size()) + ")",
                                                    onScreen(child.get()));
    ASSERT_GE(covers.size(), 3u) << "the hint, the hand and the ring";

    const char* kept[] = {"UIGetMemberBox2Name",     "UIGetMemberBox2TipLabel1", "UIGetMemberBox2TipLabel2",
                          "UIGetMemberBox2TipLabel3", "UIGetMemberBox2TipLabel5", "UIGetMemberBox2Desc1",
                          "UIGetMemberBox2BuyBtn1"};
    for (const char* name : kept) {
        engine::Node* node = findNamed(gameLayer, name);
        ASSERT_NE(node, nullptr) << name;
        if (!node->isVisible()) continue;
        const engine::Rect shown = onScreen(node);
        for (const auto& [what, box] : covers) {
            if (what != "the hint" && std::string_view(name) == "UIGetMemberBox2BuyBtn1") continue;  // ringed
            EXPECT_FALSE(box.intersects(shown)) << what << " lies over " << name;
        }
    }
    Events::raise(Events::CE_UI_DELETE_ALL);
    gameLayer->removeFromParent();
}

// The line-up's steps point at the first hero of the pool and at Level Up All: their hints and hands lie in the pool
// beside what they point at, off the line-up's places, the class tabs, the combination skills and the other buttons.
TEST_F(GuideRecruitTest, TheLineUpStepsLeaveThePlacesTabsAndCombinationsInView) {
    engine::Node* gameLayer = openWindow("20130603/Files/Member/UIMemberGroup.ccbi");
    ASSERT_NE(gameLayer, nullptr);

    std::vector<std::string> inView;
    for (int i = 1; i <= 10; ++i) inView.push_back("UIMemberGroupItemBg" + std::to_string(i));
    for (const char* name : {"UIMemberGroupFilterAttackBtn", "UIMemberGroupFilterHealBtn", "UIMemberGroupFilterSummonBtn",
                             "UIMemberGroupFilterDefenceBtn", "UIMemberGroupFilterBtn", "UIMemberGroupFilterOtherBtn",
                             "UIMemberGroupDescLabel04", "UIMemberGroupScrollView2", "UIMemberGroupDescLabel01"})
        inView.emplace_back(name);
    const std::pair<int, const char*> steps[] = {{UIGuideLogic::kLineUpSlot, "UIGuide005"},
                                                 {UIGuideLogic::kLevelUpAll, "UIGuide006"}};
    for (const auto& [type, step] : steps) {
        SCOPED_TRACE(step);
        Events::raise(Events::GuideShow{.guide = type});
        engine::Node* text = findNamed(gameLayer, std::string(step) + "Text");
        engine::Node* button = findNamed(gameLayer, std::string(step) + "Btn");
        ASSERT_TRUE(text && text->parent() && button && button->parent());
        const engine::Rect pressed = onScreen(button);
        std::vector<engine::Rect> marks{onScreen(text->parent())};
        for (const auto& child : button->parent()->children()) {
            const engine::Rect box = onScreen(child.get());
            if (child.get() == text->parent() || box.intersects(pressed)) continue;  // the button and its ring
            marks.push_back(box);
        }
        ASSERT_GE(marks.size(), 2u) << "the hint and the hand";
        for (const std::string& name : inView) {
            engine::Node* node = findNamed(gameLayer, name);
            ASSERT_NE(node, nullptr) << name;
            for (std::size_t m = 0; m < marks.size(); ++m)
                EXPECT_FALSE(marks[m].intersects(onScreen(node)))
                    << (m == 0 ? "the hint" : "the hand") << " lies over " << name;
        }
        Events::raise(Events::CE_GUIDE_HIDE);
    }
    Events::raise(Events::CE_UI_DELETE_ALL);
    gameLayer->removeFromParent();
}

// The hero screen's step points at To the team, in the column of the hero: its hint stays in that column, off the
// page of attributes beside it.
TEST_F(GuideRecruitTest, TheHeroScreensHintStaysInTheHerosColumn) {
    engine::Node* gameLayer = openWindow("20130603/Files/Member/UIMemberMain.ccbi");
    ASSERT_NE(gameLayer, nullptr);
    Events::raise(Events::GuideShow{.guide = UIGuideLogic::kLineUp});
    engine::Node* text = findNamed(gameLayer, "UIGuide004Text");
    ASSERT_TRUE(text && text->parent());
    const engine::Rect hint = onScreen(text->parent());
    engine::Node* toTheTeam = findNamed(gameLayer, "UIMemberMainUseItemBtn");
    ASSERT_TRUE(toTheTeam && toTheTeam->parent());
    const engine::Rect column = onScreen(toTheTeam->parent());
    EXPECT_GE(hint.minX(), column.minX()) << "the hint reaches out of the hero's column on the left";
    EXPECT_LE(hint.maxX(), column.maxX()) << "the hint reaches over the page beside the hero's column";
    Events::raise(Events::CE_UI_DELETE_ALL);
    gameLayer->removeFromParent();
}

}  // namespace
