#include "game/core/diagnostics/crash_handler.h"

#include <signal.h>

#include <array>
#include <atomic>

namespace {

constexpr std::array kSignals{SIGILL, SIGABRT, SIGBUS, SIGFPE, SIGSEGV};

std::array<struct sigaction, NSIG> g_previous{};
std::atomic<int> g_characterId{0};
std::atomic<int> g_level{0};
std::atomic<CrashHandler::Reporter> g_reporter{nullptr};
bool g_installed = false;

void chain(int signal, siginfo_t* info, void* context) {
    const struct sigaction& previous = g_previous[signal];
    if (previous.sa_flags & SA_SIGINFO) {
        if (previous.sa_sigaction) previous.sa_sigaction(signal, info, context);
        return;
    }
    if (previous.sa_handler == SIG_IGN) return;
    if (previous.sa_handler == SIG_DFL) {
        // SA_RESETHAND has put the default back; raising again ends the process with the right status.
        ::signal(signal, SIG_DFL);
        ::raise(signal);
        return;
    }
    previous.sa_handler(signal);
}

void android_sigaction(int signal, siginfo_t* info, void* context) {
    if (CrashHandler::Reporter reporter = g_reporter.load()) reporter(g_characterId.load(), g_level.load());
    chain(signal, info, context);
}

}  // namespace

namespace CrashHandler {

void InitCrashReport() {
    if (g_installed) return;
    g_installed = true;
    struct sigaction action {};
    action.sa_sigaction = android_sigaction;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO | SA_RESETHAND;
    for (int signal : kSignals) sigaction(signal, &action, &g_previous[signal]);
}

void notePlayer(int characterId, int level) {
    g_characterId = characterId;
    g_level = level;
}

void setReporter(Reporter reporter) {
    g_reporter = reporter;
}

}  // namespace CrashHandler
