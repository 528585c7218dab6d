/*
 * Keeps one locked queue of tasks for the rendering thread and a count of jobs under way, whose
 * fall to zero wakes those waiting for idleness.
 */
#include "engine/base/main_thread.h"

#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct State {
    std::mutex mutex;
    std::condition_variable idle;
    std::vector<std::function<void()>> tasks;
    int pendingWork = 0;
};

State& state() {
    static auto& instance = *new State;
    return instance;
}

std::vector<std::function<void()>> takeTasks() {
    const std::lock_guard lock(state().mutex);
    return std::exchange(state().tasks, {});
}

}  // namespace

void MainThread::post(std::function<void()> task) {
    const std::lock_guard lock(state().mutex);
    state().tasks.push_back(std::move(task));
}

void MainThread::runPosted() {
    // The queue is emptied before the first task runs and no lock is held, so a task may post;
    // what it posts waits for the next call.
    for (const auto& task : takeTasks()) task();
}

void MainThread::discardPosted() {
    // The dropped tasks die after the lock is released: one that holds a PendingWork takes the
    // same mutex in its destructor.
    takeTasks();
}

PendingWork::PendingWork() {
    const std::lock_guard lock(state().mutex);
    ++state().pendingWork;
}

PendingWork::~PendingWork() {
    const std::lock_guard lock(state().mutex);
    if (--state().pendingWork == 0) state().idle.notify_all();
}

bool PendingWork::waitUntilIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(state().mutex);
    return state().idle.wait_for(lock, timeout, [] { return state().pendingWork == 0; });
}

}  // namespace engine
