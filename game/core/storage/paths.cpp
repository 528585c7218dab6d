#include "game/core/storage/paths.h"

#include "game/core/config/config_data.h"
#include "game/core/host/host_call.h"

namespace Utils {

namespace {

std::string& writable() {
    static std::string path;
    return path;
}

}  // namespace

std::string getWritablePath() {
    if (writable().empty()) {
        std::string path = HostCall::callOr<std::string>("", ConfigData::getInstance()->getGameAndroidActivityName(),
                                                         "getWritablePath", "()Ljava/lang/String;");
        if (!path.empty()) setWritablePath(path);
    }
    return writable();
}

void setWritablePath(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    writable() = std::move(path);
}

}  // namespace Utils
