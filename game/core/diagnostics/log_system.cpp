#include "game/core/diagnostics/log_system.h"

#include <cstdio>

#include "engine/base/clock.h"
#include "game/core/utils/time_text.h"

namespace {

LogSystem* g_logSystem = nullptr;

std::string now() {
    return Utils::getCurrentTimeText(engine::Clock::seconds(), "%04d/%02d/%02d %02d:%02d:%02d");
}

}  // namespace

LogSystem* LogSystem::GetMe() {
    if (!g_logSystem) {
        g_logSystem = new LogSystem;
        g_logSystem->Init();
    }
    return g_logSystem;
}

void LogSystem::Release() {
    delete g_logSystem;
    g_logSystem = nullptr;
}

void LogSystem::Init() {
    kinds_[INVALID_PACKET] = {{}, 30, "invalidpacket.txt"};
    kinds_[ASSERT] = {{}, 1, "/sdcard/tolviklog_assert.txt"};
}

LogSystem::~LogSystem() {
    AllOutputFile();
}

void LogSystem::PushRecord(int kind, const std::string& text) {
    if (!valid(kind)) return;
    Records& records = kinds_[kind];
    records.lines.push_back(text + "\t" + now());
    if (records.lines.size() >= records.capacity) OutputFile(kind);
}

void LogSystem::OutputFile(int kind) {
    if (!valid(kind)) return;
    Records& records = kinds_[kind];
    if (records.lines.empty()) return;
    if (std::FILE* file = std::fopen(records.path.c_str(), "a")) {
        std::fprintf(file, "=====\t%s\n", now().c_str());
        for (const std::string& line : records.lines) std::fprintf(file, "%s\n", line.c_str());
        std::fclose(file);
    }
    records.lines.clear();
}

void LogSystem::AllOutputFile() {
    OutputFile(INVALID_PACKET);
    OutputFile(ASSERT);
}

void LogSystem::SetRecordCapacity(int kind, std::size_t count) {
    if (valid(kind)) kinds_[kind].capacity = count;
}

void LogSystem::SetOutputFileName(int kind, std::string path) {
    if (valid(kind)) kinds_[kind].path = std::move(path);
}

std::size_t LogSystem::recordCount(int kind) const {
    return valid(kind) ? kinds_[kind].lines.size() : 0;
}
