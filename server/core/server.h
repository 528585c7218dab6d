// The stand-in server in one object: gateway and downloads over HTTP, the game over TCP, state in SQLite. A host
// starts it on its own threads and steers it through the test controls.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/core/clock.h"
#include "server/core/http_limits.h"
#include "server/core/wire.h"

namespace server {

class Storage;

struct Options {
    std::filesystem::path state = "server-state";
    std::string bind = "127.0.0.1";
    // 0 takes a free port.
    std::uint16_t httpPort = 8480;
    std::uint16_t gamePort = 8481;
    // The client's static database; empty looks for the pack that the build makes beside the program.
    std::filesystem::path gameData;
    HttpLimits http;
    // What proves channel logins (the stand-in publisher's key); empty keeps one in the state.
    std::string channelSecret;
};

class Server {
public:
    explicit Server(Options options);
    Server(const Server&) = delete;
    ~Server();

    // Opens the state and listens on both ports; the reason, ready for a person to read, when it cannot.
    std::optional<std::string> start();
    void stop();
    bool running() const;

    std::uint16_t httpPort() const;
    std::uint16_t gamePort() const;
    const Options& options() const { return options_; }

    // Test controls. A role is named by its id or its name.
    std::optional<std::int64_t> findRole(const std::string& idOrName);
    void drop(std::int64_t role = 0);  // 0: every link
    // Down closes every link and both ports; up opens them again on the same ports over the same state.
    void goDown();
    std::optional<std::string> comeBack();
    // The next `count` messages with this id are not sent.
    void withhold(std::int32_t id, int count = 1);
    // To one role, or with role 0 to every logged-in link; false when nobody received it.
    bool push(std::int64_t role, std::int32_t id, const Bytes& body);
    bool offerUpdate(const std::string& version, const std::optional<std::filesystem::path>& package = {});
    bool publishDownload(const std::string& name, const std::filesystem::path& file);
    // The next file of the download server breaks off after `bytes` of its body.
    void cutNextDownload(std::uintmax_t bytes);
    // The gateway refuses the next call of the servlet with the code; false when the servlet is unknown.
    bool refuseGateway(const std::string& servlet, int code);
    // Changes a role while the server is up, and brings its client up to date when it is online.
    bool grantLevels(std::int64_t role, int levels);
    bool grantGoods(std::int64_t role, std::int32_t goods, std::int64_t count);
    // Puts a treasure of the kind into the role's store and tells its client.
    bool grantTreasure(std::int64_t role, std::int32_t kind);
    // Marks a tutorial step done, as the tutorial would, and sends the role its list of done steps.
    bool markGuideDone(std::int64_t role, std::int32_t guide);
    // The tutorial steps that every role created from now on starts with done; false, and nothing changed, for a
    // step that is no step.
    bool setStartingGuides(const std::vector<std::int32_t>& guides);
    // Puts a hero the role owns at a grade and star, and sends the role the hero's new values.
    bool setHero(std::int64_t role, std::int32_t hero, std::int32_t grade, std::int32_t star);
    // Opens the camp war being called, as if it had begun that many seconds ago, and tells the role's client.
    bool openCampWar(std::int64_t role, std::int64_t secondsAgo);
    // Counts that many of the role's arena challenges of the day as fought.
    bool setArenaFightsUsed(std::int64_t role, std::int32_t used);
    // Leaves the role that much stamina, counted afresh from now; the client learns it with the next figures sent.
    bool setStamina(std::int64_t role, std::int64_t amount);
    void moveClock(std::chrono::milliseconds step);
    std::int64_t nowMs() const;
    std::size_t linkCount();
    // Whether the game server has read, handled and answered every byte that the client at this port has sent it
    // (true when the link is closed or the server is down); see GameServer::settled.
    bool settled(std::uint16_t clientPort, std::uint64_t sentBytes, bool clientHasBytes);

    Storage& storage();
    // The secret that channel logins are proved with, for a host that stands in for the publisher.
    std::string channelSecret() const;

private:
    struct Parts;
    std::optional<std::string> open();
    void close();

    Options options_;
    std::unique_ptr<Parts> parts_;
};

}  // namespace server
