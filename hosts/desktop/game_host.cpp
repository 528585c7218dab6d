#include "hosts/desktop/game_host.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/assets/files.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/controls/scroll_view.h"
#include "engine/host/host_bridge.h"
#include "engine/input/keypad.h"
#include "engine/input/text_input.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/render/surface.h"
#include "engine/scene/director.h"
#include "engine/text/font.h"
#include "game/app/application.h"
#include "hosts/desktop/bridge.h"
#include "hosts/desktop/sample_scene.h"

namespace hosts {
namespace {

std::filesystem::path programFolder() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

// Keeps every library loaded now (the GL driver that EGL opened above all) until the process ends. Closing the
// surface would unload the driver with memory it still holds, which the leak checker then blames on nobody.
void pinLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace

std::filesystem::path defaultContent() {
    return (programFolder() / ".." / "content").lexically_normal();
}

std::filesystem::path defaultState() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / "brenmoor";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "brenmoor";
}

std::unique_ptr<GameHost> GameHost::open(const HostOptions& given, std::string& reason) {
    // The game looks a relative name up under the content's folders: the player's folder is named whole.
    HostOptions options = given;
    std::error_code error;
    options.state = std::filesystem::absolute(options.state, error);
    // The pack keeps everything under high/, which the game searches.
    const std::filesystem::path packed = options.content / "high";
    if (!std::filesystem::is_regular_file(packed / "font.ttf")) {
        reason = "no content pack in " + options.content.string() + " (build the target `content` first)";
        return nullptr;
    }
    if (!engine::Files::createFolders(options.state)) {
        reason = "cannot create the state folder " + options.state.string();
        return nullptr;
    }
    // A kill in the middle of a write leaves its temporary; the host's own files lie here beside the game's.
    engine::Files::removeUnfinished(options.state);
    if (options.offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    constexpr const char* kNoDisplay = "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)";
    const auto set = [](const char* name) { return std::getenv(name) && *std::getenv(name); };
    // Said before SDL looks, whose probing would add lines of its own.
    if (!options.offscreen && !set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
        reason = kNoDisplay;
        return nullptr;
    }

    // The surface says why it failed in an error line: that line becomes the one message, and the rest pass on.
    std::string why;
    engine::Log::Sink previous;
    previous = engine::Log::setSink([&why, &previous](engine::Log::Level level, std::string_view text) {
        if (level == engine::Log::Level::Error) {
            why = text;
        } else if (previous) {
            previous(level, text);
        }
    });
    std::unique_ptr<engine::Surface> surface = engine::Surface::open({
        .width = options.width,
        .height = options.height,
        .resizable = !options.offscreen,
        .hidden = options.offscreen,
        .vsync = !options.offscreen,
    });
    engine::Log::setSink(previous);
    if (!surface) {
        reason = why.empty() ? "no display with GL ES 2.0" : why;
        return nullptr;
    }
    // Without a display SDL falls back to drawing off screen, which is no window for a player.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!options.offscreen && (driver == "offscreen" || driver == "dummy")) {
        reason = kNoDisplay;
        return nullptr;
    }

    pinLoadedLibraries();

    std::unique_ptr<GameHost> host(new GameHost);
    host->surface_ = std::move(surface);

    // The bridge's answers refer to it, so it lives as long as the host.
    host->bridge_ = std::make_unique<DesktopBridge::Bridge>(DesktopBridge::Options{
        .state = options.state,
        .gateway = options.gateway,
        .platformType = options.platformType,
        .channelSecret = options.channelSecret});
    engine::Host::install(host->bridge_->table());
    engine::Files::setResourceRoot(options.content);
    engine::Files::setWritablePath(host->bridge_->writableFolder());
    engine::Files::setSearchPaths({packed});
    engine::FontCache& fonts = engine::FontCache::instance();
    fonts.setDefaultFont(packed / "font.ttf");
    // Glyphs at the window's pixels per logical point, so that text stays sharp on a dense screen.
    fonts.setDensity(std::max(1.f, host->surface_->viewport().size.height / engine::kLogicalSize.height));

    host->start(options);
    return host;
}

void GameHost::start(const HostOptions& options) {
    engine::Director& director = engine::Director::instance();
    director.setSurface(surface_.get());
    if (options.empty) {
        director.runWithScene(engine::create<engine::Scene>());
        director.step(0);
        return;
    }
    const engine::Size drawable = surface_->drawableSize();
    GameApplication::startRenderer(static_cast<int>(drawable.width), static_cast<int>(drawable.height));
    // The first frame brings the start scene in, if the library has one.
    director.step(0);
    if (options.sample || !director.runningScene()) {
        sample_ = true;
        director.runWithScene(SampleScene::create());
        director.step(0);
    }
}

GameHost::~GameHost() {
    // What the game loaded since the start (the sound driver) stays too.
    pinLoadedLibraries();
    GameApplication::stop();
    engine::Director::instance().end();
    engine::TouchDispatcher::instance().clear();
    engine::KeypadDispatcher::instance().clear();
    engine::AudioEngine::shared().end();
    engine::Host::install(nullptr);
}

bool GameHost::restartRequested() const {
    return bridge_ && bridge_->restartRequested();
}

void GameHost::frame(float seconds) {
    engine::Director::instance().step(seconds);
}

float GameHost::frameInterval() const {
    return engine::Director::instance().frameInterval();
}

void GameHost::touchBegan(engine::Vec2 point) {
    if (touching_) touchEnded(last_);
    touching_ = true;
    last_ = point;
    engine::TouchDispatcher::instance().began(0, point);
}

void GameHost::touchMoved(engine::Vec2 point) {
    if (!touching_) return;
    last_ = point;
    engine::TouchDispatcher::instance().moved(0, point);
}

void GameHost::touchEnded(engine::Vec2 point) {
    if (!touching_) return;
    touching_ = false;
    engine::TouchDispatcher::instance().ended(0, point);
}

bool GameHost::wheel(engine::Vec2 point, float notches) {
    return engine::ScrollView::wheelAt(point, notches);
}

void GameHost::touchCancelled() {
    if (!touching_) return;
    touching_ = false;
    engine::TouchDispatcher::instance().cancelled(0, last_);
}

void GameHost::back() {
    engine::KeypadDispatcher::instance().dispatch(engine::Key::Back);
}

void GameHost::insertText(std::string_view text) {
    engine::TextInput::instance().insertText(text);
}

void GameHost::deleteBackward() {
    engine::TextInput::instance().deleteBackward();
}

void GameHost::composition(std::string_view text) {
    engine::TextInput::instance().composition(text);
}

bool GameHost::wantsText() const {
    return engine::TextInput::instance().focused() != nullptr;
}

void GameHost::enterBackground() {
    if (background_) return;
    background_ = true;
    touchCancelled();
    engine::TouchDispatcher::instance().cancelAll();
    if (GameApplication* application = GameApplication::running()) {
        application->applicationDidEnterBackground();
        if (GameApplication::plugins().pause) return;
    }
    engine::Director::instance().pause();
    engine::AudioEngine::shared().pauseMusic();
}

void GameHost::enterForeground() {
    if (!background_) return;
    background_ = false;
    if (GameApplication* application = GameApplication::running()) {
        application->applicationWillEnterForeground();
        if (GameApplication::plugins().resume) return;
    }
    engine::Director::instance().resume();
    engine::AudioEngine::shared().resumeMusic();
}

}  // namespace hosts
