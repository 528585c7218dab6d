// The log. Any thread may write to it.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine::Log {

enum class Level {
    Debug,  // a trace for the developer: dropped unless setShowsDebug(true)
    Info,
    Warning,  // something outside went wrong: a refused connection, bad input
    Error,    // a defect, or a missing or damaged resource
};

using Sink = std::function<void(Level, std::string_view)>;

// Returns the sink that it replaces; the first one writes to the standard error. Calls to a sink never overlap.
Sink setSink(Sink sink);

// Off at start: debug lines reach no sink.
void setShowsDebug(bool shows);

void write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace engine::Log
