/*
 * Plays the game at random from a seed: each turn draws a move, falls back to another when the
 * game cannot take it, carries it out over one or more frames and stops at the first error that
 * the log has caught. Moves, points and pauses come from one sequence of draws, so adding or
 * reordering a draw changes what every seed plays. A step's text goes into a shared buffer before
 * the step runs, because the crash handlers and the hang thread can name it only from there.
 */
#include "hosts/driver/monkey.h"

#include <fmt/format.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/controls/menu.h"
#include "engine/controls/table_view.h"
#include "engine/controls/touch_target.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/render/surface.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "hosts/desktop/game_host.h"
#include "hosts/driver/driver.h"
#include "hosts/driver/log_watch.h"
#include "hosts/driver/scene_query.h"

// Set by the address sanitizer's runtime when it is linked in; it then reports crashes itself.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace hosts {
namespace {

// A frame under the sanitizers may take a second or two; one that takes this long is hung.
constexpr std::chrono::seconds kHangLimit(120);
// Frames drawn, one in so many.
constexpr int kDrawEvery = 4;
// Weights out of 100, in the order of MonkeyMove.
constexpr int kMovesTable[] = {62, 12, 9, 6, 5, 4, 2};
// Plain, multi-byte and blank texts, signs and a long run, to try the different ways a text field
// can be filled.
constexpr const char* kTyped[] = {"a", "Brenmoor", "42", "日本", " ", "ÆØÅ", "x@y", "!!!!!!!!!!!!!!!!!!!!!!!!"};

// What a crash report names: written where a signal handler may read it.
char currentStep[256] = "before the first step";

// Uses the bare write call, which a signal handler may make; stdio and allocation are not allowed
// there.
void tell(const char* text) {
    const auto ignored = ::write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

void reportStep() {
    tell("monkey: died at ");
    tell(currentStep);
    tell("\n");
}

void onSignal(int signal) {
    reportStep();
    // With the default action back, the signal raised again ends the process as it would have
    // without this handler, so the parent sees the true cause of death.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void installCrashReport() {
    // A script may hold several `monkey` lines, and the handlers outlast each of them, so once is
    // enough.
    static bool installed = false;
    if (installed) return;
    installed = true;
    // An abort is no sanitizer's report; the rest are, when one is linked in.
    std::signal(SIGABRT, onSignal);
    // The symbol is weak, so its address is null unless the runtime is linked in. With it, this
    // returns early and leaves the crash signals to the runtime.
    if (__sanitizer_set_death_callback) {
        __sanitizer_set_death_callback(reportStep);
        return;
    }
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, onSignal);
}

// Points that a finger could hit: controls and other handlers on the dispatcher, a menu's items and a table's
// cells. A menu spans the screen, so its items stand for it.
void collectTargets(engine::Node* node, std::vector<engine::Node*>& targets) {
    // A hidden node ends the walk here, so nothing below it is collected either.
    if (!node || !node->isVisible()) return;
    const auto* handler = dynamic_cast<engine::TouchHandler*>(node);
    const bool onDispatcher = handler && engine::TouchDispatcher::instance().contains(handler);
    const bool wanted = (onDispatcher && !dynamic_cast<engine::Menu*>(node)) || dynamic_cast<engine::MenuItem*>(node) ||
                        dynamic_cast<engine::TableViewCell*>(node);
    if (wanted && node->isRunning() && node->isVisibleOnScreen()) {
        const engine::Rect box = worldBox(*node);
        if (box.size.width >= 1 && box.size.height >= 1 &&
            engine::Rect({}, engine::kLogicalSize).contains(box.center()) && !engine::isClippedAway(node, box.center()))
            targets.push_back(node);
    }
    // The order of `targets` decides which node a drawn number picks, so the children are put in
    // order before the walk.
    node->sortChildren();
    for (const auto& child : node->children()) collectTargets(child, targets);
}

engine::Vec2 anywhere(MonkeyDice& dice) {
    // Braces evaluate from left to right, so x is always drawn before y.
    return {dice.between(0, engine::kLogicalSize.width), dice.between(0, engine::kLogicalSize.height)};
}

}  // namespace

MonkeyMove MonkeyDice::move() {
    // Takes each weight off the roll until it falls below zero: 70 less 62 is 8, less 12 is -4, so
    // the second move, TapAnywhere, is chosen. The weights add up to 100, so the Rest after the
    // loop only serves a table that adds up to less.
    int roll = static_cast<int>(below(100));
    for (std::size_t i = 0; i < std::size(kMovesTable); ++i) {
        if ((roll -= kMovesTable[i]) < 0) return static_cast<MonkeyMove>(i);
    }
    return MonkeyMove::Rest;
}

HangWatch::HangWatch(std::chrono::seconds limit) : limit_(limit) {
    thread_ = std::thread([this] {
        std::uint64_t seen = beats_.load();
        auto since = std::chrono::steady_clock::now();
        while (!stop_.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const std::uint64_t now = beats_.load();
            // Only a change of the count matters, not its value. It is looked at every 200 ms, so
            // a hang is reported up to that much after the limit.
            if (now != seen) {
                seen = now;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > limit_) {
                // The exit code 3 that follows sets a hang apart from main's own 0, 1 and 2.
                tell(fmt::format("monkey: hung: no frame for {} s at ", limit_.count()).c_str());
                tell(currentStep);
                tell("\n");
                ::_exit(3);
            }
        }
    });
}

HangWatch::~HangWatch() {
    // Must come before the join, which would otherwise wait forever; the thread sees it after its
    // current sleep, within about 200 ms.
    stop_ = true;
    thread_.join();
}

void HangWatch::setStep(const std::string& step) {
    // Cuts a long step to 255 bytes and a terminator. The "%s" keeps a percent sign in a node's
    // name from being read as a format.
    std::snprintf(currentStep, sizeof currentStep, "%s", step.c_str());
}

std::optional<std::string> Driver::monkey(const ScriptLine& line) {
    if (line.words.size() != 2) return "monkey TAPS SEED";
    const auto digits = [](const std::string& word) {
        // At most nine digits, so 999999999 is the largest and the conversions below cannot
        // overflow or throw. Signs are refused too, which leaves 0 as the only step count to turn
        // away.
        return !word.empty() && word.size() < 10 && word.find_first_not_of("0123456789") == std::string::npos;
    };
    if (!digits(line.words[0]) || !digits(line.words[1])) return "monkey TAPS SEED (two whole numbers)";
    const long long steps = std::stoll(line.words[0]);
    const unsigned long long seed = std::stoull(line.words[1]);
    if (steps <= 0) return "monkey TAPS SEED: at least one tap";

    installCrashReport();
    drawEvery_ = kDrawEvery;
    // Every return from here on goes through this, or later script lines would keep drawing one
    // frame in four.
    const auto endPlay = [this](std::optional<std::string> result) {
        drawEvery_ = 0;
        return result;
    };
    std::ofstream stepLog;
    if (!options_.stepLog.empty()) {
        stepLog.open(options_.stepLog, std::ios::app);
        if (!stepLog) return endPlay("monkey: cannot write the steps to " + options_.stepLog.string());
    }
    MonkeyDice dice(seed);
    HangWatch watch(kHangLimit);
    int counts[std::size(kMovesTable)] = {};
    for (long long step = 1; step <= steps; ++step) {
        MonkeyMove move = dice.move();
        // The fallbacks run in this order because a Type with no field to type in becomes a
        // TapNode, which may in turn find no target and become a TapAnywhere. None of them draws a
        // new number.
        if (move == MonkeyMove::Type && !host_.wantsText()) move = MonkeyMove::TapNode;
        if (move == MonkeyMove::DropLink && !options_.server) move = MonkeyMove::Rest;
        std::vector<engine::Node*> targets;
        if (move == MonkeyMove::TapNode) {
            collectTargets(root(), targets);
            if (targets.empty()) move = MonkeyMove::TapAnywhere;
        }

        std::string what;
        engine::Vec2 from, to;
        switch (move) {
            case MonkeyMove::TapNode: {
                engine::Node* target = targets[dice.below(targets.size())];
                const engine::Rect box = worldBox(*target);
                // Anywhere in the middle of the box, not only its centre.
                from = box.center() + engine::Vec2(dice.between(-0.3f, 0.3f) * box.size.width,
                                                   dice.between(-0.3f, 0.3f) * box.size.height);
                // A box that reaches over the screen's edge can give a point outside; its centre
                // was found on the screen when it was collected.
                if (!engine::Rect({}, engine::kLogicalSize).contains(from)) from = box.center();
                what = fmt::format("tap {}{} at ({:.0f}, {:.0f})", className(*target),
                                   target->name().empty() ? "" : " \"" + target->name() + "\"", from.x, from.y);
                break;
            }
            case MonkeyMove::TapAnywhere:
                from = anywhere(dice);
                what = fmt::format("tap ({:.0f}, {:.0f})", from.x, from.y);
                break;
            case MonkeyMove::Drag:
                from = anywhere(dice);
                to = anywhere(dice);
                what = fmt::format("drag ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", from.x, from.y, to.x, to.y);
                break;
            case MonkeyMove::Back: what = "back"; break;
            case MonkeyMove::Type: what = fmt::format("type \"{}\"", kTyped[dice.below(std::size(kTyped))]); break;
            case MonkeyMove::Rest: what = "rest"; break;
            case MonkeyMove::DropLink: what = "server drop"; break;
        }
        const std::string where = fmt::format("step {} of {} (seed {}): {}", step, steps, seed, what);
        HangWatch::setStep(where);
        // Flushed each step, so that a crash leaves the road that led to it.
        if (stepLog.is_open()) stepLog << where << std::endl;
        // Counts the move as played, after any fallback, not as drawn.
        ++counts[static_cast<int>(move)];

        switch (move) {
            case MonkeyMove::TapNode:
            case MonkeyMove::TapAnywhere: tapAt(from); break;
            case MonkeyMove::Drag: {
                // One to fifteen moves, a frame each, besides the frames for touch down and up.
                // With 4 the first covers a quarter of the way and the last lands on `to`.
                const int frames = 1 + static_cast<int>(dice.below(15));
                host_.touchBegan(from);
                frame();
                for (int i = 1; i <= frames; ++i) {
                    host_.touchMoved(from + (to - from) * (static_cast<float>(i) / frames));
                    frame();
                }
                host_.touchEnded(to);
                frame();
                break;
            }
            case MonkeyMove::Back:
                host_.back();
                frame();
                break;
            case MonkeyMove::Type:
                // Cuts the text back out of `what`: `type "42"` is 9 characters long, so 2 are
                // taken from the seventh on, without the quotes.
                host_.insertText(what.substr(6, what.size() - 7));
                frame();
                break;
            case MonkeyMove::Rest: runSeconds(dice.between(0.2f, 2.f)); break;
            case MonkeyMove::DropLink: {
                std::string text;
                if (auto problem = options_.server("drop", text))
                    return endPlay(where + ": the server refused: " + *problem);
                frame();
                break;
            }
        }
        // Answers in flight land in the next frames, so each step leaves the game one more before the next.
        frame();
        // One beat a step, so the hang limit covers all of a step's frames: a rest of 2 game
        // seconds at 30 frames a second is about 60 of them.
        watch.beat();
        if (auto errors = log_.take(); !errors.empty()) return endPlay(where + ": error: " + errors.front());
    }
    // The crash handlers stay in place after play, so a later crash must not be blamed on the last
    // step.
    HangWatch::setStep("after the last step");
    out_ << fmt::format(
        "monkey: {} steps of seed {}: {} taps on nodes, {} anywhere, {} drags, {} backs, {} texts, {} rests, "
        "{} dropped links; {} frames\n",
        steps, seed, counts[0], counts[1], counts[2], counts[3], counts[4], counts[5], counts[6],
        engine::Director::instance().frames());
    return endPlay(std::nullopt);
}

}  // namespace hosts
