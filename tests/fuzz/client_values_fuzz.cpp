// The client's reader fuzzer for values from outside: the first byte picks the reader, the rest is what it reads. The
// gateway's replies (a login's server list, the update check), the platform bridge's login and payment results, and
// the settings file. Each takes damaged or hostile values without a fault.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/settings.h"
#include "engine/base/log.h"
#include "game/core/host/login_results.h"
#include "game/core/utils/json.h"
#include "game/features/login/gateway.h"
#include "game/features/update/update_scene.h"

namespace {

void readSettings(std::string_view text) {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("client_values_fuzz." + std::to_string(getpid()) + ".plist");
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
    {
        engine::Settings settings(file);
        settings.getBool("sound");
        settings.getInt("last_version");
        settings.getFloat("volume");
        settings.getDouble("zoom");
        settings.getString("account");
        settings.setInt("last_version", 10002);
        settings.flush();
    }
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const bool quiet = (engine::Log::setSink([](engine::Log::Level, std::string_view) {}), true);
    (void)quiet;
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(bytes + 1), size - 1);
    switch (bytes[0] % 5) {
        case 0:
            if (const auto body = Utils::parseJsonObject(rest)) Gateway::readLoginSuccess(*body);
            break;
        case 1:
            if (const auto body = Utils::parseJsonObject(rest)) {
                UpdateScene::Offer offer;
                if (UpdateScene::readOffer(*body, UpdateScene::kPackagedVersion, offer)) {
                    UpdateScene::megabytes(offer.bytes);
                }
            }
            break;
        case 2: LoginResults::onLoginFinished(std::string(rest)); break;
        case 3: LoginResults::onRechargeFinished(std::string(rest)); break;
        default: readSettings(rest); break;
    }
    return 0;
}
