/*
 * Runs one timeline at a time over the built nodes of a layout. Starting one sets the values and
 * fires the callbacks of time zero, then the root's timer moves it on: each step clamps the time,
 * writes the track values, fires the callbacks passed, and at the end stops before telling the
 * completion. Callbacks and completions may start or stop timelines themselves, so a generation
 * counter, raised by both acts, tells the code that called them to give up its old timeline.
 * Timelines and document nodes are plain pointers into the shared document, which the player
 * holds.
 */
#include "engine/layout/timeline_player.h"

#include <cmath>
#include <numbers>

#include "engine/base/log.h"
#include "engine/layout/binding.h"
#include "engine/layout/properties.h"
#include "engine/scene/node.h"

namespace engine::layout {
namespace {

constexpr std::string_view kTimerKey = "layout.timeline";
constexpr float kPi = std::numbers::pi_v<float>;
// Sets how far the Back eases overshoot: with this value BackIn dips to about -0.1 near t = 0.42.
constexpr float kBack = 1.70158f;

// Four parabolas that meet at 1, with low points of 0.75, 0.9375 and 0.984375 between the bounces.
float bounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float elasticOut(float t, float period) {
    // The ends are returned as they are because the formula misses 1 slightly: with period 0.3 it
    // gives about 1.0005 at t = 1.
    if (t <= 0 || t >= 1) return t;
    return std::pow(2.f, -10 * t) * std::sin((t - period / 4) * 2 * kPi / period) + 1;
}

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// t may lie outside 0 to 1, since Back and Elastic eases overshoot; numbers then go past their
// keys. Values of different types cannot be blended, so the first holds until t reaches 1.
Value interpolate(const Value& from, const Value& to, float t) {
    if (from.index() != to.index()) return t < 1 ? from : to;
    if (const auto* a = std::get_if<float>(&from)) return lerp(*a, std::get<float>(to), t);
    if (const auto* a = std::get_if<std::int32_t>(&from)) {
        // Rounds to the nearest whole number: from 0 to 5 at t = 0.5 gives 2.5, stored as 3.
        return static_cast<std::int32_t>(std::lround(lerp(float(*a), float(std::get<std::int32_t>(to)), t)));
    }
    if (const auto* a = std::get_if<Vec2>(&from)) {
        const Vec2 b = std::get<Vec2>(to);
        return Vec2(lerp(a->x, b.x, t), lerp(a->y, b.y, t));
    }
    if (const auto* a = std::get_if<Size>(&from)) {
        const Size b = std::get<Size>(to);
        return Size(lerp(a->width, b.width, t), lerp(a->height, b.height, t));
    }
    if (const auto* a = std::get_if<Color>(&from)) {
        const Color b = std::get<Color>(to);
        auto channel = [t](std::uint8_t x, std::uint8_t y) { return static_cast<int>(std::lround(lerp(x, y, t))); };
        return Color(channel(a->r, b.r), channel(a->g, b.g), channel(a->b, b.b), channel(a->a, b.a));
    }
    // Flags, texts and pictures change when the next key is reached.
    return t < 1 ? from : to;
}

}  // namespace

TimelinePlayer::TimelinePlayer(std::shared_ptr<const Document> document, std::vector<engine::Node*> nodes)
    : document_(std::move(document)), root_(nodes.empty() ? nullptr : nodes.front()) {
    nodes_.reserve(nodes.size());
    // The root owns this player, so a Ref to it here would be a cycle that keeps both alive; its
    // slot stays empty and root_ is used instead.
    for (std::size_t id = 0; id < nodes.size(); ++id) nodes_.emplace_back(id == 0 ? nullptr : nodes[id]);
    documentNodes_.resize(nodes.size());
    for (std::size_t id = 0; id < nodes.size(); ++id) documentNodes_[id] = document_->node(static_cast<int>(id));
}

TimelinePlayer::~TimelinePlayer() = default;

TimelinePlayer* TimelinePlayer::of(const engine::Node* root) {
    return root ? dynamic_cast<TimelinePlayer*>(root->userObject()) : nullptr;
}

std::vector<std::string> TimelinePlayer::names() const {
    std::vector<std::string> list;
    for (const Timeline& timeline : document_->timelines) list.push_back(timeline.name);
    return list;
}

std::string TimelinePlayer::playing() const {
    return timeline_ ? timeline_->name : std::string();
}

bool TimelinePlayer::play(std::string_view name) {
    const Timeline* timeline = document_->timeline(name);
    if (!timeline) {
        Log::error("layout has no timeline {}", name);
        return false;
    }
    // Both checks come before any change, so a failed play leaves the running timeline as it was.
    if (!root_) return false;
    timeline_ = timeline;
    elapsed_ = 0;
    ++generation_;
    Ref<TimelinePlayer> self(this);
    // The timer's function holds a Ref to the player, and the local one keeps it alive while the
    // callbacks below run.
    root_->schedule(kTimerKey, 0, [self](float seconds) { self->advance(seconds); });
    apply(0);
    // Steps in advance leave out their starting time, so callbacks at time 0 have to fire here,
    // after the first values are set.
    fireCallbacks(0, 0, true);
    return true;
}

// Nodes keep the values they have reached, and the completion is not called.
void TimelinePlayer::stop() {
    ++generation_;
    timeline_ = nullptr;
    if (root_) root_->unschedule(kTimerKey);
}

void TimelinePlayer::advance(float seconds) {
    if (!timeline_ || !root_) return;
    // The completion may remove the root, and with it this player.
    const Ref<Object> self(this);
    const Ref<engine::Node> root = holdDuringCall(root_);
    // Compared after the callbacks: a change means one of them played or stopped a timeline, and
    // this step must not end the new one.
    const unsigned generation = generation_;
    const float from = elapsed_;
    // Clamped so that the last step lands on the end: at 1.9 of 2 seconds, a step of 0.5 gives 2,
    // and callbacks at 2 still fire.
    elapsed_ = std::min(elapsed_ + seconds, timeline_->duration);
    apply(elapsed_);
    fireCallbacks(from, elapsed_, false);
    if (generation != generation_ || !timeline_ || elapsed_ < timeline_->duration) return;
    const std::string name = timeline_->name;
    // Stopping first lets the completion play another timeline without it being cleared here; the
    // name is copied because stop drops timeline_.
    stop();
    if (completion_) {
        // Called through a copy, so that a completion that sets a new one does not destroy the
        // function it is running in.
        const Completion completion = completion_;
        completion(root_, name);
    }
}

void TimelinePlayer::apply(float time) {
    for (const Track& track : timeline_->tracks) {
        const auto id = static_cast<std::size_t>(track.node);
        if (id >= documentNodes_.size() || !documentNodes_[id]) continue;
        engine::Node* node = id == 0 ? root_ : nodes_[id].get();
        const std::optional<Value> value = valueAt(track, time);
        // Goes straight to the kind's setters, without asking the class's loader, and ignores the
        // result, so a property that cannot be set is passed over silently on each step.
        if (node && value) applyProperty(documentNodes_[id]->kind, *node, track.property, *value);
    }
}

void TimelinePlayer::fireCallbacks(float after, float upTo, bool includeStart) {
    auto* resolver = dynamic_cast<SelectorResolver*>(root_);
    const unsigned generation = generation_;
    const Timeline* timeline = timeline_;
    for (const Callback& callback : timeline->callbacks) {
        // The start is left out and the end included, so steps 0.9 to 1.0 and 1.0 to 1.1 fire a
        // callback at 1.0 once.
        const bool due = includeStart ? callback.time <= upTo : callback.time > after && callback.time <= upTo;
        if (!due) continue;
        std::function<void(engine::Node*)> call;
        if (resolver) call = resolver->resolveTimelineCallback(callback.selector);
        if (!call) {
            Log::warn("timeline {} calls {}, which its layout's root does not resolve", timeline->name,
                      callback.selector);
            continue;
        }
        call(root_);
        // The rest of the old timeline's callbacks are dropped, even those already due.
        if (generation != generation_) return;
    }
}

std::optional<Value> TimelinePlayer::valueAt(const Track& track, float time) {
    if (track.keys.empty() || time < track.keys.front().time) return std::nullopt;
    // Finds the last key at or before the time, which needs keys in time order; of keys with equal
    // times the later wins. With keys at 0, 1 and 3, time 2 picks the key at 1 and progress 0.5.
    std::size_t i = 0;
    while (i + 1 < track.keys.size() && track.keys[i + 1].time <= time) ++i;
    const Keyframe& key = track.keys[i];
    if (i + 1 == track.keys.size()) return key.value;
    const Keyframe& next = track.keys[i + 1];
    const float span = next.time - key.time;
    const float progress = span > 0 ? (time - key.time) / span : 1;
    // The ease belongs to the key being left, not the one ahead.
    return interpolate(key.value, next.value, ease(key.easing, key.rate, progress));
}

float TimelinePlayer::ease(Easing easing, float rate, float t) {
    t = std::clamp(t, 0.f, 1.f);
    // The rate is an exponent for In, Out and InOut but a period for the Elastic eases; zero or
    // less picks the default of each. In at 0.5 with the default power gives 0.25.
    const float power = rate > 0 ? rate : 2;
    const float period = rate > 0 ? rate : 0.3f;
    switch (easing) {
        case Easing::Instant: return t < 1 ? 0 : 1;
        case Easing::Linear: return t;
        case Easing::In: return std::pow(t, power);
        case Easing::Out: return std::pow(t, 1 / power);
        case Easing::InOut: return t < 0.5f ? 0.5f * std::pow(2 * t, power) : 1 - 0.5f * std::pow(2 - 2 * t, power);
        case Easing::BackIn: return t * t * ((kBack + 1) * t - kBack);
        case Easing::BackOut: {
            const float u = t - 1;
            return u * u * ((kBack + 1) * u + kBack) + 1;
        }
        case Easing::BackInOut: {
            const float s = kBack * 1.525f;
            float u = t * 2;
            if (u < 1) return u * u * ((s + 1) * u - s) / 2;
            u -= 2;
            return u * u * ((s + 1) * u + s) / 2 + 1;
        }
        // An In ease is its Out turned round in both time and value; the InOut forms squeeze one
        // of each into half the time and half the way, meeting at 0.5.
        case Easing::BounceIn: return 1 - bounceOut(1 - t);
        case Easing::BounceOut: return bounceOut(t);
        case Easing::BounceInOut: return t < 0.5f ? (1 - bounceOut(1 - 2 * t)) / 2 : (1 + bounceOut(2 * t - 1)) / 2;
        case Easing::ElasticIn: return 1 - elasticOut(1 - t, period);
        case Easing::ElasticOut: return elasticOut(t, period);
        case Easing::ElasticInOut:
            return t < 0.5f ? (1 - elasticOut(1 - 2 * t, period)) / 2 : (1 + elasticOut(2 * t - 1, period)) / 2;
        case Easing::SineIn: return 1 - std::cos(t * kPi / 2);
        case Easing::SineOut: return std::sin(t * kPi / 2);
        case Easing::SineInOut: return -0.5f * (std::cos(kPi * t) - 1);
    }
    return t;
}

}  // namespace engine::layout
