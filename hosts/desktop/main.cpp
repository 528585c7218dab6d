// brenmoor: the game in a desktop window.
#include <CLI/CLI.hpp>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/base/log.h"
#include "hosts/desktop/game_host.h"
#include "hosts/desktop/window_loop.h"

int main(int argc, char** argv) {
    hosts::HostOptions options;
    options.state = hosts::defaultState();
    options.content = hosts::defaultContent();

    CLI::App app(
        "Brenmoor, the game, in a window that letterboxes 1280x720. The mouse is the finger, Escape the back "
        "key, and minimising the window sends the game to the background.");
    app.add_option("--state", options.state, "Folder of the player's files")->capture_default_str();
    app.add_option("--gateway", options.gateway, "Base URL of the login gateway, such as http://127.0.0.1:8480");
    app.add_flag("--sample", options.sample, "Show the host's sample scene of the engine's controls instead");
    app.add_option("--content", options.content, "Folder of the content pack")->capture_default_str();
    bool verbose = false;
    app.add_flag("--verbose", verbose, "Also print the game's traces: layouts loaded, messages sent and received");
    CLI11_PARSE(app, argc, argv);
    engine::Log::setShowsDebug(verbose);
    // The stand-in server's channel secret, for the platform login's proof; from the environment, never the command
    // line.
    if (const char* secret = std::getenv("BRENMOOR_CHANNEL_SECRET")) options.channelSecret = secret;

    std::string reason;
    auto host = hosts::GameHost::open(options, reason);
    if (!host) {
        std::fprintf(stderr, "brenmoor: %s\n", reason.c_str());
        return 1;
    }
    hosts::runWindow(*host);
    if (host->restartRequested()) {
        // A fresh process, as a phone gives a restarted activity: every singleton of the game starts anew.
        host.reset();
        execv("/proc/self/exe", argv);
        std::perror("brenmoor: cannot restart");
        return 1;
    }
    return 0;
}
