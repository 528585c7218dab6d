// The driver's rough player: seeded random taps, drags, back keys and dropped links, and a watch for a frame that
// never ends.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

namespace hosts {

// Kinds of step the monkey takes.
enum class MonkeyMove { TapNode, TapAnywhere, Drag, Back, Type, Rest, DropLink };

struct MonkeyStep {
    MonkeyMove move = MonkeyMove::Rest;
    std::string what;  // for a person: "tap UILoginBtn at (640, 360)"
};

// A deterministic source of numbers that gives the same sequence for a seed on every compiler, unlike the standard
// library's distributions.
class MonkeyDice {
public:
    // The seed is scrambled before it starts the sequence: each step adds one fixed increment to the state, so a
    // state of seed times that increment would make seed n + 1 the road of seed n one draw later.
    explicit MonkeyDice(std::uint64_t seed) : state_(scramble(seed)) {}
    // splitmix64
    std::uint64_t next() { return scramble(state_ += 0x9E3779B97F4A7C15ull); }
    // 0 <= n < bound; 0 when bound is 0.
    std::uint64_t below(std::uint64_t bound) { return bound ? next() % bound : 0; }
    float between(float low, float high) { return low + (high - low) * static_cast<float>(next() >> 40) / 16777216.f; }
    MonkeyMove move();

private:
    static std::uint64_t scramble(std::uint64_t z) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
};

// While it lives, a thread checks that the frame counter moves; when it has not moved for `limit` of real time it
// prints the step under way and ends the process, since a hung frame cannot be unwound.
class HangWatch {
public:
    explicit HangWatch(std::chrono::seconds limit);
    HangWatch(const HangWatch&) = delete;
    ~HangWatch();

    void beat() { beats_.fetch_add(1, std::memory_order_relaxed); }
    // Also what a crash report names.
    static void setStep(const std::string& step);

private:
    std::chrono::seconds limit_;
    std::atomic<std::uint64_t> beats_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace hosts
