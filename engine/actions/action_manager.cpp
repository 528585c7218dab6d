/*
 * Keeps one list of running actions, each with its target, and steps them in list order. A step
 * may run code that adds or removes actions, so removal only blanks an entry, and blanks are
 * erased once the walk is over. update passes over paused targets and those with a clock of their
 * own; the latter advance through step instead.
 */
#include "engine/actions/action_manager.h"

#include "engine/scene/node.h"

namespace engine {

ActionManager& ActionManager::instance() {
    // Allocated once and never deleted, so it can still be reached while other statics are
    // destroyed at exit.
    static auto& manager = *new ActionManager;
    return manager;
}

void ActionManager::add(Action* action, Node* target) {
    if (!action || !target) return;
    // An action holds a single target and a single elapsed time, so an earlier run is ended before
    // the new one starts.
    remove(action);
    action->start(target);
    entries_.push_back({action, target});
}

void ActionManager::removeAt(std::size_t index) {
    // Taken out first, so that whatever stop() does cannot reach it again.
    Ref<Action> action = std::move(entries_[index].action);
    // The blank entry keeps its slot, so the indices of a walk in progress stay true.
    entries_[index].target = nullptr;
    if (action) action->stop();
}

void ActionManager::remove(Action* action) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].action == action) removeAt(i);
    }
}

void ActionManager::removeByTag(int tag, const Node* target) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].target == target && entries_[i].action && entries_[i].action->tag() == tag) {
            removeAt(i);
            return;
        }
    }
}

void ActionManager::removeAll(const Node* target) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].target == target) removeAt(i);
    }
    paused_.erase(target);
    ownClock_.erase(target);
}

Action* ActionManager::find(int tag, const Node* target) const {
    for (const auto& entry : entries_) {
        if (entry.target == target && entry.action && entry.action->tag() == tag) return entry.action;
    }
    return nullptr;
}

int ActionManager::count(const Node* target) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [&](const Entry& entry) { return entry.target == target && entry.action; }));
}

void ActionManager::pause(const Node* target) {
    paused_.insert(target);
}

void ActionManager::resume(const Node* target) {
    paused_.erase(target);
}

template <typename Pick>
void ActionManager::stepEntries(float seconds, Pick pick) {
    // Fixed before the walk: entries added by a step lie beyond it. They may also move the
    // vector's storage, hence the access by index throughout.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!entries_[i].action || paused_.contains(entries_[i].target) || !pick(entries_[i].target)) continue;
        // Kept alive through the step: a callback may remove the node and its actions.
        const Ref<Action> action = entries_[i].action;
        Node* node = entries_[i].target;
        const Ref<Node> keep = holdDuringCall(node);
        action->step(seconds);
        // The step may have removed this entry already, in which case stop has been called and
        // must not be called again.
        if (entries_[i].action == action && action->isDone()) removeAt(i);
    }
    // A step made from inside update leaves the blanks alone, since the outer walk still relies on
    // its count; update erases them at its end.
    if (!updating_) std::erase_if(entries_, [](const Entry& entry) { return !entry.action; });
}

void ActionManager::update(float seconds) {
    updating_ = true;
    stepEntries(seconds, [this](const Node* target) { return !ownClock_.contains(target); });
    updating_ = false;
    std::erase_if(entries_, [](const Entry& entry) { return !entry.action; });
}

void ActionManager::setOwnClock(const Node* target, bool own) {
    if (own) {
        ownClock_.insert(target);
    } else {
        ownClock_.erase(target);
    }
}

void ActionManager::step(const Node* target, float seconds) {
    // Does nothing for a target on the frame clock, whose actions would otherwise advance twice.
    if (target && ownClock_.contains(target))
        stepEntries(seconds, [target](const Node* node) { return node == target; });
}

void ActionManager::clear() {
    for (std::size_t i = 0; i < entries_.size(); ++i) removeAt(i);
    entries_.clear();
    paused_.clear();
    ownClock_.clear();
}

}  // namespace engine
