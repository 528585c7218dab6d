// The program-wide assertion report: it formats, completes the report with the versions and logs it, and never stops.
#pragma once

#include <fmt/printf.h>

#include <string>
#include <string_view>

// Reports are cut to this many bytes, terminator included, at every stage.
inline constexpr std::size_t kAssertBufferSize = 8192;

// Builds "FILE:[..]\nLINE:[..]\nFUNC:[..]\nC:[..]E:[..]", completes it with MyRecord and logs it as an error.
std::string MyError(std::string_view file, int line, std::string_view function, std::string_view condition,
                    std::string_view message);

// Appends "\nGameVersion:[..]GameResource:[..]".
std::string MyRecord(std::string_view report);

// `format` is the game's own printf-style text; a format that does not fit its arguments is reported as it stands.
template <class... Args>
std::string MyAssert(std::string_view file, int line, std::string_view function, std::string_view condition,
                     std::string_view format, const Args&... args) {
    std::string message;
    try {
        message = fmt::sprintf(format, args...);
    } catch (const fmt::format_error&) {
        message = format;
    }
    return MyError(file, line, function, condition, message);
}

// The number of reports made so far; the driver fails a run that made any.
int assertionReportCount();

// The caller's own file, line and function.
#define MY_ASSERT(condition, ...) MyAssert(__FILE__, __LINE__, __func__, condition, __VA_ARGS__)
