/*
 * Fits a speech bubble to its line of text. fill sets the text through setLine, which settles font
 * size, wrapping and height, and then places the band's pieces by the measured width; the text
 * must come first because the width depends on it.
 */
#include "game/features/instances/instance_dialog.h"

#include <algorithm>

#include "game/features/instances/instance_logic.h"

const char* UIInstanceDialogBubble::layoutFor(int side) {
    switch (side) {
        case 1: return "20130603/Files/Instance/UIInstanceDialogScrollView1.ccbi";
        case 2: return "20130603/Files/Instance/UIInstanceDialogScrollView2.ccbi";
        default: return "20130603/Files/Instance/UIInstanceDialogScrollView3.ccbi";
    }
}

float UIInstanceDialogBubble::bubbleWidth(float textWidth) {
    // A text 100 wide gives 120 and is raised to 240; 300 gives 320; 600 is cut to 560.
    return std::clamp(textWidth + 20, kMinWidth, kMaxWidth);
}

void UIInstanceDialogBubble::setLine(const std::string& line) {
    // Size 0 means the layout's own values have not been taken yet. They must be read before the
    // first change, because a wrapped line overwrites them.
    if (textSize_ == 0) {
        textSize_ = text->fontSize();
        textY_ = text->position().y;
        bandHeight_ = back2->contentSize().height;
    }
    text->setFontSize(textSize_);
    // Lifts an earlier wrap, so that the width measured below is that of a single line.
    text->setDimensions({});
    text->setString(line);
    text->setPosition(text->position().x, textY_);
    const float room = kMaxWidth - 20;
    if (text->contentSize().width > room) {
        // A wrapped text stands in the middle of the band: its own place, a little above the middle, suits one line.
        text->setFontSize(kWrappedTextSize);
        text->setDimensions({room, 0});
        text->setPosition(text->position().x, back2->position().y);
    }
    // The band never gets lower than in the layout; a band of 40 with a text 50 high grows to 54.
    const float height = std::max(bandHeight_, text->contentSize().height + 2 * kTextMargin);
    for (engine::NineSliceSprite* piece : {back1.get(), back2.get(), back3.get()})
        piece->setContentSize({piece->contentSize().width, height});
}

void UIInstanceDialogBubble::fill(const std::string& speaker, const std::string& line) {
    if (name) name->setString(speaker);
    if (!text) return;
    if (!back1 || !back2 || !back3) return text->setString(line);  // narration, across the row
    setLine(line);
    const float width = bubbleWidth(text->contentSize().width);
    back2->setScaleX(width / kBackWidth);
    if (side_ == 1) {
        back3->setPosition(back2->position().x + width, back3->position().y);
        return;
    }
    // The right band is laid out from its tail leftwards: with the tail at 600 and 20 wide, a
    // width of 320 puts the middle at 260 and the text at 268.
    back2->setPosition(back3->position().x - width - back3->contentSize().width, back2->position().y);
    back1->setPosition(back2->position().x, back1->position().y);
    text->setPosition(back2->position().x + kTextInset, text->position().y);
}
