// A check of a reward line on a built screen: each figure keeps clear of the marks beside it whatever its length.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/scene/node.h"
#include "engine/text/label.h"

struct RewardFigure {
    engine::Label* figure;
    engine::Node* mark;  // the mark the figure follows
    engine::Node* next;  // what comes after it on the line, or null
};

// The node's box on the screen, in logical points.
inline engine::Rect screenBox(const engine::Node& node) {
    const engine::Vec2 low = node.convertToWorldSpace({0, 0});
    const engine::Vec2 high = node.convertToWorldSpace({node.contentSize().width, node.contentSize().height});
    return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

// The ink's span across on the screen, from the first pen to the last advance.
inline std::pair<float, float> inkSpan(const engine::Label& label) {
    const auto& pens = label.characterPositions();
    const std::string& text = label.string();
    const float right = pens.back().x + label.font()->metrics(static_cast<char32_t>(text.back())).advance;
    return {label.convertToWorldSpace({pens.front().x, 0}).x, label.convertToWorldSpace({right, 0}).x};
}

// Gives each figure three to five digits in turn, running a frame after each through `frame`: every one starts
// where the short one does, about a letter's space after its mark, and ends as far before the next mark.
template <class Frame>
void expectFiguresClearOfTheirMarks(std::initializer_list<RewardFigure> figures, Frame frame) {
    constexpr float kGap = 6;
    for (const RewardFigure& c : figures) {
        ASSERT_TRUE(c.figure && c.mark);
        float start = 0;
        for (const char* text : {"500", "1000", "20000"}) {
            SCOPED_TRACE(testing::Message() << c.figure->name() << " " << text);
            c.figure->setString(text);
            frame();
            const auto [left, right] = inkSpan(*c.figure);
            EXPECT_GE(left, screenBox(*c.mark).maxX() + kGap) << "clear of its mark";
            if (c.next) {
                EXPECT_LE(right + kGap, screenBox(*c.next).minX()) << "clear of the next mark";
            }
            if (start == 0) start = left;
            EXPECT_NEAR(left, start, 0.5f) << "starts where the short figure does";
        }
    }
}
