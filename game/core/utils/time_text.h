// Clocks of the device and the game's texts for times and large numbers.
#pragma once

#include <cstdint>
#include <string>

namespace Utils {

std::int32_t getSecondTime();
std::int64_t getCurrentTime();
// Wraps at 32 bits; callers only take differences.
std::int32_t getMillisecondTime();
std::int64_t getCurrentTime_64();
// The microsecond part, 0-999999, of the current time.
std::int32_t getMicrosecondsTime();
std::int64_t CalSubTime(std::int64_t a, std::int64_t b);

// "mm:ss" with total minutes.
std::string getTimeMinuteSecond(int seconds);
std::string getTimeStr_1_1(int seconds);
// "hh:mm:ss" with total hours, not wrapped at 24.
std::string getTimeHourMinuteSecond(int seconds);
std::string getTimeStr(int seconds);
// Clock time of a Unix time at UTC+8; "00:00:00" for a time that is not after the epoch.
std::string getTimeStr_date(std::int64_t unixTime);
std::string timeFormatting(std::int64_t seconds);
std::string getLastTime_htyn(int seconds);
std::string getLastTime_hty_hou(int seconds);
std::string getTimeForHourAndMinute(int seconds);
// `format` takes year, month 1-12, day, hour, minute and second of the local time, in that order.
std::string getCurrentTimeText(std::int64_t unixTime, const char* format);
std::string getCurrentTimeText_NO_Y(std::int64_t unixTime, const char* format);
std::string getCurrentTimeText_(std::int64_t unixTime, const char* format);
void timeToHMS(std::int64_t unixTime, int* second, int* minute, int* hour);
void timeToLocalHMS(std::int64_t unixTime, int* second, int* minute, int* hour);
void timeToYD(std::int64_t unixTime, int* year, int* yearDay);
bool timeSameDay(std::int64_t a, std::int64_t b);
bool timeCurrentSameDay(std::int64_t unixTime);

// 999999 -> "999.9K", 1234567 -> "1.2M"; below 1000, negatives included, the plain number.
std::string getNumber_B_M_K(std::int64_t number);
std::string getStringByIntValue(int number);

}  // namespace Utils
