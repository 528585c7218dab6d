// Runs a script against the game on a virtual clock: frames as fast as they go, touches through the real dispatcher,
// and a failure for every command that does not hold and every error that the game logs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "hosts/driver/script.h"

namespace engine {
class Node;
}

namespace hosts {

class GameHost;
class LogWatch;

class Driver {
public:
    struct Options {
        // How long `wait`, `gone` and `expect` keep trying, in game seconds.
        float patience = 30;
        // The virtual clock's frames, in seconds: long ones play as a slow machine does.
        float frameSeconds = 1.f / 30;
        // Where a failed command leaves its screenshot.
        std::filesystem::path failureShot = "failed.png";
        // Where rough play writes each of its steps, one a line; none when empty.
        std::filesystem::path stepLog;
        // The stand-in server's test controls, when it runs in this process: the result's text, or why it failed.
        std::function<std::optional<std::string>(const std::string& line, std::string& text)> server;
        // Whether that server has read, handled and answered all that the game's link from this port has sent.
        std::function<bool(std::uint16_t clientPort, std::uint64_t sentBytes, bool clientHasBytes)> settled;
    };

    // Fails on what `log` has caught, also before the run began.
    Driver(GameHost& host, LogWatch& log, Options options, std::ostream& out);

    // True when every line held. On the first that does not, says which and why on `out`, leaves a screenshot and
    // stops.
    bool run(const Script& script);

    // One frame of the virtual clock.
    void frame();
    // The line that runs, or null between lines.
    const ScriptLine* current() const { return current_; }

private:
    using Command = std::optional<std::string> (Driver::*)(const ScriptLine&);
    static const std::map<std::string, Command, std::less<>>& commands();

    std::optional<std::string> wait(const ScriptLine& line);
    std::optional<std::string> gone(const ScriptLine& line);
    std::optional<std::string> tap(const ScriptLine& line);
    std::optional<std::string> drag(const ScriptLine& line);
    std::optional<std::string> wheel(const ScriptLine& line);
    std::optional<std::string> type(const ScriptLine& line);
    std::optional<std::string> back(const ScriptLine& line);
    std::optional<std::string> runFor(const ScriptLine& line);
    std::optional<std::string> expect(const ScriptLine& line);
    std::optional<std::string> raise(const ScriptLine& line);
    std::optional<std::string> server(const ScriptLine& line);
    std::optional<std::string> shot(const ScriptLine& line);
    std::optional<std::string> tree(const ScriptLine& line);
    std::optional<std::string> stats(const ScriptLine& line);
    // Seeded rough play: monkey.cpp.
    std::optional<std::string> monkey(const ScriptLine& line);

    // Runs frames until `done` holds or patience runs out; false then.
    bool until(const std::function<bool()>& done);
    void runSeconds(float seconds);
    // Waits, in real time, until the server in this process has answered everything sent on the link.
    void awaitServer();
    engine::Node* root() const;
    // Why the node cannot take a tap at its centre, or nothing.
    std::optional<std::string> covered(engine::Node* target, engine::Vec2 point) const;
    void tapAt(engine::Vec2 point);
    // Draws the frame that the run stands at, unless it is drawn: a screen that a line stops at is drawn once, so a
    // fault in drawing it still shows, and `stats` counts its draws.
    void drawStopped();

    // What `stats keep` saw, for `stats hold` to compare against, with the parts of the totals that name what
    // drifted: live nodes by class and member name, texture bytes by picture.
    struct Baseline {
        int liveNodes = 0;
        // Nodes in being, the tree's and those kept out of it.
        int nodesAlive = 0;
        // Of every texture in being, and of those the cache holds.
        std::size_t textureBytes = 0;
        std::size_t cachedTextureBytes = 0;
        std::size_t residentBytes = 0;
        std::map<std::string, std::int64_t> nodeKinds;
        std::map<std::string, std::int64_t> textures;
    };
    static Baseline measure(engine::Node* root);
    // What `stats mark` saw, for `stats flat` to compare against.
    struct Mark {
        int liveNodes = 0;
        int drawCalls = 0;
    };
    // The given share of the steady frames since `stats keep`, or 0 without any.
    float steadyPercentile(float share) const;

    GameHost& host_;
    LogWatch& log_;
    Options options_;
    std::ostream& out_;
    std::optional<Baseline> baseline_;
    std::optional<Mark> mark_;
    // The longest frame since the last `stats keep`, in milliseconds of real time, leaving out frames that changed
    // the scene.
    float worstSteadyMs_ = 0;
    std::string worstSteadyAt_;
    // Every steady frame's time since then, for its percentiles.
    std::vector<float> steadyMs_;
    const ScriptLine* current_ = nullptr;
    // Frames draw one in this many, or at 0 none: rasterising in software takes most of a frame's time, and what a
    // line waits for, taps or reads lies in the scene's tree, not in its pixels. Rough play draws one in a few, since
    // every picture it shows stays for more frames than that. Whatever this says, the frame that each line ends on
    // is drawn (drawStopped), and from `stats keep` on every frame is, since the frames that `stats hold` holds to
    // their budget are whole ones.
    int drawEvery_ = 0;
    // The frame that the picture shows.
    std::uint64_t drawnFrame_ = 0;
};

}  // namespace hosts
