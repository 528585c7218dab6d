/*
 * Exercises the scene node: child order, ownership and counting, transforms and cameras, colour
 * cascade, enter and exit, and timers. Most tests build a small tree by hand and read the result
 * back through the node's own methods; the drawing test runs a real visit with the fixture's
 * renderer. Scenes are set running by calling onEnter directly. The timer tests step the one
 * shared Scheduler themselves and clear it at the end.
 */
#include <gtest/gtest.h>

#include "engine/scene/layer.h"
#include "engine/scene/node.h"
#include "tests/engine/gl_fixture.h"

using namespace engine;

namespace {

// Lists the children in their present order, which after sortChildren is the order by z.
std::vector<std::string> namesOf(Node& parent) {
    std::vector<std::string> names;
    for (const auto& child : parent.children()) names.push_back(child->name());
    return names;
}

Node* named(std::string_view name) {
    Node* node = create<Node>();
    node->setName(name);
    return node;
}

// Writes down enter and exit by name. The list is borrowed and must outlive the node.
class Watcher : public Node {
public:
    explicit Watcher(std::vector<std::string>* log) : log_(log) {}
    void onEnter() override {
        // The base call passes the event on to the children, so logging after it puts a child's
        // line before its parent's. The enter and exit test relies on this order.
        Node::onEnter();
        log_->push_back("enter " + name());
    }
    void onExit() override {
        Node::onExit();
        log_->push_back("exit " + name());
    }

private:
    std::vector<std::string>* log_;
};

}  // namespace

TEST(Node, SortsByZOrderKeepingInsertionOrderAmongEquals) {
    Node parent;
    parent.addChild(named("a"), 1);
    parent.addChild(named("b"), 0);
    parent.addChild(named("c"), 1);
    parent.addChild(named("d"), -1);
    parent.addChild(named("e"), 0);
    parent.sortChildren();
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"d", "b", "e", "a", "c"}));

    // A reorder counts as arriving last among its new equals.
    parent.reorderChild(parent.childByName("a"), 0);
    parent.sortChildren();
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"d", "b", "e", "a", "c"}));
    // The order given is the one b already has, yet the call still moves it behind e and a.
    parent.reorderChild(parent.childByName("b"), 0);
    parent.sortChildren();
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"d", "e", "a", "b", "c"}));
}

TEST(Node, TheCensusCountsNodesKeptOutOfTheTreeUntilTheirLastOwnerGoes) {
    // Counts are compared with this start value, as nodes from elsewhere may still be alive.
    const int before = Node::alive();
    Ref<Node> scene = makeRef<Node>();
    Ref<Node> kept = makeRef<Node>();
    kept->addChild(makeRef<Node>());
    scene->addChild(kept);
    EXPECT_EQ(Node::alive(), before + 3);
    // Out of the tree but still owned: still in being, with its child.
    kept->removeFromParent();
    EXPECT_EQ(scene->childCount(), 0u);
    EXPECT_EQ(Node::alive(), before + 3);
    kept.reset();
    // Two nodes go at once: the kept one and the child which only it owned.
    EXPECT_EQ(Node::alive(), before + 1);
    scene.reset();
    EXPECT_EQ(Node::alive(), before);
}

TEST(Node, ADestroyedParentClearsItsChildrensParent) {
    Ref<Node> child = makeRef<Node>();
    {
        Ref<Node> parent = makeRef<Node>();
        parent->addChild(child);
        EXPECT_EQ(child->parent(), parent.get());
        // One reference is the local Ref, the other belongs to the parent's list of children.
        EXPECT_EQ(child->referenceCount(), 2);
    }
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(child->referenceCount(), 1);
    child->removeFromParent();  // harmless without a parent
}

TEST(Node, AHoldDuringACallOutlivesTheLastOwnerButNeverTakesAnUnownedObject) {
    Ref<Node> parent = makeRef<Node>();
    Node* child = create<Node>();
    parent->addChild(child);
    // Drops the pool's reference to the new child, so that the parent is its only owner and the
    // count of 1 below is exact.
    drainPool();
    {
        const Ref<Node> hold = holdDuringCall(child);
        child->removeFromParent();
        EXPECT_EQ(child->referenceCount(), 1) << "only the hold is left";
    }
    Node onTheStack;
    // A count of zero means nobody owns the object. Holding it would delete a stack object as soon
    // as the hold let go.
    EXPECT_EQ(holdDuringCall(&onTheStack), nullptr);
    EXPECT_EQ(onTheStack.referenceCount(), 0);
    EXPECT_EQ(holdDuringCall<Node>(nullptr), nullptr);
}

TEST(Node, MovingAChildTakesItFromItsOldParentAndTagsAndNamesFindIt) {
    Node first, second;
    Node* child = create<Node>();
    first.addChild(child, 0, 7);
    // Adding a child that has a parent moves it. This call gives a name and no tag, and the tag 7
    // from the first call stays.
    second.addChild(child, 3, "moved");
    EXPECT_EQ(first.childCount(), 0u);
    EXPECT_EQ(second.childByTag(7), child);
    EXPECT_EQ(second.childByName("moved"), child);
    EXPECT_EQ(child->zOrder(), 3);
    second.removeChildByTag(7);
    EXPECT_EQ(second.childCount(), 0u);
}

TEST(Node, TransformsPlaceTheAnchorAtThePositionAndConvertBothWays) {
    Node parent;
    parent.setPosition(100, 50);
    parent.setScale(2);
    Node* child = create<Node>();
    child->setContentSize(Size(10, 20));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(10, 10);
    child->setRotation(90);  // clockwise
    parent.addChild(child);

    // The child's centre sits at its position; its top middle turns to the right of it.
    EXPECT_EQ(child->convertToWorldSpace(Vec2(5, 10)), Vec2(120, 70));
    // The point lies 10 above the centre. Turned clockwise it lies 10 to the right, and the
    // parent's scale makes that 20: 120 + 20 = 140.
    const Vec2 topMiddle = child->convertToWorldSpace(Vec2(5, 20));
    EXPECT_NEAR(topMiddle.x, 140, 1e-3);
    EXPECT_NEAR(topMiddle.y, 70, 1e-3);
    const Vec2 back = child->convertToNodeSpace(topMiddle);
    EXPECT_NEAR(back.x, 5, 1e-3);
    EXPECT_NEAR(back.y, 20, 1e-3);
    // Measured from the anchor, which sits at the world point (120, 70), so the result is zero.
    EXPECT_NEAR(child->convertToNodeSpaceAR(Vec2(120, 70)).x, 0, 1e-3);

    // The box is in the parent's space: turned by 90 degrees, 10 by 20 becomes 20 by 10 around
    // (10, 10), so it starts at x = 0.
    const Rect box = child->boundingBox();
    EXPECT_NEAR(box.minX(), 0, 1e-3);
    EXPECT_NEAR(box.size.width, 20, 1e-3);
    EXPECT_NEAR(box.size.height, 10, 1e-3);

    // Now the lower left corner sits at the position instead of the anchor: 100 + 2 * 10 = 120 and
    // 50 + 2 * 10 = 70.
    child->setIgnoreAnchorForPosition(true);
    child->setRotation(0);
    EXPECT_EQ(child->convertToWorldSpace(Vec2()), Vec2(120, 70));
}

TEST_F(GlTest, ACameraScrollsDrawingButNotSpaceConversion) {
    // Keeps the transform it was drawn with, so it can be compared with the space conversion.
    struct Probe : Node {
        Transform seen;
        void draw(Renderer&, const Transform& transform, std::uint8_t, Color) override { seen = transform; }
    };
    Node map;
    map.setCameraOffset(Vec2(300, 40));
    Probe* sprite = create<Probe>();
    sprite->setPosition(500, 100);
    map.addChild(sprite);

    EXPECT_EQ(sprite->convertToWorldSpace(Vec2()), Vec2(500, 100));
    // The camera offset is subtracted when drawing: 500 - 300 = 200 and 100 - 40 = 60.
    map.visitAsRoot(*renderer);
    EXPECT_EQ(sprite->seen.apply(Vec2()), Vec2(200, 60));

    // Where a node is drawn follows every camera and scale above it, as visit applies them.
    Node scene;
    Node* zoom = create<Node>();
    zoom->setAnchorPoint(Vec2());
    zoom->setScale(2);
    zoom->setPosition(10, 20);
    zoom->setCameraOffset(Vec2(100, 0));
    scene.addChild(zoom);
    Node* layer = create<Node>();
    layer->setCameraOffset(Vec2(0, 5));
    zoom->addChild(layer);
    Probe* mark = create<Probe>();
    mark->setPosition(150, 30);
    layer->addChild(mark);
    scene.visitAsRoot(*renderer);
    // The second point is off the origin, so a wrong scale would show as well as a wrong shift.
    for (const Vec2 point : {Vec2(), Vec2(7, 3)})
        EXPECT_EQ(mark->drawnTransform().apply(point), mark->seen.apply(point));
    // From the inside out: (150, 30) less the layer's camera is (150, 25), less the zoom's camera
    // (50, 25), doubled (100, 50), and moved by (10, 20) gives (110, 70).
    EXPECT_EQ(mark->drawnTransform().apply(Vec2()), Vec2(110, 70));
}

TEST(Geometry, ShiftIntoBringsABoxInsideItsField) {
    const Rect field(0, 0, 1280, 720);
    struct Case {
        Rect box;
        Vec2 shift;
    };
    // The third box ends at 1300 and 730 in a field of 1280 by 720, hence the shift of (-20, -10).
    for (const Case c : {Case{{100, 100, 50, 20}, {0, 0}}, Case{{-30, 100, 50, 20}, {30, 0}},
                         Case{{1250, 710, 50, 20}, {-20, -10}}, Case{{-5, -8, 50, 20}, {5, 8}},
                         // Wider than the field: its left edge shows.
                         Case{{200, 0, 1400, 20}, {-200, 0}}}) {
        EXPECT_EQ(shiftInto(c.box, field), c.shift) << c.box.minX() << "," << c.box.minY();
    }
}

TEST(Node, ScaleZeroIsNeverHit) {
    Node parent;
    Node* child = create<Node>();
    child->setContentSize(Size(100, 100));
    parent.addChild(child);
    EXPECT_TRUE(child->containsWorldPoint(Vec2(50, 50)));
    parent.setScale(0);
    EXPECT_FALSE(child->containsWorldPoint(Vec2(0, 0)));
    EXPECT_FALSE(child->containsWorldPoint(Vec2(50, 50)));
    // One axis at zero is enough: the transform has no inverse, so no world point can be mapped
    // back into the child.
    parent.setScale(1, 0);
    EXPECT_FALSE(child->containsWorldPoint(Vec2(0, 0)));
}

TEST(Node, OpacityAndColourCascadeOnlyWhenAsked) {
    Node parent;
    parent.setOpacity(128);
    parent.setColor(Color(255, 0, 0));
    Node* child = create<Node>();
    child->setOpacity(128);
    parent.addChild(child);
    EXPECT_EQ(child->displayedOpacity(), 128);
    EXPECT_EQ(child->displayedColor(), kWhite);
    parent.setCascadeOpacity(true);
    parent.setCascadeColor(true);
    // Half of a half: 128 * 128 / 255 is about 64.
    EXPECT_EQ(child->displayedOpacity(), 64);
    EXPECT_EQ(child->displayedColor(), Color(255, 0, 0));
}

TEST(Node, EnterAndExitReachTheWholeTreeWhenItJoinsOrLeavesARunningOne) {
    std::vector<std::string> log;
    Ref<Scene> scene = makeRef<Scene>();
    // Makes the scene a running one, so that children added later are entered at once.
    scene->onEnter();
    Ref<Watcher> outer = makeRef<Watcher>(&log);
    outer->setName("outer");
    Watcher* inner = create<Watcher>(&log);
    inner->setName("inner");
    outer->addChild(inner);
    // The outer node is not running itself, so adding a child to it enters nothing.
    EXPECT_TRUE(log.empty());

    scene->addChild(outer);
    EXPECT_EQ(log, (std::vector<std::string>{"enter inner", "enter outer"}));
    EXPECT_TRUE(inner->isRunning());
    log.clear();
    outer->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"exit inner", "exit outer"}));
    EXPECT_FALSE(inner->isRunning());
}

TEST(Node, TimersRunOffTheSceneAndPauseOnlyAfterLeavingIt) {
    int fired = 0;
    Ref<Node> loose = makeRef<Node>();
    // An interval of 0 fires on every update. The node is in no scene and has never been in one,
    // yet its timer runs.
    loose->schedule("tick", 0, [&](float) { ++fired; });
    Scheduler::instance().update(0.1f);
    EXPECT_EQ(fired, 1);

    Ref<Scene> scene = makeRef<Scene>();
    scene->onEnter();
    scene->addChild(loose);
    // Without cleanup the timer is kept but paused, and it goes on when the node joins the scene
    // again.
    loose->removeFromParent(false);
    Scheduler::instance().update(0.1f);
    EXPECT_EQ(fired, 1);
    scene->addChild(loose);
    Scheduler::instance().update(0.1f);
    EXPECT_EQ(fired, 2);
    loose->removeFromParent();  // cleans up
    scene->addChild(loose);
    Scheduler::instance().update(0.1f);
    EXPECT_EQ(fired, 2);
    Scheduler::instance().clear();
}

TEST(Node, SchedulingAgainChangesOnlyTheIntervalAndACallbackMayUnscheduleItself) {
    Ref<Node> node = makeRef<Node>();
    std::vector<std::string> fired;
    node->schedule("tick", 1, [&](float) { fired.push_back("first"); });
    // Under a known key only the interval is taken over. The old callback stays, now due after 0.5
    // s, which is why the update below fires "first".
    node->schedule("tick", 0.5f, [&](float) { fired.push_back("second"); });
    Scheduler::instance().update(0.5f);
    EXPECT_EQ(fired, (std::vector<std::string>{"first"}));
    node->schedule("once", 0, [&](float) {
        fired.push_back("self");
        // Removes the timer while the scheduler is calling it. The timers after it and the next
        // update must not be disturbed.
        node->unschedule("once");
    });
    Scheduler::instance().update(0.5f);
    Scheduler::instance().update(0.5f);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "first", "self", "first"}));
    EXPECT_FALSE(node->isScheduled("once"));
    Scheduler::instance().clear();
}
