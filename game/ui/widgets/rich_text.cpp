/*
 * Turns marked-up text into child nodes placed by a cursor, x_ and y_, which starts at 0,0 and
 * moves right and down, so y_ is zero or negative during layout. scan() cuts the text at tokens
 * and sends the stretches between them through plain() for colour runs and escapes, lines() for
 * newlines and wrap() for the box width. Tokens become clickable pieces or faces, set down by
 * place(). finish() then sizes the label and shifts the children into it. Tokens are cut out
 * first, so a colour run is recognised only when it lies wholly within one stretch.
 */
#include "game/ui/widgets/rich_text.h"

#include <charconv>

#include "engine/base/log.h"
#include "game/core/utils/strings.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/ui/widgets/click_label.h"
#include "game/ui/widgets/link_router.h"
#include "game/ui/widgets/progress_bar.h"

namespace {

constexpr float kFaceScale = 0.75f;
constexpr std::string_view kLinkOpen = "{link#", kLinkClose = "{/link}";
constexpr std::string_view kHeadOpen = "&head{", kHeadClose = "{/head}";
constexpr std::string_view kEquipOpen = "&equip{", kEquipClose = "}{/equip}";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Bytes of the UTF-8 character that starts with `lead`; a stray byte counts as one.
std::size_t characterLength(unsigned char lead) {
    // The lead 0xE4 gives 3; continuation bytes and those above 0xF7 give 1, so a caller stepping
    // by the result always moves on.
    if (lead >= 0xF0 && lead <= 0xF7) return 4;
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

// The colour of a tag such as 'font color="#ff0000"', or false when it names none.
bool tagColor(std::string_view tag, engine::Color& color) {
    for (const std::string_view key : {"color=\"#", "COLOR=\"#"}) {
        const std::size_t at = tag.find(key);
        if (at == std::string_view::npos || at + key.size() + 6 > tag.size()) continue;
        const std::string_view hex = tag.substr(at + key.size(), 6);
        if (hex.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos) return false;
        color = Utils::setColorToString(hex);
        return true;
    }
    return false;
}

}  // namespace

engine::Color equipmentColor(int quality) {
    switch (quality) {
        case 2: return {26, 131, 255};
        case 3: return {62, 232, 25};
        case 4: return {202, 68, 255};
        case 5: return {255, 246, 43};
        default: return {255, 245, 230};
    }
}

CustomLabelTTFLink* CustomLabelTTFLink::create(std::string_view text, std::string_view font, float size,
                                               engine::Size dimensions, engine::HAlign horizontal,
                                               engine::VAlign vertical) {
    auto* label = engine::create<CustomLabelTTFLink>();
    label->font_ = font;
    label->fontSize_ = size;
    label->dimensions_ = dimensions;
    label->horizontal_ = horizontal;
    label->vertical_ = vertical;
    // Last, because it lays the text out with the fields set above; laidOut_ is still false, so
    // even an empty text gets its layout.
    label->setString(text);
    return label;
}

// Stores the font only. Pieces already made keep theirs until setString() brings a different text.
void CustomLabelTTFLink::setFont(std::string_view font, float size) {
    font_ = font;
    fontSize_ = size;
}

void CustomLabelTTFLink::setString(std::string_view text) {
    if (laidOut_ && text == text_) return;
    text_ = text;
    layout();
}

void CustomLabelTTFLink::setColor(engine::Color color) {
    setColor(color, true);
    current_ = color;
}

// With `all` the existing plain pieces change, those of colour runs too, and current_ stays;
// without it only current_ changes, for pieces made later. The one-argument form does both.
// Clickable pieces are not in pieces_ and keep their colour.
void CustomLabelTTFLink::setColor(engine::Color color, bool all) {
    if (!all) {
        current_ = color;
        return;
    }
    for (const auto& piece : pieces_) piece->setColor(color);
}

void CustomLabelTTFLink::setClickCallBack(engine::Object* target, Selector selector) {
    if (target != target_) {
        target_ = target;
        selector_ = selector;
    }
    for (const engine::Ref<engine::Node>& child : children()) {
        if (auto* piece = dynamic_cast<CustomClickLabelTTF*>(child.get())) piece->setClickCallBack(target, selector);
    }
}

void CustomLabelTTFLink::unClickCallBack() {
    target_ = nullptr;
    selector_ = {};
}

// True when the name is known and the value has the type expected for it. "text" is laid out at
// once with the fields as they are, while font, size, box and alignment are merely stored, so they
// have to come before it to shape that layout.
bool CustomLabelTTFLink::loadProperty(const engine::layout::Property& property, const engine::layout::LoadInfo&) {
    const std::string& name = property.name;
    if (const auto* text = std::get_if<std::string>(&property.value)) {
        if (name == "text") return setString(*text), true;
        if (name == "font") return font_ = *text, true;
    }
    if (const auto* number = std::get_if<float>(&property.value); number && name == "fontSize") {
        return fontSize_ = *number, true;
    }
    if (const auto* size = std::get_if<engine::Size>(&property.value); size && name == "dimensions") {
        return dimensions_ = *size, true;
    }
    if (const auto* value = std::get_if<std::int32_t>(&property.value)) {
        if (name == "horizontalAlignment") return horizontal_ = static_cast<engine::HAlign>(*value), true;
        if (name == "verticalAlignment") return vertical_ = static_cast<engine::VAlign>(*value), true;
    }
    if (const auto* color = std::get_if<engine::Color>(&property.value); color && name == "color") {
        return setColor(*color), true;
    }
    return false;
}

void CustomLabelTTFLink::layout() {
    laidOut_ = true;
    removeAllChildren();
    pieces_.clear();
    lineHeight_ = static_cast<int>(fontSize_ + 1.0f);
    x_ = y_ = 0;
    widest_ = 0;
    scan(text_);
    finish();
}

// Works on a copy that it eats from the front: each turn shows what stands before the next "&",
// handles the token there and erases both. "Hi &3!" gives the text "Hi ", face 3 and the text "!".
void CustomLabelTTFLink::scan(std::string_view whole) {
    std::string rest(whole);
    bool first = true;
    while (!rest.empty()) {
        // A link is a token like the others once an "&" stands in front of it.
        if (const std::size_t link = rest.find(kLinkOpen); link != std::string::npos) {
            if (link == 0 || rest[link - 1] != '&') rest.insert(link, "&");
        }
        const std::size_t p = rest.find('&');
        if (p == std::string::npos) {
            plain(rest, first);
            return;
        }
        first = false;
        plain(std::string_view(rest).substr(0, p), false);
        if (p + 1 == rest.size()) {
            plain("&", false);
            return;
        }
        const std::string_view at = std::string_view(rest).substr(p);
        std::size_t next = p + 1;
        // A token that is never closed is no token: the rest shows as it stands.
        const auto unclosed = [&] {
            // `at` looks into rest, so it has to be shown before rest is cleared.
            plain(at, false);
            rest.clear();
        };
        if (at.substr(1).starts_with(kLinkOpen)) {
            const std::size_t close = rest.find(kLinkClose, p);
            if (close == std::string::npos) return unclosed();
            next = close + kLinkClose.size();
            if (!addLink(std::string_view(rest).substr(p, next - p)))
                plain(std::string_view(rest).substr(p, next - p), false);
        } else if (at.starts_with(kHeadOpen)) {
            const std::size_t close = rest.find(kHeadClose, p);
            if (close == std::string::npos) return unclosed();
            addHead(std::string_view(rest).substr(p, close - p));
            next = close + kHeadClose.size();
        } else if (at.starts_with(kEquipOpen)) {
            const std::size_t close = rest.find(kEquipClose, p);
            if (close == std::string::npos) return unclosed();
            addEquipment(std::string_view(rest).substr(p, close - p));
            next = close + kEquipClose.size();
        } else if (isDigit(at[1])) {
            // At most two digits belong to a face: "&123" asks for face 12 and leaves "3" as text.
            const std::size_t digits = at.size() > 2 && isDigit(at[2]) ? 2 : 1;
            addFace(at.substr(1, digits));
            next = p + 1 + digits;
        } else {
            plain("&", false);
        }
        rest.erase(0, next);
    }
}

// Splits at the first colour run and calls itself for the text before, inside and after it;
// without a run it resolves the escapes and places the text. Runs do not nest, since the first
// closing tag ends the run. `whole` marks a text without any "&", which can go into a single
// label.
void CustomLabelTTFLink::plain(std::string_view stretch, bool whole) {
    if (stretch.empty()) return;
    const std::size_t a = stretch.find('<');
    std::size_t c = stretch.find("</font>");
    if (c == std::string_view::npos) c = stretch.find("</FONT>");
    if (a != std::string_view::npos && c != std::string_view::npos) {
        const std::size_t b = stretch.find('>');
        engine::Color run;
        // A tag out of order or without a colour is no run: it shows as plain text below.
        if (b != std::string_view::npos && a < b && b < c && tagColor(stretch.substr(a + 1, b - a - 1), run)) {
            plain(stretch.substr(0, a), false);
            const engine::Color saved = current_;
            current_ = run;
            plain(stretch.substr(b + 1, c - b - 1), false);
            current_ = saved;
            plain(stretch.substr(c + 7), false);
            return;
        }
    }
    std::string text(stretch);
    if (const std::size_t r = text.find("\\r"); r != std::string::npos) text.erase(r, 2);
    for (std::size_t n = text.find("\\n"); n != std::string::npos; n = text.find("\\n", n + 1)) {
        text.replace(n, 2, "\n");
    }
    // The label wraps and aligns itself in the box here. y_ stays 0, so lineHeight_ takes the
    // height of the entire piece for finish() to size the label by.
    if (whole) {
        addText(text, dimensions_, horizontal_);
        if (!pieces_.empty()) lineHeight_ = static_cast<int>(pieces_.back()->contentSize().height);
        return;
    }
    lines(text);
}

// Each newline returns the cursor to the left and lowers it by a line, also when nothing stands
// before it. The last stretch leaves the cursor at its end, where the next token goes on.
void CustomLabelTTFLink::lines(std::string_view stretch) {
    const std::size_t n = stretch.find('\n');
    if (n != std::string_view::npos) {
        lines(stretch.substr(0, n));
        x_ = 0;
        y_ -= static_cast<float>(lineHeight_ + lineSpacing_);
        lines(stretch.substr(n + 1));
        return;
    }
    if (stretch.empty()) return;
    if (dimensions_.width <= 0) {
        addText(stretch, {}, engine::HAlign::Left);
        return;
    }
    wrap(stretch);
}

void CustomLabelTTFLink::wrap(std::string_view stretch) {
    // An estimate, not a measure: every character counts as a font size and a point wide.
    const float step = fontSize_ + 1.0f;
    // With a font size of 20 the step is 21, so an empty line in a box 100 wide takes four
    // characters (84) and the fifth (105) starts a new one.
    std::size_t lineStart = 0, lineEnd = 0, count = 0;
    while (lineEnd < stretch.size()) {
        const std::size_t length =
            std::min(characterLength(static_cast<unsigned char>(stretch[lineEnd])), stretch.size() - lineEnd);
        const bool fits =
            x_ + static_cast<float>(static_cast<int>(static_cast<float>(count + 1) * step)) <= dimensions_.width;
        // On an empty line a character goes in even when the box is narrower than it, so that wrapping ends.
        if (fits || (count == 0 && x_ == 0)) {
            lineEnd += length;
            ++count;
            continue;
        }
        // The character that did not fit is tried again on the next line. With count at 0 the line
        // was already taken up by earlier pieces, and only the cursor moves.
        const float at = y_;
        y_ -= static_cast<float>(lineHeight_ + lineSpacing_);
        if (count > 0) {
            const float keep = y_;
            y_ = at;
            addText(stretch.substr(lineStart, lineEnd - lineStart), {}, engine::HAlign::Left);
            y_ = keep;
        }
        x_ = 0;
        lineStart = lineEnd;
        count = 0;
    }
    if (count > 0) addText(stretch.substr(lineStart), {}, engine::HAlign::Left);
}

void CustomLabelTTFLink::addText(std::string_view text, engine::Size box, engine::HAlign alignment) {
    engine::Label* piece = engine::Label::create(text, font_, fontSize_, box, alignment);
    if (!piece) return;
    piece->setAnchorPoint({0, 0});
    piece->setPosition(x_, y_);
    piece->setColor(current_);
    piece->setLineSpacing(static_cast<float>(lineSpacing_));
    addChild(piece);
    pieces_.emplace_back(piece);
    x_ += piece->contentSize().width;
    grow();
}

// `drop` is how far a new line goes down; 0 stands for the piece's height and the line spacing. A
// face 40 wide at x_ 65 in a box of 100 starts a new line, because it asks for 40 where 35 are
// left, though it advances the cursor by only 30.
void CustomLabelTTFLink::place(engine::Node* piece, float width, float height, float drop, float fit) {
    if (dimensions_.width > 0 && (fit < 0 ? width : fit) > dimensions_.width - x_) {
        x_ = 0;
        y_ -= drop > 0 ? drop : height + static_cast<float>(lineSpacing_);
    }
    piece->setAnchorPoint({0, 0});
    piece->setPosition(x_, y_);
    x_ += width;
    grow();
    addChild(piece);
}

// The click content is the token as passed in, not the shown text. Links get their callback here;
// heads and equipment get none until setClickCallBack() is called.
void CustomLabelTTFLink::addClickable(std::string_view shown, std::string token, engine::Color color, bool link) {
    CustomClickLabelTTF* piece = CustomClickLabelTTF::create(shown, font_, fontSize_);
    if (!piece) return;
    piece->setColor(color);
    piece->setClickContent(std::move(token));
    if (link) {
        piece->setClickCallBack(
            CustomLabelLinkManage::getInstance(),
            static_cast<void (CustomLabelLinkManage::*)(engine::Object*)>(&CustomLabelLinkManage::linkHandler));
    }
    place(piece, piece->contentSize().width, piece->contentSize().height, 0);
}

bool CustomLabelTTFLink::addHead(std::string_view token) {
    const std::size_t comma = token.find(',');
    if (!token.starts_with(kHeadOpen) || comma == std::string_view::npos) return false;
    addClickable(token.substr(kHeadOpen.size(), comma - kHeadOpen.size()), std::string(token), kHeadColor, false);
    return true;
}

// For "&equip{12,0,0,0,4" goods is 12 and quality, the fifth field, is 4. A number that is missing
// or does not parse stays 0, which as a quality means the default colour.
bool CustomLabelTTFLink::addEquipment(std::string_view token) {
    if (token.find(',') == std::string_view::npos) return false;
    std::vector<std::string> values;
    Utils::split(token.substr(kEquipOpen.size()), ",", values);
    int goods = 0, quality = 0;
    if (!values.empty()) std::from_chars(values[0].data(), values[0].data() + values[0].size(), goods);
    if (values.size() >= 5) std::from_chars(values[4].data(), values[4].data() + values[4].size(), quality);
    DBManager* database = DBManager::getInstance();
    const std::string name = "[" + (database ? database->queryGoodName(goods) : std::string()) + "]";
    addClickable(name, std::string(token), equipmentColor(quality), false);
    return true;
}

// The shown text runs from the first "}" to the closing tag. In "&{link#V{/link}" the first "}"
// belongs to the closing tag itself, so this returns false and scan() shows the token as plain
// text.
bool CustomLabelTTFLink::addLink(std::string_view token) {
    const std::size_t open = token.find('}');
    const std::size_t close = token.rfind(kLinkClose);
    if (open == std::string_view::npos || close == std::string_view::npos || open > close) return false;
    addClickable(token.substr(open + 1, close - open - 1), std::string(token), kLinkColor, true);
    return true;
}

void CustomLabelTTFLink::addFace(std::string_view digits) {
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    const auto known = static_cast<int>(DataManager::getInstance()->getChatFaceArray().size());
    SpriteFace* face = number < known ? SpriteFace::create(number) : nullptr;
    if (!face) {
        // Shows the digits as typed, "&07" included; plain() does not look for tokens, so this
        // cannot loop.
        plain("&" + std::string(digits), false);
        return;
    }
    face->setScale(kFaceScale);
    const engine::Size size = face->contentSize();
    // A face is drawn at kFaceScale but asks for the room of its whole width.
    place(face, size.width * kFaceScale, size.height, static_cast<float>(lineHeight_ + lineSpacing_), size.width);
}

void CustomLabelTTFLink::finish() {
    // Three lines of 21 leave y_ at -42 and give a height of 63; raising everything by dy = 42
    // puts the last line at 0. At the top of a box 100 high dy grows by 37 to 79, so the first
    // line's upper edge meets 100.
    const float height = static_cast<float>(lineHeight_) - y_;
    engine::Size size;
    if (dimensions_.width > 0) {
        size = {dimensions_.width, std::max(dimensions_.height, height)};
    } else {
        size = {widest_, height};
    }
    setContentSize(size);
    float dy = -y_;
    if (dimensions_.height != 0) {
        if (vertical_ == engine::VAlign::Top) dy += size.height - height;
        if (vertical_ == engine::VAlign::Center) dy += size.height * 0.5f - height * 0.5f;
    }
    float dx = 0;
    // The pieces shift together by the widest line, so shorter lines stay flush left with it: a
    // box of 200 and a widest line of 120 give 40.
    if (horizontal_ == engine::HAlign::Center) dx = (size.width - widest_) * 0.5f;
    if (horizontal_ == engine::HAlign::Right) dx = size.width - widest_;
    for (const engine::Ref<engine::Node>& child : children())
        child->setPosition(child->position() + engine::Vec2(dx, dy));
}
