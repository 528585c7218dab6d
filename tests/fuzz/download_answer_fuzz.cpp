// The download fuzzer: the bytes are what the download server answers, status line and headers included, to a
// transfer of an update file that starts afresh or continues a part a cut transfer left (the first byte says which).
// A loopback listener of this process gives the answer to every request. An answer that redirects is passed over:
// it would send the transfer away from this machine.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include "engine/base/log.h"
#include "game/features/update/download_worker.h"

namespace {

// A detached thread accepts one connection at a time on a loopback port, reads the request and
// sends back the bytes last given to set. For each input the fuzzer stores the answer here, lays
// down a partial file if the first byte asks for one, and runs DownloadWorker::fetch against the
// port. The mutex guards the answer, which the fuzzer's thread writes and the serving thread
// copies.
class Answerer {
public:
    Answerer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        // The port is left at zero, so the system picks a free one and getsockname reads it back.
        // Fuzzers running side by side thus do not collide.
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listener_, 8) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            __builtin_trap();
        }
        port_ = ntohs(address.sin_port);
        // The thread keeps using this object and is never joined, so the object must live as long
        // as the process.
        std::thread([this] { serve(); }).detach();
    }

    void set(std::string answer) {
        std::lock_guard lock(mutex_);
        answer_ = std::move(answer);
    }
    int port() const { return port_; }

private:
    void serve() {
        while (true) {
            const int link = ::accept(listener_, nullptr, nullptr);
            if (link < 0) continue;
            // The request, up to its blank line.
            std::string request;
            char buffer[2048];
            while (request.find("\r\n\r\n") == std::string::npos) {
                pollfd entry{link, POLLIN, 0};
                // A client that sends nothing for a second ends the wait, so one stalled request
                // cannot block later ones.
                if (::poll(&entry, 1, 1000) <= 0) break;
                const ssize_t got = ::recv(link, buffer, sizeof(buffer), 0);
                if (got <= 0) break;
                request.append(buffer, static_cast<std::size_t>(got));
            }
            std::string answer;
            {
                // The answer is copied under the lock and sent after it is released, so a slow
                // client does not hold up set.
                std::lock_guard lock(mutex_);
                answer = answer_;
            }
            ::send(link, answer.data(), answer.size(), MSG_NOSIGNAL);
            ::shutdown(link, SHUT_WR);
            // What the client still sends is drained until it closes or is silent for a second.
            // Closing with unread bytes could reset the connection and lose the end of the answer.
            pollfd entry{link, POLLIN, 0};
            while (::poll(&entry, 1, 1000) > 0 && ::recv(link, buffer, sizeof(buffer), 0) > 0) {
            }
            ::close(link);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::mutex mutex_;
    std::string answer_;
};

// The word is looked for anywhere in the answer, in any case and in the body too, so some harmless
// answers are passed over as well.
bool redirects(std::string_view answer) {
    std::string lower(answer);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("location") != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // Made on the first input and never deleted, since its thread goes on using it.
    static Answerer* answerer = [] {
        engine::Log::setSink([](engine::Log::Level, std::string_view) {});
        return new Answerer;
    }();
    static const std::filesystem::path target =
        std::filesystem::temp_directory_path() / ("download_answer_fuzz." + std::to_string(getpid())) / "assets.zip";
    if (size == 0) return 0;
    const std::string_view answer(reinterpret_cast<const char*>(bytes + 1), size - 1);
    if (redirects(answer)) return 0;
    answerer->set(std::string(answer));
    std::error_code ignored;
    // Nothing of an earlier input may stay, or the same bytes could give another result.
    std::filesystem::remove_all(target.parent_path(), ignored);
    // The low bit asks for a partial file and the other seven give its length, 0 to 127. A first
    // byte of 7 leaves three bytes to continue from; 6 starts afresh.
    if (bytes[0] & 1) {
        std::filesystem::create_directories(target.parent_path(), ignored);
        std::ofstream(DownloadWorker::partName(target), std::ios::binary) << std::string(bytes[0] >> 1, 'p');
    }
    DownloadWorker::fetch(fmt::format("http://127.0.0.1:{}/AssetsManager/assets.zip", answerer->port()), target,
                          [](const DownloadWorker::Progress& progress) {
                              // Whatever lengths the answer claims, a reported percentage outside
                              // 0 to 100 counts as a crash.
                              if (progress.percent < 0 || progress.percent > 100) __builtin_trap();
                          });
    std::filesystem::remove_all(target.parent_path(), ignored);
    return 0;
}
