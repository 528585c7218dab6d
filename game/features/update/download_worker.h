// Fetching one update file over HTTP into storage: under a temporary name, resumed where a cut transfer stopped.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace DownloadWorker {

// The errors the update manager tells apart.
enum class Error { None = -1, CannotCreate = 0, Network = 1 };

struct Result {
    Error error = Error::None;
    long code = 0;                 // the last HTTP status, 0 without an answer
    std::uintmax_t resumedAt = 0;  // bytes already there when this transfer began
    int transfer = 93;             // the transfer library's code; 93 before any transfer
    int percent = -1;              // the last percent the transfer reached
};

// How far a transfer has come: the whole percent, the bytes in and of the whole file (a resumed part counted), and
// the speed in bytes per millisecond over the last writes.
struct Progress {
    int percent = 0;
    double downloaded = 0;
    double total = 0;
    double speed = 0;
};

// The temporary name a transfer writes to; it becomes `target` only once the whole answer is in.
std::filesystem::path partName(const std::filesystem::path& target);

// Runs on the calling thread. A part left by an earlier, cut transfer is continued with a range request: 206
// appends, 200 starts the file again, anything else is a network error and keeps the part for the next try.
// Only http and https, redirects included. `progress` hears this transfer's own percent whenever it changes. A
// transfer that ends without its percent at 100, as an answer of no declared length does, is a network error.
Result fetch(const std::string& url, const std::filesystem::path& target,
             const std::function<void(const Progress&)>& progress, const std::atomic<bool>* stop = nullptr);

}  // namespace DownloadWorker
