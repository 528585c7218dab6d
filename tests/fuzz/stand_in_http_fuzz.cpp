// The stand-in's HTTP side fuzzer: the bytes as one request on a link, read by the server's own listener and answered
// by the gateway's servlets and the download server, query, pay orders and Range header included, the servlets that
// hash a password too: their hashes are made at the least cost, and the clock moves on past any slowing of wrong
// passwords. Everything runs over one store.
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/base/log.h"
#include "server/core/downloads.h"
#include "server/core/gateway.h"
#include "server/core/http_front.h"
#include "server/core/storage.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using namespace server;

// A link that holds the input and takes whatever is answered.
class InputStream : public httplib::Stream {
public:
    InputStream(const std::uint8_t* bytes, std::size_t size) : bytes_(bytes), size_(size) {}

    bool is_readable() const override { return at_ < size_; }
    bool is_writable() const override { return true; }
    ssize_t read(char* out, std::size_t size) override {
        const std::size_t count = std::min(size, size_ - at_);
        std::copy_n(bytes_ + at_, count, out);
        at_ += count;
        return static_cast<ssize_t>(count);
    }
    ssize_t write(const char*, std::size_t size) override { return static_cast<ssize_t>(size); }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = "127.0.0.1";
        port = 40000;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip = "127.0.0.1";
        port = 8480;
    }
    socket_t socket() const override { return INVALID_SOCKET; }

private:
    const std::uint8_t* bytes_;
    std::size_t size_;
    std::size_t at_ = 0;
};

struct World {
    World()
        : storage(scratch.path / "server.db", fuzzing::schemas(rules)),
          downloads(storage, scratch.path / "AssetsManager", directory),
          gateway(storage, directory, clock),
          http(HttpLimits{}) {
        std::ofstream(scratch.path / "AssetsManager" / "assets10002.zip") << std::string(3000, 'z');
        downloads.offer("10002", std::nullopt);
        // Account 1 is on a link of every server, so that its pay orders reach the catalogue and the store.
        gateway.setOnline([](std::int64_t account, std::int32_t) { return account == 1; });
        downloads.mount(http);
        gateway.mount(http);
    }
    fuzzing::Scratch scratch{"stand_in_http_fuzz"};
    Rules rules;
    ServerClock clock;
    Directory directory;
    Storage storage;
    Downloads downloads;
    Gateway gateway;
    HttpFront http;
};

World& world() {
    static const std::unique_ptr<World> made = [] {
        engine::Log::setSink([](engine::Log::Level, std::string_view) {});
        setHashCost(HashCost::Least);
        return std::make_unique<World>();
    }();
    return *made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    InputStream stream(bytes, size);
    world().clock.move(std::chrono::hours(1));
    world().http.answer(stream);
    return 0;
}
