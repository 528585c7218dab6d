/*
 * Serves files from one folder over HTTP and tells a client which version is on offer and where to
 * fetch it. Every file answer and every reported size goes through resolve, which turns a request
 * name into a real path inside the folder or into nothing. The offered version is kept in storage,
 * and both the resource-URL reply and the names of installed packages derive from it. The folder
 * is looked at afresh on each request, so a file that offer or publish copies in is served without
 * a restart.
 */
#include "server/core/downloads.h"

#include <httplib.h>

#include <algorithm>
#include <memory>

#include "engine/assets/files.h"
#include "engine/base/log.h"
#include "server/core/gateway.h"

namespace server {
namespace {

constexpr std::string_view kPackagedVersion = "10001";

// The nine-digit ceiling keeps a version within 32 bits: 999999999 is below 2147483647, so atoi
// and atol can read it without overflow.
bool isVersion(std::string_view text) {
    return text.size() >= 5 && text.size() <= 9 && std::all_of(text.begin(), text.end(), ::isdigit);
}

}  // namespace

Downloads::Downloads(Storage& storage, std::filesystem::path folder, const Directory& directory)
    : storage_(storage), folder_(std::move(folder)), directory_(directory) {
    // The folder has to exist before canonical can resolve it, and resolve compares against that
    // canonical form. If the folder itself were reached through a link and kept as given, no file
    // in it would pass the comparison.
    std::filesystem::create_directories(folder_);
    folder_ = std::filesystem::canonical(folder_);
}

std::optional<std::filesystem::path> Downloads::resolve(const std::string& name) const {
    // A path handed to the system ends at its first zero byte, so a name with one inside would
    // open something other than what was checked.
    if (name.empty() || name.find('\0') != std::string::npos) return std::nullopt;
    const std::filesystem::path relative(name);
    if (relative.is_absolute()) return std::nullopt;
    // Any ".." is refused, even one that would stay inside, such as "a/../b".
    for (const auto& part : relative) {
        if (part == "..") return std::nullopt;
    }
    std::error_code error;
    const auto full = std::filesystem::canonical(folder_ / relative, error);
    // canonical fails for a missing file, and the second test turns away folders.
    if (error || !std::filesystem::is_regular_file(full, error)) return std::nullopt;
    // A link inside the folder must not lead out of it either.
    const auto [end, unused] = std::mismatch(folder_.begin(), folder_.end(), full.begin(), full.end());
    // The comparison goes by whole path components, not characters: with the folder /srv/pack, the
    // file /srv/pack2/a differs at "pack2" and is refused, though the text begins the same.
    if (end != folder_.end()) return std::nullopt;
    return full;
}

void Downloads::mount(httplib::Server& http) {
    http.Get(R"(/AssetsManager/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string name = request.matches[1];
        const auto file = resolve(name);
        if (!file) {
            engine::Log::warn("downloads: refused {}", name);
            response.status = 404;
            return;
        }
        // One range at most: several could ask for the same bytes over and over, each answered in full.
        if (request.ranges.size() > 1) {
            engine::Log::warn("downloads: refused {} ranges of {}", request.ranges.size(), name);
            std::error_code ignored;
            response.status = 416;
            response.set_header("Content-Range", fmt::format("bytes */{}", std::filesystem::file_size(*file, ignored)));
            return;
        }
        std::string bytes = engine::Files::readAt(*file).value_or("");
        // Taking and clearing the value in one step lets a single answer use it up, even when
        // requests run on several threads. It happens after the refusals above, so a 404 or 416
        // does not spend the cut.
        const std::uintmax_t cut = cutAfter_.exchange(0);
        if (cut == 0) {
            // The library answers a Range header with 206 and the part, or 416 when it lies outside the file.
            response.set_content(std::move(bytes), "application/octet-stream");
            return;
        }
        // A cut answer promises the whole length, sends `cut` bytes and drops the link.
        engine::Log::info("downloads: {} is cut after {} bytes", name, cut);
        // The provider runs after this handler has returned and must be copyable, so the bytes are
        // shared rather than owned by one lambda.
        auto body = std::make_shared<std::string>(std::move(bytes));
        response.set_content_provider(
            body->size(), "application/octet-stream",
            [body, cut, sent = std::uintmax_t{0}](std::size_t offset, std::size_t length,
                                                  httplib::DataSink& sink) mutable {
                if (sent >= cut) return false;
                // With a cut of 100000 the calls send at most 65536 bytes, then 34464, and the
                // next returns false, which ends the link. `sent` counts from the first byte sent,
                // so for a range the cut is measured from the start of that range.
                const auto count = static_cast<std::size_t>(std::min<std::uintmax_t>({length, 64 * 1024, cut - sent}));
                sent += count;
                return sink.write(body->data() + offset, count);
            });
    });
    http.Get("/GameLoginGateway/ResourcesUrl.qst", [this](const httplib::Request& request,
                                                          httplib::Response& response) {
        const std::string host = ownHost(directory_, request);
        // A colon in the host means an IPv6 address, which needs brackets to keep it apart from
        // the port.
        const std::string base = host.find(':') == std::string::npos
                                     ? fmt::format("http://{}:{}", host, directory_.httpPort)
                                     : fmt::format("http://[{}]:{}", host, directory_.httpPort);
        response.set_content(Gateway::text(resources(base, request.get_param_value("version"))), "application/json");
    });
}

std::string Downloads::packageName(const std::string& from, const std::string& to) {
    // A version v is three levels: the application package v / 10000, the library (v % 10000) / 100, the resources
    // v % 100. The highest level that rises names what the client fetches.
    const long a = std::atol(from.c_str());
    const long b = std::atol(to.c_str());
    // From 10001, version 20000 gives valdrek.zip, 10100 gives libgame.zip and 10002 gives
    // assets10002.zip. When no level above the resources rises, the last name is used, also for an
    // equal or lower version.
    if (a / 10'000 < b / 10'000) return "valdrek.zip";
    if ((a % 10'000) / 100 < (b % 10'000) / 100) return "libgame.zip";
    return "assets" + to + ".zip";
}

bool Downloads::offer(const std::string& version, const std::optional<std::filesystem::path>& package) {
    if (!isVersion(version)) return false;
    if (package) {
        std::error_code error;
        // The name is worked out from the version offered so far, so the copy must come before the
        // setting changes; afterwards both versions would be equal and the result always an assets
        // pack. A failed copy also leaves the old offer standing.
        std::filesystem::copy_file(*package, folder_ / packageName(offeredVersion(), version),
                                   std::filesystem::copy_options::overwrite_existing, error);
        if (error) {
            engine::Log::warn("downloads: cannot install {}: {}", package->string(), error.message());
            return false;
        }
    }
    storage_.setSetting("offered_version", version);
    return true;
}

// The target need not exist yet, so resolve cannot check it; the name is judged by its components
// alone.
bool Downloads::publish(const std::string& name, const std::filesystem::path& file) {
    const std::filesystem::path relative(name);
    if (name.empty() || relative.is_absolute()) return false;
    for (const auto& part : relative) {
        if (part == ".." || part == ".") return false;
    }
    std::error_code error;
    std::filesystem::create_directories((folder_ / relative).parent_path(), error);
    // This overwrites the error of create_directories, which loses nothing: without the parent
    // folder the copy fails too.
    std::filesystem::copy_file(file, folder_ / relative, std::filesystem::copy_options::overwrite_existing, error);
    if (error) engine::Log::warn("downloads: cannot publish {}: {}", name, error.message());
    return !error;
}

std::string Downloads::offeredVersion() {
    return storage_.setting("offered_version").value_or(std::string(kPackagedVersion));
}

std::uintmax_t Downloads::sizeOf(const std::string& name) const {
    const auto file = resolve(name);
    std::error_code error;
    return file ? std::filesystem::file_size(*file, error) : 0;
}

Json::Value Downloads::resources(const std::string& base, const std::string& clientVersion) {
    Json::Value reply;
    // A client may leave its version out; only one that is given and malformed gets the bare -1
    // reply.
    if (!clientVersion.empty() && !isVersion(clientVersion)) {
        reply["ret"] = -1;
        return reply;
    }
    // Read once, so that the pack's size and "lastupver" speak of the same version. With 10002
    // offered and only a 5000-byte assets10002.zip present, "size" is "0,0,5000,0,0,0".
    const std::string version = offeredVersion();
    reply["ret"] = 0;
    reply["url"] = base;
    // The client reads the application package's size first, then the library's, then the resource pack's; it wants
    // six entries.
    reply["size"] = fmt::format("{},{},{},0,0,0", sizeOf("valdrek.zip"), sizeOf("libgame.zip"),
                                sizeOf("assets" + version + ".zip"));
    reply["md5"] = "";
    reply["lastupver"] = std::atoi(version.c_str());
    reply["talkingdataappkey"] = "";
    const bool web = resolve("webres.db").has_value();
    reply["resourcesurl"] = web ? base + "/AssetsManager/webres.db" : "";
    reply["resourcessize"] = static_cast<Json::UInt64>(web ? sizeOf("webres.db") : 0);
    return reply;
}

}  // namespace server
