#include "hosts/driver/driver.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <ctime>
#include <thread>

#include "engine/base/clock.h"
#include "engine/base/memory.h"
#include "engine/base/log.h"
#include "engine/base/main_thread.h"
#include "engine/controls/control.h"
#include "engine/controls/menu.h"
#include "engine/controls/touch_target.h"
#include "engine/input/text_input.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/render/gl.h"
#include "engine/render/image.h"
#include "engine/render/surface.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "game/core/events/event_ids.h"
#include "game/core/events/event_system.h"
#include "game/net/socket_client.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/loading_game_scene.h"
#include "hosts/desktop/game_host.h"
#include "hosts/desktop/window_input.h"
#include "hosts/driver/log_watch.h"
#include "hosts/driver/scene_query.h"

namespace hosts {
namespace {

// Thrown by the frame after which the run was asked to end: it unwinds whatever command runs, back to `run`.
struct Stopped {};

// SDL turns SIGTERM and SIGINT into its quit event, as it does for the window: the run ends at the next frame. Nothing
// else reads SDL's events here, so the rest of them go.
bool endAsked() {
    SDL_PumpEvents();
    const bool asked = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0;
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    return asked;
}

// Work handed to a worker thread (a decode, an HTTP answer) gets this long of real time to come back each frame.
constexpr std::chrono::milliseconds kWorkerPatience(10'000);
constexpr std::chrono::microseconds kServerPatience(1'000);
// How often a frame that waits for the server's answer looks again.
constexpr std::chrono::microseconds kSettlePoll(100);
// Events of the catalogue have ids below this.
constexpr int kHighestEventId = 4096;
// A frame's own work may take this long, outside scene changes, for the game to keep its 60 frames a second.
constexpr float kFrameBudgetMs = 16;
// Draws that the moment of a fight adds or takes whatever the field holds: the skills' animations in the air, each
// of its own picture. `stats flat` lets draw calls grow by these, so that a field whose figures draw in a batch or two
// is not held to a share of a handful.
constexpr int kMomentDraws = 8;
// Frame times are a property of the optimised build: unoptimised and sanitized builds report them and hold
// nothing to them.
#ifdef NDEBUG
constexpr bool kFrameTimesHeld = true;
#else
constexpr bool kFrameTimesHeld = false;
#endif
// Under AddressSanitizer freed blocks wait in its quarantine, so resident memory grows until that is full: there the
// live nodes and texture bytes are held, and resident memory only reported.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kResidentHeld = false;
#else
constexpr bool kResidentHeld = true;
#endif

// The processor time this thread has used. A frame's own work is measured in it: on a busy machine the time that
// passes also holds the time other processes had the processor.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1'000 + static_cast<double>(now.tv_nsec) / 1'000'000;
}

template <class T>
std::optional<T> number(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> eventId(std::string_view text) {
    if (auto id = number<int>(text)) return id;
    for (int id = 0; id < kHighestEventId; ++id) {
        if (Events::callbackEventName(id) == text) return id;
    }
    return std::nullopt;
}

bool isAncestor(const engine::Node* ancestor, const engine::Node* node) {
    for (; node; node = node->parent()) {
        if (node == ancestor) return true;
    }
    return false;
}

// Whether a handler asked before the target's own would take a touch at the point and keep it from the target, as
// far as the engine's classes tell: a menu only over one of its items, a control only while enabled, and a handler
// that shares its touches (a scroll view) never. Any other handler takes what lands on its box.
bool claims(engine::TouchHandler* handler, const engine::Node& node, engine::Vec2 point) {
    if (!node.isRunning() || !node.isVisibleOnScreen()) return false;
    if (auto* target = dynamic_cast<engine::TouchTarget*>(handler)) {
        if (!target->swallowsTouches() || !target->isTouchEnabled()) return false;
    }
    if (auto* menu = dynamic_cast<const engine::Menu*>(&node)) return menu->itemAt(point) != nullptr;
    if (auto* control = dynamic_cast<const engine::Control*>(&node); control && !control->isEnabled()) return false;
    return node.containsWorldPoint(point);
}

// Every node of the tree, hidden ones too, by class and member name.
void countKinds(const engine::Node* node, std::map<std::string, std::int64_t>& kinds) {
    if (!node) return;
    ++kinds[node->name().empty() ? className(*node) : className(*node) + " \"" + node->name() + "\""];
    for (const auto& child : node->children()) countKinds(child, kinds);
}

// The entries whose values differ between the two, the largest changes first, as "name +change, ..." (a few, and
// how many more).
std::string changes(const std::map<std::string, std::int64_t>& was, const std::map<std::string, std::int64_t>& is) {
    std::vector<std::pair<std::string, std::int64_t>> changed;
    auto value = [](const auto& map, const std::string& name) {
        const auto found = map.find(name);
        return found == map.end() ? std::int64_t{0} : found->second;
    };
    for (const auto& [name, count] : is) {
        if (count != value(was, name)) changed.emplace_back(name, count - value(was, name));
    }
    for (const auto& [name, count] : was) {
        if (!is.contains(name)) changed.emplace_back(name, -count);
    }
    std::stable_sort(changed.begin(), changed.end(),
                     [](const auto& a, const auto& b) { return std::llabs(a.second) > std::llabs(b.second); });
    constexpr std::size_t kShown = 8;
    std::string text;
    for (std::size_t i = 0; i < changed.size() && i < kShown; ++i)
        text += fmt::format("{}{} {:+}", i > 0 ? ", " : "", changed[i].first, changed[i].second);
    if (changed.size() > kShown) text += fmt::format(" and {} more", changed.size() - kShown);
    return text;
}

std::string failure(std::string_view format, auto&&... arguments) {
    return fmt::vformat(format, fmt::make_format_args(arguments...));
}

}  // namespace

Driver::Driver(GameHost& host, LogWatch& log, Options options, std::ostream& out)
    : host_(host), log_(log), options_(std::move(options)), out_(out) {}

const std::map<std::string, Driver::Command, std::less<>>& Driver::commands() {
    static const std::map<std::string, Command, std::less<>> table = {
        {"wait", &Driver::wait},   {"gone", &Driver::gone},     {"tap", &Driver::tap},    {"drag", &Driver::drag},
        {"type", &Driver::type},   {"back", &Driver::back},     {"run", &Driver::runFor}, {"expect", &Driver::expect},
        {"raise", &Driver::raise}, {"server", &Driver::server}, {"shot", &Driver::shot},  {"tree", &Driver::tree},
        {"stats", &Driver::stats}, {"monkey", &Driver::monkey}, {"wheel", &Driver::wheel},
    };
    return table;
}

bool Driver::run(const Script& script) {
    auto fail = [this](const std::string& where, const std::string& why) {
        out_ << where << ": " << why << '\n';
        if (engine::savePng(engine::Director::instance().screenshot(), options_.failureShot))
            out_ << "screenshot: " << options_.failureShot.string() << '\n';
        return false;
    };
    if (script.error) return fail("script", *script.error);
    if (auto errors = log_.take(); !errors.empty()) return fail("start", "error: " + errors.front());

    for (const ScriptLine& line : script.lines) {
        const auto command = commands().find(line.command);
        if (command == commands().end()) return fail(line.origin, "no such command: " + line.command);
        current_ = &line;
        std::optional<std::string> problem;
        try {
            problem = (this->*command->second)(line);
        } catch (const Stopped&) {
            out_ << line.origin << ": stopped: the run was asked to end\n";
            current_ = nullptr;
            return false;
        }
        if (!problem) {
            drawStopped();
            if (auto errors = log_.take(); !errors.empty()) problem = "error: " + errors.front();
        }
        if (problem) return fail(line.origin, line.command + " " + line.rest + ": " + *problem);
    }
    return true;
}

void Driver::frame() {
    if (endAsked()) throw Stopped{};
    if (!engine::PendingWork::waitUntilIdle(kWorkerPatience))
        engine::Log::warn("driver: a worker is still busy after {} s", kWorkerPatience.count() / 1000);
    engine::Clock::advance(std::chrono::microseconds(std::lround(options_.frameSeconds * 1e6f)));
    engine::Director& director = engine::Director::instance();
    const bool drawing = baseline_ || (drawEvery_ > 0 && director.frames() % drawEvery_ == 0);
    director.setDrawing(drawing);
    const engine::Scene* before = director.runningScene();
    const double began = threadMilliseconds();
    host_.frame(options_.frameSeconds);
    const auto took = static_cast<float>(threadMilliseconds() - began);
    if (drawing) drawnFrame_ = director.frames();
    // Scene loading is no steady frame: the frame that changes the scene, the loading scene's own, and the world
    // scene's until it starts its frame loop.
    const scenes::GameScene* world = scenes::GameScene::running();
    const bool steady = director.runningScene() == before && (!world || world->started()) &&
                        !scenes::LoadingGameScene::running();
    if (steady) steadyMs_.push_back(took);
    if (steady && took > worstSteadyMs_) {
        worstSteadyMs_ = took;
        worstSteadyAt_ = current_ ? current_->origin + " " + current_->command + " " + current_->rest : "start";
    }
    // The surface is hidden, so its swap presents nothing and never makes a software rasteriser run the frame's
    // draws: they would pile up, over a megabyte a frame. Finishing here, outside the timing, also keeps the
    // rasterising out of the frame's own work.
    glFinish();
    // The server answers on its own threads, in real time: while the link is up each frame leaves it a moment, so
    // that game time cannot run out (a connect time-out, a reply awaited) before an answer has had the time to come.
    const int link = SocketClient::getInstance()->state();
    if (link == SocketClient::STATE_CONNECTING || link == SocketClient::STATE_CONNECTED) {
        std::this_thread::sleep_for(kServerPatience);
        awaitServer();
    }
}

void Driver::awaitServer() {
    if (!options_.settled) return;
    const SocketClient& client = *SocketClient::getInstance();
    const auto port = static_cast<std::uint16_t>(client.localPort());
    if (port == 0) return;
    // However loaded the machine, what the server answers to a request waits for the game's next poll, so the game
    // time a reply takes, and everything a script sees after it, is the same on every run.
    const auto deadline = std::chrono::steady_clock::now() + kWorkerPatience;
    while (!options_.settled(port, client.sentBytes(), client.hasBytesToRead())) {
        if (std::chrono::steady_clock::now() > deadline) {
            engine::Log::warn("driver: the server has not answered after {} s", kWorkerPatience.count() / 1000);
            return;
        }
        std::this_thread::sleep_for(kSettlePoll);
    }
}

void Driver::drawStopped() {
    engine::Director& director = engine::Director::instance();
    if (drawnFrame_ == director.frames()) return;
    // As a screenshot draws: the same visit of the scene, with its draws counted, and a picture nobody looks at.
    director.screenshot();
    drawnFrame_ = director.frames();
}

bool Driver::until(const std::function<bool()>& done) {
    for (float waited = 0; waited <= options_.patience; waited += options_.frameSeconds) {
        if (done()) return true;
        if (log_.any()) return false;
        frame();
    }
    return done();
}

void Driver::runSeconds(float seconds) {
    for (float ran = 0; ran + options_.frameSeconds / 2 < seconds; ran += options_.frameSeconds) frame();
}

engine::Node* Driver::root() const {
    return engine::Director::instance().runningScene();
}

std::optional<std::string> Driver::wait(const ScriptLine& line) {
    const auto selector = Selector::parse(line.rest);
    if (!selector) return "which node? (NAME or NAME#N)";
    if (until([&] { return find(root(), *selector) != nullptr; })) return std::nullopt;
    return failure("no visible {} after {} s ({} of that name shown)", line.rest, options_.patience,
                   count(root(), Selector{selector->name, 1}));
}

std::optional<std::string> Driver::gone(const ScriptLine& line) {
    const auto selector = Selector::parse(line.rest);
    if (!selector) return "which node? (NAME or NAME#N)";
    if (until([&] { return find(root(), *selector) == nullptr; })) return std::nullopt;
    return failure("still shown after {} s", options_.patience);
}

std::optional<std::string> Driver::covered(engine::Node* target, engine::Vec2 point) const {
    if (!engine::Rect({}, engine::kLogicalSize).contains(point)) return "lies off the screen";
    engine::TouchHandler* owner = nullptr;
    for (engine::Node* node = target; node && !owner; node = node->parent())
        owner = dynamic_cast<engine::TouchHandler*>(node);
    if (!owner) return "takes no touches (neither it nor what holds it is on the touch dispatcher)";
    if (!engine::TouchDispatcher::instance().contains(owner)) return "is not on the touch dispatcher";
    if (engine::isClippedAway(target, point)) return "is clipped away by what holds it";
    // Handlers asked before the target's own that lie over the point take the touch first; those that hold the
    // target (a list around its rows) pass on what they do not use.
    for (engine::TouchHandler* handler : engine::TouchDispatcher::instance().handlers()) {
        if (handler == owner) return std::nullopt;
        auto* node = dynamic_cast<engine::Node*>(handler);
        if (!node || isAncestor(node, target) || !claims(handler, *node, point)) continue;
        return failure("is covered by {}{}", className(*node), node->name().empty() ? "" : " \"" + node->name() + "\"");
    }
    return std::nullopt;
}

void Driver::tapAt(engine::Vec2 point) {
    host_.touchBegan(point);
    frame();
    host_.touchEnded(point);
    frame();
}

std::optional<std::string> Driver::tap(const ScriptLine& line) {
    if (line.words.size() == 2) {
        const auto x = number<float>(line.words[0]), y = number<float>(line.words[1]);
        if (x && y) {
            tapAt({*x, *y});
            return std::nullopt;
        }
    }
    // "tap NAME unless GOAL": a question that a start may or may not ask before it reaches GOAL.
    const bool conditional = line.words.size() == 3 && line.words[1] == "unless";
    const auto selector = Selector::parse(conditional ? line.words[0] : line.rest);
    const auto goal = conditional ? Selector::parse(line.words[2]) : std::nullopt;
    if (!selector || (conditional && !goal)) return "tap NAME, NAME#N, X Y or NAME unless GOAL";
    engine::Node* target = nullptr;
    if (!until([&] { return (target = find(root(), *selector)) || (goal && find(root(), *goal)); }))
        return failure("no visible {} after {} s", conditional ? line.words[0] + " nor " + line.words[2] : line.rest,
                       options_.patience);
    if (!target) return std::nullopt;
    const engine::Vec2 point = worldBox(*target).center();
    if (auto why = covered(target, point))
        return failure("{} at ({:.0f}, {:.0f}) {}", line.rest, point.x, point.y, *why);
    tapAt(point);
    return std::nullopt;
}

std::optional<std::string> Driver::drag(const ScriptLine& line) {
    std::vector<float> values;
    for (const auto& word : line.words) {
        if (auto value = number<float>(word)) values.push_back(*value);
    }
    if (values.size() != 5 || line.words.size() != 5 || values[4] < 0) return "drag X Y X Y SECONDS";
    const engine::Vec2 from(values[0], values[1]), to(values[2], values[3]);
    const int steps = std::max(1, static_cast<int>(values[4] / options_.frameSeconds + 0.5f));
    host_.touchBegan(from);
    frame();
    for (int i = 1; i <= steps; ++i) {
        host_.touchMoved(from + (to - from) * (static_cast<float>(i) / steps));
        frame();
    }
    host_.touchEnded(to);
    frame();
    return std::nullopt;
}

std::optional<std::string> Driver::wheel(const ScriptLine& line) {
    std::vector<float> values;
    for (const auto& word : line.words) {
        if (auto value = number<float>(word)) values.push_back(*value);
    }
    if (values.size() != 3 || line.words.size() != 3 || values[2] == 0 || values[2] != std::trunc(values[2]))
        return "wheel X Y NOTCHES";
    // Through the window's own input, as SDL would hand it the turn.
    WindowInput input(host_);
    const SDL_Event turn = wheelEvent(host_, engine::Vec2(values[0], values[1]), static_cast<int>(values[2]));
    if (input.handle(turn) != Heard::Taken) return "no list under the pointer took the wheel";
    frame();
    return std::nullopt;
}

std::optional<std::string> Driver::type(const ScriptLine& line) {
    if (!host_.wantsText()) return "no text field has the focus";
    host_.insertText(line.rest);
    frame();
    return std::nullopt;
}

std::optional<std::string> Driver::back(const ScriptLine&) {
    host_.back();
    frame();
    return std::nullopt;
}

std::optional<std::string> Driver::runFor(const ScriptLine& line) {
    const auto seconds = number<float>(line.rest);
    if (!seconds || *seconds < 0) return "run SECONDS";
    runSeconds(*seconds);
    return std::nullopt;
}

std::optional<std::string> Driver::expect(const ScriptLine& line) {
    if (line.words.empty()) return "expect NAME TEXT";
    const auto selector = Selector::parse(line.words[0]);
    if (!selector) return "which node? (NAME or NAME#N)";
    const std::string wanted =
        line.rest.size() > line.words[0].size() ? line.rest.substr(line.words[0].size() + 1) : "";
    std::optional<std::string> shown;
    bool found = false;
    const bool held = until([&] {
        engine::Node* node = find(root(), *selector);
        found = node != nullptr;
        shown = node ? textOf(node) : std::nullopt;
        return shown == wanted;
    });
    if (held) return std::nullopt;
    if (!found) return failure("no visible {}", line.words[0]);
    if (!shown) return failure("{} shows no text", line.words[0]);
    return failure("shows \"{}\", not \"{}\"", *shown, wanted);
}

std::optional<std::string> Driver::raise(const ScriptLine& line) {
    if (line.words.empty()) return "raise EVENT [INT...]";
    const auto id = eventId(line.words[0]);
    if (!id) return "no such event: " + line.words[0];
    Events::EVENTPARAM param;
    std::int32_t* slots[] = {&param.i0,  &param.i4,  &param.i8,  &param.i12, &param.i16,
                             &param.i20, &param.i24, &param.i28, &param.i32};
    if (line.words.size() - 1 > std::size(slots)) return failure("at most {} integers", std::size(slots));
    for (std::size_t i = 1; i < line.words.size(); ++i) {
        const auto value = number<std::int32_t>(line.words[i]);
        if (!value) return "not an integer: " + line.words[i];
        *slots[i - 1] = *value;
    }
    Events::EventInterface::ExecuteCallbackEvent(static_cast<Events::CallbackEventID>(*id),
                                                 line.words.size() > 1 ? &param : nullptr);
    frame();
    return std::nullopt;
}

std::optional<std::string> Driver::server(const ScriptLine& line) {
    if (!options_.server) return "the stand-in server is not in this process (--gateway was given)";
    std::string text;
    if (auto problem = options_.server(line.rest, text)) return problem;
    if (!text.empty()) out_ << "server: " << text << '\n';
    frame();
    return std::nullopt;
}

std::optional<std::string> Driver::shot(const ScriptLine& line) {
    if (line.rest.empty()) return "shot FILE.png";
    if (!engine::savePng(engine::Director::instance().screenshot(), line.rest)) return "cannot write " + line.rest;
    drawnFrame_ = engine::Director::instance().frames();
    return std::nullopt;
}

std::optional<std::string> Driver::tree(const ScriptLine&) {
    out_ << describeTree(root());
    return std::nullopt;
}

Driver::Baseline Driver::measure(engine::Node* root) {
    Baseline now;
    countKinds(root, now.nodeKinds);
    for (const auto& [kind, count] : now.nodeKinds) now.liveNodes += static_cast<int>(count);
    now.nodesAlive = engine::Node::alive();
    for (const auto& [name, bytes] : engine::Texture::bytesInBeing()) {
        now.textures[name] = static_cast<std::int64_t>(bytes);
        now.textureBytes += bytes;
    }
    now.cachedTextureBytes = engine::TextureCache::instance().bytes();
    now.residentBytes = engine::Memory::residentBytes();
    return now;
}

float Driver::steadyPercentile(float share) const {
    if (steadyMs_.empty()) return 0;
    std::vector<float> sorted = steadyMs_;
    // The frame below which `share` of them lie: the 95th of 100 for 0.95.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<float>(sorted.size()))) - 1;
    const auto at = sorted.begin() + static_cast<std::ptrdiff_t>(std::min(rank, sorted.size() - 1));
    std::nth_element(sorted.begin(), at, sorted.end());
    return *at;
}

std::optional<std::string> Driver::stats(const ScriptLine& line) {
    drawStopped();
    const auto& director = engine::Director::instance().stats();
    const Baseline now = measure(root());
    const std::vector<std::string>& words = line.words;
    if (line.rest == "keep") {
        baseline_ = now;
        worstSteadyMs_ = 0;
        worstSteadyAt_.clear();
        steadyMs_.clear();
    } else if (line.rest == "mark") {
        mark_ = Mark{now.liveNodes, director.drawCalls};
    } else if (words.size() == 2 && words[0] == "flat") {
        const auto percent = number<int>(words[1]);
        if (!percent || *percent < 0) return "stats flat PERCENT";
        if (!mark_) return "no `stats mark` before";
        // Live nodes both ways, since a scene that sheds what it should keep drifts as surely as one that piles up;
        // draw calls only upwards, since what a frame happens to show (a speech, a burst of numbers) may take a few
        // draws fewer.
        const auto over = [&](int was, int is) { return (is - was) * 100 > was * *percent; };
        std::string drift;
        if (std::abs(now.liveNodes - mark_->liveNodes) * 100 > mark_->liveNodes * *percent)
            drift += failure(" live nodes {} -> {};", mark_->liveNodes, now.liveNodes);
        if (over(mark_->drawCalls, director.drawCalls) && director.drawCalls - mark_->drawCalls > kMomentDraws)
            drift += failure(" draw calls {} -> {};", mark_->drawCalls, director.drawCalls);
        if (!drift.empty()) return fmt::format("since `stats mark`, by over {} %:{}", *percent, drift);
    } else if (line.rest == "hold" || line.rest == "hold memory" || line.rest == "hold nodes") {
        if (!baseline_) return "no `stats keep` before";
        const bool framesHeld = kFrameTimesHeld && line.rest == "hold";
        const bool nodesOnly = line.rest == "hold nodes";
        std::string drift;
        if (now.liveNodes != baseline_->liveNodes)
            drift += failure(" live nodes {} -> {} ({});", baseline_->liveNodes, now.liveNodes,
                             changes(baseline_->nodeKinds, now.nodeKinds));
        if (now.nodesAlive != baseline_->nodesAlive)
            drift += failure(" nodes in being {} -> {};", baseline_->nodesAlive, now.nodesAlive);
        if (!nodesOnly && now.textureBytes != baseline_->textureBytes)
            drift += failure(" texture bytes {} -> {} ({});", baseline_->textureBytes, now.textureBytes,
                             changes(baseline_->textures, now.textures));
        // Resident memory may breathe a little with the allocator's pools; 5 % is growth.
        if (!nodesOnly && kResidentHeld && now.residentBytes * 100 > baseline_->residentBytes * 105)
            drift += failure(" resident bytes {} -> {} (over 5 %);", baseline_->residentBytes, now.residentBytes);
        if (framesHeld && worstSteadyMs_ > kFrameBudgetMs)
            drift += failure(" a frame outside scene loading took {:.2f} ms, in {};", worstSteadyMs_, worstSteadyAt_);
        if (!drift.empty()) return "since `stats keep`:" + drift;
    } else if (!line.rest.empty()) {
        return "stats, stats keep, stats hold, stats hold memory, stats hold nodes, stats mark or stats flat PERCENT";
    }
    out_ << fmt::format(
        "draw_calls={}\nnodes={}\nlive_nodes={}\nnodes_alive={}\ntexture_bytes={}\ncached_texture_bytes={}\n"
        "rss_bytes={}\nworst_frame_ms={:.2f}\nworst_steady_frame_ms={:.2f}\nworst_steady_frame_at={}\n"
        "p95_steady_frame_ms={:.2f}\nsteady_frames={}\n",
        director.drawCalls, director.nodes, now.liveNodes, now.nodesAlive, now.textureBytes, now.cachedTextureBytes,
        now.residentBytes, director.worstFrameMs,
        worstSteadyMs_, worstSteadyAt_.empty() ? "-" : worstSteadyAt_, steadyPercentile(0.95f), steadyMs_.size());
    return std::nullopt;
}

}  // namespace hosts
