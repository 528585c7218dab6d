// brenmoor-drive: runs the game off screen from a script, on a virtual clock, against the stand-in server.
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "engine/assets/files.h"
#include "engine/base/clock.h"
#include "game/core/storage/files.h"
#include "hosts/desktop/game_host.h"
#include "hosts/driver/driver.h"
#include "hosts/driver/log_watch.h"
#include "hosts/driver/wire_tap.h"
#include "server/core/controls.h"
#include "server/core/server.h"

namespace {

// 2026-01-01 00:00:00 UTC: every run starts at the same moment, so that it draws the same random numbers.
constexpr std::chrono::seconds kStart(1'767'225'600);

// A fresh folder for a run that was given none; removed again at the end.
struct ScratchFolder {
    std::filesystem::path path;
    ScratchFolder() {
        // mkdtemp writes the final name over the X's in place, so it needs this writable copy. On
        // failure `path` stays empty, which main reports unless --state names a folder.
        std::string pattern = (std::filesystem::temp_directory_path() / "brenmoor-drive-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~ScratchFolder() {
        // With an error code, remove_all reports a failure without throwing, and a destructor must
        // not throw.
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

// Kills the process, as a phone's system does, in the middle of the game's `nth` whole-file write below `folder`.
void killAtWrite(int nth, const std::filesystem::path& folder) {
    // A std::function may be copied and each copy has its own captures, so the count lies behind a
    // shared pointer: all copies count on one number.
    auto seen = std::make_shared<std::atomic<int>>(0);
    engine::Files::setWriteWatch([nth, folder, seen](const std::filesystem::path& file) {
        // The folder test comes first, so a write elsewhere does not count. Below a folder
        // `client`, `client/a` is `a` and counts, while `server/b` beside it is `../server/b` and
        // does not.
        if (file.lexically_relative(folder).native().starts_with("..") || ++*seen != nth) return;
        std::fprintf(stderr, "brenmoor-drive: killed in write %d, of %s\n", nth, file.c_str());
        ::kill(::getpid(), SIGKILL);
    });
}

// Gives main the exit code 2 for a run that could not be set up, apart from 0 for a pass and 1 for
// a script that failed.
int fail(const std::string& message) {
    std::fprintf(stderr, "brenmoor-drive: %s\n", message.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string state, gateway, wire, scriptName;
    hosts::HostOptions options;
    options.content = hosts::defaultContent();
    options.offscreen = true;
    float patience = 30;
    float frameRate = 30;

    CLI::App app(
        "Runs the game off screen from a script, on a virtual clock and as fast as it goes, against the "
        "stand-in server in this process unless --gateway names another. Exits 1 on the first command that "
        "fails or the first error that the game logs, with the line and a screenshot.");
    app.add_option("--state", state, "Folder of the player's files and the server's state (default: a fresh one)");
    app.add_option("--gateway", gateway, "Base URL of a login gateway to use instead of the stand-in server");
    app.add_option("--wire", wire, "File to write every TCP frame to, as lines \"> HEX\" and \"< HEX\"");
    app.add_flag("--sample", options.sample, "Run the host's sample scene instead of the game's start scene");
    app.add_flag("--empty", options.empty, "Run an empty scene and never start the game, to weigh a bare window");
    app.add_option("--content", options.content, "Folder of the content pack")->capture_default_str();
    app.add_option("--patience", patience, "Game seconds that wait, gone and expect keep trying")
        ->capture_default_str();
    app.add_option("--frame-rate", frameRate, "Frames a second of the virtual clock; a low one plays as a slow machine")
        ->check(CLI::Range(1.0f, 240.0f))
        ->capture_default_str();
    std::string steps;
    app.add_option("--steps", steps, "File to write each step of rough play to, one a line, as `monkey` takes it");
    int killWrite = 0;
    app.add_option("--kill-at-write", killWrite,
                   "Kill the process in the middle of the game's Nth write of a whole file, as a phone may");
    app.add_option("script", scriptName, "The script, or - for the standard input")->required();
    CLI11_PARSE(app, argc, argv);

    // From here on every error line counts, those of the server's and the game's start included.
    hosts::LogWatch log;
    hosts::Script script = hosts::loadScript(scriptName);
    const std::vector<hosts::ScriptLine> setup = hosts::takeSetup(script);
    if (script.error) return fail(*script.error);
    std::vector<std::string> serverSetup;
    for (const hosts::ScriptLine& line : setup) {
        const auto& words = line.words;
        // Takes one digit from 0 to 8: `platform 3` sets 3, while `platform 9` and `platform 12`
        // fall through to the error. Of several such lines the last one counts.
        if (words.size() == 2 && words[0] == "platform" && words[1].size() == 1 && words[1][0] >= '0' &&
            words[1][0] <= '8') {
            options.platformType = words[1][0] - '0';
        } else if (words.size() >= 2 && words[0] == "server") {
            // Keeps what follows the six letters of `server`, with the space before it: `server
            // drop` leaves ` drop`. The message for a refused control relies on that space.
            serverSetup.push_back(line.rest.substr(line.rest.find("server") + 6));
        } else {
            return fail(line.origin + ": setup takes \"platform 0-8\" or \"server CONTROL\"");
        }
    }

    // Declared before the server and the host, so that it is destroyed after them and the folder
    // goes when neither uses it any more, on the early returns too.
    ScratchFolder scratch;
    const std::filesystem::path folder = state.empty() ? scratch.path : std::filesystem::path(state);
    if (folder.empty()) return fail("cannot make a folder for the run");
    options.state = folder / "client";
    // The watch is set before the host opens, so the writes of the game's start count as well.
    // Zero or less leaves it off.
    if (killWrite > 0) killAtWrite(killWrite, options.state);

    // Sound plays on silently, the same on every machine.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Comes before the server and the host are made, so that their start already runs on virtual
    // time.
    engine::Clock::setVirtual(kStart);

    std::unique_ptr<server::Server> standIn;
    if (gateway.empty()) {
        server::Options serverOptions;
        serverOptions.state = folder / "server";
        // Port 0 lets the system pick a free one, so runs can go side by side. The real port is
        // known only after start(), which is why the gateway's address is put together below it.
        serverOptions.httpPort = 0;
        serverOptions.gamePort = 0;
        standIn = std::make_unique<server::Server>(serverOptions);
        if (auto error = standIn->start()) return fail("the stand-in server did not start: " + *error);
        gateway = "http://127.0.0.1:" + std::to_string(standIn->httpPort());
        options.channelSecret = standIn->channelSecret();
        for (const std::string& line : serverSetup) {
            // Setup controls run on the started server but before the game opens, so the game
            // meets their effect from its first request. The first one refused ends the run.
            const server::ControlResult result = server::runControl(*standIn, line);
            if (!result.ok) return fail("setup server" + line + ": " + result.text);
            std::cout << "setup: " << result.text << '\n';
        }
    } else if (!serverSetup.empty()) {
        return fail("setup server needs the stand-in server in this process");
    }
    options.gateway = gateway;

    std::string reason;
    auto host = hosts::GameHost::open(options, reason);
    if (!host) return fail(reason);
    std::unique_ptr<hosts::WireTap> tap;
    if (!wire.empty() && !(tap = hosts::WireTap::open(wire, reason))) return fail(reason);

    hosts::Driver::Options driverOptions;
    driverOptions.patience = patience;
    driverOptions.frameSeconds = 1 / frameRate;
    // `scripts/login.txt` gives `login.failed.png` in the working directory; a script from the
    // standard input has no name, so it gives `stdin.failed.png`.
    const std::string stem = scriptName == "-" ? "stdin" : std::filesystem::path(scriptName).stem().string();
    driverOptions.failureShot = stem + ".failed.png";
    driverOptions.stepLog = steps;
    // With an outside gateway both functions stay empty, and rough play then rests where it would
    // have dropped the link.
    if (standIn) {
        driverOptions.server = [&standIn](const std::string& line, std::string& text) -> std::optional<std::string> {
            const server::ControlResult result = server::runControl(*standIn, line);
            text = result.text;
            // A refusal without a text still needs a message, since an empty optional means
            // success here.
            if (!result.ok) return result.text.empty() ? "refused" : result.text;
            return std::nullopt;
        };
        driverOptions.settled = [&standIn](std::uint16_t clientPort, std::uint64_t sentBytes, bool clientHasBytes) {
            return standIn->settled(clientPort, sentBytes, clientHasBytes);
        };
    }

    bool passed = false;
    {
        hosts::Driver driver(*host, log, driverOptions, std::cout);
        // The game's own end (its quit box, say): rough play carries on where it was; any other line fails, since
        // a script that the game cut short did not run.
        Utils::setGameOffHandler([&driver] {
            // Null between lines, and then the message below names no line.
            const hosts::ScriptLine* line = driver.current();
            if (line && line->command == "monkey") {
                std::cout << "monkey: the game asked to end; playing on\n";
                return;
            }
            std::cout << (line ? line->origin + ": " : std::string()) << "the game ended itself\nfailed\n";
            // _Exit runs no destructors and flushes no streams, so the output must be flushed by
            // hand first.
            std::cout.flush();
            std::_Exit(1);
        });
        passed = driver.run(script);
        // The handler holds a reference to `driver`, so it must be taken off before this block
        // ends and the driver with it.
        Utils::setGameOffHandler(nullptr);
    }
    // The game goes before the server it talks to, so it never has to close against a server that
    // has already stopped.
    tap.reset();
    host.reset();
    if (standIn) standIn->stop();
    std::cout << (passed ? "passed" : "failed") << ": " << scriptName << '\n';
    return passed ? 0 : 1;
}
