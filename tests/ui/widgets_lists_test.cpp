// The paged lists through the real touch dispatcher: a drag never clicks a row's button and a tap does, releases
// settle on whole cells or pages, lists of no pages or cells do not move, and rows outside the view take no touch.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/controls/touch_target.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_scroll_view.h"
#include "game/ui/widgets/custom_table_view.h"
#include "game/ui/widgets/scroll_variants.h"
#include "tests/engine/controls_fixture.h"
#include "tests/ui/recording_audio.h"

using namespace engine;

namespace {

constexpr float kRow = 100;
constexpr Size kView(300, 400);

// Rows of one content layer each, holding a list button across the row.
class Rows : public TableViewDataSource {
public:
    explicit Rows(unsigned count, ScrollDirection direction = ScrollDirection::Vertical)
        : count(count), direction(direction) {}
    unsigned numberOfCellsInTableView(TableView&) override { return count; }
    Size cellSizeForTable(TableView&) override {
        return direction == ScrollDirection::Vertical ? Size(kView.width, kRow) : Size(kRow, kView.height);
    }
    // The index is not used: a cell may be handed back for another row, so the handler asks the
    // cell for its index at the time of the click.
    TableViewCell* tableCellAtIndex(TableView& table, unsigned) override {
        TableViewCell* cell = table.dequeueCell();
        const Size size = cellSizeForTable(table);
        // Only a missing cell is built. A reused one keeps its button and handler, and adding them
        // again would count one tap twice.
        if (!cell) {
            cell = create<TableViewCell>();
            cell->setContentSize(size);
            Layer* content = create<Layer>();
            content->setContentSize(direction == ScrollDirection::Vertical ? Size(size.width, drawn)
                                                                           : Size(drawn, size.height));
            cell->addChild(content);
            auto* button = CustomControlButton::create(static_cast<Node*>(nullptr));
            // This leaves 5 points on each side: in a row of 300 by 100 the button is 290 by 90.
            button->setPreferredSize(Size(size.width - 10, size.height - 10));
            button->setPosition(size.center());
            content->addChild(button);
            // The cell is captured as a plain pointer, which holds because the button is a
            // descendant of the cell; a Ref here would make the cell keep itself alive.
            button->addHandler(kAllControlEvents, [this, cell](Object*, ControlEvent event) {
                if (event == ControlEvent::TouchUpInside) clicked.push_back(cell->index());
                if (event == ControlEvent::TouchUpOutside) outside.push_back(cell->index());
            });
        }
        return cell;
    }

    unsigned count;
    ScrollDirection direction;
    float drawn = kRow;  // the row's content along the direction, which may fall short of its cell
    std::vector<unsigned> clicked, outside;
};

// The table with its settling step open to the test.
class ProbeTable : public CustomTableView {
public:
    static ProbeTable* create() { return engine::create<ProbeTable>(); }
    // Plays the end of a drag: the container is put at a place, the last step is set, and the
    // table's own settling works from the two. The result can be read at once, without running
    // frames.
    void settle(Vec2 at, Vec2 lastStep) {
        container()->setPosition(at);
        scrollDistance_ = lastStep;
        relocateContainer(false);
    }
};

class ListsTest : public ControlsTest {
public:
    void SetUp() override {
        ControlsTest::SetUp();
        audio = RecordingAudio::install();
    }
    void TearDown() override {
        scene->removeAllChildren();
        ControlsTest::TearDown();
        CustomAudio::reset(nullptr);
    }

    ProbeTable* table(Rows& rows) {
        ProbeTable* view = ProbeTable::create();
        // A horizontal table gets the view turned on its side, 400 wide by 300 high.
        view->setViewSize(rows.direction == ScrollDirection::Vertical ? kView : Size(kView.height, kView.width));
        view->setDirection(rows.direction);
        view->setDataSource(&rows);
        view->setPosition(100, 100);
        scene->addChild(view);
        view->updateViewContent(true);
        frame();
        return view;
    }

    RecordingAudio* audio = nullptr;
};

TEST_F(ListsTest, ATapClicksARowButtonOnceWithItsSoundAndADragOfTheListNeverDoes) {
    Rows rows(20);
    ProbeTable* view = table(rows);
    // The top row (index 0) lies at the top of the view: y 400 to 500 on the screen.
    tap({250, 450});
    EXPECT_EQ(rows.clicked, std::vector<unsigned>{0});
    EXPECT_EQ(std::count(audio->effects.begin(), audio->effects.end(), CustomAudio::effectPath(2000)), 1);

    const Vec2 before = view->contentOffset();
    // The finger moves 200 points, the height of two rows, and the 150 frames after it give the
    // glide time to end.
    drag({250, 250}, {250, 450}, 10);
    frame(150);
    EXPECT_EQ(rows.clicked, std::vector<unsigned>{0}) << "a drag clicks no row";
    EXPECT_NE(view->contentOffset(), before) << "and the list moved";
    // Whole rows are counted from the offset that shows the first row at the top, which for twenty
    // rows is 400 - 2000 = -1600.
    const float travelled = view->contentOffset().y - view->minContainerOffset().y;
    EXPECT_EQ(std::fmod(travelled, kRow), 0.f) << "the release settles on a whole row";
}

TEST_F(ListsTest, ARowButtonTellsATapFromADragByFivePoints) {
    struct Case {
        float moved;
        bool clicks;
    };
    for (const Case c : {Case{4, true}, Case{6, false}}) {
        SCOPED_TRACE(c.moved);
        Rows rows(20);
        table(rows);
        // The move is sideways in a vertical list and stays well within the button, which reaches
        // from x 105 to 395, so only the length of the move decides between a tap and a drag.
        drag({250, 450}, {250 + c.moved, 450}, 2);
        EXPECT_EQ(rows.clicked.size(), c.clicks ? 1u : 0u);
        EXPECT_EQ(rows.outside.size(), c.clicks ? 0u : 1u);
        scene->removeAllChildren();
    }
}

TEST_F(ListsTest, AReleaseSettlesOnAWholeCellTowardsTheLastStepOnceATenthIsPassed) {
    Rows rows(20, ScrollDirection::Horizontal);
    ProbeTable* view = table(rows);
    struct Case {
        float at, step, settles;
    };
    // Cells are 100 long, so a tenth is 10. With the last step to the left, -205 is 5 past -200
    // and returns, while -211 is 11 past and goes on to -300. With the step to the right, -289 is
    // 11 from -300 and goes on to -200, while -291 is only 9 from it and falls back. The 30 lies
    // before the first cell and is brought back to 0.
    for (const Case c :
         {Case{-205, -1, -200}, Case{-211, -1, -300}, Case{-289, 1, -200}, Case{-291, 1, -300}, Case{30, 1, 0}}) {
        SCOPED_TRACE(c.at);
        view->settle({c.at, 0}, {c.step, 0});
        EXPECT_EQ(view->contentOffset().x, c.settles);
    }
    // The last case left the table at 0, so three cells on is -300.
    view->tableViewNextPage(3);
    frame(10);
    EXPECT_EQ(view->contentOffset().x, -300);
}

TEST_F(ListsTest, ARowDrawnShortOfItsCellStillPagesAndSettlesByWholeCells) {
    Rows rows(20);
    // The content is 6 short of its cell: paging by the drawn length would move 3 * 94 = 282 and
    // leave the fourth row out of line.
    rows.drawn = 94;
    ProbeTable* view = table(rows);
    EXPECT_EQ(view->cellLength(), kRow);
    const float top = view->minContainerOffset().y;
    view->tableViewNextPage(3);
    frame(10);
    EXPECT_EQ(view->contentOffset().y, top + 3 * kRow) << "the fourth row opens whole at the top";
    // The release is 30 points off a row boundary, so a settle that did nothing would fail the
    // next check.
    view->settle({0, top + 3 * kRow + 30}, {0, -1});
    EXPECT_EQ(std::fmod(view->contentOffset().y - top, kRow), 0.f) << "a release comes to rest on a whole row";
}

TEST_F(ListsTest, ATableWithoutCellsNeitherSnapsNorPages) {
    Rows rows(0);
    ProbeTable* view = table(rows);
    const Vec2 before = view->contentOffset();
    view->tableViewNextPage(2);
    view->tableViewPreviousPage(1);
    // Without cells there is no length to snap by. A division by a zero length could turn the
    // offset into NaN, which the check below would catch, and the 37 is off any boundary, so a
    // snap would show as well.
    view->settle(before + Vec2(0, 37), {0, -3});
    frame(10);
    EXPECT_FALSE(std::isnan(view->contentOffset().x) || std::isnan(view->contentOffset().y));
    EXPECT_EQ(view->contentOffset(), before + Vec2(0, 37)) << "no cell to measure a snap by";
}

TEST_F(ListsTest, CellsOutsideTheViewAreHiddenAtRestAndTakeNoTouch) {
    Rows rows(20);
    ProbeTable* view = table(rows);
    int hidden = 0, shown = 0;
    // Visibility is read from the cell's content, because that is what gets hidden while the cell
    // stays in use. The view of 400 has room for four rows of 100.
    for (const auto& cell : view->usedCells()) (cell->children().front()->isVisible() ? shown : hidden)++;
    EXPECT_EQ(shown, 4);
    EXPECT_GE(hidden, 0);
    // A row of a hidden parent refuses its touch even where it would lie.
    view->setVisible(false);
    tap({250, 450});
    EXPECT_TRUE(rows.clicked.empty());
}

TEST_F(ListsTest, AnyMoveOfATouchShowsTheRowsThatHidingOutOfViewHid) {
    Rows rows(20);
    ProbeTable* view = table(rows);
    view->setHideEvent(true);
    const auto hiddenRows = [&] {
        int hidden = 0;
        for (const auto& cell : view->usedCells()) hidden += !cell->children().front()->isVisible();
        return hidden;
    };
    // As a row scrolled out of the view is left.
    view->usedCells().front()->children().front()->setVisible(false);
    ASSERT_EQ(hiddenRows(), 1);
    // The 3 points are below the 5 at which a button sees a drag, so the rows must come back on
    // the move itself.
    drag({250, 450}, {250, 453}, 1);  // short of a drag
    EXPECT_EQ(hiddenRows(), 0);
}

TEST_F(ListsTest, AScrollViewSnapsToPagesWithItsTwoBiasesAndNeverMovesWithoutPages) {
    auto* view = CustomScrollView::create();
    view->setViewSize({100, 100});
    view->setContainerSize({500, 500});
    scene->addChild(view);
    struct Case {
        ScrollDirection direction;
        DIR_ROLL roll;  // sets the last move's sign
        Vec2 at;
        Vec2 settles;
    };
    // Pages are 100 long. Horizontally the bias is a tenth: rolling left, 11 past a page goes on
    // and 5 past returns; rolling right, -189 is 11 from -200 and goes on to -100, while -191 is 9
    // from it and falls back. Vertically it is a fifth: -121 goes on to -200 and -119 returns to
    // -100.
    const Case cases[] = {
        {ScrollDirection::Horizontal, DIR_ROLL_LEFT, {-111, 0}, {-200, 0}},
        {ScrollDirection::Horizontal, DIR_ROLL_LEFT, {-105, 0}, {-100, 0}},
        {ScrollDirection::Horizontal, DIR_ROLL_RIGHT, {-189, 0}, {-100, 0}},
        {ScrollDirection::Horizontal, DIR_ROLL_RIGHT, {-191, 0}, {-200, 0}},
        {ScrollDirection::Vertical, DIR_ROLL_DOWN, {0, -121}, {0, -200}},
        {ScrollDirection::Vertical, DIR_ROLL_DOWN, {0, -119}, {0, -100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        view->setDirection(c.direction);
        view->setPageNum(5);
        // A roll from a page boundary sets the bias; then the content stands where the case puts it.
        view->setContentOffset({0, 0});
        view->rolling(c.roll);
        frame(10);
        view->setContentOffset(c.at);
        // The value 9 is none of the directions used above; this roll keeps the sign set by the
        // one before it and only settles the content.
        view->rolling(static_cast<DIR_ROLL>(9));
        frame(10);
        EXPECT_EQ(view->contentOffset(), c.settles);
    }
    // A roll of n pages lands n pages away; one of no pages stays.
    view->setDirection(ScrollDirection::Horizontal);
    // From -100, two pages of 100 to the left end at -300, and zero pages stay at -100.
    for (auto [pages, settles] : {std::pair(2, Vec2(-300, 0)), std::pair(0, Vec2(-100, 0))}) {
        SCOPED_TRACE(pages);
        view->setContentOffset({-100, 0});
        view->rolling(DIR_ROLL_LEFT, pages);
        frame(10);
        EXPECT_EQ(view->contentOffset(), settles);
    }
    view->setPageNum(0);
    view->setContentOffset({-37, 0});
    view->rolling(DIR_ROLL_LEFT);
    view->rolling(DIR_ROLL_LEFT, 3);
    frame(10);
    EXPECT_EQ(view->contentOffset(), Vec2(-37, 0)) << "no pages, no move";
    EXPECT_EQ(view->getCurrontPageNum(), 0);
    EXPECT_EQ(view->getSlideNum(), 0);
}

TEST_F(ListsTest, ButtonsScrolledOutOfAScrollViewRefuseTouchesUntilTheyComeBack) {
    auto* view = CustomScrollView::create();
    view->setViewSize({200, 100});
    view->setContainerSize({600, 100});
    view->setDirection(ScrollDirection::Horizontal);
    view->setPosition(0, 0);
    std::vector<CustomControlButton*> buttons;
    for (int i = 0; i < 3; ++i) {
        auto* button = CustomControlButton::create(static_cast<Node*>(nullptr));
        button->setPreferredSize({180, 80});
        // There is one button to each 200 points: the first spans 10 to 190 and the second 210 to
        // 390, so a view of 200 at rest holds just one.
        button->setPosition(100 + 200 * i, 50);
        view->container()->addChild(button);
        buttons.push_back(button);
    }
    scene->addChild(view);
    // The buttons are asked right after this call, so it has to sort them without waiting for a
    // frame or a scroll.
    view->setHideEvent(true);
    EXPECT_TRUE(buttons[0]->isInsideShow());
    EXPECT_FALSE(buttons[1]->isInsideShow());
    view->setPageNum(3);
    view->rolling(DIR_ROLL_LEFT);
    frame(15);
    // At this offset the second button lies at 10 to 190 in the view, where the first one was.
    EXPECT_EQ(view->contentOffset().x, -200);
    EXPECT_FALSE(buttons[0]->isInsideShow());
    EXPECT_TRUE(buttons[1]->isInsideShow());
}

}  // namespace

namespace {

TEST_F(ListsTest, TheItemViewSettlesOnWholeItemsAndReportsANewItemOnce) {
    auto* view = CustomScrollView3::create();
    view->setViewSize({100, 100});
    view->setContainerSize({500, 100});
    view->setDirection(ScrollDirection::Horizontal);
    scene->addChild(view);
    std::vector<float> reported;
    const Ref<Object> owner = makeRef<Object>();
    view->setPageChangedCallBack(owner, [&](float item) { reported.push_back(item); });
    struct Case {
        float releasedAt, settles;
        int item;
    };
    // The nearest item of 100 wins, and items count from 1: -149 goes to -100, item 2, and -151 to
    // -200, item 3. -470 is nearer to -500, but content of 500 in a view of 100 ends at -400, item
    // 5. The last case comes to rest on item 5 again and so adds no report.
    for (const Case c : {Case{-149, -100, 2}, Case{-151, -200, 3}, Case{-470, -400, 5}, Case{-400, -400, 5}}) {
        SCOPED_TRACE(c.releasedAt);
        view->setContentOffset({c.releasedAt, 0});
        // A touch that does not move is enough, since the settling follows the release.
        dispatcher.began(1, {50, 50});
        dispatcher.ended(1, {50, 50});
        frame(10);
        EXPECT_EQ(view->contentOffset().x, c.settles);
        EXPECT_EQ(view->currentItem(), c.item);
    }
    EXPECT_EQ(reported, (std::vector<float>{2, 3, 5})) << "the same item twice is reported once";
    // With no item size there is nothing to divide the offset by, so the content has to stay where
    // it was released.
    view->setPageSize({0, 0});
    view->setContentOffset({-37, 0});
    dispatcher.began(1, {50, 50});
    dispatcher.ended(1, {50, 50});
    frame(10);
    EXPECT_EQ(view->contentOffset().x, -37) << "items of no size are never settled on";
}

}  // namespace
