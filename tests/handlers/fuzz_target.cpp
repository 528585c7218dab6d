#include "tests/handlers/fuzz_target.h"

#include "engine/base/log.h"
#include "engine/base/object.h"
#include "game/data/model/data_manager.h"
#include "game/handlers/handlers.h"
#include "game/net/net_data_center.h"
#include "game/net/socket_client.h"
#include "game/protocol/packet.h"

namespace {

bool setUp() {
    // Refused frames are reported on every input; the reports are expected and only slow the run.
    engine::Log::setSink([](engine::Log::Level, std::string_view) {});
    static Packets::PacketFactoryManager manager;
    manager.Init();
    g_pPacketFactoryManager = &manager;
    Handlers::registerHandlers();
    return true;
}

}  // namespace

int fuzzDispatch(const std::uint8_t* bytes, std::size_t size) {
    static const bool ready = setUp();
    (void)ready;
    // Each input starts from an empty model, so that a finding replays alone.
    DataManager::purgeSharedDataManager();
    auto client = engine::makeRef<SocketClient>();
    // Two reads, so that a frame split across reads is reassembled.
    const std::size_t half = size / 2;
    client->decodePackage(bytes, half);
    client->decodePackage(bytes + half, size - half);
    engine::drainPool();
    return 0;
}

std::filesystem::path fuzzFindingsFolder() {
    // The findings live in the checkout, some folders above the program's build folder.
    const std::filesystem::path inside = std::filesystem::path("tests") / "handlers" / "fuzz" / "findings";
    for (auto folder = std::filesystem::canonical("/proc/self/exe").parent_path(); folder != folder.root_path();
         folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / inside)) return folder / inside;
    }
    return inside;
}
