/*
 * Gives the engine's writable folder as text to which a file name can be appended directly.
 */
#include "game/core/storage/paths.h"

#include "engine/assets/files.h"

namespace Utils {

std::string getWritablePath() {
    std::string path = engine::Files::writablePath().string();
    // An empty path stays empty, so callers can still tell that no folder is set.
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

}  // namespace Utils
