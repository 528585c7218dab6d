// Collects what is logged while it lives.
#pragma once

#include <string>
#include <vector>

#include "engine/base/log.h"

class LogCapture {
public:
    // The sink holds this object's address and fills lines, which is declared before previous_ and
    // so exists already; an error goes into both lists.
    LogCapture()
        : previous_(engine::Log::setSink([this](engine::Log::Level level, std::string_view text) {
              lines.emplace_back(text);
              if (level == engine::Log::Level::Error) errors.emplace_back(text);
          })) {}
    LogCapture(const LogCapture&) = delete;
    // Captures that overlap must end in reverse order.
    ~LogCapture() { engine::Log::setSink(previous_); }

    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    engine::Log::Sink previous_;
};
