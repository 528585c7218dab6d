/*
 * Reads the engine clock in several units and turns times and large numbers into display texts.
 * Durations are split by plain division, while calendar values go through localParts and so follow
 * the device's time zone; getTimeStr_date and timeToHMS do their own arithmetic instead. Worded
 * texts come from Language by id, and formats handed in by callers pass through safeFormat.
 */
#include "game/core/utils/time_text.h"

#include <fmt/printf.h>

#include <algorithm>
#include <ctime>

#include "engine/base/clock.h"
#include "game/core/text/language.h"

namespace Utils {

namespace {

std::tm localParts(std::int64_t unixTime) {
    const std::time_t time = static_cast<std::time_t>(unixTime);
    std::tm parts{};
    localtime_r(&time, &parts);
    return parts;
}

// A text of the database filled with one number, kept at least 1.
std::string countText(LanguageID id, std::int64_t count) {
    // The floor of 1 keeps short spans from showing as zero: 30 seconds are 0 whole minutes but
    // read as 1.
    return Language::GetText(id, "%d", static_cast<int>(std::max<std::int64_t>(count, 1)));
}

std::string safeFormat(const char* format, auto... values) {
    try {
        return fmt::sprintf(format, values...);
    } catch (const fmt::format_error&) {
        // A format that fmt rejects is shown as it stands, so a bad text does not end in an
        // exception for the caller.
        return format;
    }
}

}  // namespace

std::int32_t getSecondTime() {
    return static_cast<std::int32_t>(engine::Clock::seconds());
}

std::int64_t getCurrentTime() {
    return engine::Clock::seconds();
}

std::int32_t getMillisecondTime() {
    // Going through the unsigned type keeps the low 32 bits of the milliseconds.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(engine::Clock::milliseconds()));
}

std::int64_t getCurrentTime_64() {
    return engine::Clock::milliseconds();
}

std::int32_t getMicrosecondsTime() {
    return static_cast<std::int32_t>(engine::Clock::now().count() % 1'000'000);
}

std::int64_t CalSubTime(std::int64_t a, std::int64_t b) {
    return b < a ? b - a - 1 : b - a;
}

std::string getTimeMinuteSecond(int seconds) {
    return fmt::sprintf("%02d:%02d", seconds / 60, seconds % 60);
}

std::string getTimeStr_1_1(int seconds) {
    return getTimeMinuteSecond(seconds);
}

std::string getTimeHourMinuteSecond(int seconds) {
    // Hours are not reduced to days: 90061 seconds give "25:01:01".
    return fmt::sprintf("%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string getTimeStr(int seconds) {
    return getTimeHourMinuteSecond(seconds);
}

std::string getTimeStr_date(std::int64_t unixTime) {
    if (unixTime <= 0) return "00:00:00";
    const std::int64_t rest = unixTime % 86400;
    // Only the hour needs the shift, as the offset is a whole number of hours. The second
    // remainder wraps midnight: 57600 is 16:00 UTC, and 16 + 8 becomes 0.
    return fmt::sprintf("%02d:%02d:%02d", static_cast<int>((rest / 3600 + 8) % 24), static_cast<int>(rest % 3600 / 60),
                        static_cast<int>(rest % 60));
}

std::string timeFormatting(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    const std::int64_t days = seconds / 86400;
    // Only the part below a day goes into the clock: 90061 seconds are 1 day and "01:01:01".
    const std::string clock = getTimeHourMinuteSecond(static_cast<int>(seconds % 86400));
    if (days < 1) return clock;
    return Language::GetText(900598, "%d%s", static_cast<int>(days), clock.c_str());
}

std::string getLastTime_htyn(int seconds) {
    // Each bound is one second short of the next unit, with 30 days to a month and 360 to a year.
    // 7200 seconds skip the first line and give 2 in the hour text.
    if (seconds <= 3599) return countText(900591, seconds / 60);
    if (seconds <= 86399) return countText(900592, seconds / 3600);
    if (seconds <= 2591999) return countText(900593, seconds / 86400);
    if (seconds <= 31103999) return countText(900594, seconds / 2592000);
    return countText(900595, seconds / 31104000);
}

std::string getLastTime_hty_hou(int seconds) {
    if (seconds <= 3599) return countText(900573, seconds / 60);
    if (seconds <= 86399) return countText(900574, seconds / 3600);
    // Days are the largest unit here, so 40 days stay 40 instead of becoming a month.
    return countText(900575, seconds / 86400);
}

std::string getTimeForHourAndMinute(int seconds) {
    std::string text = Language::GetText(900478, "%d", seconds / 3600);
    // The hour part is written even at 0, the minute part only when above 0: 3660 seconds give
    // both, 7200 the hours alone.
    if (const int minutes = seconds % 3600 / 60; minutes > 0) text += Language::GetText(900527, "%d", minutes);
    return text;
}

std::string getCurrentTimeText(std::int64_t unixTime, const char* format) {
    const std::tm t = localParts(unixTime);
    // std::tm counts years from 1900 and months from 0, hence the two corrections.
    return safeFormat(format, t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
}

std::string getCurrentTimeText_NO_Y(std::int64_t unixTime, const char* format) {
    const std::tm t = localParts(unixTime);
    return safeFormat(format, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
}

std::string getCurrentTimeText_(std::int64_t unixTime, const char* format) {
    const std::tm t = localParts(unixTime);
    return safeFormat(format, t.tm_hour, t.tm_min, t.tm_sec);
}

// Plain division gives UTC parts, unlike timeToLocalHMS; a null pointer skips that part.
void timeToHMS(std::int64_t unixTime, int* second, int* minute, int* hour) {
    if (hour) *hour = static_cast<int>(unixTime % 86400 / 3600);
    if (minute) *minute = static_cast<int>(unixTime % 3600 / 60);
    if (second) *second = static_cast<int>(unixTime % 60);
}

void timeToLocalHMS(std::int64_t unixTime, int* second, int* minute, int* hour) {
    const std::tm t = localParts(unixTime);
    if (hour) *hour = t.tm_hour;
    if (minute) *minute = t.tm_min;
    if (second) *second = t.tm_sec;
}

void timeToYD(std::int64_t unixTime, int* year, int* yearDay) {
    const std::tm t = localParts(unixTime);
    if (year) *year = t.tm_year + 1900;
    // The day of the year starts at 0, so 1 January gives 0.
    if (yearDay) *yearDay = t.tm_yday;
}

bool timeSameDay(std::int64_t a, std::int64_t b) {
    const std::tm first = localParts(a);
    const std::tm second = localParts(b);
    // The day number repeats every year, so the year has to match as well.
    return first.tm_year == second.tm_year && first.tm_yday == second.tm_yday;
}

bool timeCurrentSameDay(std::int64_t unixTime) {
    return timeSameDay(unixTime, getCurrentTime());
}

std::string getNumber_B_M_K(std::int64_t number) {
    // The integer division truncates before the one decimal is shown.
    if (number >= 1000000000) return fmt::sprintf("%.1fB", static_cast<double>(number / 100000000) / 10);
    if (number >= 1000000) return fmt::sprintf("%.1fM", static_cast<double>(number / 100000) / 10);
    // Dividing as integers first keeps 999999 from being rounded up to "1000.0K".
    if (number >= 1000) return fmt::sprintf("%.1fK", static_cast<double>(number / 100) / 10);
    return fmt::format("{}", number);
}

std::string getStringByIntValue(int number) {
    return fmt::format("{}", number);
}

}  // namespace Utils
