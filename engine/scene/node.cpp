/*
 * Keeps the scene tree: parents hold references to their children, children point back with a
 * plain pointer. Being in the running scene spreads down the tree through onEnter and onExit,
 * which also resume and pause the timers and actions that the scheduler and the action manager
 * keep for each node. Setters only mark the local transform dirty, and it is rebuilt when next
 * asked for; children are likewise sorted only at the next visit. Callbacks may change the tree
 * while it is being walked, so the enter, exit and cleanup walks go over copies of the child list.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/action_manager.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

// Shared by all nodes and raised at each insertion or reorder, so no two children tie when their z
// orders are equal.
std::uint64_t nextArrival = 0;
// A stencil counts twice per drawing, because ClippingNode visits it in both passes.
int visited = 0;
int nodesAlive = 0;

constexpr std::string_view kUpdateKey = "update";

}  // namespace

Color multiply(Color a, Color b) {
    // 255 is neutral: white leaves the other colour as it is, while 128 with 128 gives about 64.
    return {a.r * b.r / 255, a.g * b.g / 255, a.b * b.b / 255, a.a * b.a / 255};
}

Node::Census::Census() {
    ++nodesAlive;
}

// A copied node must count as well, because its destructor takes one off.
Node::Census::Census(const Census&) {
    ++nodesAlive;
}

Node::Census::~Census() {
    --nodesAlive;
}

int Node::alive() {
    return nodesAlive;
}

Node::Node() = default;

Node::~Node() {
    // Children that others still hold must not point back at a dead parent.
    for (auto& child : children_) {
        if (child->running_) child->onExit();
        child->parent_ = nullptr;
    }
    ActionManager::instance().removeAll(this);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child || child == this) return;
    // Leaving the old parent may drop the last reference to the child; this one carries it over to
    // the new list. Cleanup is off for the move, so its timers and actions survive.
    const Ref<Node> keep(child);
    if (child->parent_) child->removeFromParent(false);
    if (tag != kNoTag) child->tag_ = tag;
    insertChild(child, zOrder);
}

void Node::addChild(Node* child, int zOrder, std::string_view name) {
    if (!child || child == this) return;
    const Ref<Node> keep(child);
    if (child->parent_) child->removeFromParent(false);
    // Unlike the tag in the other overload, the name is overwritten even when it is empty.
    child->name_ = name;
    insertChild(child, zOrder);
}

void Node::insertChild(Node* child, int zOrder) {
    child->zOrder_ = zOrder;
    child->arrival_ = ++nextArrival;
    child->parent_ = this;
    children_.emplace_back(child);
    childrenSorted_ = false;
    // Comes last, so that the child's onEnter already finds its parent and its place in the list.
    if (running_) child->onEnter();
}

void Node::detachChild(std::size_t index, bool cleanup) {
    // Holds the child until the end, since erasing it from the list may release the last other
    // reference. The parent pointer is cleared only after onExit and cleanup, which can therefore
    // still use it.
    const Ref<Node> child = children_[index];
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    // onExit may have changed the list.
    auto where = std::find(children_.begin(), children_.end(), child);
    if (where != children_.end()) children_.erase(where);
}

void Node::removeChild(Node* child, bool cleanup) {
    auto where = std::find(children_.begin(), children_.end(), child);
    if (where != children_.end()) detachChild(static_cast<std::size_t>(where - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = childByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // The list is emptied before any callback runs, so a child that an onExit adds here goes into
    // the new list and stays.
    const auto children = std::exchange(children_, {});
    for (const auto& child : children) {
        if (child->running_) child->onExit();
        if (cleanup) child->cleanup();
        child->parent_ = nullptr;
    }
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->parent_ != this) return;
    child->zOrder_ = zOrder;
    // A new arrival number puts the child in front of its equals: with A, B and C all at 0,
    // reordering A to 0 gives B, C, A.
    child->arrival_ = ++nextArrival;
    childrenSorted_ = false;
}

void Node::setZOrder(int zOrder) {
    if (parent_) {
        // Goes through the parent, whose list has to be marked unsorted.
        parent_->reorderChild(this, zOrder);
    } else {
        zOrder_ = zOrder;
    }
}

Node* Node::childByTag(int tag) const {
    // Looks at direct children only. Among equal tags the first in the list wins, and sorting can
    // change which one that is.
    for (const auto& child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::childByName(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

void Node::sortChildren() {
    if (childrenSorted_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const Ref<Node>& a, const Ref<Node>& b) {
        return a->zOrder_ != b->zOrder_ ? a->zOrder_ < b->zOrder_ : a->arrival_ < b->arrival_;
    });
    childrenSorted_ = true;
}

void Node::setPosition(Vec2 position) {
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
    markTransformDirty();
}

void Node::setIgnoreAnchorForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    markTransformDirty();
}

Vec2 Node::anchorPointInPoints() const {
    return {anchor_.x * size_.width, anchor_.y * size_.height};
}

void Node::setContentSize(Size size) {
    size_ = size;
    markTransformDirty();
}

void Node::setScale(float x, float y) {
    scaleX_ = x;
    scaleY_ = y;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

void Node::setSkew(float xDegrees, float yDegrees) {
    skewX_ = xDegrees;
    skewY_ = yDegrees;
    markTransformDirty();
}

bool Node::isVisibleOnScreen() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->visible_) return false;
    }
    return true;
}

std::uint8_t Node::displayedOpacity() const {
    float opacity = opacity_;
    // Stops at the first ancestor that does not cascade; those above it have no say. The fraction
    // is kept until the end, so 200 under 200 gives 157 here, while visit cuts it off at each
    // level and draws with 156.
    for (const Node* node = parent_; node && node->cascadeOpacity_; node = node->parent_) {
        opacity = opacity * node->opacity_ / 255;
    }
    return static_cast<std::uint8_t>(std::lround(opacity));
}

Color Node::displayedColor() const {
    Color color = color_;
    for (const Node* node = parent_; node && node->cascadeColor_; node = node->parent_) {
        color = multiply(color, node->color_);
    }
    return color;
}

Transform Node::nodeToParentTransform() const {
    // Each setter of a value used below must mark the transform dirty, or this returns the old
    // matrix.
    if (!transformDirty_) return local_;
    const Vec2 anchor = ignoreAnchor_ ? Vec2() : anchorPointInPoints();
    // Clockwise degrees turn the other way from the maths convention.
    const float radians = -toRadians(rotation_);
    const float cosine = std::cos(radians), sine = std::sin(radians);
    // Rotation times scale, multiplied out. At 90 degrees the x axis (1, 0) turns to (0, -1),
    // which is clockwise with y pointing up.
    Transform t{cosine * scaleX_, sine * scaleX_, -sine * scaleY_, cosine * scaleY_, 0, 0};
    if (skewX_ != 0 || skewY_ != 0) {
        const Transform skew{1, std::tan(toRadians(skewY_)), std::tan(toRadians(skewX_)), 1, 0, 0};
        const Transform rotate{cosine, sine, -sine, cosine, 0, 0};
        const Transform scale{scaleX_, 0, 0, scaleY_, 0, 0};
        // Points are scaled first, then skewed, then rotated. Without skew the product equals the
        // short form above.
        t = rotate * skew * scale;
    }
    // The anchor sits at the position.
    t.tx = position_.x - (t.a * anchor.x + t.c * anchor.y);
    // With size 100 x 50, anchor (0.5, 0.5), scale 2 and position (200, 100), the offset is (100,
    // 50), and the anchor point (50, 25) lands on (200, 100).
    t.ty = position_.y - (t.b * anchor.x + t.d * anchor.y);
    if (ignoreAnchor_) {
        t.tx = position_.x;
        t.ty = position_.y;
    }
    local_ = t;
    transformDirty_ = false;
    return local_;
}

Transform Node::nodeToWorldTransform() const {
    Transform world = nodeToParentTransform();
    // Cameras are not part of this chain; drawnTransform includes them.
    for (const Node* node = parent_; node; node = node->parent_) world = node->nodeToParentTransform() * world;
    return world;
}

Transform Node::worldToNodeTransform() const {
    return nodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    return worldToNodeTransform().apply(world);
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
    return nodeToWorldTransform().apply(local);
}

Vec2 Node::convertToNodeSpaceAR(Vec2 world) const {
    // The AR variants measure from the anchor point instead of the bottom left corner, even when
    // the node ignores its anchor for the position.
    return convertToNodeSpace(world) - anchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(Vec2 local) const {
    return convertToWorldSpace(local + anchorPointInPoints());
}

Transform Node::drawnTransform() const {
    // Starts with this node's own camera, so it tells where the node's content is drawn, which
    // differs from nodeToWorldTransform once any camera in the chain has moved.
    Transform drawn = drawTransform({});
    for (const Node* node = parent_; node; node = node->parent_) drawn = node->drawTransform({}) * drawn;
    return drawn;
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect(Vec2(), size_));
}

bool Node::containsWorldPoint(Vec2 world) const {
    const Transform toWorld = nodeToWorldTransform();
    // A scale of 0 here or in an ancestor flattens the box, and such a matrix has no inverse.
    if (toWorld.determinant() == 0) return false;
    return Rect(Vec2(), size_).contains(toWorld.inverse().apply(world));
}

void Node::onEnter() {
    running_ = true;
    // On the first entry there is nothing to resume: onExit is what pauses, and timers set before
    // then were not held back by this node.
    if (wasRunning_) resumeTimersAndActions();
    wasRunning_ = true;
    const auto children = children_;
    for (const auto& child : children) {
        // A child added during this walk has already entered through insertChild, because running_
        // is set, and one that was removed no longer has this parent. Both are skipped.
        if (!child->running_ && child->parent_ == this) child->onEnter();
    }
}

void Node::onExit() {
    // Cleared before the children are told, so a child added from an onExit does not enter.
    running_ = false;
    pauseTimersAndActions();
    const auto children = children_;
    for (const auto& child : children) {
        if (child->running_) child->onExit();
    }
}

void Node::cleanup() {
    // Covers the whole subtree through the recursion below, and does not touch the running state;
    // callers that take a node off the stage call onExit first.
    ActionManager::instance().removeAll(this);
    Scheduler::instance().unscheduleAll(this);
    const auto children = children_;
    for (const auto& child : children) child->cleanup();
}

Action* Node::runAction(Action* action) {
    ActionManager::instance().add(action, this);
    // An action given to a node that has left the stage waits for the next onEnter. Before the
    // first entry it is not paused.
    if (wasRunning_ && !running_) ActionManager::instance().pause(this);
    return action;
}

void Node::stopAllActions() {
    ActionManager::instance().removeAll(this);
}

void Node::stopAction(Action* action) {
    ActionManager::instance().remove(action);
}

void Node::stopActionByTag(int tag) {
    ActionManager::instance().removeByTag(tag, this);
}

Action* Node::actionByTag(int tag) const {
    return ActionManager::instance().find(tag, this);
}

int Node::runningActionCount() const {
    return ActionManager::instance().count(this);
}

void Node::schedule(std::string_view key, float interval, Scheduler::Callback callback) {
    Scheduler::instance().schedule(this, key, interval, std::move(callback));
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> callback) {
    Scheduler::instance().scheduleOnce(this, key, delay, std::move(callback));
}

void Node::unschedule(std::string_view key) {
    Scheduler::instance().unschedule(this, key);
}

bool Node::isScheduled(std::string_view key) const {
    return Scheduler::instance().isScheduled(this, key);
}

void Node::scheduleUpdate() {
    // The callback keeps a plain pointer to the node, so the timer must not outlive it; cleanup()
    // removes it with the node's other timers.
    schedule(kUpdateKey, 0, [this](float seconds) { update(seconds); });
}

void Node::unscheduleUpdate() {
    unschedule(kUpdateKey);
}

void Node::pauseTimersAndActions() {
    Scheduler::instance().setPaused(this, true);
    ActionManager::instance().pause(this);
}

void Node::resumeTimersAndActions() {
    Scheduler::instance().setPaused(this, false);
    ActionManager::instance().resume(this);
}

Transform Node::drawTransform(const Transform& parent) const {
    Transform transform = parent * nodeToParentTransform();
    // Multiplied on the right, so it moves the content in the node's own units: a camera at (10,
    // 0) shifts the drawing and the children 10 points to the left.
    if (camera_ != Vec2()) transform = transform * Transform{1, 0, 0, 1, -camera_.x, -camera_.y};
    return transform;
}

void Node::visit(Renderer& renderer, const Transform& parent, std::uint8_t opacity, Color color) {
    // Leaves out the whole subtree, which then does not count as visited either.
    if (!visible_) return;
    ++visited;
    sortChildren();
    const Transform transform = drawTransform(parent);
    const auto shownOpacity = static_cast<std::uint8_t>(opacity_ * opacity / 255);
    const Color shownColor = multiply(color_, color);
    // Without cascading, children start again at 255: a node at 128 under full opacity passes on
    // 128 with it and 255 without.
    const std::uint8_t passedOpacity = cascadeOpacity_ ? shownOpacity : 255;
    const Color passedColor = cascadeColor_ ? shownColor : kWhite;
    std::size_t i = 0;
    // Needs the sorted list: children below 0 draw behind the node itself, and the second loop
    // goes on from the same index with the rest. With z orders -1, 0 and 2, the node draws after
    // the first child.
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) {
        children_[i]->visit(renderer, transform, passedOpacity, passedColor);
    }
    draw(renderer, transform, shownOpacity, shownColor);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, transform, passedOpacity, passedColor);
}

void Node::draw(Renderer&, const Transform&, std::uint8_t, Color) {}

void Node::visitAsRoot(Renderer& renderer) {
    // The identity, full opacity and white are neutral, so the root shows with its own values
    // alone.
    visit(renderer, Transform{}, 255, kWhite);
}

int Node::visitedLastFrame() {
    // Counts since the last reset; the director resets it before each drawing and reads it
    // afterwards.
    return visited;
}

void Node::resetVisitCount() {
    visited = 0;
}

}  // namespace engine
