#include "hosts/driver/log_watch.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace hosts {
namespace {

// Lines below the error level that still mean a defect of the game or its pack: something that a screen or a text
// asked for and did not get.
constexpr std::string_view kMissingMarks[] = {
    "is not taken by its root",     // a layout member that its root does not bind
    "is not resolved by its root",  // a selector that its root does not answer
    "root does not resolve",        // a timeline's callback, likewise
    "resource get empty",           // a text id with no text
};

}  // namespace

LogWatch::LogWatch() {
    previous_ = engine::Log::setSink([this](engine::Log::Level level, std::string_view text) {
        if (fails(level, text)) {
            const std::lock_guard lock(mutex_);
            failures_.emplace_back(text);
        }
        if (previous_) previous_(level, text);
    });
}

LogWatch::~LogWatch() {
    engine::Log::setSink(previous_);
}

bool LogWatch::fails(engine::Log::Level level, std::string_view line) {
    return level == engine::Log::Level::Error ||
           std::any_of(std::begin(kMissingMarks), std::end(kMissingMarks),
                       [line](std::string_view mark) { return line.find(mark) != std::string_view::npos; });
}

std::vector<std::string> LogWatch::take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(failures_, {});
}

bool LogWatch::any() {
    const std::lock_guard lock(mutex_);
    return !failures_.empty();
}

}  // namespace hosts
