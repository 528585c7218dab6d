/*
 * Draws pictures as quads with movable corners and arranges them as overlapping tabs around a
 * selected one. A layout call stores the selection and the squeeze, and later taps reuse that
 * squeeze, so it has to come before the first tap for side tabs to look turned. A tap runs from
 * the node's touch handler through its callback to the tab row, which starts one action per tab
 * and then tells its listener. Each action is tagged with its tab's index, and that is how the row
 * knows whether anything still moves.
 */
#include "game/ui/widgets/distort_tab.h"

#include <cmath>

#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"

DistortNode* DistortNode::create(std::string_view file) {
    engine::Sprite* plain = engine::Sprite::create(file);
    if (!plain) return nullptr;
    auto* node = engine::create<DistortNode>();
    node->setSpriteFrame(plain->spriteFrame());
    node->resetDistort();
    return node;
}

DistortCorners DistortNode::original() const {
    const engine::Size s = contentSize();
    return {engine::Vec2(0, s.height), engine::Vec2(0, 0), engine::Vec2(s.width, s.height), engine::Vec2(s.width, 0)};
}

// The factor moves a corner towards the centre: 0 is the sprite's own corner, 0.5 the centre. For
// a 100 by 80 picture, 0.1 gives (10, 72) here and (10, 8) for the bottom-left, so a squeezed left
// edge is 64 high instead of 80. The other three mirror this.
engine::Vec2 DistortNode::getDistort_tl(float f) const {
    const engine::Size s = contentSize();
    return {f * s.width, s.height - f * s.height};
}
engine::Vec2 DistortNode::getDistort_bl(float f) const {
    const engine::Size s = contentSize();
    return {f * s.width, f * s.height};
}
engine::Vec2 DistortNode::getDistort_tr(float f) const {
    const engine::Size s = contentSize();
    return {s.width - f * s.width, s.height - f * s.height};
}
engine::Vec2 DistortNode::getDistort_br(float f) const {
    const engine::Size s = contentSize();
    return {s.width - f * s.width, f * s.height};
}

void DistortNode::distort(engine::Vec2 tl, engine::Vec2 bl, engine::Vec2 tr, engine::Vec2 br) {
    corners_ = {tl, bl, tr, br};
}

void DistortNode::distortLeft(float f) {
    corners_[0] = getDistort_tl(f);
    corners_[1] = getDistort_bl(f);
}

void DistortNode::distortRight(float f) {
    corners_[2] = getDistort_tr(f);
    corners_[3] = getDistort_br(f);
}

void DistortNode::resetDistort() {
    corners_ = original();
}

bool DistortNode::onTouchBegan(const engine::Touch& touch) {
    if (!isVisible() || !onTap_) return false;
    const engine::Vec2 at = convertToNodeSpace(touch.location);
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    // Between the current, squeezed, left and right edges.
    if (!(corners_[0].x < static_cast<float>(x) && static_cast<float>(x) < corners_[2].x)) return false;
    // The coordinates are cut to whole points and the bounds are exclusive, so a tap less than one
    // point above the lower edge does not count. The height is the full one, even where an edge is
    // squeezed.
    if (!(y > 0 && y < static_cast<int>(contentSize().height))) return false;
    // The callback may drop the last other reference to this node, so one is held until it
    // returns.
    const engine::Ref<engine::Node> keep(this);
    onTap_(this);
    return true;
}

void DistortNode::draw(engine::Renderer& renderer, const engine::Transform& transform, std::uint8_t opacity,
                       engine::Color color) {
    if (!spriteFrame() || opacity == 0) return;
    // The sprite's quad in its own order (bottom-left, bottom-right, top-left, top-right), with the corners moved.
    auto quad = Sprite::quad(transform, engine::vertexColor(color, opacity));
    // Only the positions are replaced; the quad keeps its texture coordinates, so the whole
    // picture is pressed into the moved corners.
    const std::array<engine::Vec2, 4> moved = {corners_[1], corners_[3], corners_[0], corners_[2]};
    for (std::size_t i = 0; i < quad.size(); ++i) quad[i].position = transform.apply(moved[i]);
    renderer.drawQuad({texture(), program(), blendFunc()}, quad);
}

DistortMoveBy* DistortMoveBy::create(float seconds, DistortCorners by) {
    return engine::create<DistortMoveBy>(seconds, by);
}

DistortMoveBy* DistortMoveBy::reverse() const {
    DistortCorners back = delta_;
    for (engine::Vec2& corner : back) corner = corner * -1.0f;
    return create(duration(), back);
}

void DistortMoveBy::start(engine::Node* target) {
    FiniteAction::start(target);
    // On a target of another type the node stays null and the updates do nothing.
    node_ = dynamic_cast<DistortNode*>(target);
    if (node_) start_ = previous_ = node_->corners();
}

void DistortMoveBy::update(float progress) {
    if (!node_) return;
    DistortCorners now;
    const DistortCorners& current = node_->corners();
    for (std::size_t i = 0; i < now.size(); ++i) {
        // What others added since the last update goes into the start point. With an offset of 10
        // from 0, half way writes 5; if something then moves the corner to 8, the start becomes 3
        // and the action ends at 13.
        start_[i] = start_[i] + (current[i] - previous_[i]);
        now[i] = start_[i] + delta_[i] * progress;
        previous_[i] = now[i];
    }
    node_->distort(now[0], now[1], now[2], now[3]);
}

DistortMoveTo* DistortMoveTo::create(float seconds, DistortCorners to) {
    return engine::create<DistortMoveTo>(seconds, to);
}

void DistortMoveTo::start(engine::Node* target) {
    DistortMoveBy::start(target);
    if (!node_) return;
    // The offsets can only be worked out here, since they depend on where the corners stand when
    // the action begins; the base start has to run first because it finds the node.
    for (std::size_t i = 0; i < delta_.size(); ++i) delta_[i] = to_[i] - node_->corners()[i];
}

DistortTab* DistortTab::create(const std::vector<std::string>& pictures, int step) {
    engine::Ref<DistortTab> tab(new DistortTab);
    if (!tab->init(pictures, step)) return nullptr;
    engine::keepUntilFrameEnd(tab);
    return tab;
}

bool DistortTab::init(const std::vector<std::string>& pictures, int step) {
    step_ = step;
    tabs_.clear();
    const int n = static_cast<int>(pictures.size());
    for (int i = 0; i < n; ++i) {
        DistortNode* node = DistortNode::create(pictures[static_cast<std::size_t>(i)]);
        if (!node) continue;
        addChild(node, n - i);
        const engine::Size s = node->contentSize();
        // The tabs begin piled up to the left, each 1% of its width further right than the one
        // before: at width 200 the first two centres are at -100 and -98. The layout call slides
        // them to their places.
        node->setPosition(s.width / 2 + s.width / 100 * static_cast<float>(i) - s.width, s.height / 2);
        node->setSelector([this](DistortNode* tapped) { onClickCallback(tapped); });
        // The tag counts loaded pictures, not given ones, so it stays a valid index when a picture
        // is skipped.
        node->setTag(static_cast<int>(tabs_.size()));
        tabs_.emplace_back(node);
    }
    if (!tabs_.empty()) {
        const engine::Size last = tabs_.back()->contentSize();
        setContentSize({last.width / 2 + static_cast<float>(step_ * (n + 1)), last.height});
    }
    return true;
}

// The selected tab gets one free step on either side. With width 200, step 50 and tab 1 selected,
// tabs 0 to 3 are centred at 100, 200, 300 and 350. The index must be that of an existing tab.
engine::Vec2 DistortTab::placeOf(int i) const {
    const engine::Size s = tabs_[static_cast<std::size_t>(i)]->contentSize();
    const auto step = static_cast<float>(step_);
    if (i < selected_) return {s.width / 2 + step * static_cast<float>(i), s.height / 2};
    if (i == selected_) return {s.width / 2 + step * static_cast<float>(selected_ + 1), s.height / 2 + s.height / 20};
    return {s.width / 2 + step * static_cast<float>(i + 2), s.height / 2};
}

// The order rises towards the selected tab from both sides, and n + 1 puts that one above all.
// With four tabs and tab 1 selected it is 0, 5, 2, 1.
int DistortTab::zOf(int i) const {
    const int n = getTabSize();
    if (i < selected_) return i;
    if (i == selected_) return n + 1;
    return n - i;
}

bool DistortTab::isActionEnd() const {
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        if (tabs_[i]->actionByTag(static_cast<int>(i))) return false;
    }
    return true;
}

// A refused call changes nothing, and an index out of range selects the first tab. The corners
// jump to their new shape at once; only the positions are animated.
bool DistortTab::setDistort(int index, float squeeze) {
    if (tabs_.empty() || !isActionEnd()) return false;
    if (index < 0 || index >= getTabSize()) index = 0;
    selected_ = index;
    squeeze_ = squeeze;
    for (int i = 0; i < getTabSize(); ++i) {
        DistortNode* tab = tabs_[static_cast<std::size_t>(i)];
        if (i < selected_) tab->distortRight(squeeze);
        if (i > selected_) tab->distortLeft(squeeze);
        if (i == selected_) tab->resetDistort();
        tab->setZOrder(zOf(i));
        engine::FiniteAction* move = engine::moveTo(kLayoutSeconds, placeOf(i));
        move->setTag(i);
        tab->runAction(move);
    }
    return true;
}

void DistortTab::clickAction(int index) {
    selected_ = index;
    if (tabs_.empty() || index < 0 || index >= getTabSize()) return;
    for (int i = 0; i < getTabSize(); ++i) {
        DistortNode* tab = tabs_[static_cast<std::size_t>(i)];
        const DistortCorners flat = tab->original();
        DistortCorners to = flat;
        // Targets name all four corners, so an edge squeezed under the old selection flattens
        // while the other one closes. Going from tab 1 to tab 2, tab 1 gets a squeezed right edge
        // and tab 2 loses its squeezed left one.
        if (i < selected_) to = {flat[0], flat[1], tab->getDistort_tr(squeeze_), tab->getDistort_br(squeeze_)};
        if (i > selected_) to = {tab->getDistort_tl(squeeze_), tab->getDistort_bl(squeeze_), flat[2], flat[3]};
        tab->setZOrder(zOf(i));
        engine::FiniteAction* both =
            engine::spawn({engine::moveTo(kClickSeconds, placeOf(i)), DistortMoveTo::create(kClickSeconds, to)});
        // The tag goes on the combined action, so the row counts as moving until both slide and
        // reshape are done.
        both->setTag(i);
        tab->runAction(both);
    }
}

void DistortTab::onClickCallback(DistortNode* node) {
    if (!node) return;
    const int index = node->tag();
    engine::Log::info("DistortTab::onClickCallback : {}", index);
    // Taps on the selected tab or during a move are dropped here, though the node has already
    // claimed the touch.
    if (index == selected_ || !isActionEnd()) return;
    clickAction(index);
    // The listener runs after the selection has changed, so it reads the new index, but the tabs
    // have only just begun to move.
    if (onSelect_) onSelect_(this, index);
}
