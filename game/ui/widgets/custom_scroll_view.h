// The scroll view of the game's lists: snapping to pages, a limit on the pages reached, rolling by pages from code,
// and buttons that take touches only while they show inside the view.
#pragma once

#include <vector>

#include "engine/controls/scroll_view.h"
#include "game/ui/widgets/selector.h"

enum DIR_ROLL { DIR_ROLL_UP = 0, DIR_ROLL_RIGHT = 1, DIR_ROLL_DOWN = 2, DIR_ROLL_LEFT = 3 };

// Pages are equal parts of the container along the scroll direction; a release settles on a page boundary. A
// horizontal drag changes page once it has gone a tenth of a page past a boundary in the direction of its last move,
// a vertical one a fifth. With the page count at 0 a release only brings the content back within its limits.
class CustomScrollView : public engine::ScrollView {
public:
    static constexpr float kRollShare = 0.3f;      // of a page, by one roll
    static constexpr float kRollsShare = 0.99f;    // of a page per page, by a roll of n
    static constexpr float kVisibleInset = 0.01f;  // points by which the visible rectangle is smaller on each side

    CustomScrollView();
    ~CustomScrollView() override;
    static CustomScrollView* create() { return engine::create<CustomScrollView>(); }

    void setPageNum(int pages) { pageNum_ = validPageNum_ = pages; }
    void setValidPageNum(int pages) { validPageNum_ = pages; }
    int getPageNum() const { return pageNum_; }
    void setIsOnePage(bool onePage) { onePage_ = onePage; }
    void setMoveState(bool moving) { movingEnabled_ = moving; }
    int getCurrontPageNum() const;
    int getSlideNum() const;
    bool getStoppedAnimatedScroll() const { return stopped_; }
    bool isMoved() const { return moved_; }
    engine::Vec2 lastMove() const { return lastMove_; }

    void rolling(DIR_ROLL dir);
    void rolling(DIR_ROLL dir, int pages);
    void topContent() { scrollToEdge(engine::ScrollEdge::Top); }
    void bottomContent() { scrollToEdge(engine::ScrollEdge::Bottom); }
    void leftContent() { scrollToEdge(engine::ScrollEdge::Left); }
    void rightContent() { scrollToEdge(engine::ScrollEdge::Right); }

    void setContainer(engine::Node* container) override;

    // On: the container's children are collected, and only those showing inside the view take touches.
    void setHideEvent(bool on);
    // A list button is collected; any other node has its children collected.
    void addButton(engine::Node* node);
    const std::vector<engine::Ref<engine::Node>>& collectedButtons() const { return buttons_; }
    // The button pass; nothing while hiding is off.
    void reSetButtonEvent();

    // Called with a boxed int: the share scrolled, 100 at the top edge and 0 at the bottom.
    void bindingCSprite(engine::Object* target, Selector selector) { position_ = {target, std::move(selector)}; }
    // Called with a boxed int, -1 or 1, on every frame of a glide.
    void RegisterPageLogic(engine::Object* target, Selector selector) { page_ = {target, std::move(selector)}; }

    bool hasVisibleParents() const;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    // A wheel moves the list as a drag would: a list of pages turns to the next page that way, and the buttons that
    // come into view take touches.
    bool scrollByWheel(engine::Vec2 world, float notches) override;

protected:
    void deaccelerateScrolling(float seconds) override;
    void relocateContainer(bool animated) override;
    void stoppedAnimatedScroll() override;

private:
    // Moves the container by `share` page lengths towards `dir` and lets it snap.
    void roll(DIR_ROLL dir, float share);
    float pageLength(bool vertical) const;
    void firePosition();

    bool hideButtons_ = false;
    bool stopped_ = true;
    int pageNum_ = 0;
    int validPageNum_ = 0;
    bool onePage_ = false;
    bool moved_ = false;
    bool movingEnabled_ = true;
    std::vector<engine::Ref<engine::Node>> buttons_;
    engine::Vec2 lastMove_;
    TargetSelector position_;
    TargetSelector page_;
};
