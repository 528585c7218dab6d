/*
 * Moves the town's two picture layers sideways together and sorts each touch into a tap, a flick
 * or a drag that simply ends. A touch stops a running glide and notes its place and time, moves go
 * through scroll(), and the release is judged by TownStrip::classify. The foreground's x is the
 * leading position: the background's x and the buildings' visibility are worked out from it, using
 * the ranges that attach() sets. Until attach() has run both layers are null, which the methods
 * check before using them. A tap on a building leaves here as an event.
 */
#include "game/features/town/town_scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "game/core/events/event_payloads.h"
#include "game/core/events/event_system.h"
#include "game/core/text/names.h"
#include "game/core/utils/time_text.h"
#include "game/data/model/data_manager.h"
#include "game/ui/screen/ccb_loader.h"

// Distance is asked first, so a long press within 15 pixels is still a tap. 16 pixels in 499 ms is
// a flick, the same in 500 ms stays where it was dropped.
TownStrip::Release TownStrip::classify(int distance, std::uint32_t elapsedMillis) {
    if (std::abs(distance) <= kTapSlack) return Release::Tap;
    if (elapsedMillis <= static_cast<std::uint32_t>(kFlickMillis)) return Release::Flick;
    return Release::Stay;
}

// The push grows with the distance and shrinks with the square root of the time: 100 pixels in 100
// ms give 100 / 10 * 20 = 200 pixels beyond fromX. A negative distance glides left.
float TownStrip::glideTarget(float fromX, int distance, std::uint32_t elapsedMillis) const {
    if (elapsedMillis == 0) return clamp(fromX);
    const double push =
        static_cast<double>(static_cast<float>(distance)) / std::sqrt(static_cast<double>(elapsedMillis));
    return clamp(fromX + static_cast<float>(push * 20.0));
}

namespace {

template <class T>
CustomControlButton* buttonOf(const engine::Ref<T>& building) {
    // A missing building gives null instead of dropping out, so the later buttons keep their
    // index.
    return building ? building->button.get() : nullptr;
}

// Makes an event without payload into a plain function, so that it fits the table beside the
// lambdas that carry one.
template <Events::CallbackEventID Id>
void raiseBare() {
    Events::raise(Id);
}

// What each building raises, in hit-test order, beside UIMainScroll::buttons().
constexpr std::array<void (*)(), UIMainScroll::kBuildings> kTaps{{
    raiseBare<Events::CE_ARENA_SHOW>,
    raiseBare<Events::CE_MEMBER_LIST_REQUEST>,
    [] {
        Events::raise(Events::ChapterShow{.plot = 301});
        DataManager::getInstance()->setAutomaticOpenTask(false);
    },
    raiseBare<Events::CE_MAIN_FUNC_LEGION>,
    raiseBare<Events::CE_MEMBER_GROUP_SHOW>,
    raiseBare<Events::CE_MAIN_FUNC_INSTANCE>,
    [] { Events::raise(Events::ShopRequest{.shop = 201}); },
    raiseBare<Events::CE_GET_MEMBER_REQUEST>,
    raiseBare<Events::CE_BABEL_REQUEST>,
    raiseBare<Events::CE_MAIN_FUNC_YUANZHENG>,
}};

}  // namespace

std::array<engine::Node*, UIMainScroll::kBuildings> UIMainScroll::buildings() const {
    return {arena.get(), camp.get(), chapter.get(), faction.get(), legion.get(),
            ship.get(),  shop.get(), tavern.get(),  tower.get(),   treasure.get()};
}

// clickBtn pairs this order with kTaps by index; a building moved here must move there too, or a
// tap raises another building's event.
std::array<CustomControlButton*, UIMainScroll::kBuildings> UIMainScroll::buttons() const {
    return {buttonOf(arena), buttonOf(camp), buttonOf(chapter), buttonOf(faction), buttonOf(legion),
            buttonOf(ship),  buttonOf(shop), buttonOf(tavern),  buttonOf(tower),   buttonOf(treasure)};
}

// background_ is set only by a successful attach(), so a second call does nothing, while a call
// whose layouts did not load can be repeated. A foreground root of another type casts to null and
// attach() refuses it.
void UIMainScrollLayer::initUI(engine::Node* parent) {
    if (background_ || !parent) return;
    auto* foreground = dynamic_cast<UIMainScroll*>(CCBLoader::GetMe()->GetNode(UIMainScroll::kLayout, this));
    attach(foreground, CCBLoader::GetMe()->GetNode(kTownBackLayout, this), parent);
}

void UIMainScrollLayer::attach(UIMainScroll* foreground, engine::Node* background, engine::Node* parent) {
    if (!foreground || !background || !parent) return;
    foreground_ = foreground;
    background_ = background;
    // The strip's own hit test opens a building; a button that claimed the touch would keep the strip from moving.
    for (CustomControlButton* button : foreground_->buttons()) {
        if (button) button->setEnabled(false);
    }
    parent->addChild(foreground_, -1);
    parent->addChild(background_, -2);
    const float screen = Utils::getGameLogicW();
    // A picture 10880 wide on a screen 1280 wide can travel 9600. Both ranges must be in place
    // before scroll(), which clamps and scales by them.
    strip_.backgroundRange = background_->contentSize().width - screen;
    strip_.foregroundRange = foreground_->contentSize().width - screen;
    scroll(TownStrip::kOpeningX);
}

// With ranges of 9600 and 4760, x = -5400 puts the background at -2677.5, so it moves at about
// half the speed.
void UIMainScrollLayer::scroll(float x) {
    if (!foreground_ || !background_) return;
    x = strip_.clamp(x);
    foreground_->setPosition({x, foreground_->position().y});
    showSpan(x, x);
    background_->setPosition({strip_.backgroundX(x), background_->position().y});
}

// Buildings off the screen are not drawn. The span is that of the strip's x from one place to another, so that a
// glide shows everything it passes.
void UIMainScrollLayer::showSpan(float fromX, float toX) {
    // The screen's left edge lies at -x in the strip. A glide from -1000 to -1400 on a 1280 wide
    // screen shows 800 to 2880, margins included.
    const float left = -std::max(fromX, toX) - kDrawMargin;
    const float right = -std::min(fromX, toX) + Utils::getGameLogicW() + kDrawMargin;
    for (engine::Node* building : foreground_->buildings()) {
        if (!building) continue;
        const float from = building->position().x - building->contentSize().width * building->anchorPoint().x;
        building->setVisible(from + building->contentSize().width >= left && from <= right);
    }
}

void UIMainScrollLayer::slide(int distance, std::uint32_t elapsedMillis) {
    if (!foreground_ || !background_ || elapsedMillis == 0) return;
    const float target = strip_.glideTarget(foreground_->position().x, distance, elapsedMillis);
    // The glide lasts longer than the flick: 300 ms of touch give one second.
    const float seconds = static_cast<float>(elapsedMillis / 300.0);
    // Nothing updates the buildings while the actions run, so the whole path is shown beforehand.
    // Both layers share duration and easing, which keeps them in proportion on the way.
    showSpan(foreground_->position().x, target);
    engine::Action* front = foreground_->runAction(
        engine::ease(engine::moveTo(seconds, {target, position().y}), engine::Ease::exponentialOut()));
    engine::Action* back = background_->runAction(
        engine::ease(engine::moveTo(seconds, {strip_.backgroundX(target), background_->position().y}),
                     engine::Ease::exponentialOut()));
    // onTouchBegan finds the glides by this tag to stop them.
    if (front) front->setTag(kGlideTag);
    if (back) back->setTag(kGlideTag);
}

bool UIMainScrollLayer::clickBtn(engine::Vec2 world) {
    if (!foreground_) return false;
    const auto buttons = foreground_->buttons();
    // The first button that holds the point wins where two overlap.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        CustomControlButton* button = buttons[i];
        if (!button || !button->parent()) continue;
        // The button's own box, wherever its anchor sits: the layouts place hit areas by their centres.
        if (!button->containsWorldPoint(world)) continue;
        kTaps[i]();
        return true;
    }
    return false;
}

void UIMainScrollLayer::addPlayersWalk() {
    if (foreground_) walkers_.refresh(foreground_->playerNode);
}

void UIMainScrollLayer::renameOwnPlayer() {
    if (foreground_) walkers_.renameOwn(foreground_->playerNode);
}

void UIMainScrollLayer::onEnter() {
    engine::Layer::onEnter();
    engine::TouchDispatcher::instance().add(this, kTouchPriority, false);
    scheduleUpdate();
}

void UIMainScrollLayer::update(float) {
    if (!foreground_ || !foreground_->playerNode) return;
    // At x = -5400 on a 1280 wide screen, walkers from 5200 to 6880 are shown.
    const float left = -foreground_->position().x - kDrawMargin;
    const float right = left + Utils::getGameLogicW() + 2 * kDrawMargin;
    for (const auto& walker : foreground_->playerNode->children()) {
        const float x = walker->position().x;
        walker->setVisible(x >= left && x <= right);
    }
    // Comes after the visibility pass, because hidden walkers are left out when names are spread.
    walkers_.keepNamesApart();
}

void UIMainScrollLayer::onExit() {
    unscheduleUpdate();
    engine::TouchDispatcher::instance().remove(this);
    engine::Layer::onExit();
}

bool UIMainScrollLayer::onTouchBegan(const engine::Touch& touch) {
    // Stopped before the position is read below; otherwise the glide would go on pulling against
    // the drag.
    if (foreground_) foreground_->stopActionByTag(kGlideTag);
    if (background_) background_->stopActionByTag(kGlideTag);
    touchStart_ = touch.location;
    touchStartMillis_ = Utils::getCurrentTime_64();
    foregroundStartX_ = foreground_ ? foreground_->position().x : 0;
    return true;
}

void UIMainScrollLayer::onTouchMoved(const engine::Touch& touch) {
    // Measured from the start of the touch, not from the last move, so dragging past an end and
    // back returns the strip to the same place under the finger.
    scroll(foregroundStartX_ + touch.location.x - touchStart_.x);
}

void UIMainScrollLayer::onTouchEnded(const engine::Touch& touch) {
    // The fraction is cut off, so 15.9 pixels still count as a tap.
    const int distance = static_cast<int>(touch.location.x - touchStart_.x);
    const auto elapsed = static_cast<std::uint32_t>(Utils::getCurrentTime_64() - touchStartMillis_);
    switch (TownStrip::classify(distance, elapsed)) {
        case TownStrip::Release::Tap:
            // A figure in front of a building takes the tap: it asks for its player's card instead.
            if (!foreground_ || !TownWalker::uppermostAt(foreground_->playerNode, touch.location))
                clickBtn(touch.location);
            break;
        case TownStrip::Release::Flick: slide(distance, elapsed); break;
        // onTouchMoved has already put the strip in its place.
        case TownStrip::Release::Stay: break;
    }
    if (foreground_ && foreground_->playerNode) {
        // Runs after every kind of release, drags included. The point is turned into the walkers'
        // own coordinates, and walkOwnTo limits it to the road.
        walkers_.walkOwnTo(foreground_->playerNode, foreground_->playerNode->convertToNodeSpace(touch.location).x);
    }
}

void registerTownScrollClasses(CCBLoader& classes) {
    classes.add<UIMainScroll>("UIMainScroll");
    classes.add<UIMainBuildingArena>("UIMainBuildingArena");
    classes.add<UIMainBuildingCamp>("UIMainBuildingCamp");
    classes.add<UIMainBuildingChapter>("UIMainBuildingChapter");
    classes.add<UIMainBuildingFaction>("UIMainBuildingFaction");
    classes.add<UIMainBuildingLegion>("UIMainBuildingLegion");
    classes.add<UIMainBuildingShip>("UIMainBuildingShip");
    classes.add<UIMainBuildingShop>("UIMainBuildingShop");
    classes.add<UIMainBuildingTavern>("UIMainBuildingTavern");
    classes.add<UIMainBuildingTower>("UIMainBuildingTower");
    classes.add<UIMainBuildingTreasure>("UIMainBuildingTreasure");
}
