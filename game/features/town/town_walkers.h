// The players walking the town strip: a small figure for each, named "Lv.N name", wandering along the road.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/touch_dispatcher.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"

// Where a name lies on the strip, in points: along it, and the height of its foot over its own head.
struct NameSpan {
    float left = 0;
    float right = 0;
    float base = 0;
    float height = 0;
};

// How far each name rises above its place over the head, in the order given: the least that clears, by `gap`
// points each way, every name placed before it. Figures stand at different heights, so a name clears another by
// where both are drawn. Earlier names keep their place as others walk past them.
std::vector<float> nameLifts(const std::vector<NameSpan>& spans, float gap);

// A figure's sheet is read on the texture cache's worker. Until it is in, the figure walks unseen, name and all; a
// sheet that never comes leaves it unseen. The load holds the figure, so a town left before then is no matter.
// A tap on a figure asks for its player's card; it shares the touch with the strip, so a drag that starts on a
// figure still moves the town.
class TownWalker : public engine::Node, public engine::TouchHandler {
public:
    static constexpr int kOwnTag = 1000;  // the own figure's tag; also the tag of every figure's walk
    static constexpr int kTouchPriority = 3;  // the strip's own
    static constexpr float kTapSlack = 15;    // points a tap may stray, as on the strip
    // A figure for the character row of this head, or null when the head has none.
    static TownWalker* create(int headId);

    int characterId = 0;
    int headId() const { return headId_; }
    // The own figure is tagged kOwnTag, another its characterId.
    void setOwn(bool own);
    // The figure's sheet: "images/ai/AVATAR_1.plist".
    const std::string& sheet() const { return sheet_; }
    bool dressed() const { return body_ != nullptr; }
    void showName(int level, const std::string& name, bool own);
    // Where the name lies on the strip at its place over the head, or none while it is unseen.
    std::optional<NameSpan> nameSpan() const;
    // Lifts the name that many points above its place over the head, so that it clears the names beside it.
    void setNameLift(float lift);
    // Faces the way to x and walks there, then waits and walks on to a random spot of the strip.
    void walkTo(float x);
    void wander(float wait);
    // True where the figure is drawn at that point of the world.
    bool touches(engine::Vec2 world) const;
    // The figure on `strip` drawn uppermost at a point of the world, or null: where figures overlap, the one in
    // front alone takes a tap.
    static TownWalker* uppermostAt(engine::Node* strip, engine::Vec2 world);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    // Puts on the walk of the sheet, now in the sprite frame cache; a sheet without one leaves the figure unseen.
    void dress();
    void placeName();
    // The height over the figure's feet where its name stands unlifted.
    float headHeight() const;
    // The name with its plate.
    engine::Size nameSize() const;
    void nameBody();

    engine::Ref<engine::Sprite> body_;
    engine::Ref<engine::Label> name_;
    engine::Ref<engine::Sprite> nameBack_;
    std::string avatar_;
    std::string sheet_;
    bool facingLeft_ = false;
    bool own_ = false;
    int headId_ = 0;
    float nameLift_ = 0;
};

// Brings the figures on `strip` in line with the server's walking players, reusing the ones that left.
class TownWalkers {
public:
    void refresh(engine::Node* strip);
    // The own figure's name takes the player's level and name as they are now.
    void renameOwn(engine::Node* strip);
    // The own figure walks to x of the strip, clamped to the road.
    void walkOwnTo(engine::Node* strip, float x);
    // Stacks the names of figures that walk close, so that no two are drawn over each other; the own name stays low.
    void keepNamesApart();

private:
    TownWalker* make(engine::Node* strip, int id, int headId, bool own);

    std::vector<engine::Ref<TownWalker>> figures_;
    std::map<int, engine::Ref<TownWalker>> cache_;
};
