// A row of picture tabs in which the selected tab stands flat, raised and in front, and the tabs beside it are drawn
// squeezed as if turned away; a tap on a side tab slides and reshapes them all so that it becomes the selected one.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "game/ui/widgets/scene_touch.h"

// Corners in the order top-left, bottom-left, top-right, bottom-right, in the node's own points.
using DistortCorners = std::array<engine::Vec2, 4>;

// A sprite whose four drawn corners move freely, and which reports a tap between its current left and right edges.
class DistortNode : public SceneTouch<engine::Sprite> {
public:
    static constexpr int kFirstTouchPriority = -1;

    DistortNode() { setSceneTouch(true, kFirstTouchPriority, true); }
    static DistortNode* create(std::string_view file);

    void distort(engine::Vec2 tl, engine::Vec2 bl, engine::Vec2 tr, engine::Vec2 br);
    const DistortCorners& corners() const { return corners_; }
    DistortCorners original() const;
    engine::Vec2 getDistort_tl(float f) const;
    engine::Vec2 getDistort_bl(float f) const;
    engine::Vec2 getDistort_tr(float f) const;
    engine::Vec2 getDistort_br(float f) const;
    void distortLeft(float f);
    void distortRight(float f);
    void resetDistort();
    // Called with the node on a tap.
    void setSelector(std::function<void(DistortNode*)> onTap) { onTap_ = std::move(onTap); }
    void setTouchPriority(int priority) { setSceneTouch(true, priority, true); }
    int getTouchPriority() const { return touchPriority(); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void draw(engine::Renderer& renderer, const engine::Transform& transform, std::uint8_t opacity,
              engine::Color color) override;

private:
    DistortCorners corners_{};
    std::function<void(DistortNode*)> onTap_;
};

// Moves the four corners of a DistortNode by the given offsets; a change that something else makes meanwhile is kept.
class DistortMoveBy : public engine::FiniteAction {
public:
    DistortMoveBy(float seconds, DistortCorners by) : FiniteAction(seconds), delta_(by) {}
    static DistortMoveBy* create(float seconds, DistortCorners by);
    // The same time with every offset negated.
    DistortMoveBy* reverse() const;
    void start(engine::Node* target) override;
    void update(float progress) override;

protected:
    DistortCorners delta_;
    DistortCorners start_{};
    DistortCorners previous_{};
    DistortNode* node_ = nullptr;
};

// Moves the four corners of a DistortNode to the given ones.
class DistortMoveTo : public DistortMoveBy {
public:
    DistortMoveTo(float seconds, DistortCorners to) : DistortMoveBy(seconds, {}), to_(to) {}
    static DistortMoveTo* create(float seconds, DistortCorners to);
    void start(engine::Node* target) override;

private:
    DistortCorners to_;
};

class DistortTab : public engine::Layer {
public:
    static constexpr float kLayoutSeconds = 0.3f;
    static constexpr float kClickSeconds = 0.2f;

    static DistortTab* create(const std::vector<std::string>& pictures, int step);
    bool init(const std::vector<std::string>& pictures, int step);

    // False while a tab still moves.
    bool setDistort(int index, float squeeze);
    void clickAction(int index);
    int getTabSize() const { return static_cast<int>(tabs_.size()); }
    int getSeletIndex() const { return selected_; }
    bool isActionEnd() const;
    // Called with the tab and the new index when a tap changes the selection.
    void setSelector(std::function<void(DistortTab*, int)> onSelect) { onSelect_ = std::move(onSelect); }
    const std::vector<engine::Ref<DistortNode>>& tabs() const { return tabs_; }
    engine::Vec2 placeOf(int index) const;

private:
    void onClickCallback(DistortNode* node);
    int zOf(int index) const;

    std::vector<engine::Ref<DistortNode>> tabs_;
    int step_ = 0;
    int selected_ = 0;
    float squeeze_ = 0;
    std::function<void(DistortTab*, int)> onSelect_;
};
