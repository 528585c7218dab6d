/*
 * Keeps handlers in a list sorted by priority and remembers, per handler, the ids of the touches
 * it claimed. began() offers a new touch down that list; follow() brings its moves and its end to
 * the claimers alone. Both loop over copies of shared entries, so callbacks may add, move or
 * remove handlers, and the `removed` flag tells a running loop to skip an entry that has left the
 * list.
 */
#include "engine/input/touch_dispatcher.h"

#include <algorithm>

#include "engine/base/object.h"

namespace engine {
namespace {

// Keeps a handler that is a counted engine object alive for the length of a call.
Ref<Object> keepAlive(TouchHandler* handler) {
    return holdDuringCall(dynamic_cast<Object*>(handler));
}

}  // namespace

TouchHandler::~TouchHandler() {
    TouchDispatcher::instance();
    for (TouchDispatcher* dispatcher : TouchDispatcher::all()) dispatcher->remove(this);
}

std::vector<TouchDispatcher*>& TouchDispatcher::all() {
    // Never destroyed, as handlers and dispatchers that die during exit still use it.
    static auto& dispatchers = *new std::vector<TouchDispatcher*>;
    return dispatchers;
}

TouchDispatcher& TouchDispatcher::instance() {
    static auto& dispatcher = *new TouchDispatcher;
    return dispatcher;
}

TouchDispatcher::TouchDispatcher() {
    all().push_back(this);
}

TouchDispatcher::~TouchDispatcher() {
    std::erase(all(), this);
}

std::shared_ptr<TouchDispatcher::Entry> TouchDispatcher::find(const TouchHandler* handler) const {
    for (const auto& entry : entries_) {
        if (entry->handler == handler) return entry;
    }
    return nullptr;
}

void TouchDispatcher::sort() {
    std::stable_sort(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
        // Three handlers with (priority, order) of (0, 1), (-1, 2) and (0, 3) end up as (-1, 2),
        // (0, 3), (0, 1).
        return a->priority != b->priority ? a->priority < b->priority : a->order > b->order;
    });
}

void TouchDispatcher::add(TouchHandler* handler, int priority, bool swallows) {
    if (!handler) return;
    if (auto entry = find(handler)) {
        // The entry is reused, not replaced, so touches the handler has already claimed keep
        // coming to it.
        entry->priority = priority;
        entry->swallows = swallows;
        entry->order = ++nextOrder_;
    } else {
        entries_.push_back(std::make_shared<Entry>(Entry{handler, priority, swallows, ++nextOrder_, {}}));
    }
    sort();
}

void TouchDispatcher::remove(TouchHandler* handler) {
    auto entry = find(handler);
    if (!entry) return;
    // Erasing alone would not reach the copies that a dispatch in progress holds; they share this
    // entry and see the flag.
    entry->removed = true;
    std::erase(entries_, entry);
}

bool TouchDispatcher::contains(const TouchHandler* handler) const {
    return find(handler) != nullptr;
}

void TouchDispatcher::setPriority(TouchHandler* handler, int priority) {
    // Even an unchanged priority gives a new order number, which puts the handler ahead of its
    // equals.
    if (auto entry = find(handler)) add(handler, priority, entry->swallows);
}

int TouchDispatcher::priority(const TouchHandler* handler) const {
    auto entry = find(handler);
    return entry ? entry->priority : 0;
}

bool TouchDispatcher::swallows(const TouchHandler* handler) const {
    const auto entry = find(handler);
    return entry && entry->swallows;
}

void TouchDispatcher::setSwallows(TouchHandler* handler, bool swallows) {
    if (auto entry = find(handler)) entry->swallows = swallows;
}

std::vector<TouchHandler*> TouchDispatcher::handlers() const {
    std::vector<TouchHandler*> list;
    for (const auto& entry : entries_) list.push_back(entry->handler);
    return list;
}

void TouchDispatcher::began(int id, Vec2 location) {
    // Touches that began earlier still move and end while disabled, since follow() does not check
    // this.
    if (!enabled_) return;
    // A touch that began again without ending belongs to nobody any more.
    std::erase_if(touches_, [id](const Touch& touch) { return touch.id == id; });
    for (const auto& entry : entries_) std::erase(entry->claimed, id);
    const Touch touch{id, location, location, location};
    touches_.push_back(touch);
    const auto snapshot = entries_;
    for (const auto& entry : snapshot) {
        if (entry->removed) continue;
        const Ref<Object> keep = keepAlive(entry->handler);
        // The second test is for a handler that took itself off during the call: its claim is not
        // recorded and the touch goes on to the next one, even if it swallows.
        if (!entry->handler->onTouchBegan(touch) || entry->removed) continue;
        entry->claimed.push_back(id);
        if (entry->swallows) break;
    }
}

void TouchDispatcher::follow(Phase phase, int id, Vec2 location) {
    auto touch = std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.id == id; });
    // Unknown ids are dropped, such as a touch that began while the dispatcher was disabled.
    if (touch == touches_.end()) return;
    touch->previous = touch->location;
    touch->location = location;
    // A copy, because the erase below and the callbacks may change touches_ and leave the iterator
    // invalid.
    const Touch current = *touch;
    if (phase != Phase::Moved) touches_.erase(touch);

    // Handlers registered again since the touch began are still the ones that claimed it.
    std::vector<std::shared_ptr<Entry>> claimers;
    for (const auto& entry : entries_) {
        if (std::find(entry->claimed.begin(), entry->claimed.end(), id) != entry->claimed.end()) {
            claimers.push_back(entry);
        }
    }
    for (const auto& entry : claimers) {
        if (entry->removed) continue;
        // The claim goes before the callback, so that the id is free again if the callback starts
        // a new touch with it.
        if (phase != Phase::Moved) std::erase(entry->claimed, id);
        const Ref<Object> keep = keepAlive(entry->handler);
        switch (phase) {
            case Phase::Moved: entry->handler->onTouchMoved(current); break;
            case Phase::Ended: entry->handler->onTouchEnded(current); break;
            case Phase::Cancelled: entry->handler->onTouchCancelled(current); break;
        }
    }
}

void TouchDispatcher::moved(int id, Vec2 location) {
    follow(Phase::Moved, id, location);
}

void TouchDispatcher::ended(int id, Vec2 location) {
    follow(Phase::Ended, id, location);
}

void TouchDispatcher::cancelled(int id, Vec2 location) {
    follow(Phase::Cancelled, id, location);
}

void TouchDispatcher::cancelAll() {
    // Copied because cancelled() erases from touches_ as it goes.
    const auto touches = touches_;
    for (const auto& touch : touches) cancelled(touch.id, touch.location);
}

void TouchDispatcher::clear() {
    // Flagged first, so that a dispatch from which clear() was called stops calling these
    // handlers.
    for (const auto& entry : entries_) entry->removed = true;
    entries_.clear();
    touches_.clear();
}

}  // namespace engine
