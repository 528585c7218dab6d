/*
 * Downloads one URL into a part file with libcurl and renames it to its target once the transfer
 * has proved complete. fetch() keeps a single Transfer on its stack and hands its address to the
 * three callbacks, which run inside curl_easy_perform on the same thread. onHeader notes the range
 * header, onWrite opens the part and fills it, and onProgress works out the percent and listens
 * for a stop. What they leave in the Transfer, with the HTTP status, then decides between rename
 * and error.
 */
#include "game/features/update/download_worker.h"

#include <curl/curl.h>

#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <deque>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/base/log.h"

namespace DownloadWorker {
namespace {

struct Transfer {
    CURL* easy = nullptr;
    std::filesystem::path part;
    // Bytes of the part that this transfer builds on; onProgress adds them to both sides of its
    // percent.
    std::uintmax_t already = 0;
    std::FILE* file = nullptr;
    bool refused = false;  // an answer that is no 2xx, or a failed open
    bool cannotCreate = false;
    // Starts at -1, so that 0 percent counts as a change and is reported too.
    int percent = -1;
    std::string contentRange;  // of the last answer
    const std::function<void(const Progress&)>* progress = nullptr;
    const std::atomic<bool>* stop = nullptr;
    // The speed: the last writes' sizes over the time between them.
    std::chrono::steady_clock::time_point lastWrite = std::chrono::steady_clock::now();
    std::deque<std::pair<long long, std::size_t>> writes;  // milliseconds since the write before, bytes
    double speed = 0;
};

constexpr std::size_t kSpeedWrites = 500;

// Recomputes the speed over a sliding window of at most kSpeedWrites writes. The division is
// between integers: 1000 bytes over 3 ms give 333. While the window adds up to 0 ms, the speed
// before it stands.
void measure(Transfer& t, std::size_t bytes) {
    const auto now = std::chrono::steady_clock::now();
    const long long interval = std::chrono::duration_cast<std::chrono::milliseconds>(now - t.lastWrite).count();
    t.writes.emplace_back(interval, bytes);
    if (t.writes.size() > kSpeedWrites) t.writes.pop_front();
    engine::Log::debug("time:{},size:{}", interval, bytes);
    long long totalTime = 0;
    std::size_t totalSize = 0;
    for (const auto& [ms, size] : t.writes) {
        totalTime += ms;
        totalSize += size;
    }
    if (totalTime != 0) t.speed = static_cast<double>(totalSize / static_cast<std::size_t>(totalTime));
    engine::Log::debug("totalTime:{},totalSize:{}", totalTime, totalSize);
    t.lastWrite = now;
}

std::size_t onWrite(char* bytes, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    // The part is opened with the first body bytes, when the status is known, so a refused answer
    // leaves its contents untouched.
    if (!t.file) {
        long code = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code);
        // A full answer to a range request starts the file again.
        const bool append = code == 206 && t.already > 0;
        if (code < 200 || code > 299) {
            // Taking 0 of the bytes offered makes curl end the transfer with a write error.
            t.refused = true;
            return 0;
        }
        if (!append) t.already = 0;
        t.file = std::fopen(t.part.c_str(), append ? "ab" : "wb");
        if (!t.file) {
            t.cannotCreate = true;
            return 0;
        }
    }
    // fwrite counts items, so the product is in bytes. On a full disk it falls short of what curl
    // offered, and curl ends the transfer.
    const std::size_t written = std::fwrite(bytes, size, count, t.file) * size;
    measure(t, written);
    return written;
}

// Curl passes one header line at a time, without a closing null, hence the view with a length. The
// name is compared in lower case because header names ignore case. The whole size must be
// returned, or curl ends the transfer.
std::size_t onHeader(char* bytes, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::string_view line(bytes, size * count);
    constexpr std::string_view kName = "content-range:";
    if (line.size() > kName.size()) {
        std::string head(line.substr(0, kName.size()));
        for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (head == kName) t.contentRange = std::string(line.substr(kName.size()));
    }
    return size * count;
}

// The whole length of the file behind a refused range: from "Content-Range: bytes */N", or else asked for alone.
std::optional<std::uintmax_t> wholeLength(const std::string& url, const std::string& contentRange) {
    const auto star = contentRange.find("*/");
    if (star != std::string::npos) {
        std::uintmax_t length = 0;
        const char* first = contentRange.data() + star + 2;
        const char* last = contentRange.data() + contentRange.size();
        if (std::from_chars(first, last, length).ec == std::errc()) return length;
    }
    CURL* easy = curl_easy_init();
    if (!easy) return std::nullopt;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    // Asks for the headers alone, so the file is not downloaded again just to learn its length.
    curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, 30L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    std::optional<std::uintmax_t> length;
    long code = 0;
    // Curl also answers -1 when the server declares no length, and the result then stays empty.
    curl_off_t declared = -1;
    if (curl_easy_perform(easy) == CURLE_OK && curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code) == CURLE_OK &&
        code == 200 && curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared) == CURLE_OK &&
        declared >= 0) {
        length = static_cast<std::uintmax_t>(declared);
    }
    curl_easy_cleanup(easy);
    return length;
}

int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto& t = *static_cast<Transfer*>(user);
    // Any value but 0 makes curl abort; fetch() then reports a network error and the part stays on
    // disk.
    if (t.stop && t.stop->load()) return 1;
    if (now <= 0 || total <= 0) return 0;
    const auto whole = static_cast<double>(t.already) + static_cast<double>(total);
    const auto downloaded = static_cast<double>(t.already) + static_cast<double>(now);
    const int percent = static_cast<int>(downloaded / whole * 100);
    if (percent == t.percent) return 0;
    t.percent = percent;
    engine::Log::debug("downloading... {}%", percent);
    if (t.progress && *t.progress) (*t.progress)(Progress{percent, downloaded, whole, t.speed});
    return 0;
}

}  // namespace

std::filesystem::path partName(const std::filesystem::path& target) {
    std::filesystem::path part = target;
    // Appended to the full name, so "a.zip" becomes "a.zip.part". It lies in the target's own
    // folder, which lets a plain rename finish the download.
    part += ".part";
    return part;
}

Result fetch(const std::string& url, const std::filesystem::path& target,
             const std::function<void(const Progress&)>& progress, const std::atomic<bool>* stop) {
    Result result;
    std::error_code error;
    // A failure here is not reported at once; it shows when onWrite cannot open the part.
    std::filesystem::create_directories(target.parent_path(), error);
    Transfer t;
    t.part = partName(target);
    t.already = std::filesystem::exists(t.part, error) ? std::filesystem::file_size(t.part, error) : 0;
    // A failed file_size answers the largest possible number, which must not become a resume
    // offset.
    if (error) t.already = 0;
    result.resumedAt = t.already;
    t.progress = &progress;
    t.stop = stop;
    t.easy = curl_easy_init();
    if (!t.easy) {
        result.error = Error::Network;
        return result;
    }
    curl_easy_setopt(t.easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(t.easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(t.easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(t.easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(t.easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(t.easy, CURLOPT_TIMEOUT, 3000L);
    // Below 1024 bytes a second for 20 seconds, the transfer counts as stalled and ends, long
    // before the 3000 second limit on the whole.
    curl_easy_setopt(t.easy, CURLOPT_LOW_SPEED_LIMIT, 1024L);
    curl_easy_setopt(t.easy, CURLOPT_LOW_SPEED_TIME, 20L);
    curl_easy_setopt(t.easy, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(t.easy, CURLOPT_FORBID_REUSE, 1L);
    // Keeps curl from using signals for its timeouts, which is needed when transfers run on
    // threads.
    curl_easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, onWrite);
    curl_easy_setopt(t.easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(t.easy, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(t.easy, CURLOPT_HEADERDATA, &t);
    // Progress calls are off by default. Without them the stop flag would go unheard and the
    // percent would stay at -1, which fails the download below.
    curl_easy_setopt(t.easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(t.easy, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(t.easy, CURLOPT_XFERINFODATA, &t);
    if (t.already > 0) curl_easy_setopt(t.easy, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(t.already));
    t.lastWrite = std::chrono::steady_clock::now();
    const CURLcode code = curl_easy_perform(t.easy);
    // Must be read before the clean-up, which frees the handle.
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &result.code);
    engine::Log::debug("CURLcode:{}", static_cast<int>(code));
    result.transfer = static_cast<int>(code);
    result.percent = t.percent;
    curl_easy_cleanup(t.easy);
    // fclose writes out what is still buffered, so it can fail after every fwrite succeeded. It
    // also has to come before the rename.
    const bool closed = !t.file || std::fclose(t.file) == 0;

    // A part that is already whole, as after a stop between the last byte and the rename, asks for nothing more:
    // the server refuses the range, and the file's length says the part is all of it.
    const bool wholeAlready = result.code == 416 && t.already > 0 && !t.file && code == CURLE_OK &&
                              wholeLength(url, t.contentRange) == t.already;
    // Tested first, because a failed open also ends the transfer with a curl write error and would
    // otherwise pass for a network error.
    if (t.cannotCreate) {
        result.error = Error::CannotCreate;
    } else if (wholeAlready) {
        std::filesystem::rename(t.part, target, error);
        if (error) result.error = Error::CannotCreate;
    } else if (code != CURLE_OK || t.refused || !closed || result.code < 200 || result.code > 299 || t.percent != 100) {
        engine::Log::warn("download: {} stopped: {} (status {}, {}%)", url, curl_easy_strerror(code), result.code,
                          t.percent);
        result.error = Error::Network;
        // A range beyond the part's end means the part is no use to the next try.
        if (result.code == 416) std::filesystem::remove(t.part, error);
    } else {
        // Replaces an older target. If it fails, the complete part stays under its temporary name.
        std::filesystem::rename(t.part, target, error);
        if (error) result.error = Error::CannotCreate;
    }
    return result;
}

}  // namespace DownloadWorker
