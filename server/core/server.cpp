/*
 * Runs the HTTP front and the game server as one object that a host starts, stops and steers from
 * its own threads. start() builds Parts and the io thread, then open() listens for the game on
 * that thread and for HTTP on another; close() undoes open(), and stop() also ends the io thread
 * and frees Parts. The game object is made and destroyed on the io thread, so the controls reach
 * it through onIo, which blocks until the task has run there. Controls that change a role hand
 * GameServer::apply a function that returns false when the change cannot be made. Controls that
 * need only the store, downloads or gateway work while the ports are closed.
 */
#include "server/core/server.h"

#include <httplib.h>

#include <asio.hpp>
#include <future>
#include <thread>

#include "engine/base/log.h"
#include "server/core/battles.h"
#include "server/core/descriptor_limit.h"
#include "server/core/directory.h"
#include "server/core/downloads.h"
#include "server/core/game_data.h"
#include "server/core/game_server.h"
#include "server/core/gateway.h"
#include "server/core/http_front.h"
#include "server/core/roles.h"
#include "server/core/rules.h"
#include "server/core/storage.h"
#include "game/protocol/tutorial.h"
#include "game/protocol/hero.h"
#include "server/rules/faction.h"
#include "server/rules/arena.h"
#include "server/rules/guide.h"
#include "server/rules/heroes.h"
#include "server/rules/treasures.h"

namespace server {
namespace {

// httplib gives no reason when a bind fails, so the address is tried once here to name it.
std::optional<std::string> probe(const std::string& address, std::uint16_t port) {
    // Each step runs only while `error` is clear, so the text names the first thing that failed.
    // The acceptor is local, so the port is free again on return.
    asio::io_context io;
    asio::error_code error;
    const auto ip = asio::ip::make_address(address, error);
    if (error) return fmt::format("the address {} is not usable: {}", address, error.message());
    asio::ip::tcp::acceptor acceptor(io);
    const asio::ip::tcp::endpoint endpoint(ip, port);
    acceptor.open(endpoint.protocol(), error);
    // Without this, a port whose old connections still linger in TIME_WAIT could be reported as
    // taken.
    if (!error) acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    if (error) return fmt::format("cannot listen for HTTP on {}:{}: {}", address, port, error.message());
    return std::nullopt;
}

}  // namespace

// The order of the members matters: they are built from the top down and destroyed from the bottom
// up. `rules` comes before `storage`, whose constructor needs the collected schemas, and `game`
// comes after the io context, store and rules that it is given.
struct Server::Parts {
    // An exception from any member's constructor leaves through here and becomes the failure text
    // of start().
    explicit Parts(const Options& options)
        : data(options.gameData.empty() ? GameData::besideProgram() : options.gameData),
          storage(options.state / "server.db", collect(rules)),
          downloads(storage, options.state / "AssetsManager", directory),
          gateway(storage, directory, clock, options.channelSecret) {}

    // Called while `storage` is being initialised, because the features must have added their
    // schemas before Storage runs them. The returned list lives inside `rules`.
    static const std::vector<std::string>& collect(Rules& rules) {
        rules.addSchema(std::string(Battles::kSchema));
        installRules(rules);
        return rules.schemas();
    }

    // Runs the task on the io thread and returns its result; an exception in the task is rethrown
    // to the caller through the future. It needs a running io loop, otherwise the wait does not
    // end.
    template <class F>
    auto onIo(F task) {
        // A caller already on the io thread runs the task directly, since waiting there for a
        // posted task would block the only thread that can run it.
        if (std::this_thread::get_id() == ioThread.get_id()) return task();
        std::packaged_task<decltype(task())()> packaged(std::move(task));
        auto result = packaged.get_future();
        // The handler refers to `packaged` on this stack, which the wait below keeps in place
        // until the task has run.
        asio::post(io, [&packaged] { packaged(); });
        return result.get();
    }

    void tick() {
        // Setting a new expiry cancels a pending wait, so calling tick() again after a reopening
        // does not leave two chains of ticks.
        timer.expires_after(std::chrono::seconds(1));
        timer.async_wait([this](const asio::error_code& error) {
            // Cancelling the timer arrives here as an error, and returning without a new tick()
            // ends the chain.
            if (error) return;
            if (game) game->expireIdle();
            tick();
        });
    }

    Rules rules;
    ServerClock clock;
    Directory directory;
    GameData data;
    Storage storage;
    Downloads downloads;
    Gateway gateway;
    asio::io_context io;
    // Keeps io.run() from returning when no handler is pending, such as while the ports are
    // closed.
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    asio::steady_timer timer{io};
    std::thread ioThread;
    std::unique_ptr<GameServer> game;
    std::unique_ptr<HttpFront> http;
    std::thread httpThread;
    // True only once both listeners are open; the controls that need a game read it through
    // running().
    bool up = false;
};

Server::Server(Options options) : options_(std::move(options)) {}

Server::~Server() {
    // The threads must be joined before Parts goes, because destroying a joinable std::thread ends
    // the program.
    stop();
}

std::optional<std::string> Server::start() {
    // Parts also exists between goDown() and comeBack(), so a call then changes nothing;
    // comeBack() is what reopens the ports.
    if (parts_) return std::nullopt;
    // Room for every game link and every HTTP link the limits allow, and for the state's files.
    raiseDescriptorLimit(GameServer::kMostLinks + options_.http.headlessLinks + 256);
    std::error_code error;
    std::filesystem::create_directories(options_.state, error);
    if (error) return fmt::format("cannot make the state folder {}: {}", options_.state.string(), error.message());
    try {
        // If the constructor throws, parts_ stays empty, so start() can be tried again.
        parts_ = std::make_unique<Parts>(options_);
    } catch (const std::exception& failure) {
        return fmt::format("cannot open the state in {}: {}", options_.state.string(), failure.what());
    }
    // A pay order needs its account on a link; the links live on the io thread.
    parts_->gateway.setOnline([parts = parts_.get()](std::int64_t account, std::int32_t serverId) {
        return parts->onIo([&] { return parts->game && parts->game->online(account, serverId); });
    });
    // Must come before the thread starts: with no work queued, run() would return at once and
    // later onIo calls would wait for nothing.
    parts_->work.emplace(parts_->io.get_executor());
    parts_->ioThread = std::thread([this] { parts_->io.run(); });
    if (auto failure = open()) {
        // Clears up whichever half did open and frees Parts, so another start() begins from
        // nothing.
        stop();
        return failure;
    }
    engine::Log::info("server: gateway and downloads on http://{}:{}, game on {}:{}, state in {}", options_.bind,
                      httpPort(), options_.bind, gamePort(), options_.state.string());
    return std::nullopt;
}

// Shared by start() and comeBack(). On failure it leaves what it has opened in place, and the
// caller closes it.
std::optional<std::string> Server::open() {
    Parts& parts = *parts_;
    // The game is built on the io thread, where its links live. Ticking starts only once it
    // listens.
    auto failure = parts.onIo([&]() -> std::optional<std::string> {
        parts.game = std::make_unique<GameServer>(parts.io, parts.storage, parts.rules, parts.clock, parts.directory,
                                                  parts.data);
        if (auto error = parts.game->listen(options_.bind, options_.gamePort)) return error;
        parts.tick();
        return std::nullopt;
    });
    if (failure) return failure;
    // Keeps the port actually taken: a configured 0 might become 50123, and a later comeBack()
    // then asks for 50123 again.
    options_.gamePort = parts.game->port();

    parts.http = std::make_unique<HttpFront>(options_.http);
    parts.directory.gameHost = options_.bind;
    parts.directory.gamePort = options_.gamePort;
    parts.downloads.mount(*parts.http);  // before the gateway, whose pattern would take ResourcesUrl.qst
    parts.gateway.mount(*parts.http);
    const auto port = parts.http->bindTo(options_.bind, options_.httpPort);
    // With port 0 there is no particular port to try, so probe() is not asked for a reason.
    if (!port && options_.httpPort == 0) return fmt::format("cannot listen for HTTP on {}", options_.bind);
    if (!port) {
        // The probe can succeed where httplib failed, for example if the port was freed in
        // between; the general text then stands in.
        return probe(options_.bind, options_.httpPort)
            .value_or(fmt::format("cannot listen for HTTP on {}:{}", options_.bind, options_.httpPort));
    }
    options_.httpPort = *port;
    // Set before the HTTP thread starts, so that no request is served with the port still unset.
    parts.directory.httpPort = options_.httpPort;
    parts.httpThread = std::thread([&parts] { parts.http->listen_after_bind(); });
    // A stop() that comes before the loop runs would be lost, and the loop would never end.
    while (!parts.http->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    parts.up = true;
    return std::nullopt;
}

// Also takes a half-open server: each part is checked for existence, and the HTTP thread is joined
// only if it was started.
void Server::close() {
    Parts& parts = *parts_;
    if (parts.http) {
        // HTTP ends first, while the io loop still runs, because an HTTP request may be waiting in
        // onIo for the online check and joining its thread needs that answer.
        parts.http->stop();
        if (parts.httpThread.joinable()) parts.httpThread.join();
        parts.http.reset();
    }
    // The timer and the game are used by handlers on the io thread, so they are ended there and no
    // handler can be halfway through them.
    parts.onIo([&] {
        parts.timer.cancel();
        if (parts.game) parts.game->shutDown();
        parts.game.reset();
        return 0;
    });
    parts.up = false;
}

void Server::stop() {
    if (!parts_) return;
    // Must come before the loop is stopped, because close() itself posts to the io thread.
    close();
    parts_->work.reset();
    parts_->io.stop();
    // The thread runs on the io context inside Parts, so it has to finish before Parts is freed.
    if (parts_->ioThread.joinable()) parts_->ioThread.join();
    parts_.reset();
}

bool Server::running() const {
    return parts_ && parts_->up;
}

std::uint16_t Server::httpPort() const {
    // The configured value until open() has bound, then the real port; it stays the same while the
    // ports are closed.
    return options_.httpPort;
}

std::uint16_t Server::gamePort() const {
    return options_.gamePort;
}

Storage& Server::storage() {
    // Needs a started server, and the reference ends with stop().
    return parts_->storage;
}

std::string Server::channelSecret() const {
    return parts_ ? parts_->gateway.channelSecret() : std::string();
}

std::optional<std::int64_t> Server::findRole(const std::string& idOrName) {
    if (!parts_) return std::nullopt;
    Storage::Transaction db(parts_->storage);
    // Digits are tried as an id first and then as a name, so "100007" finds role 100007, or
    // failing that a role named "100007". The empty check is needed because all_of is true for an
    // empty string.
    if (!idOrName.empty() && std::all_of(idOrName.begin(), idOrName.end(), ::isdigit)) {
        if (auto role = Roles::find(db, std::atoll(idOrName.c_str()))) return role->id;
    }
    if (auto role = Roles::byName(db, idOrName)) return role->id;
    return std::nullopt;
}

void Server::drop(std::int64_t role) {
    if (!running()) return;
    parts_->onIo([&] {
        parts_->game->drop(role);
        return 0;
    });
}

void Server::goDown() {
    // Parts, the store and the io thread stay, which is what lets comeBack() reopen over the same
    // state.
    if (running()) close();
}

std::optional<std::string> Server::comeBack() {
    if (!parts_) return "the server was never started";
    if (running()) return std::nullopt;
    auto failure = open();
    if (failure) close();  // half open is not up: the port that did open is closed again
    return failure;
}

void Server::withhold(std::int32_t id, int count) {
    if (!running()) return;
    parts_->onIo([&] {
        parts_->game->withhold(id, count);
        return 0;
    });
}

bool Server::push(std::int64_t role, std::int32_t id, const Bytes& body) {
    if (!running()) return false;
    return parts_->onIo([&] { return parts_->game->push(role, id, body); });
}

bool Server::offerUpdate(const std::string& version, const std::optional<std::filesystem::path>& package) {
    return parts_ && parts_->downloads.offer(version, package);
}

bool Server::publishDownload(const std::string& name, const std::filesystem::path& file) {
    return parts_ && parts_->downloads.publish(name, file);
}

void Server::cutNextDownload(std::uintmax_t bytes) {
    if (parts_) parts_->downloads.cutNext(bytes);
}

bool Server::refuseGateway(const std::string& servlet, int code) {
    // The name is judged by its ending alone: "ResourcesUrl.qst" passes, "ResourcesUrl" returns
    // false.
    if (!parts_ || !servlet.ends_with(".qst")) return false;
    parts_->gateway.refuseNext(servlet, code);
    return true;
}

bool Server::grantLevels(std::int64_t role, int levels) {
    if (!running()) return false;
    return parts_->onIo([&] {
        return parts_->game->apply(role, [&](Context& context) {
            if (!Roles::find(context.db, role)) return false;
            const std::int64_t level = Roles::value(context.db, role, Value::kLevel, 1);
            // A negative grant lowers the level, but not below 1: level 3 with -5 gives max(1, -2)
            // = 1.
            Roles::setValue(context.db, role, Value::kLevel, std::max<std::int64_t>(1, level + levels));
            return true;
        });
    });
}

bool Server::grantGoods(std::int64_t role, std::int32_t goods, std::int64_t count) {
    if (!running()) return false;
    return parts_->onIo([&] {
        return parts_->game->apply(role, [&](Context& context) {
            // The role is looked up first because role_goods has no foreign key, so the store
            // itself would not refuse goods for an unknown role.
            return Roles::find(context.db, role) && Roles::addGoods(context.db, role, goods, count);
        });
    });
}

bool Server::grantTreasure(std::int64_t role, std::int32_t kind) {
    if (!running()) return false;
    return parts_->onIo([&] {
        return parts_->game->apply(role, [&](Context& context) {
            // An empty result from the grant counts as failure.
            return Roles::find(context.db, role) && !Treasures::grant(context, role, {kind}).empty();
        });
    });
}

bool Server::markGuideDone(std::int64_t role, std::int32_t guide) {
    if (!running()) return false;
    return parts_->onIo([&] {
        return parts_->game->apply(role, [&](Context& context) {
            if (!Roles::find(context.db, role) || !Guide::markDone(context.db, role, guide)) return false;
            // The list is read after the mark, in the same transaction, so it already holds the
            // new step.
            context.send(Guide::doneList(context.db, role));
            return true;
        });
    });
}

bool Server::setStartingGuides(const std::vector<std::int32_t>& guides) {
    if (!parts_) return false;
    std::string words;
    for (const std::int32_t guide : guides) {
        // Every step is checked before anything is stored: {3, 7} is kept as "3 7", while {3, 0}
        // returns false and leaves the old setting. An empty list stores an empty text.
        if (guide <= 0) return false;
        words += (words.empty() ? "" : " ") + std::to_string(guide);
    }
    parts_->storage.setSetting(Guide::kStartingStepsKey, words);
    return true;
}

bool Server::setHero(std::int64_t role, std::int32_t hero, std::int32_t grade, std::int32_t star) {
    if (!running() || grade < 1 || star < 0) return false;
    return parts_->onIo([&] {
        return parts_->game->apply(role, [&](Context& context) {
            // Without this check the update would match no row for a hero the role does not own,
            // and still pass as done.
            if (!Heroes::find(context, role, hero)) return false;
            context.db.run("UPDATE role_heroes SET grade = ?, star = ? WHERE role_id = ? AND hero_id = ?", grade, star,
                           role, hero);
            // The lead list carries the values without the star-up and level-up results that the values push pops.
            Packets::GCFollowerListForLead values;
            // Built after the update, so that the entry carries the new grade and star.
            values.entries.push_back(Heroes::leadEntry(context, role, hero));
            context.send(values);
            return true;
        });
    });
}

bool Server::openCampWar(std::int64_t role, std::int64_t secondsAgo) {
    if (!running()) return false;
    return parts_->onIo([&] {
        return parts_->game->apply(role, [&](Context& context) {
            return Roles::find(context.db, role) && Faction::openWarNow(context, secondsAgo);
        });
    });
}

bool Server::setArenaFightsUsed(std::int64_t role, std::int32_t used) {
    if (!running()) return false;
    return parts_->onIo([&] {
        return parts_->game->apply(role, [&](Context& context) { return Arena::setFightsUsed(context, role, used); });
    });
}

bool Server::setStamina(std::int64_t role, std::int64_t amount) {
    if (!running() || amount < 0) return false;
    return parts_->onIo([&] {
        return parts_->game->apply(role, [&](Context& context) {
            if (!Roles::find(context.db, role)) return false;
            Roles::setValue(context.db, role, Value::kStamina, amount);
            // The amount and the moment it counts from are written together; with the old moment,
            // time already past would count towards the new amount.
            Roles::setValue(context.db, role, "stamina_since", context.nowMs());
            return true;
        });
    });
}

void Server::moveClock(std::chrono::milliseconds step) {
    if (parts_) parts_->clock.move(step);
}

std::int64_t Server::nowMs() const {
    // Includes every moveClock() step, and is 0 while the server is not started.
    return parts_ ? parts_->clock.milliseconds() : 0;
}

std::size_t Server::linkCount() {
    if (!running()) return 0;
    return parts_->onIo([&] { return parts_->game->linkCount(); });
}

bool Server::settled(std::uint16_t clientPort, std::uint64_t sentBytes, bool clientHasBytes) {
    // A server that is down has nothing left to answer, so a waiting caller is told true.
    if (!running()) return true;
    // The game is checked again on the io thread, since close() may have removed it after
    // running() was read.
    return parts_->onIo(
        [&] { return !parts_->game || parts_->game->settled(clientPort, sentBytes, clientHasBytes); });
}

}  // namespace server
