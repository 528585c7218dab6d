/*
 * Turns touches on tab items into control events and runs a row of items in which choosing one
 * deselects the others. A release over an item flips its state and sends TouchUpInside; the row
 * listens for that event, clears the other items, selects this one and passes the event to its own
 * listeners. State changes end in needsLayout, where the check button swaps the sprite it shows.
 * Apart from the tabs, a sprite requests its picture from the asset manager some time after
 * entering the scene and gives the asset back when destroyed.
 */
#include "game/ui/widgets/tabs.h"

#include <cmath>

#include "engine/actions/actions.h"
#include "engine/controls/touch_target.h"
#include "game/ui/media/custom_asset_manager.h"

namespace {

constexpr std::string_view kLoadKey = "async_sprite.load";

// Handlers are registered and sent by mask, so a single event is turned into a mask with one bit.
engine::ControlEvents bits(engine::ControlEvent event) {
    return static_cast<engine::ControlEvents>(event);
}

}  // namespace

BaseTabItem::~BaseTabItem() = default;

// Changes the state that picks the look and leaves the control's own selected flag alone;
// setSelected changes both.
void BaseTabItem::setItemState(engine::ControlState state) {
    state_ = state;
    needsLayout();
}

void BaseTabItem::setSelected(bool selected) {
    Control::setSelected(selected);
    setItemState(selected ? engine::ControlState::Selected : engine::ControlState::Normal);
}

// Disabling also drops the selection, so an item that is enabled again comes back as Normal, while
// enabling one that is still selected keeps it Selected.
void BaseTabItem::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    state_ = enabled ? engine::ControlState::Normal : engine::ControlState::Disabled;
    if (enabled && isSelected()) {
        state_ = engine::ControlState::Selected;
    } else {
        // The base version is called on purpose: this class's setSelected would set the state to
        // Normal and overwrite Disabled.
        Control::setSelected(false);
    }
    needsLayout();
}

void BaseTabItem::setHighlighted(bool highlighted) {
    Control::setHighlighted(highlighted);
    // A zoom still running would work against the new one on the same scale, so it is stopped by
    // its tag first.
    stopActionByTag(kZoomTag);
    needsLayout();
    if (!zoom_) return;
    // Losing the highlight, or being disabled or selected, zooms back to 1.
    const float scale = highlighted && isEnabled() && !isSelected() ? kZoomScale : 1.0f;
    engine::FiniteAction* zoom = engine::scaleTo(kZoomSeconds, scale);
    zoom->setTag(kZoomTag);
    runAction(zoom);
}

// Shows the item as selected or not without changing what isSelected() answers.
void BaseTabItem::setStatic1(bool selected) {
    setItemState(selected ? engine::ControlState::Selected : engine::ControlState::Normal);
}

void BaseTabItem::setMargins(int horizontal, int vertical) {
    marginH_ = horizontal;
    marginV_ = vertical;
    needsLayout();
}

void BaseTabItem::setAdjustBackgroundImage(bool adjust) {
    adjust_ = adjust;
    needsLayout();
}

// A refused touch returns false before anything is pushed or sent, so the item gets no press to
// end.
bool BaseTabItem::onTouchBegan(const engine::Touch& touch) {
    if (!isTouchInside(touch) || !isEnabled() || !isVisible() || !engine::hasVisibleParents(this)) return false;
    setPushed(true);
    sendActionsForControlEvents(bits(engine::ControlEvent::TouchDown));
    return true;
}

void BaseTabItem::onTouchMoved(const engine::Touch& touch) {
    // A selected item sends no drag events; neither does one that was not pushed by a touch
    // before.
    if (!follow_ || !isEnabled() || !isPushed() || isSelected()) return;
    const bool inside = holdsPress(touch);
    if (inside) {
        sendActionsForControlEvents(
            bits(isHighlighted() ? engine::ControlEvent::DragInside : engine::ControlEvent::DragEnter));
    } else {
        sendActionsForControlEvents(
            bits(isHighlighted() ? engine::ControlEvent::DragExit : engine::ControlEvent::DragOutside));
    }
}

void BaseTabItem::onTouchEnded(const engine::Touch& touch) {
    if (!follow_) return;
    // The push ends before the position is tested, so a release outside clears it too.
    setPushed(false);
    if (!holdsPress(touch)) {
        sendActionsForControlEvents(bits(engine::ControlEvent::TouchUpOutside));
        return;
    }
    // The state flips before TouchUpInside goes out, so handlers see the new one. On its own the
    // item thus works as a check box; in a BaseTab the row's handler then selects it again, so
    // tapping the chosen tab leaves it chosen. A disabled state is not flipped.
    if (state_ == engine::ControlState::Selected) {
        setItemState(engine::ControlState::Normal);
    } else if (state_ == engine::ControlState::Normal) {
        setItemState(engine::ControlState::Selected);
    }
    sendActionsForControlEvents(bits(engine::ControlEvent::TouchUpInside));
}

void BaseTabItem::onTouchCancelled(const engine::Touch&) {
    setItemState(engine::ControlState::Normal);
    setPushed(false);
    sendActionsForControlEvents(bits(engine::ControlEvent::TouchCancel));
}

BaseTab::~BaseTab() {
    // Items may have other owners and outlive the row, so their pointer back to it is cleared.
    for (const auto& item : items_) item->setBaseTab(nullptr);
}

BaseTab* BaseTab::create(const std::vector<BaseTabItem*>& items) {
    auto* tab = engine::create<BaseTab>();
    tab->initWithTabItemAndBackground(items);
    return tab;
}

bool BaseTab::initWithTabItemAndBackground(const std::vector<BaseTabItem*>& items) {
    for (BaseTabItem* item : items) add(item);
    rankItem();
    return true;
}

// Does not position the item; callers run rankItem afterwards, once for a whole list.
void BaseTab::add(BaseTabItem* item) {
    if (!item) return;
    items_.emplace_back(item);
    addChild(item);
    // The item's own release event drives the row. The handler holds a plain pointer, since a Ref
    // to the item inside its own handler would keep the item alive for good.
    item->addHandler(
        bits(engine::ControlEvent::TouchUpInside),
        [this, item](engine::Object*, engine::ControlEvent) { touchDownAction(item); }, this);
    item->setBaseTab(this);
}

void BaseTab::addItem(BaseTabItem* item) {
    add(item);
    rankItem();
}

void BaseTab::removeItem(BaseTabItem* item) {
    std::erase(items_, engine::Ref<BaseTabItem>(item));
    rankItem();
}

// Lines the items up from the left without gaps, each anchored at the middle of its lower edge.
// The running edge is cut to a whole point: with widths 60.5 and 40 the first centre is 30.25, the
// edge becomes 60 and the second centre is 80.
void BaseTab::rankItem() {
    float x = 0;
    for (const auto& item : items_) {
        const float width = item->contentSize().width;
        item->setAnchorPoint({0.5f, 0});
        item->setPosition(x + width / 2, 0);
        x = std::trunc(x + width);
    }
}

// The kept item is not touched. With null, every selected item is cleared.
void BaseTab::exclusionItem(BaseTabItem* keep) {
    for (const auto& item : items_) {
        if (item != keep && item->isSelected()) item->setSelected(false);
    }
}

void BaseTab::addTabHandler(engine::ControlEvents events, engine::ControlHandler handler) {
    listeners_.emplace_back(events, std::move(handler));
}

void BaseTab::sendActionsForControlEvents(engine::ControlEvents events, BaseTabItem* item) {
    // Sends the nine flags from 1 to 256 one at a time, so a listener registered for several of
    // them gets one call for each, naming a single event.
    for (std::uint32_t bit = 1; bit <= 256; bit <<= 1) {
        if (!(events & bit)) continue;
        // A handler may add listeners, which could move the vector under the loop, so a copy is
        // walked. Newcomers are heard from the next flag on.
        const auto listeners = listeners_;
        for (const auto& [mask, handler] : listeners) {
            if (mask & bit) handler(item, static_cast<engine::ControlEvent>(bit));
        }
    }
}

// Runs on TouchUpInside, as add registered it. The others are cleared and this item is selected
// before the listeners are told, so they find the row in its final state.
void BaseTab::touchDownAction(BaseTabItem* item) {
    exclusionItem(item);
    item->setSelected(true);
    sendActionsForControlEvents(bits(engine::ControlEvent::TouchUpInside), item);
}

CheckButton* CheckButton::create(engine::Sprite* sprite, engine::Sprite* downSprite, std::string_view name) {
    // The Ref frees the button if it cannot be initialised; on success it is kept until the end of
    // the frame for the caller to take over.
    engine::Ref<CheckButton> button(new CheckButton);
    if (!button->initWithBackgroundSpriteAndDownSprite(sprite, downSprite, name)) return nullptr;
    engine::keepUntilFrameEnd(button);
    return button;
}

bool CheckButton::initWithBackgroundSpriteAndDownSprite(engine::Sprite* sprite, engine::Sprite* downSprite,
                                                        std::string_view name) {
    // Just the normal sprite is required. Without a down sprite the selected state shows the
    // normal one.
    if (!sprite) return false;
    // Must come before the sprites are set, because needsLayout does nothing until then.
    layoutReady_ = true;
    setZoomOnTouchDown(true);
    setAdjustBackgroundImage(true);
    setAnchorPoint({0.5f, 0.5f});
    setName(std::string(name));
    setBackgroundSpriteForState(sprite, engine::ControlState::Normal);
    setBackgroundSpriteForState(downSprite, engine::ControlState::Selected);
    needsLayout();
    return true;
}

// Replaces the state's sprite and takes the old one out of the node tree; null simply removes it.
void CheckButton::setBackgroundSpriteForState(engine::Sprite* sprite, engine::ControlState state) {
    if (auto old = sprites_.find(state); old != sprites_.end()) {
        old->second->removeFromParent();
        sprites_.erase(old);
    }
    if (!sprite) return;
    sprites_[state] = sprite;
    // Stays hidden until needsLayout picks it, so that one sprite shows at a time.
    sprite->setVisible(false);
    sprite->setAnchorPoint({0.5f, 0.5f});
    addChild(sprite);
    if (state == itemState()) needsLayout();
}

// A state without a sprite of its own falls back to the normal one; null if that is missing too.
engine::Sprite* CheckButton::getBackgroundSpriteForState(engine::ControlState state) const {
    if (auto found = sprites_.find(state); found != sprites_.end()) return found->second;
    auto normal = sprites_.find(engine::ControlState::Normal);
    return normal == sprites_.end() ? nullptr : normal->second.get();
}

void CheckButton::needsLayout() {
    if (!layoutReady_) return;
    if (shown_) shown_->setVisible(false);
    shown_ = getBackgroundSpriteForState(itemState());
    if (!shown_) return;
    // The button takes the size of the sprite it shows, so its size can change with its state. The
    // size is set first because the centre is computed from it.
    setContentSize(shown_->contentSize());
    shown_->setPosition(contentSize().center());
    shown_->setVisible(true);
}

CCAsyncSprite::~CCAsyncSprite() {
    // An asset is given back only if it was requested; a sprite destroyed before its delay ran out
    // has nothing to return.
    if (started_) CustomAssetManager::sharedAssetManager()->disposeAssets(kAssetType, path_);
}

CCAsyncSprite* CCAsyncSprite::create(std::string_view path, float delay) {
    auto* sprite = engine::create<CCAsyncSprite>();
    sprite->path_ = path;
    sprite->delay_ = delay;
    return sprite;
}

void CCAsyncSprite::onEnter() {
    engine::Sprite::onEnter();
    // Entering the scene again does not schedule a second load.
    if (scheduled_) return;
    scheduled_ = true;
    scheduleOnce(kLoadKey, delay_, [this] { startLoading(); });
}

void CCAsyncSprite::startLoading() {
    if (started_) return;
    started_ = true;
    // The sprite is held until its picture arrives.
    engine::Ref<CCAsyncSprite> self(this);
    CustomAssetManager::sharedAssetManager()->asyncLoadAssetToTextureCache(
        path_, kAssetType, [self](engine::Texture* texture) {
            // Without a texture the sprite keeps its present look and loaded_ is not set.
            if (!texture) return;
            // A temporary sprite supplies the frame for the texture; it is not shown itself.
            if (engine::Sprite* loaded = engine::Sprite::createWithTexture(texture)) {
                self->setSpriteFrame(loaded->spriteFrame());
                self->loaded_ = true;
            }
        });
}

CustomData* CustomData::createData(engine::Vec2 begin, engine::Vec2 end) {
    auto* data = engine::create<CustomData>();
    data->begin_ = begin;
    data->end_ = end;
    return data;
}
