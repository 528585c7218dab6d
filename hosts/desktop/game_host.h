// Runs the game library in a desktop process the way the phone's host does: the surface, the renderer start, the
// frames, and the player's touches, keys and text, all through the library's own entry points.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"

namespace engine {
class Surface;
}
namespace DesktopBridge {
class Bridge;
}

namespace hosts {

struct HostOptions {
    std::filesystem::path state;    // the player's own files; created when missing
    std::filesystem::path content;  // the built content pack
    std::string gateway;            // the login gateway's base URL; empty keeps the build's own
    std::string channelSecret;      // the stand-in server's, which proves the platform login's user
    bool offscreen = false;         // a hidden surface that needs no display
    bool sample = false;            // the host's sample scene even when the game has a start scene
    bool empty = false;             // an empty scene, the game never started: what a bare window costs
    int platformType = 0;           // 0-8: the login and payment road of the platform the host stands in for
    int width = 1280;               // window points
    int height = 720;
};

// The content pack beside the program: <bin>/../content.
std::filesystem::path defaultContent();
// The XDG data folder's "brenmoor".
std::filesystem::path defaultState();

class GameHost {
public:
    // Null, with the reason for a person in `reason`, when there is no display, no GL ES 2.0 or no content.
    static std::unique_ptr<GameHost> open(const HostOptions& options, std::string& reason);
    GameHost(const GameHost&) = delete;
    ~GameHost();

    engine::Surface& surface() const { return *surface_; }
    // True when the host's sample scene shows: asked for, or the library had no start scene to run.
    bool showsSample() const { return sample_; }

    // One frame of `seconds`.
    void frame(float seconds);
    float frameInterval() const;

    // The finger, in logical points (y up). One finger at a time, as a mouse gives.
    void touchBegan(engine::Vec2 point);
    void touchMoved(engine::Vec2 point);
    void touchEnded(engine::Vec2 point);
    void touchCancelled();
    bool touching() const { return touching_; }
    // A turn of the mouse wheel at a point, in notches, positive away from the user; true when a list took it.
    bool wheel(engine::Vec2 point, float notches);

    void back();
    void insertText(std::string_view text);
    void deleteBackward();
    void composition(std::string_view text);
    // Whether a text field has the focus, so that the host shows its keyboard.
    bool wantsText() const;

    // The phone's background: the game pauses and hears the event.
    void enterBackground();
    void enterForeground();
    bool inBackground() const { return background_; }

    // The game asked to be started again, as a phone restarts its activity.
    bool restartRequested() const;

private:
    GameHost() = default;
    void start(const HostOptions& options);

    std::unique_ptr<DesktopBridge::Bridge> bridge_;
    std::unique_ptr<engine::Surface> surface_;
    bool sample_ = false;
    bool touching_ = false;
    bool background_ = false;
    engine::Vec2 last_;
};

}  // namespace hosts
