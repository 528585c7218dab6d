/*
 * Keeps the time as whole seconds plus a float fraction, because a float holding a full Unix time
 * would be too coarse to add single frames to.
 */
#include "game/core/utils/util_time.h"

#include <cmath>
#include <cstdlib>

std::int64_t UtilTime::_llTime = 0;
float UtilTime::_fTemTime = 0;

void UtilTime::initTime() {
    _llTime = 0;
    _fTemTime = 0;
}

void UtilTime::setTime(std::int64_t milliseconds) {
    _llTime = milliseconds / 1000;
    _fTemTime = static_cast<float>(milliseconds % 1000) / 1000.f;
}

std::int64_t UtilTime::getTime() {
    return _llTime * 1000 + static_cast<std::int64_t>(_fTemTime * 1000.f);
}

void UtilTime::tick(float seconds) {
    if (_llTime <= 0) return;
    _fTemTime += seconds;
    // A fraction of exactly 1 waits for a later tick; getTime still counts it as 1000 ms.
    if (_fTemTime > 1.f) {
        const float whole = std::floor(_fTemTime);
        _llTime += static_cast<std::int64_t>(whole);
        _fTemTime -= whole;
    }
}

int UtilTime::judeGameTime(std::int64_t milliseconds) {
    const std::int64_t difference = std::llabs(milliseconds - getTime());
    if (difference > 10000 && _llTime != 0) return 1;
    setTime(milliseconds);
    return 0;
}
