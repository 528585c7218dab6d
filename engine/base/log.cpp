/*
 * Formats each message on the calling thread, then hands the text under one lock to a replaceable
 * sink.
 */
#include "engine/base/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine::Log {
namespace {

void writeToStandardError(Level level, std::string_view text) {
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    // The precision bounds the read, since a string_view need not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

struct State {
    // Recursive, because a sink that itself logs enters write() again on the same thread.
    std::recursive_mutex mutex;
    Sink sink = writeToStandardError;
    std::atomic<bool> showsDebug = false;
};

State& state() {
    // Never destroyed, so destructors of static objects can still log during exit.
    static auto& instance = *new State;
    return instance;
}

}  // namespace

Sink setSink(Sink sink) {
    const std::lock_guard lock(state().mutex);
    return std::exchange(state().sink, std::move(sink));
}

void setShowsDebug(bool shows) {
    state().showsDebug = shows;
}

void write(Level level, fmt::string_view format, fmt::format_args args) {
    if (level == Level::Debug && !state().showsDebug) return;
    const std::string text = fmt::vformat(format, args);
    const std::lock_guard lock(state().mutex);
    state().sink(level, text);
}

}  // namespace engine::Log
