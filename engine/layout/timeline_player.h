// Plays the named timelines of one loaded layout: keyframed properties with eases, and callbacks at set times.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/object.h"
#include "engine/layout/document.h"

namespace engine {
class Node;
}

namespace engine::layout {

// Each loaded layout has its own player, as its root's user object; the player lives as long as the root does, and
// keeps the file's other nodes alive as long, even those taken out of the tree. One timeline plays at a time. Before
// a track's first key its node keeps what it has; after the last it keeps the last value. Callbacks fire as the time
// passes them, through the root's SelectorResolver. Time runs on the root's timers, so it stands still while the root
// is off the scene after having been on it.
class TimelinePlayer : public Object {
public:
    // Receives the root and the name of the timeline that ended. It may remove the root, or play another timeline.
    using Completion = std::function<void(engine::Node* root, const std::string& timeline)>;

    // `nodes` holds the built node of each document node id; the first is the root.
    TimelinePlayer(std::shared_ptr<const Document> document, std::vector<engine::Node*> nodes);
    ~TimelinePlayer() override;

    // The player of a loaded layout's root, or null.
    static TimelinePlayer* of(const engine::Node* root);

    // Starts the timeline from its beginning; false, with one log line, when the layout has none of that name.
    bool play(std::string_view name);
    void stop();
    bool isPlaying() const { return timeline_ != nullptr; }
    // The timeline playing, or empty.
    std::string playing() const;
    float elapsed() const { return elapsed_; }
    std::vector<std::string> names() const;
    const std::string& autoplay() const { return document_->autoplay; }
    const Document& document() const { return *document_; }
    void setCompletion(Completion completion) { completion_ = std::move(completion); }

    // Moves the playing timeline on; the root's timer calls it every frame.
    void advance(float seconds);

    // The value of a track at a time, or nothing before its first key.
    static std::optional<Value> valueAt(const Track& track, float time);
    // The eased progress of a key's way to the next, for progress from 0 to 1.
    static float ease(Easing easing, float rate, float progress);

private:
    void apply(float time);
    void fireCallbacks(float after, float upTo, bool includeStart);

    std::shared_ptr<const Document> document_;
    engine::Node* root_;                      // owns this player
    std::vector<Ref<engine::Node>> nodes_;    // by node id, the root's slot empty
    std::vector<const Node*> documentNodes_;  // by node id
    const Timeline* timeline_ = nullptr;
    float elapsed_ = 0;
    unsigned generation_ = 0;  // counts plays and stops, so that a callback that starts another is noticed
    Completion completion_;
};

}  // namespace engine::layout
