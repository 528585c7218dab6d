// brenmoor-server: the stand-in gateway, download server and game server on loopback.
#include <CLI/CLI.hpp>

#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <mutex>

#include "engine/base/log.h"
#include "server/core/server.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int) {
    stopRequested = 1;
}

}  // namespace

int main(int argc, char** argv) {
    server::Options options;
    CLI::App app("The stand-in login gateway, download server and game server of Brenmoor.");
    app.add_option("--state", options.state, "Folder of the server's state")->capture_default_str();
    app.add_option("--bind", options.bind, "Address to listen on")->capture_default_str();
    app.add_option("--http-port", options.httpPort, "Port of the gateway and the downloads (0: any free one)")
        ->capture_default_str();
    app.add_option("--game-port", options.gamePort, "Port of the game server (0: any free one)")->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    // The channel secret comes from the environment, which other users cannot read, and never on the command line.
    if (const char* secret = std::getenv("BRENMOOR_CHANNEL_SECRET")) options.channelSecret = secret;

    server::Server instance(options);
    if (auto error = instance.start()) {
        std::fprintf(stderr, "brenmoor-server: %s\n", error->c_str());
        return 1;
    }
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    engine::Log::info("server: stopping");
    instance.stop();
    return 0;
}
