/*
 * Drives the chapter map's controller through the event system and its button handlers, then reads
 * back the screen, the controller's state and the packets sent. A raised event opens the map;
 * pressing an open section either sends a request for its task ids or, once they are held, raises
 * the panel event that the probe records. Chapter progress and player figures live in the shared
 * data manager, which the base fixture purges, so a test writes them after the base set-up and
 * before the event that opens the map. Section progress and the choice of the next chapter are
 * checked directly, without a screen.
 */
#include <gtest/gtest.h>

#include "game/core/events/event_system.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/features/chapters/chapter_logic.h"
#include "game/features/chapters/chapters_feature.h"
#include "game/protocol/chapter.h"
#include "game/protocol/net_io.h"
#include "game/protocol/task.h"
#include "game/protocol/wire.h"
#include "game/ui/screen/tips.h"
#include "game/ui/widgets/widget_classes.h"
#include "tests/features/controller_fixture.h"
#include "tests/features/feature_fixture.h"

namespace {

// Answers event 132 in the instance controller's place, keeping what it was asked.
class PanelProbe : public engine::Object {
public:
    // Holds one copied block per event raised with a parameter. A raise without one leaves no
    // entry, so the size counts only blocks that can be inspected.
    std::vector<Events::EVENTPARAM> asked;
    Events::EVENT_EXE onBarShow(Events::EventInfo& info) {
        if (info.param) asked.push_back(*info.param);
        return Events::EVENT_EXE_DONE;
    }
};

// The feature's registration function is a template argument, so the base registers it and fetches
// the controller before a test body runs.
class ChapterMapTest : public ControllerTest<UIChapterLogic, registerChapterFeature> {
public:
    // The base runs first because it purges the data manager; the page maximum and the 42 of 60
    // written before it would be lost. A test that needs another maximum or power overrides it at
    // the start of its body.
    void SetUp() override {
        ControllerTest::SetUp();
        probe = engine::create<PanelProbe>();
        Events::EventInterface::PushCallbackEvent(Events::CE_INSTANCE_BAR_SHOW, probe.get(), &PanelProbe::onBarShow);
        progress()->setOpenMaxPageNum(1);
        player()->setNowSp(42);
        player()->setMaxSp(60);
    }
    // The probe was registered by its plain pointer, so it comes off the event list before the
    // base closes the screens and before the fixture's Ref lets go of it.
    void TearDown() override {
        Events::EventInterface::DelCallbackEventByObject(probe.get());
        ControllerTest::TearDown();
    }

    static ChapterData* progress() { return DataManager::getInstance()->getChapterData(); }
    static PlayerData* player() { return DataManager::getInstance()->getPlayerData(true); }
    // Writes the entry under its chapter id, so a second call for the same id replaces the first.
    // A score of 0 means the chapter can be entered but does not count as cleared.
    static void enter(int chapterId, int score) {
        auto* item = ChapterDataItem::create();
        item->setChapterId(chapterId);
        item->setScore(score);
        item->setIsCanEnter(1);
        progress()->mainLine[chapterId] = item;
    }
    // The block is a local that ends with this call. A listener that needs it later has to copy
    // it, as the probe does.
    static void raise(Events::CallbackEventID id, int i0 = 0, int i4 = 0) {
        Events::EVENTPARAM param;
        param.i0 = i0;
        param.i4 = i4;
        Events::EventInterface::ExecuteCallbackEvent(id, &param);
    }
    // Gives the entries of the cells now in use, not of all sections, and an empty list when no
    // map is open. The pointers belong to the screen, so they should not be kept past its closing.
    std::vector<UIChapterBar*> bars() const {
        std::vector<UIChapterBar*> shown;
        if (!logic->screen() || !logic->screen()->table) return shown;
        for (const auto& cell : logic->screen()->table->usedCells()) {
            if (auto* bar = rowOf<UIChapterBar>(cell)) shown.push_back(bar);
        }
        return shown;
    }

    engine::Ref<PanelProbe> probe;
    SentFrames sent;
};

// Chapter 600001 has score 3 and 600002 has 0, so section 1 reads 1/5: one chapter with a score
// above 0, out of the five the section has. How high the score is makes no difference.
TEST_F(ChapterMapTest, OpensAPlotAtItsFirstPageWithEveryMemberBoundAndTheSectionsCounted) {
    enter(600001, 3);
    enter(600002, 0);
    player()->setMaxHistoryZhandouli(500);
    raise(Events::CE_CHAPTER_SHOW, UIChapterLogic::kDevilPlot);
    frame();
    UIChapter* map = logic->screen();
    ASSERT_NE(map, nullptr);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(map->unbound().empty()) << map->unbound().front();
    EXPECT_EQ(logic->page(), 1);
    EXPECT_EQ(logic->difficulty(), UIChapterLogic::kNormal);
    EXPECT_EQ(logic->sectionIds(), (std::vector<int>{1, 2}));
    EXPECT_EQ(map->spCount->string(), "42/60");
    EXPECT_EQ(map->num->string(), "Storyline");
    // With an open maximum of 1 and the map on page 1 there is no page on either side, so both
    // arrows are hidden.
    EXPECT_FALSE(map->nextBtn->isVisible());
    EXPECT_FALSE(map->previousBtn->isVisible());
    // The button of the difficulty being shown is the disabled one; that is how the current tab is
    // marked.
    EXPECT_FALSE(map->normalBtn->isEnabled());
    EXPECT_TRUE(map->hardBtn->isEnabled());

    std::vector<UIChapterBar*> shown = bars();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[0]->unbound().empty()) << shown[0]->unbound().front();
    EXPECT_EQ(shown[0]->name->string(), "The Misty Moor");
    EXPECT_EQ(shown[0]->normalCount->string(), "1/5");
    EXPECT_EQ(shown[0]->hardCount->string(), "Not yet");
    // Section 2 asks for 500 power: the best-ever power equals it, so it is open.
    EXPECT_FALSE(shown[1]->icon->isLocked());
    EXPECT_EQ(shown[1]->button->tag(), 2);

    // The list opens with its first entry whole at the top, and a drag settles on whole entries: the table measures
    // an entry by its cell, a quarter of the view, and not by the entry's own drawing.
    CustomTableView* table = map->table;
    // The entry's box is relative to its cell, the cell's position to the container and the
    // container's to the view. Adding the three gives the entry's top edge in view coordinates.
    // For example, in a view 400 high with cells of 100, a first cell sitting at 300 leaves its
    // entry 100 to rise before the top is cut off.
    const engine::Rect first = shown[0]->boundingBox();
    const float top = table->container()->position().y + shown[0]->parent()->position().y + first.maxY();
    EXPECT_LE(top, table->viewSize().height);
    EXPECT_FLOAT_EQ(table->cellLength(), table->viewSize().height / 4);
}

TEST_F(ChapterMapTest, ProgressReadsNotYetPartialOrAllCleared) {
    struct Case {
        std::vector<std::pair<int, int>> entries;  // chapter id, score
        std::string text;
        engine::Color color;
    };
    // The total of 5 comes from the section, not from the entries held: three entries with scores
    // 1, 2 and 0 read 2/5. No entry at all differs from entries without a score, which read 0/5.
    // In the last row the score of 3 still counts as one chapter.
    const std::vector<Case> cases = {
        {{}, "Not yet", {255, 61, 45, 255}},
        {{{600031, 0}, {600032, 0}}, "0/5", {102, 59, 0, 255}},
        {{{600031, 1}, {600032, 2}, {600033, 0}}, "2/5", {102, 59, 0, 255}},
        {{{600031, 1}, {600032, 1}, {600033, 1}, {600034, 3}, {600035, 1}}, "All cleared", {62, 232, 25, 255}},
    };
    for (const Case& c : cases) {
        // Clearing first makes a row depend on its own entries alone, so rows can be added or
        // reordered.
        progress()->clearData();
        for (auto [chapter, score] : c.entries) enter(chapter, score);
        const SectionProgress counted = SectionProgress::of(3, UIChapterLogic::kNormal);
        EXPECT_EQ(counted.text(), c.text);
        EXPECT_EQ(counted.color(), c.color) << c.text;
    }
    EXPECT_EQ(SectionProgress::of(99, UIChapterLogic::kNormal).text(), "Not yet") << "a section without chapters";
}

// Follows a focus from its request to the opened panel. The first event only asks the server; the
// panel event may come only once the section's task ids are stored.
TEST_F(ChapterMapTest, AFocusOnAHardChapterOpensItsSectionOnceTheTaskIdsAreHeld) {
    // 600036 is the first hard chapter of section 3, on the angel line.
    raise(Events::CE_CHAPTER_SHOW_AT, UIChapterLogic::kAngelPlot, 600036);
    EXPECT_EQ(logic->difficulty(), UIChapterLogic::kHard);
    EXPECT_EQ(logic->sectionIds(), (std::vector<int>{3, 4}));
    const auto requests = sent.of<Packets::CGChaptersTaskReward>();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].sectionId, 3);
    EXPECT_EQ(std::vector<int>(requests[0].taskIds.begin(), requests[0].taskIds.end()),
              (std::vector<int>{7100036, 7100037, 7100038, 7100039, 7100040}));
    EXPECT_EQ(DataManager::getInstance()->getdealType(), 1);
    EXPECT_TRUE(probe->asked.empty()) << "the panel waits for the task ids";
    EXPECT_EQ(logic->focusChapter(), 600036);

    // The reply's handler stores the set and raises 135.
    DataManager::getInstance()->addSectionWithTaskids(3, {{7100036, 0}});
    // The ids are stored before the event is raised, the order the reply's handler keeps. One
    // stored id is enough for the section to count as held.
    raise(Events::CE_CHAPTER_DIALOG_SHOW, 3);
    ASSERT_EQ(probe->asked.size(), 1u);
    EXPECT_EQ(probe->asked[0].i0, 3);
    EXPECT_EQ(probe->asked[0].i4, UIChapterLogic::kHard);
    EXPECT_EQ(probe->asked[0].i8, UIChapterLogic::kAngelPlot);
    EXPECT_EQ(probe->asked[0].i12, 600036);

    // Opened again with the set held, the section opens at once and the focus is spent.
    raise(Events::CE_CHAPTER_SHOW, UIChapterLogic::kAngelPlot);
    EXPECT_EQ(probe->asked.size(), 2u);
    EXPECT_EQ(logic->focusChapter(), 0);
    // Still the one request from the first opening: a held section is not asked for again.
    EXPECT_EQ(sent.of<Packets::CGChaptersTaskReward>().size(), 1u);
}

TEST_F(ChapterMapTest, DifficultyButtonsFollowAtOnceAndALockedEntryDoesNotAnswer) {
    // Section 2 asks for 500 power, so a best-ever power of 0 locks it while section 1 stays open.
    // The test needs one of each.
    player()->setMaxHistoryZhandouli(0);
    raise(Events::CE_CHAPTER_SHOW, UIChapterLogic::kDevilPlot);
    UIChapter* map = logic->screen();
    ASSERT_NE(map, nullptr);
    logic->onClickButtonCallBack_UIChapterHardBtn(map->hardBtn, engine::ControlEvent::TouchUpInside);
    EXPECT_TRUE(map->normalBtn->isEnabled());
    EXPECT_EQ(map->normalBtn->state(), engine::ControlState::Normal) << "a tab left looks as the others do";
    EXPECT_FALSE(map->hardBtn->isEnabled());
    logic->onClickButtonCallBack_UIChapterNormalBtn(map->normalBtn, engine::ControlEvent::TouchUpInside);
    EXPECT_FALSE(map->normalBtn->isEnabled());
    EXPECT_TRUE(map->hardBtn->isEnabled());

    std::vector<UIChapterBar*> shown = bars();
    ASSERT_EQ(shown.size(), 2u);
    ASSERT_TRUE(shown[1]->icon->isLocked());
    shown[1]->onClickButtonCallBack_UIChapterBarButton(shown[1]->button, engine::ControlEvent::TouchUpInside);
    // Looks at all frames, not at one packet type, so a press on the locked entry must send
    // nothing whatever.
    EXPECT_TRUE(sent.frames.empty());

    // The open entry asks for its tasks, then opens at once the second time.
    shown[0]->onClickButtonCallBack_UIChapterBarButton(shown[0]->button, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(sent.of<Packets::CGChaptersTaskReward>().size(), 1u);
    // An empty set is stored on purpose: a section counts as held once it has been answered, even
    // with no task ids in it.
    DataManager::getInstance()->addSectionWithTaskids(1, {});
    shown[0]->onClickButtonCallBack_UIChapterBarButton(shown[0]->button, engine::ControlEvent::TouchUpInside);
    ASSERT_EQ(probe->asked.size(), 1u);
    EXPECT_EQ(probe->asked[0].i0, 1);

    logic->onClickButtonCallBack_UIChapterCloseBtn(map->closeBtn, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(logic->screen(), nullptr);
}

TEST_F(ChapterMapTest, PagingClampsToTheOpenMaximum) {
    // Replaces the 1 from the set-up. Page 0 is then the only page, and it has no sections, yet
    // the map itself still opens.
    progress()->setOpenMaxPageNum(0);
    raise(Events::CE_CHAPTER_SHOW, UIChapterLogic::kDevilPlot);
    EXPECT_EQ(logic->page(), 0);
    EXPECT_FALSE(logic->screen()->nextBtn->isVisible());
    EXPECT_FALSE(logic->screen()->previousBtn->isVisible());
    EXPECT_TRUE(logic->sectionIds().empty()) << ::testing::PrintToString(logic->sectionIds());
}

TEST_F(ChapterMapTest, TheNextChapterFollowsTheLinkedListOfTheWonInstance) {
    progress()->setOpenChapterIdAngel(600031);
    EXPECT_EQ(UIChapterLogic::nextChapterFor(0), 600031) << "no next instance: the angel line's open chapter";
    // 700011 is the instance of chapter 600011, linked to 600012.
    EXPECT_EQ(UIChapterLogic::nextChapterFor(700011), 600011) << "the linked chapter has no entry yet";
    // A score of 0 is enough here: having an entry for the linked chapter is what moves the answer
    // from 600011 to 600012.
    enter(600012, 0);
    EXPECT_EQ(UIChapterLogic::nextChapterFor(700011), 600012);
    // The open chapter now equals the won one, and that takes precedence over the link even though
    // 600012 has its entry.
    progress()->setOpenChapterId(600011);
    EXPECT_EQ(UIChapterLogic::nextChapterFor(700011), 600011);
    // The last chapter of a line has no linked chapters: nothing is raised.
    EXPECT_EQ(UIChapterLogic::nextChapterFor(700022), -1);
}

}  // namespace
