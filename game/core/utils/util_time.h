// The process-wide clock that follows the game server's time while the game scene runs.
#pragma once

#include <cstdint>

class UtilTime {
public:
    static void initTime();
    // Unix time in milliseconds.
    static void setTime(std::int64_t milliseconds);
    static std::int64_t getTime();
    // Frame time in seconds. An unset clock does not run.
    static void tick(float seconds);
    // 1 when the offered time lies more than 10 s from a set clock and is refused; 0 when it is adopted.
    static int judeGameTime(std::int64_t milliseconds);

    static std::int64_t _llTime;  // whole seconds; 0 = not set
    static float _fTemTime;       // the fraction not yet carried
};
