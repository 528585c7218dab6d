// The server's request fuzzer: the bytes as the stream of a logged-in player's client, cut into frames by the server's
// frame reader, and each frame decoded and run through its rule as the game server runs one, in a transaction that
// is then rolled back, so that every input meets the same role. A rule may refuse or throw; it must not fault, and
// what it answers must be whole frames. BRENMOOR_FUZZ_SEEDS=folder writes a frame of every request with a rule there;
// BRENMOOR_GAME_DATA names the static game database (else the build's pack is looked for).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/base/log.h"
#include "game/protocol/catalogue.h"
#include "server/core/accounts.h"
#include "server/core/battles.h"
#include "server/core/game_data.h"
#include "server/core/rules.h"
#include "server/core/storage.h"
#include "server/core/wire.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using namespace server;

struct World {
    World() : data(fuzzing::gameData()), storage(scratch.path / "server.db", fuzzing::schemas(rules)) {}

    // Runs one frame as the game server would; `keep` commits what it changed.
    void run(const Frame& frame, bool keep) {
        const Rule* rule = rules.find(frame.id);
        if (!rule || (rule->access == Access::Role && link.roleId == 0)) return;
        const Link before = link;
        try {
            Storage::Transaction transaction(storage);
            Context context(transaction, link, clock, rules, directory, data);
            Reader reader(frame.body);
            const bool fits = rule->handle(context, reader) && reader.ok() && reader.atEnd();
            for (const auto& out : context.out) {
                if (out.frame.size() < kFrameHeader || out.frame.size() > 0xFFFF) __builtin_trap();
                const std::size_t length = (std::size_t{out.frame[0]} << 8) | out.frame[1];
                if (length != out.frame.size()) __builtin_trap();
            }
            if (keep && fits) transaction.commit();
        } catch (const std::exception&) {
            // The server logs it and changes nothing; so does the transaction here.
        }
        if (!keep) link = before;
    }

    fuzzing::Scratch scratch{"server_requests_fuzz"};
    Rules rules;
    ServerClock clock;
    Directory directory;
    GameData data;
    Storage storage;
    Link link;
};

// A player logged in on the first server, with a role.
World& world() {
    static const std::unique_ptr<World> made = [] {
        engine::Log::setSink([](engine::Log::Level, std::string_view) {});
        auto world = std::make_unique<World>();
        Session session;
        {
            Storage::Transaction db(world->storage);
            db.run("INSERT INTO accounts (login_name, password_hash, created) VALUES ('fuzzer', '-', 0)");
            session = Accounts::issue(db, db.lastId(), 0);
            db.commit();
        }
        Writer login;
        login.str("10001").i32(static_cast<std::int32_t>(session.accountId)).str("11001").str(session.token).i32(1);
        login.str(session.sessionId).str("11001");
        world->run({10011, login.take()}, true);
        world->run({10013, Writer().i32(10001).str("Fuzzer").i32(101).take()}, true);
        if (world->link.roleId == 0) std::abort();  // without a role most rules would never run
        return world;
    }();
    return *made;
}

void writeSeeds(const std::filesystem::path& folder) {
    World& here = world();
    Packets::AllMessages::forEach([&]<class M>() {
        if constexpr (M::kFromClient) {
            if (!here.rules.find(M::kId)) return;
            const Bytes bytes = frame(M::kId, Wire::encode(M()));
            std::ofstream(folder / std::to_string(M::kId), std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
    });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* folder = std::getenv("BRENMOOR_FUZZ_SEEDS")) writeSeeds(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    World& here = world();
    const Link start = here.link;
    FrameCutter cutter;
    cutter.feed(std::span(bytes, size));
    // Every frame runs, even after one that the server would close the link for: the later ones reach rules too.
    while (auto frame = cutter.next()) here.run(*frame, false);
    here.link = start;
    return 0;
}
