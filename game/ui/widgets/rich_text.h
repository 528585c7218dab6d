// A label of chat, mail and notice texts with a small mark-up: colour runs, animated faces, player heads, equipment
// names and walk-to links, laid out left to right on lines and wrapped inside its box.
#pragma once

#include <string>
#include <vector>

#include "engine/layout/binding.h"
#include "engine/layout/document.h"
#include "engine/text/label.h"
#include "game/ui/widgets/selector.h"

// The mark-up: "&{link#V}T{/link}", "&head{N,R{/head}", "&equip{G,A,B,C,Q}{/equip}", "&" and one or two digits for a
// face, '<font color="#rrggbb">T</font>', "\n" and "\r" escapes and newlines. A token or a colour tag that is not
// closed as it should be shows as the plain text it is. The label draws nothing itself: each piece is a child.
class CustomLabelTTFLink : public engine::Node {
public:
    static constexpr engine::Color kHeadColor{0, 255, 90};
    static constexpr engine::Color kLinkColor{0, 250, 0};

    static CustomLabelTTFLink* create(std::string_view text, std::string_view font, float size,
                                      engine::Size dimensions = {}, engine::HAlign horizontal = engine::HAlign::Center,
                                      engine::VAlign vertical = engine::VAlign::Top);
    static CustomLabelTTFLink* create() { return engine::create<CustomLabelTTFLink>(); }

    // Lays the text out again, unless it is the text already shown.
    void setString(std::string_view text);
    const std::string& string() const { return text_; }
    void setFont(std::string_view font, float size);
    void setDimensions(engine::Size dimensions) { dimensions_ = dimensions; }
    void setHorizontalAlignment(engine::HAlign alignment) { horizontal_ = alignment; }
    void setVerticalAlignment(engine::VAlign alignment) { vertical_ = alignment; }
    void setLineSpacing(int spacing) { lineSpacing_ = spacing; }
    // The plain pieces take the colour, and so do those made from now on.
    void setColor(engine::Color color) override;
    void setColor(engine::Color color, bool all);
    float getDrawWidthMax() const { return widest_; }
    // Every clickable piece calls the target now, links included; pieces of a later text keep their own.
    void setClickCallBack(engine::Object* target, Selector selector);
    void unClickCallBack();

    // The plain text pieces, in order.
    const std::vector<engine::Ref<engine::Label>>& textPieces() const { return pieces_; }
    bool loadProperty(const engine::layout::Property& property, const engine::layout::LoadInfo& info);

private:
    void layout();
    void scan(std::string_view text);
    void plain(std::string_view stretch, bool whole);
    void lines(std::string_view stretch);
    void wrap(std::string_view stretch);
    void addText(std::string_view text, engine::Size box, engine::HAlign alignment);
    void addClickable(std::string_view shown, std::string token, engine::Color color, bool link);
    bool addHead(std::string_view token);
    bool addEquipment(std::string_view token);
    bool addLink(std::string_view token);
    void addFace(std::string_view digits);
    // Puts the piece at the cursor and moves the cursor on by `width`; the piece starts a new line first when the
    // box has no room left for `fit` (its width unless given).
    void place(engine::Node* piece, float width, float height, float drop, float fit = -1);
    void finish();
    void grow() { widest_ = std::max(widest_, x_); }

    std::string font_ = "default";
    float fontSize_ = 20;
    engine::Size dimensions_;
    engine::HAlign horizontal_ = engine::HAlign::Center;
    engine::VAlign vertical_ = engine::VAlign::Top;
    engine::Color current_{255, 255, 255};
    engine::Ref<engine::Object> target_;
    Selector selector_;
    float x_ = 0;
    float y_ = 0;
    int lineHeight_ = 21;
    int lineSpacing_ = 0;
    std::vector<engine::Ref<engine::Label>> pieces_;
    std::string text_;
    float widest_ = 0;
    bool laidOut_ = false;
};

// The colour of an equipment name by its quality, 0 to 5.
engine::Color equipmentColor(int quality);
