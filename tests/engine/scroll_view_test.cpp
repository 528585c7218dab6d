#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "engine/controls/scroll_view.h"
#include "engine/controls/table_view.h"
#include "engine/scene/clipping.h"
#include "engine/scene/layer.h"
#include "tests/engine/controls_fixture.h"
#include "tests/engine/gl_fixture.h"

using namespace engine;

namespace {

// Counts the ends of animated slides, as a paging subclass would use them.
class PagingView : public ScrollView {
public:
    int stops = 0;

protected:
    void stoppedAnimatedScroll() override {
        ScrollView::stoppedAnimatedScroll();
        ++stops;
    }
};

// A view of 400 x 300 at (100, 100) on a container of 400 x 1200, showing the container's top.
PagingView* column(Node* parent) {
    auto* view = create<PagingView>();
    view->init(Size(400, 300));
    view->setDirection(ScrollDirection::Vertical);
    view->setPosition(100, 100);
    view->setContainerSize(Size(400, 1200));
    parent->addChild(view);
    view->setContentOffset(view->minContainerOffset());
    return view;
}

// Rows of 50 points; remembers which indices it was asked for and how many cells it made.
class Rows : public TableViewDataSource, public TableViewDelegate {
public:
    explicit Rows(unsigned count) : count(count) {}
    unsigned numberOfCellsInTableView(TableView&) override { return count; }
    Size cellSizeForTable(TableView&) override { return {400, 50}; }
    TableViewCell* tableCellAtIndex(TableView& table, unsigned index) override {
        asked.push_back(index);
        TableViewCell* cell = table.dequeueCell();
        if (!cell) {
            cell = create<TableViewCell>();
            cell->setContentSize(Size(400, 50));
            ++made;
        }
        return cell;
    }
    void tableCellTouched(TableView&, TableViewCell& cell) override { touched.push_back(cell.index()); }

    unsigned count;
    std::vector<unsigned> asked;
    std::vector<unsigned> touched;
    int made = 0;
};

}  // namespace

TEST_F(ControlsTest, AReleasedDragGlidesOnAndSettlesWithinTheLimits) {
    PagingView* view = column(scene);
    const Vec2 top = view->minContainerOffset();
    // A quick flick upwards: three steps of 40 points, released with speed.
    drag(Vec2(300, 150), Vec2(300, 270), 3);
    const float released = view->contentOffset().y;
    EXPECT_GT(released, top.y + 100);
    frame(5);
    EXPECT_GT(view->contentOffset().y, released + 20) << "the content glides on after the finger lifts";
    frame(200);
    EXPECT_GE(view->contentOffset().y, top.y);
    EXPECT_LE(view->contentOffset().y, 0);

    // Pulled down past the top, it comes back with a slide and tells the subclass when the slide ends.
    view->setContentOffset(top);
    view->stops = 0;
    drag(Vec2(300, 250), Vec2(300, 200), 5);
    EXPECT_LT(view->contentOffset().y, top.y) << "bounces past the edge while held";
    frame(120);
    EXPECT_FLOAT_EQ(view->contentOffset().y, top.y);
    EXPECT_EQ(view->stops, 1);
}

// The same flick, 120 points up in a fifth of a second with a step each frame, glides as far and settles as soon at
// any frame rate: a glide that moved by a frame's step every frame would go four times as far at 15 as at 60.
TEST_F(ControlsTest, AFlickGlidesAsFarAndAsLongAtAnyFrameRate) {
    struct Glide {
        float distance;  // points, from the release
        float seconds;   // until it stops
    };
    auto flick = [this](float frameSeconds) {
        PagingView* view = column(scene);
        const int steps = static_cast<int>(0.2f / frameSeconds + 0.5f);
        dispatcher.began(1, Vec2(300, 150));
        director.step(frameSeconds);
        for (int i = 1; i <= steps; ++i) {
            dispatcher.moved(1, Vec2(300, 150 + 120.f * static_cast<float>(i) / static_cast<float>(steps)));
            director.step(frameSeconds);
        }
        dispatcher.ended(1, Vec2(300, 270));
        const float released = view->contentOffset().y;
        float ran = 0, last = released;
        for (int still = 0; still < 3 && ran < 10; ran += frameSeconds) {
            director.step(frameSeconds);
            still = view->contentOffset().y == last ? still + 1 : 0;
            last = view->contentOffset().y;
        }
        view->removeFromParent();
        return Glide{last - released, ran};
    };
    const Glide at30 = flick(1.f / 30);
    EXPECT_GT(at30.distance, 200) << "a flick glides on after the finger lifts";
    for (const float frameSeconds : {1.f / 15, 1.f / 60}) {
        SCOPED_TRACE(testing::Message() << frameSeconds << " s frames");
        const Glide glide = flick(frameSeconds);
        EXPECT_NEAR(glide.distance, at30.distance, at30.distance * 0.1f);
        EXPECT_NEAR(glide.seconds, at30.seconds, 0.25f);
    }
}

// A drag moves the list by the drag; only a finger still moving quickly as it lifts throws the list on, by no more
// than a view's length and never past the content's end, however short the list.
TEST_F(ControlsTest, OnlyAFlingGlidesOnAndNoFurtherThanTheContentAndAView) {
    struct Case {
        const char* name;
        float height;       // of the container, in the view of 300
        float distance;     // the finger goes up, in points
        int steps;          // one a frame
        int rest;           // frames the finger holds still before it lifts
        float least, most;  // how far the content has gone once it settles
    };
    const Case cases[] = {
        {"a slow drag on a short list", 450, 60, 30, 0, 60, 60},
        {"a drag that rests before it lifts", 450, 100, 6, 15, 100, 100},
        {"a drag let go at an easy pace", 450, 90, 9, 0, 90, 110},
        {"a fling on a short list stops at its end", 450, 60, 3, 0, 150, 150},
        {"a fling on a long list", 1200, 90, 3, 0, 190, 391},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PagingView* view = column(scene);
        view->setContainerSize(Size(400, c.height));
        view->setContentOffset(view->minContainerOffset());
        const float top = view->contentOffset().y;
        drag(Vec2(300, 120), Vec2(300, 120 + c.distance), c.steps, false);
        frame(c.rest);
        dispatcher.ended(1, Vec2(300, 120 + c.distance));
        float furthest = view->contentOffset().y;
        for (int i = 0; i < 150; ++i) {
            frame();
            furthest = std::max(furthest, view->contentOffset().y);
        }
        EXPECT_LE(furthest, view->maxContainerOffset().y) << "the glide stays within the content";
        EXPECT_GE(view->contentOffset().y - top, c.least);
        EXPECT_LE(view->contentOffset().y - top, c.most);
        view->removeFromParent();
    }
}

TEST_F(ControlsTest, ContentOffsetsAreKeptWithinTheLimitsOrSlideToThem) {
    PagingView* view = column(scene);
    view->setBounceable(false);
    view->setContentOffset(Vec2(0, 500));
    EXPECT_EQ(view->contentOffset(), Vec2(0, 0));
    view->setContentOffset(Vec2(0, -5000));
    EXPECT_EQ(view->contentOffset(), Vec2(0, -900));

    view->setContentOffset(Vec2(0, -300), true);
    EXPECT_TRUE(view->isAnimating());
    frame(10);
    EXPECT_EQ(view->contentOffset(), Vec2(0, -300));
    EXPECT_EQ(view->stops, 1);
    EXPECT_FALSE(view->isAnimating());

    // Each edge of a container wider and taller than the view, brought to the view's same edge.
    view->setDirection(ScrollDirection::Both);
    view->setContainerSize(Size(1000, 1200));
    const std::pair<ScrollEdge, Vec2> edges[] = {{ScrollEdge::Top, Vec2(0, -900)},
                                                 {ScrollEdge::Right, Vec2(-600, 0)},
                                                 {ScrollEdge::Bottom, Vec2(0, 0)},
                                                 {ScrollEdge::Left, Vec2(0, 0)}};
    for (const auto& [edge, offset] : edges) {
        view->setContentOffset(Vec2(-300, -300));
        view->scrollToEdge(edge);
        EXPECT_EQ(view->contentOffset(), offset) << static_cast<int>(edge);
    }
}

TEST_F(ControlsTest, AScrollViewSharesItsTouchesAndIgnoresThemUnderAHiddenParent) {
    PagingView* view = column(scene);
    ScrollView* behind = column(scene);
    view->setTouchPriority(-5);
    drag(Vec2(300, 150), Vec2(300, 250));
    EXPECT_NE(view->contentOffset(), view->minContainerOffset());
    EXPECT_NE(behind->contentOffset(), behind->minContainerOffset()) << "the touch reached the view behind";

    // Hidden, or shrunk to nothing as a hidden screen is, the view takes no touch.
    for (bool shrink : {false, true}) {
        Node* hidden = create<Node>();
        hidden->setVisible(shrink);
        if (shrink) hidden->setScale(0);
        scene->addChild(hidden);
        PagingView* inside = column(hidden);
        const Vec2 at = inside->convertToWorldSpace(Vec2(100, 50));
        dispatcher.began(1, at);
        EXPECT_FALSE(inside->isDragging()) << shrink;
        dispatcher.ended(1, at);
        drag(at, at + Vec2(0, 100));
        EXPECT_EQ(inside->contentOffset(), inside->minContainerOffset()) << shrink;
    }
}

// A popup's cover: a node that swallows every touch on its box, asked before the views.
class Cover : public Node, public TouchTarget {
public:
    Cover() : TouchTarget(-100, true) {}
    bool onTouchBegan(const Touch& touch) override { return touch.location.x >= 0; }
    void onEnter() override {
        Node::onEnter();
        attachTouch();
    }
    void onExit() override {
        detachTouch();
        Node::onExit();
    }
};

TEST_F(ControlsTest, TheMouseWheelMovesTheListUnderThePointerAndNoListBehindACover) {
    PagingView* view = column(scene);
    const Vec2 top = view->minContainerOffset();
    const Vec2 inside(300, 250), outside(700, 250);
    struct Turn {
        Vec2 at;
        float notches;
        bool taken;
        float y;  // the offset after it, from the top
    };
    // Towards the user the list moves on to its later rows, away from the user back to its start, and never past
    // its ends; off the view nothing moves.
    const Turn turns[] = {{inside, -1, true, 40},  {inside, -2, true, 120}, {inside, 1, true, 80},
                          {inside, 5, true, 0},    {outside, -1, false, 0}, {inside, -100, true, 900}};
    for (const Turn& turn : turns) {
        SCOPED_TRACE(testing::Message() << turn.notches << " at " << turn.at.x);
        EXPECT_EQ(ScrollView::wheelAt(turn.at, turn.notches), turn.taken);
        EXPECT_EQ(view->contentOffset(), top + Vec2(0, turn.y));
    }

    // A list that runs sideways moves towards its end as the wheel turns towards the user.
    view->setContentOffset(top);
    auto* row = create<PagingView>();
    row->init(Size(400, 100));
    row->setDirection(ScrollDirection::Horizontal);
    row->setContainerSize(Size(1600, 100));
    row->setPosition(600, 500);
    scene->addChild(row);
    EXPECT_TRUE(ScrollView::wheelAt(Vec2(700, 550), -1));
    EXPECT_EQ(row->contentOffset(), Vec2(-40, 0));

    // A popup's cover over the list keeps the wheel from it, as it keeps touches; a list in the popup still takes it.
    auto* cover = create<Cover>();
    cover->setContentSize(Size(1280, 720));
    scene->addChild(cover);
    EXPECT_FALSE(ScrollView::wheelAt(inside, -1));
    EXPECT_EQ(view->contentOffset(), top);
    PagingView* popupList = column(cover);
    popupList->setTouchPriority(-200);
    EXPECT_TRUE(ScrollView::wheelAt(inside, -1));
    EXPECT_EQ(popupList->contentOffset(), popupList->minContainerOffset() + Vec2(0, 40));
    EXPECT_EQ(view->contentOffset(), top);

    // Hidden, the popup takes nothing and the list behind it moves again.
    cover->setVisible(false);
    EXPECT_TRUE(ScrollView::wheelAt(inside, -1));
    EXPECT_EQ(view->contentOffset(), top + Vec2(0, 40));
}

TEST_F(ControlsTest, ATableAsksOnlyForTheCellsInViewAndReusesThem) {
    Rows rows(10000);
    TableView* table = TableView::create(&rows, Size(400, 300));
    table->setTableDelegate(&rows);
    table->setPosition(100, 100);
    scene->addChild(table);
    table->reloadData();
    EXPECT_EQ(rows.asked, (std::vector<unsigned>{0, 1, 2, 3, 4, 5}));
    // Cell 0 at the top of the view.
    EXPECT_EQ(table->cellAtIndex(0)->convertToWorldSpace(Vec2()), Vec2(100, 350));

    // Far down the list: only the cells in view are asked for, and the old ones come back from the queue.
    rows.asked.clear();
    table->setContentOffset(table->minContainerOffset() + Vec2(0, 5000 * 50 + 25));
    EXPECT_EQ(rows.asked, (std::vector<unsigned>{5000, 5001, 5002, 5003, 5004, 5005, 5006}));
    EXPECT_EQ(table->usedCells().size(), 7u);
    EXPECT_EQ(rows.made, 7);
    for (int step = 0; step < 100; ++step) table->setContentOffset(table->contentOffset() + Vec2(0, 17));
    EXPECT_LE(rows.made, 8);
    EXPECT_EQ(table->usedCells().front()->index(),
              table->indexAtOffset(table->container()->convertToNodeSpace(Vec2(200, 399))));

    // A tap tells the delegate which cell; a drag does not.
    table->reloadData();
    tap(Vec2(200, 380));
    drag(Vec2(200, 380), Vec2(200, 200));
    EXPECT_EQ(rows.touched, (std::vector<unsigned>{0}));
}

TEST_F(ControlsTest, TablesFillSidewaysOrFromTheBottom) {
    Rows rows(20);
    TableView* table = TableView::create(&rows, Size(300, 50));
    table->setDirection(ScrollDirection::Horizontal);
    scene->addChild(table);
    rows.count = 20;
    struct Wide : Rows {
        using Rows::Rows;
        Size cellSizeForTable(TableView&) override { return {100, 50}; }
    } wide(20);
    table->setDataSource(&wide);
    table->reloadData();
    EXPECT_EQ(wide.asked, (std::vector<unsigned>{0, 1, 2}));
    EXPECT_EQ(table->cellAtIndex(2)->position(), Vec2(200, 0));
    EXPECT_EQ(table->containerSize(), Size(2000, 50));

    TableView* upward = TableView::create(&rows, Size(400, 300));
    upward->setFillOrder(FillOrder::BottomUp);
    scene->addChild(upward);
    upward->reloadData();
    EXPECT_EQ(upward->contentOffset(), Vec2());
    EXPECT_EQ(upward->cellAtIndex(0)->position(), Vec2(0, 0));
    EXPECT_EQ(upward->cellAtIndex(5)->position(), Vec2(0, 250));
}

TEST_F(GlTest, AScrollViewClipsToItsViewInsideAnOuterClip) {
    Node root;
    ScissorNode* outer = create<ScissorNode>();
    outer->setContentSize(Size(200, 200));
    outer->setPosition(100, 100);
    root.addChild(outer);
    ScrollView* view = ScrollView::create(Size(200, 200));
    view->setPosition(100, 100);  // (200, 200) to (400, 400) on the screen
    view->setContainerSize(Size(1280, 720));
    view->container()->addChild(ColorLayer::create(Color(255, 0, 0), Size(1280, 720)));
    view->setContentOffset(Vec2(-200, -200));
    outer->addChild(view);
    ColorLayer* after = ColorLayer::create(Color(0, 0, 255), Size(30, 30));
    root.addChild(after);  // drawn after both clips: the outer clip no longer holds

    beginFrame();
    root.visitAsRoot(*renderer);
    const Image frame = endFrame();
    EXPECT_EQ(pixelAt(frame, 250, 250), 0xff0000ffu) << "inside both";
    EXPECT_EQ(pixelAt(frame, 350, 250), 0x000000ffu) << "inside the view, outside the outer clip";
    EXPECT_EQ(pixelAt(frame, 150, 150), 0x000000ffu) << "inside the outer clip, outside the view";
    EXPECT_EQ(pixelAt(frame, 10, 10), 0x0000ffffu) << "the clip is gone after it";
}

TEST_F(ControlsTest, TwoFingersZoomTheContentAboutTheViewsCentre) {
    ScrollView* view = ScrollView::create(Size(400, 400));
    view->setPosition(100, 100);  // centre (300, 300)
    view->setContainerSize(Size(1000, 1000));
    view->setZoomLimits(0.5f, 2);
    scene->addChild(view);
    const Vec2 centre = view->container()->convertToNodeSpace(Vec2(300, 300));
    dispatcher.began(1, Vec2(250, 300));
    dispatcher.began(2, Vec2(350, 300));
    dispatcher.moved(2, Vec2(450, 300));  // from 100 apart to 200
    EXPECT_FLOAT_EQ(view->zoomScale(), 2);
    EXPECT_NEAR(view->container()->convertToWorldSpace(centre).x, 300, 1e-3) << "the centre stays put";
    dispatcher.moved(2, Vec2(600, 300));
    EXPECT_FLOAT_EQ(view->zoomScale(), 2) << "within the limits";
    dispatcher.ended(2, Vec2(600, 300));
    dispatcher.ended(1, Vec2(250, 300));
    EXPECT_FALSE(view->isDragging());
}

TEST_F(ControlsTest, ATableOfCellsOfDifferentSizesFindsTheOnesInView) {
    // Rows alternately 40 and 60 points high, so each pair takes 100 points.
    struct Mixed : Rows {
        using Rows::Rows;
        Size tableCellSizeForIndex(TableView&, unsigned index) override { return {400, index % 2 ? 60.f : 40.f}; }
    } mixed(1000);
    TableView* table = TableView::create(&mixed, Size(400, 300));
    scene->addChild(table);
    table->reloadData();
    EXPECT_EQ(mixed.asked, (std::vector<unsigned>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(table->containerSize(), Size(400, 50000));
    // 250 points down, the window spans 250 to 550 from the top: rows 5 (240-300) to 10 (500-540) and 11 (540-600).
    mixed.asked.clear();
    table->setContentOffset(table->minContainerOffset() + Vec2(0, 250));
    EXPECT_EQ(table->usedCells().front()->index(), 5u);
    EXPECT_EQ(table->usedCells().back()->index(), 11u);
    EXPECT_EQ(table->cellAtIndex(11)->position(), Vec2(0, 50000 - 600));
}
