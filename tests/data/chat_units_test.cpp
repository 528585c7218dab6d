/*
 * Checks how a clickable chat unit answers touches and how a line adds up the widths of its units.
 * The units come from a frame without a texture, so the 40 x 20 rectangle alone gives them their
 * size. Touches are passed straight to the unit, and the callback counts the clicks.
 */
#include <gtest/gtest.h>

#include "game/data/model/chat_data.h"

namespace {

// A face unit of 40 x 20 points at the origin, from a frame without a texture.
FaceChatUnit* face() {
    Ref<engine::SpriteFrame> frame = engine::makeRef<engine::SpriteFrame>(nullptr, engine::Rect(0, 0, 40, 20));
    return FaceChatUnit::create(frame);
}

engine::Touch at(float x, float y) {
    engine::Touch touch;
    touch.location = engine::Vec2(x, y);
    return touch;
}

}  // namespace

TEST(ChatUnits, ATouchStrictlyInsideClicksAndTheEdgeDoesNot) {
    FaceChatUnit* unit = face();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->contentSize(), engine::Size(40, 20));
    EXPECT_FALSE(unit->onTouchBegan(at(10, 10)));  // no click target yet
    int clicks = 0;
    Ref<engine::Object> target = engine::makeRef<engine::Object>();
    unit->setClickCallBack(target, [&](BaseChatUnit* clicked) {
        EXPECT_EQ(clicked, unit);
        ++clicks;
    });
    EXPECT_TRUE(unit->onTouchBegan(at(10, 10)));
    // x = 40 lies exactly on the right edge and x = 0 on the left one, so both miss, as does 50
    // beyond it.
    EXPECT_FALSE(unit->onTouchBegan(at(40, 10)));
    EXPECT_FALSE(unit->onTouchBegan(at(0, 5)));
    EXPECT_FALSE(unit->onTouchBegan(at(50, 10)));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(FaceChatUnit::create(nullptr), nullptr);
}

TEST(ChatUnits, ALineMeasuresItsUnits) {
    ChatInfo* line = ChatInfo::create();
    line->addChatUnit(face());
    line->addChatUnit(face());
    EXPECT_EQ(line->getAllChatUnitWidth(), 80);
    line->removeAllChatUnit();
    // Removing the units must bring the width from 80 back to 0.
    EXPECT_EQ(line->getAllChatUnitWidth(), 0);
}
