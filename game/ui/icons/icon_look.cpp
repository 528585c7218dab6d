/*
 * Puts pictures, texts and marks on icon nodes, with null nodes tolerated so that an icon whose
 * layout lacks a member still works. The picture setters find out at run time whether the node is
 * a plain or a nine-slice sprite. HeroMarks builds on them: it stores a hero's two values and the
 * display mode, and the refresh event reaches it through onCharacterRefresh, which flips the mode
 * and shows both marks anew.
 */
#include "game/ui/icons/icon_look.h"

#include "engine/base/log.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/nine_slice_sprite.h"
#include "game/core/events/event_payloads.h"
#include "game/core/events/event_system.h"
#include "game/core/text/icons.h"
#include "game/core/text/names.h"

namespace Icons {

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

bool shown(const engine::Node* node) {
    return node && node->isVisible();
}

bool setFrame(engine::Node* node, std::string_view name) {
    if (!node) return false;
    engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().find(name);
    if (!frame) {
        engine::Log::warn("icons: no frame {}", name);
        return false;
    }
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
        sprite->setSpriteFrame(frame);
        return true;
    }
    if (auto* slices = dynamic_cast<engine::NineSliceSprite*>(node)) {
        // The size is read before the frame changes and put back after, so the slices keep the
        // layout's stretched size whatever the new frame measures.
        const engine::Size size = slices->contentSize();
        slices->setSpriteFrame(frame);
        slices->setContentSize(size);
        return true;
    }
    return false;
}

void setText(engine::Label* label, std::string_view text) {
    if (label) label->setString(text);
}

void setIcon(engine::Node* node, int iconId) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
        Utils::setTexture2DByIconID(sprite, iconId);
    } else if (auto* slices = dynamic_cast<engine::NineSliceSprite*>(node)) {
        Utils::setTexture2DByIconID(slices, iconId);
    }
}

void setTransparent(engine::Sprite* sprite) {
    if (!sprite) return;
    engine::Texture* texture = engine::TextureCache::instance().get(Utils::kTransparentPicture);
    if (engine::Sprite* empty = texture ? engine::Sprite::createWithTexture(texture) : nullptr) {
        // The temporary sprite serves to get a frame that covers the whole texture.
        sprite->setSpriteFrame(empty->spriteFrame());
    } else {
        sprite->setSpriteFrame(static_cast<engine::SpriteFrame*>(nullptr));
    }
}

namespace {

bool isAttribute(int value) {
    return value >= 1 && value <= static_cast<int>(kAttributeFrames.size());
}

}  // namespace

// A card with one mark shows it in either mode; only a card with both alternates between them.
void HeroMarks::setOccupation(int value, bool store) {
    if (store) occupation = value;
    if (value > 0) setFrame(occupationMark, fmt::format("UI_Character_Icon_Occupation_{}.png", value));
    // The test uses the stored attribute: with value 3 in mode 2, attribute 4 hides this mark,
    // while attribute -1 leaves it showing.
    show(occupationMark, value >= 1 && (displayMode == 1 || !isAttribute(attribute)));
}

void HeroMarks::setAttribute(int value, bool store) {
    if (store) attribute = value;
    show(attributeMark, false);
    if (!isAttribute(value)) {
        show(occupationMark, occupation >= 1);
        return;
    }
    setFrame(attributeMark, kAttributeFrames[static_cast<std::size_t>(value - 1)]);
    show(attributeMark, displayMode != 1 || occupation < 1);
    if (occupation >= 1) show(occupationMark, displayMode == 1);
}

void HeroMarks::flip(int phase) {
    // Every card takes the phase, an empty one too, so that a hero placed later shows the mark its neighbours show.
    displayMode = phase == 2 ? 2 : 1;
    // The occupation goes first, since setOccupation touches its own mark alone while setAttribute
    // settles both from the stored occupation.
    setOccupation(occupation, false);
    setAttribute(attribute, false);
}

int onCharacterRefresh(engine::Node& icon, HeroMarks& marks, const Events::EventInfo& info) {
    if (!icon.parent()) return Events::EVENT_EXE_DONE;
    if (const auto refresh = Events::payloadOf<Events::CharacterClickRefresh>(info)) marks.flip(refresh->phase);
    return Events::EVENT_EXE_DONE;
}

}  // namespace Icons
