// The fuzzer of files an update brings or the game downloads: the first byte picks the reader, the rest is the file.
// Property lists, sprite sheets, pictures, fonts and sounds; a damaged file is refused with a log line, never a fault.
#include <unistd.h>

#include <cstdlib>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/plist.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/render/image.h"
#include "engine/render/sheet.h"
#include "engine/text/font.h"

namespace {

// The file under the name its reader finds it by, removed again after the reading.
struct TemporaryFile {
    explicit TemporaryFile(std::string_view bytes, const char* extension)
        : path(std::filesystem::temp_directory_path() / ("assets_fuzz." + std::to_string(getpid()) + extension)) {
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    ~TemporaryFile() {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    std::filesystem::path path;
};

void readFont(std::string_view bytes) {
    const TemporaryFile file(bytes, ".ttf");
    auto& fonts = engine::FontCache::instance();
    if (engine::Font* font = fonts.get(file.path.string(), 18)) {
        for (const char32_t code : {U'A', U'g', U' ', U'\u00e9', U'\u4e2d', U'\U0001F600'}) font->metrics(code);
    }
    fonts.clear();
}

void readSound(std::string_view bytes) {
    const TemporaryFile file(bytes, ".wav");
    auto& audio = engine::AudioEngine::shared();
    audio.preloadEffect(file.path.string());
    audio.unloadEffect(file.path.string());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Log::setSink([](engine::Log::Level, std::string_view) {});
    // The sound device, which the library opens once and keeps, before any input counts what it holds.
    engine::AudioEngine::shared().hasDevice();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(bytes + 1), size - 1);
    switch (bytes[0] % 5) {
        case 0:
            if (const auto value = engine::Plist::parse(rest, "fuzz.plist")) {
                // What is written back reads as the same tree.
                const auto again = engine::Plist::parse(engine::Plist::write(*value), "written.plist");
                if (!again || !(*again == *value)) __builtin_trap();
            }
            break;
        case 1:
            if (const auto sheet = engine::parseSheet(rest, "fuzz.plist")) engine::sheetPicture("fuzz.plist", *sheet);
            break;
        case 2: engine::decodeImage(rest, "fuzz.png"); break;
        case 3: readFont(rest); break;
        default: readSound(rest); break;
    }
    return 0;
}
