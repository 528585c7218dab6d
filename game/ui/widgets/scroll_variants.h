// The smaller scroll views: one that forgets its touches on leaving and jumps to its edges, one with its own glide
// and page snap, one that settles on whole items at a fixed speed and reports the item, and the ring layout.
#pragma once

#include "engine/controls/scroll_view.h"
#include "game/ui/widgets/selector.h"

// Ignores touches while an ancestor is hidden; leaving the scene drops its touches.
class CustomScrollView2 : public engine::ScrollView {
public:
    static CustomScrollView2* create() { return engine::create<CustomScrollView2>(); }

    void onResetTouch();
    void toContentTop(bool animated) { scrollToEdge(engine::ScrollEdge::Top, animated); }
    void toContentBottom(bool animated) { scrollToEdge(engine::ScrollEdge::Bottom, animated); }
    void toContentLeft(bool animated) { scrollToEdge(engine::ScrollEdge::Left, animated); }
    void toContentRight(bool animated) { scrollToEdge(engine::ScrollEdge::Right, animated); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onExit() override;
};

// A CustomScrollView2 that glides one step past its limits before springing back, and snaps to pages by the sign of
// its last step when it has pages.
class CustomScrollView21 : public CustomScrollView2 {
public:
    static CustomScrollView21* create() { return engine::create<CustomScrollView21>(); }

    void setPageNum(int pages) { pageNum_ = validPageNum_ = pages; }
    void setIsOnePage(bool onePage) { onePage_ = onePage; }
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    void deaccelerateScrolling(float seconds) override;
    void relocateContainer(bool animated) override;

private:
    int pageNum_ = 0;
    int validPageNum_ = 0;
    bool onePage_ = false;
};

// Every release settles on a whole item at kSpeed points a second, and a new item number (from 1) is reported.
class CustomScrollView3 : public engine::ScrollView {
public:
    static CustomScrollView3* create() { return engine::create<CustomScrollView3>(); }

    void setPageSize(engine::Size size) { item_ = size; }
    void setSpeed(int pointsPerSecond) { speed_ = pointsPerSecond; }
    int currentItem() const { return current_; }
    // Called with the item number.
    void setPageChangedCallBack(engine::Object* target, std::function<void(float item)> handler);
    void scrollToPage(int item, bool jump, float seconds);
    void callHandler();
    void topContent() { scrollToEdge(engine::ScrollEdge::Top); }
    void bottomContent() { scrollToEdge(engine::ScrollEdge::Bottom); }
    void leftContent() { scrollToEdge(engine::ScrollEdge::Left); }
    void rightContent() { scrollToEdge(engine::ScrollEdge::Right); }

    void onTouchEnded(const engine::Touch& touch) override;

private:
    engine::Size item_{100, 100};
    int speed_ = 800;
    int current_ = 1;
    engine::Ref<engine::Object> target_;
    std::function<void(float)> handler_;
};

// Places the children of a node evenly on a circle and turns the ring so that a chosen child comes to the front.
class CCRollView {
public:
    static constexpr float kTurnSeconds = 1;

    void initRollView(engine::Node* ring, float startAngle, float radius, bool absolute);
    void setRed(float value, bool absolute);
    void updatePerson();
    static engine::Vec2 getAnglePosition(float radius, float degrees);
    void rollViewEvent(engine::Node* child);
    float radius() const { return radius_; }

private:
    engine::Ref<engine::Node> ring_;
    float radius_ = 0;
    float startAngle_ = 0;
};
