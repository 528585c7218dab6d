// The scene graph's element: a placed, coloured box that owns its children, runs actions and timers, and draws.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/object.h"
#include "engine/base/scheduler.h"

namespace engine {

class Action;
class Renderer;

inline constexpr int kNoTag = -1;

// Sizes and positions are in points of the parent's space, y up. Rotation is in degrees, clockwise. A node is
// "running" while it hangs under the running scene: onEnter and onExit tell it so, and its timers and actions are held
// while it is off the scene after having been on it (a node that was never attached keeps them going).
class Node : public Object {
public:
    Node();
    ~Node() override;

    // Hierarchy. A child belongs to one parent; adding it elsewhere first takes it away from the old one. Children are
    // kept in insertion order; drawing sorts them, stably, by z-order, and leaves them sorted.
    void addChild(Node* child, int zOrder = 0, int tag = kNoTag);
    void addChild(Node* child, int zOrder, std::string_view name);
    // `cleanup` stops the child's actions and timers, and those of its children.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void reorderChild(Node* child, int zOrder);
    Node* parent() const { return parent_; }
    const std::vector<Ref<Node>>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    // The first direct child with the tag or the name, or null.
    Node* childByTag(int tag) const;
    Node* childByName(std::string_view name) const;
    // Stable order by z-order, then insertion.
    void sortChildren();

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    int zOrder() const { return zOrder_; }
    // Reorders among the siblings, as reorderChild does.
    void setZOrder(int zOrder);
    // Any object that rides on the node, owned by it.
    Object* userObject() const { return userObject_; }
    void setUserObject(Object* object) { userObject_ = object; }

    // Placement.
    Vec2 position() const { return position_; }
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    // The point of the box that sits at the position, from (0, 0) bottom left to (1, 1) top right.
    Vec2 anchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor);
    // When set, the position places the bottom left corner, whatever the anchor.
    bool ignoresAnchorForPosition() const { return ignoreAnchor_; }
    void setIgnoreAnchorForPosition(bool ignore);
    Vec2 anchorPointInPoints() const;
    Size contentSize() const { return size_; }
    virtual void setContentSize(Size size);
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    // The x scale, for callers that set both alike.
    float scale() const { return scaleX_; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, scaleY_); }
    void setScaleY(float y) { setScale(scaleX_, y); }
    float rotation() const { return rotation_; }
    void setRotation(float degrees);
    float skewX() const { return skewX_; }
    float skewY() const { return skewY_; }
    void setSkew(float xDegrees, float yDegrees);
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    // True when the node and all its ancestors are visible.
    bool isVisibleOnScreen() const;

    // Colour and opacity (0 to 255). A parent passes them on to its children only when told to: a translucent panel
    // keeps its children opaque unless it cascades.
    Color color() const { return color_; }
    virtual void setColor(Color color) { color_ = color; }
    std::uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    bool cascadesOpacity() const { return cascadeOpacity_; }
    void setCascadeOpacity(bool cascade) { cascadeOpacity_ = cascade; }
    bool cascadesColor() const { return cascadeColor_; }
    void setCascadeColor(bool cascade) { cascadeColor_ = cascade; }
    // What the node is drawn with, after what its ancestors pass on.
    std::uint8_t displayedOpacity() const;
    Color displayedColor() const;

    // Space conversion. These ignore cameras: a camera scrolls drawing only.
    Transform nodeToParentTransform() const;
    Transform nodeToWorldTransform() const;
    Transform worldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    // Relative to the anchor point instead of the bottom left.
    Vec2 convertToNodeSpaceAR(Vec2 world) const;
    Vec2 convertToWorldSpaceAR(Vec2 local) const;
    // The box in the parent's space.
    Rect boundingBox() const;
    // Where the node's points are drawn in the scene: its world transform with the cameras of the node and its
    // ancestors applied, as visit applies them.
    Transform drawnTransform() const;
    // True when the world point lies in the node's box (edges included). A node at scale 0 contains nothing.
    bool containsWorldPoint(Vec2 world) const;

    // Moves what the node and its children draw by minus the offset, as a camera looking at `offset` would.
    Vec2 cameraOffset() const { return camera_; }
    void setCameraOffset(Vec2 offset) { camera_ = offset; }

    // Lifecycle. Overrides call the base first.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Stops the node's actions and timers, and those of its children.
    virtual void cleanup();

    // Actions, driven by the director's frames at the scheduler's time scale.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* actionByTag(int tag) const;
    int runningActionCount() const;

    // Timers with the node as target; see Scheduler. scheduleUpdate calls update() every frame.
    void schedule(std::string_view key, float interval, Scheduler::Callback callback);
    void scheduleOnce(std::string_view key, float delay, std::function<void()> callback);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float seconds) { (void)seconds; }
    void pauseTimersAndActions();
    void resumeTimersAndActions();

    // Drawing. visit draws the node and its children when visible: children below z-order 0, then draw(), then the
    // rest. `parent` maps the parent's space to the target's; `opacity` and `color` are what the parent passes on.
    virtual void visit(Renderer& renderer, const Transform& parent, std::uint8_t opacity, Color color);
    // Draws the node alone. `transform` maps its space to the target's; `opacity` and `color` are its displayed ones.
    virtual void draw(Renderer& renderer, const Transform& transform, std::uint8_t opacity, Color color);
    // Visits the node as the root of a drawing: its parent's transform and colour are left out.
    void visitAsRoot(Renderer& renderer);

    // Counts the nodes that the last visit reached, for statistics.
    static int visitedLastFrame();
    static void resetVisitCount();
    // The nodes in being, in a scene's tree or not: one that is kept alive after it left the tree still counts.
    static int alive();

protected:
    // The transform that visit would hand to draw: the parent's, this node's, and this node's camera.
    Transform drawTransform(const Transform& parent) const;

private:
    // Counts each node in being, copies included.
    struct Census {
        Census();
        Census(const Census&);
        Census& operator=(const Census&) = default;
        ~Census();
    };

    void detachChild(std::size_t index, bool cleanup);
    void insertChild(Node* child, int zOrder);
    void markTransformDirty() { transformDirty_ = true; }

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    bool childrenSorted_ = true;
    std::uint64_t arrival_ = 0;
    int zOrder_ = 0;
    int tag_ = kNoTag;
    std::string name_;
    Ref<Object> userObject_;

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    float skewX_ = 0, skewY_ = 0;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    mutable bool transformDirty_ = true;
    mutable Transform local_;
    Vec2 camera_;

    Color color_ = kWhite;
    std::uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;

    bool running_ = false;
    bool wasRunning_ = false;
    Census census_;
};

// Multiplies colours component by component, as cascading does.
Color multiply(Color a, Color b);

}  // namespace engine
