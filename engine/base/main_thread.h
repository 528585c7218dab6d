// How worker threads hand their results to the rendering thread.
#pragma once

#include <chrono>
#include <functional>

namespace engine {

namespace MainThread {

// Any thread may post. The director runs the tasks, in order, at the start of its next frame.
void post(std::function<void()> task);
void runPosted();
void discardPosted();

}  // namespace MainThread

// Held from the moment a job is handed to a worker until its result has been posted. A host with a virtual clock waits
// for all such work between frames, so a result arrives in the same frame on every run.
class PendingWork {
public:
    PendingWork();
    PendingWork(const PendingWork&) : PendingWork() {}
    PendingWork& operator=(const PendingWork&) = default;
    ~PendingWork();

    // False when work is still pending after `timeout`.
    static bool waitUntilIdle(std::chrono::milliseconds timeout);
};

}  // namespace engine
