/*
 * Runs the achievement window's controller without a server: entries go straight into the shared
 * achievement data, events or direct calls to the button callbacks drive the controller, and the
 * tests then read the widgets and the captured packets. The order matters in most tests: data
 * first, then the show event and a frame, then the checks. An entry's status steers what its row
 * displays: 1 is still in progress, 2 has a reward ready to claim, and 3 is finished.
 */
#include <gtest/gtest.h>

#include "game/core/events/event_payloads.h"
#include "game/data/model/achievement_data.h"
#include "game/data/model/data_manager.h"
#include "game/features/tasks/achievement_logic.h"
#include "game/features/tasks/tasks_feature.h"
#include "game/protocol/task.h"
#include "tests/features/controller_fixture.h"
#include "tests/features/feature_fixture.h"
#include "tests/ui/recording_audio.h"

namespace {

// The pack's series: kind 1 is 9000101-9000104, four stars; kind 2 is 9000201 of three; kind 3 is 9000301-9000302.
class Achievements : public ControllerTest<UIAchievementLogic, registerTasksFeature> {
public:
    static AchievementData* data() { return DataManager::getInstance()->getAchievementData(); }
    // Adds one entry to the data the controller reads. Earlier entries stay, so a test that wants
    // a single entry calls clear() on the data first. The value is the progress reached so far,
    // and matters to a row that displays progress.
    static void file(int id, int status, int value = 0) {
        AchievementItemData* item = AchievementItemData::create();
        item->setID(id);
        item->setStatus(status);
        item->setValue(value);
        data()->addAchievement(item);
    }
    // The frame after the event gives the window and its list one tick before a test reads them.
    void open() {
        Events::raise(Events::CE_ACHIEVEMENT_SHOW);
        frame();
    }
    // Looks for the cell by its index and does not rely on the order of the used cells. The result
    // is null when the window is closed, when it has no table, or when row 0 is not in use, so
    // callers assert on it before reading.
    UIAchievementBar* firstRow() const {
        if (!logic->screen() || !logic->screen()->table) return nullptr;
        for (const auto& cell : logic->screen()->table->usedCells())
            if (cell->index() == 0) return rowOf<UIAchievementBar>(cell);
        return nullptr;
    }
    // A tab is recognised by the tag of its button, which is the kind, and not by its place in the
    // list. Null means that no tab carries that kind.
    UIAchievementButton* tab(int kind) const {
        for (const auto& t : logic->tabs())
            if (t->typeBtn && t->typeBtn->tag() == kind) return t;
        return nullptr;
    }

    SentFrames sent;
};

// Covers two openings in one run. With only an unfinished entry the window falls back to kind 1;
// once kind 3 has an entry with status 2, that kind wins although kind 1 comes before it and has
// an entry too.
TEST_F(Achievements, TheWindowOpensOnTheFirstKindWithAReadyRewardElseOnTheFirstAndSwitchesTheMarkOff) {
    file(9000101, 1, 3);
    data()->setShowAchievementRewardNum(true);
    open();
    ASSERT_NE(logic->screen(), nullptr);
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(logic->screen()->unbound().empty()) << logic->screen()->unbound().front();
    ASSERT_EQ(logic->tabs().size(), 7u);
    EXPECT_EQ(logic->selectedKind(), 1);
    EXPECT_FALSE(data()->getShowAchievementRewardNum());
    logic->hideUIAchievement();

    // The entry of kind 1 is still filed here, which makes this a choice between two kinds that
    // both have data.
    file(9000301, 2, 1);
    open();
    EXPECT_EQ(logic->selectedKind(), 3);
    ASSERT_NE(tab(3), nullptr);
    // The chosen tab's button is disabled while the others stay pressable; this is how the
    // selection shows on the tabs.
    EXPECT_FALSE(tab(3)->typeBtn->isEnabled());
    EXPECT_TRUE(tab(1)->typeBtn->isEnabled());
    EXPECT_TRUE(tab(3)->tip->isVisible());
    // The tab's badge counts the rewards ready in its kind: one entry with status 2 gives "1".
    EXPECT_EQ(tab(3)->tip->number->string(), "1");
    UIAchievementBar* row = firstRow();
    ASSERT_NE(row, nullptr);
    // With the reward ready, the claim button takes the place of the progress display.
    EXPECT_TRUE(row->claimBtn->isVisible());
    EXPECT_FALSE(row->progress->isVisible());
    logic->onClickButtonCallBack_UIAchievementBarBtn(row->claimBtn, {});
    ASSERT_EQ(sent.of<Packets::CGAchievementReceive>().size(), 1u);
    EXPECT_EQ(sent.of<Packets::CGAchievementReceive>()[0].achievementId, 9000301);
}

TEST_F(Achievements, TheCloseButtonClosesWithoutASound) {
    RecordingAudio* sounds = RecordingAudio::install();
    open();
    ASSERT_NE(logic->screen(), nullptr);
    // Counted after the opening, so that a sound played while the window opens does not weigh on
    // the comparison below.
    const std::size_t before = sounds->effects.size();
    logic->onClickButtonCallBack_UIAchievementCloseBtn(nullptr, {});
    EXPECT_EQ(logic->screen(), nullptr);
    EXPECT_EQ(sounds->effects.size(), before);
    // Takes the recorder out again, so that it does not stay installed for the tests that follow.
    CustomAudio::reset(nullptr);
}

// The grade is an entry's place in its series: 9000102 is the second of four. At status 1 it
// lights one star, the grade below it; at status 2 its own star joins and two are lit.
TEST_F(Achievements, StarsBelowTheGradeAreLitAndItsOwnOnceTheRewardIsReady) {
    struct Case {
        int id, status;
        std::vector<bool> lit;
    };
    const Case cases[] = {{9000101, 1, {false, false, false, false}},
                          {9000102, 1, {true, false, false, false}},
                          {9000102, 2, {true, true, false, false}},
                          {9000104, 3, {true, true, true, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " status " << c.status);
        // Without this the entries of earlier cases would stay filed, and row 0 might not be the
        // case's own entry.
        data()->clear();
        file(c.id, c.status);
        open();
        UIAchievementBar* row = firstRow();
        ASSERT_NE(row, nullptr);
        // A row holds one group of stars for each length of series. Kind 1 has four grades, so
        // group 4 is the one visible.
        for (int n = 1; n <= 5; ++n) EXPECT_EQ(row->group(n)->isVisible(), n == 4);
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(row->star(4, k)->isVisible(), c.lit[k - 1]) << "star " << k;
        EXPECT_EQ(row->allDone->isVisible(), c.status == 3);
        logic->hideUIAchievement();
    }
}

// A row is as tall as the fifth of the list that is its cell, so its border is whole, and its stars stand inside it.
TEST_F(Achievements, ARowFitsItsCellAndKeepsItsStarsInsideItsBorder) {
    file(9000104, 3);
    open();
    UIAchievementBar* row = firstRow();
    ASSERT_NE(row, nullptr);
    // Takes two opposite corners into world space, so that nodes with different parents and scales
    // can be compared directly.
    const auto box = [](const engine::Node* node) {
        const engine::Vec2 low = node->convertToWorldSpace({0, 0});
        const engine::Vec2 high = node->convertToWorldSpace({node->contentSize().width, node->contentSize().height});
        return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    };
    // The list is laid out to show five rows at once, so a fifth of its height is the room a row
    // has.
    const float cellHeight = logic->screen()->table->contentSize().height / 5.0f;
    EXPECT_LE(row->contentSize().height, cellHeight) << "the list cuts the row's top";
    const engine::Rect frame = box(row);
    constexpr float kBorder = 4;
    for (int k = 1; k <= 4; ++k) {
        const engine::Rect star = box(row->star(4, k));
        EXPECT_LE(star.maxY(), frame.maxY() - kBorder) << "star " << k << " pokes over the border";
        EXPECT_GE(star.minX(), frame.minX() + kBorder) << "star " << k;
    }
}

// The feat asks for 10 and 15 are filed, so the count must read "10/10" and the bar must stop at
// its full scale, which is 0.136 and not 1.
TEST_F(Achievements, ProgressIsCappedAtTheValueToReachAndThePointsBarFollowsThePoints) {
    file(9000201, 1, 15);
    data()->setAchievementPoint(30);
    data()->setAchievementTotalPoint(120);
    open();
    logic->selectAchievementType(2);
    frame();
    UIAchievementBar* row = firstRow();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->progressCount->string(), "10/10");
    EXPECT_FLOAT_EQ(row->progressBar->scaleX(), 0.136f);
    // The feat pays 20 diamonds and a soul stone: the icons are its goods, the soul stone alone.
    const int* first = engine::unbox<int>(row->icons[0]->userObject());
    // An icon carries its item id boxed as its user object; the pointer is checked before it is
    // read.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(*first, 340001);
    EXPECT_TRUE(row->icons[0]->isVisible());
    EXPECT_FALSE(row->icons[1]->isVisible());
    EXPECT_EQ(logic->screen()->points->string(), "30/120");
    // 30 of 120 points is a quarter, and this bar's full scale is 1.
    EXPECT_FLOAT_EQ(logic->screen()->pointsBar->scaleX(), 0.25f);
    // A total of zero must give an empty bar and not a division by zero.
    data()->setAchievementTotalPoint(0);
    logic->refreshPointBar();
    EXPECT_FLOAT_EQ(logic->screen()->pointsBar->scaleX(), 0.f);
}

TEST_F(Achievements, TheRewardPopupPlacesItsItemsAroundTheMiddle) {
    // The event carries the addresses of these vectors, so they are named locals that outlive the
    // raise.
    const std::vector<int> ids{330001, 330002, 340001}, counts{1, 2, 3};
    Events::raise(Events::AchievementRewardReceived{.goodsIds = &ids, .counts = &counts});
    UIAchievementRewardNew* popup = logic->rewardPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->unbound().empty()) << popup->unbound().front();
    const float w = popup->icons[0]->contentSize().width;
    const float middle = popup->icons[0]->parent()->contentSize().width / 2;
    // The first icon stands 150 left of the middle and each next one a full icon width further
    // right.
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(popup->icons[k]->position().x, middle - 150 + k * w);
    EXPECT_FALSE(popup->icons[3]->isVisible());
    logic->onClickButtonCallBack_UIAchievementRewardNewBtn(nullptr, {});
    EXPECT_EQ(logic->rewardPopup(), nullptr);
}

}  // namespace
