// Records of two kinds kept in memory and appended to their text files in batches.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <fmt/printf.h>

class LogSystem {
public:
    enum Kind { INVALID_PACKET = 0, ASSERT = 1 };

    static LogSystem* GetMe();
    static void Release();

    void Init();
    template <class... Args>
    void Write(int kind, std::string_view format, const Args&... args) {
        std::string text;
        try {
            text = fmt::sprintf(format, args...);
        } catch (const fmt::format_error&) {
            text = format;
        }
        if (text.size() >= 8192) text.resize(8191);
        PushRecord(kind, text);
    }
    void PushRecord(int kind, const std::string& text);
    void OutputFile(int kind);
    void AllOutputFile();
    void SetRecordCapacity(int kind, std::size_t count);
    void SetOutputFileName(int kind, std::string path);
    std::size_t recordCount(int kind) const;

    ~LogSystem();

private:
    struct Records {
        std::vector<std::string> lines;
        std::size_t capacity = 1;
        std::string path;
    };
    static bool valid(int kind) { return kind == INVALID_PACKET || kind == ASSERT; }

    std::array<Records, 2> kinds_;
};
