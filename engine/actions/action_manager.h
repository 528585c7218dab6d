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

    // Seconds of frame time, already scaled. Actions run during the update begin stepping in the next frame.
    void update(float seconds);
    void clear();

private:
    struct Entry {
        Ref<Action> action;  // null once removed
        Node* target;
    };

    void removeAt(std::size_t index);

    std::vector<Entry> entries_;
    std::unordered_set<const Node*> paused_;
    bool updating_ = false;
};

}  // namespace engine
