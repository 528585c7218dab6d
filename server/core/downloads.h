// The download server: files under "/AssetsManager/" from one folder, with ranges, and the resource-URL servlet that
// tells the client which version is current and where to fetch it.
#pragma once

#include <json/json.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "server/core/directory.h"
#include "server/core/storage.h"

namespace httplib {
class Server;
}

namespace server {

class Downloads {
public:
    Downloads(Storage& storage, std::filesystem::path folder, const Directory& directory);

    void mount(httplib::Server& http);

    // The file that a request path below "/AssetsManager/" names, or nothing when it is missing or would leave the
    // folder.
    std::optional<std::filesystem::path> resolve(const std::string& name) const;

    // Offers a version (five or more digits); a package, when given, is installed as what a client of the version
    // offered so far fetches to reach it (packageName). False when the version is not one or the package cannot be
    // copied in.
    bool offer(const std::string& version, const std::optional<std::filesystem::path>& package);
    std::string offeredVersion();
    // Puts a file where "/AssetsManager/NAME" serves it. False for a name that would leave the folder, or a file that
    // cannot be copied.
    bool publish(const std::string& name, const std::filesystem::path& file);
    // The next file answer sends this many bytes of its body and then drops the link, once; 0 for none.
    void cutNext(std::uintmax_t bytes) { cutAfter_ = bytes; }
    static std::string packageName(const std::string& from, const std::string& to);

    // The resource-URL reply for a client that reaches this server at `base` ("http://host:port").
    Json::Value resources(const std::string& base, const std::string& clientVersion);

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::uintmax_t sizeOf(const std::string& name) const;

    Storage& storage_;
    std::filesystem::path folder_;
    const Directory& directory_;
    std::atomic<std::uintmax_t> cutAfter_{0};
};

}  // namespace server
