// Steps every running action once a frame, in the order they were run.
#pragma once

#include <unordered_set>
#include <vector>

#include "engine/actions/action.h"

namespace engine {

class ActionManager {
public:
    static ActionManager& instance();

    void add(Action* action, Node* target);
    void remove(Action* action);
    void removeByTag(int tag, const Node* target);
    void removeAll(const Node* target);
    Action* find(int tag, const Node* target) const;
    int count(const Node* target) const;

    void pause(const Node* target);
    void resume(const Node* target);

    // A target on a clock of its own: the frames leave its actions alone and its owner steps them (`step`), as the
    // battle's cooldowns run on the fight's steps rather than on the window's frames.
    void setOwnClock(const Node* target, bool own);
    void step(const Node* target, float seconds);

    // Seconds of frame time, already scaled. Actions run during the update begin stepping in the next frame.
    void update(float seconds);
    void clear();

private:
    struct Entry {
        Ref<Action> action;  // null once removed
        Node* target;
    };

    void removeAt(std::size_t index);
    // Steps the entries that `pick` takes, and forgets those done; entries added meanwhile wait for the next step.
    template <typename Pick>
    void stepEntries(float seconds, Pick pick);

    std::vector<Entry> entries_;
    std::unordered_set<const Node*> paused_;
    std::unordered_set<const Node*> ownClock_;
    bool updating_ = false;
};

}  // namespace engine
