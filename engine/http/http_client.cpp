/*
 * Runs HTTP requests through curl's multi interface on one worker thread per client. send() checks
 * the URL, queues a Transfer under the mutex and wakes the worker; run() takes the queue, gives
 * each transfer a curl handle, drives them together and ends those past their read time-out.
 * Success, failure and refusal alike go through answer(), which posts the callback to the
 * rendering thread. The mutex guards incoming_ and stopping_, while the map of running transfers
 * is local to run() and needs no lock.
 */
#include "engine/http/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include "engine/base/log.h"
#include "engine/base/main_thread.h"

namespace engine {

// One request from send() to its answer. Curl is given raw pointers into it (the response body,
// the error buffer, the data to post), so it stays at one heap address behind a unique_ptr and
// must outlive curl's use of the handle.
struct HttpClient::Transfer {
    HttpRequest request;
    Callback done;
    PendingWork pending;
    HttpResponse response;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char error[CURL_ERROR_SIZE] = {};
    std::chrono::steady_clock::time_point start;  // when curl took it over

    // When the read time-out ends this transfer; nothing while it is still connecting, which curl itself limits. The
    // request goes out once connected, on a new connection or a reused one alike.
    std::optional<std::chrono::steady_clock::time_point> deadline() const {
        curl_off_t sending = 0;  // microseconds from the start, 0 until then
        if (curl_easy_getinfo(easy, CURLINFO_PRETRANSFER_TIME_T, &sending) != CURLE_OK || sending == 0)
            return std::nullopt;
        // Curl counts from its own start, so the two are added up: connected after 200 ms with a
        // read time-out of 15,000 ms, the transfer ends 15,200 ms after `start`.
        return start + std::chrono::microseconds(sending) + request.readTimeout;
    }

    // Also runs for transfers refused before prepare(), where both pointers are still null, which
    // both calls accept.
    ~Transfer() {
        curl_slist_free_all(headers);
        curl_easy_cleanup(easy);
    }
};

namespace {

bool allowedScheme(std::string_view url) {
    std::string lower(url.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.starts_with("http://") || lower.starts_with("https://");
}

// A URL without its query, which may carry a password or a token, for the log.
std::string_view withoutQuery(std::string_view url) {
    return url.substr(0, url.find_first_of("?#"));
}

// Curl calls this on the worker for each piece of the body, so it appends. Returning any other
// number than the bytes offered would make curl abort the transfer.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

// Posts the answer, then lets the transfer go: the rendering thread has its task queued before the pending work ends.
void answer(std::unique_ptr<HttpClient::Transfer> transfer) {
    auto& response = transfer->response;
    response.tag = transfer->request.tag;
    if (!response.succeeded)
        Log::warn("HTTP {} failed: {}", withoutQuery(transfer->request.url),
                  response.error.empty() ? "no answer" : response.error);
    // Callback and response move into the task, so the Transfer and its curl handle can be freed
    // on this thread while the task still waits for the rendering thread.
    MainThread::post([done = std::move(transfer->done), response = std::move(response)]() mutable { done(response); });
}

bool prepare(HttpClient::Transfer& transfer) {
    const auto& request = transfer.request;
    CURL* easy = transfer.easy = curl_easy_init();
    if (!easy) return false;
    transfer.start = std::chrono::steady_clock::now();
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // Keeps curl from using signals for its time-outs, which would not work well with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
    // The read time-out counts from the moment of connecting; run() enforces it, and this bounds the whole.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                     static_cast<long>((request.connectTimeout + request.readTimeout).count()));
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.response.body);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    for (const auto& [name, value] : request.headers) {
        const auto line = name + ": " + value;
        transfer.headers = curl_slist_append(transfer.headers, line.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    if (request.method == HttpRequest::Method::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // Curl keeps this pointer and does not copy the data, so request.body must not change or
        // go away until the transfer is over. The size is passed separately because the body may
        // hold zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    return true;
}

void finish(HttpClient::Transfer& transfer, CURLcode result) {
    auto& response = transfer.response;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.code);
    // Both parts are needed: a connection that breaks halfway may already have code 200, and a
    // complete answer may be a 404. The latter keeps its body and gets the error "status 404".
    response.succeeded = result == CURLE_OK && response.code >= 200 && response.code < 300;
    if (result != CURLE_OK)
        response.error = transfer.error[0] ? transfer.error : curl_easy_strerror(result);
    else if (!response.succeeded)
        response.error = fmt::format("status {}", response.code);
}

}  // namespace

HttpClient& HttpClient::shared() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() {
    // There may be several clients, but curl's global set-up is to run once, before the first
    // handle is made. The worker starts last because run() uses multi_ at once.
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    worker_ = std::thread([this] { run(); });
}

// The order matters: the flag is set first, the wake-up then cuts short a poll that could last a
// second, and the multi handle is freed only after the join, when run() has taken its transfers
// off it.
HttpClient::~HttpClient() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    worker_.join();
    curl_multi_cleanup(multi_);
}

void HttpClient::send(HttpRequest request, Callback done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->done = std::move(done);
    if (!allowedScheme(transfer->request.url)) {
        transfer->response.error = "only http and https are allowed";
        answer(std::move(transfer));
        return;
    }
    {
        // Testing stopping_ and queueing under one lock means that a request is either refused
        // here or seen by the worker's last pass; none can slip in after it.
        const std::lock_guard lock(mutex_);
        if (stopping_) {
            transfer->response.error = "the client has stopped";
            answer(std::move(transfer));
            return;
        }
        incoming_.push_back(std::move(transfer));
    }
    curl_multi_wakeup(multi_);
}

void HttpClient::run() {
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    for (;;) {
        std::vector<std::unique_ptr<Transfer>> arrived;
        bool stop = false;
        {
            const std::lock_guard lock(mutex_);
            // The queue and the flag are read together, so when `stop` is true the queue holds the
            // last requests there will be. They are answered as failed below before the loop ends.
            // Preparing happens outside the lock, so that senders do not wait for it.
            arrived = std::exchange(incoming_, {});
            stop = stopping_;
        }
        for (auto& transfer : arrived) {
            if (stop || !prepare(*transfer) || curl_multi_add_handle(multi_, transfer->easy) != CURLM_OK) {
                transfer->response.error = stop ? "the client has stopped" : "cannot start the request";
                answer(std::move(transfer));
                continue;
            }
            running.emplace(transfer->easy, std::move(transfer));
        }
        if (stop) break;

        int active = 0;
        curl_multi_perform(multi_, &active);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto found = running.find(message->easy_handle);
            if (found == running.end()) continue;
            // Taken out of the map before the erase, which would otherwise destroy the transfer.
            auto transfer = std::move(found->second);
            running.erase(found);
            curl_multi_remove_handle(multi_, transfer->easy);
            finish(*transfer, message->data.result);
            answer(std::move(transfer));
        }

        const auto now = std::chrono::steady_clock::now();
        // The longest sleep is one second. A transfer that is still connecting has no deadline
        // yet, so it cannot shorten the wait and has to be looked at again.
        auto wake = now + std::chrono::seconds(1);
        for (auto item = running.begin(); item != running.end();) {
            const auto deadline = item->second->deadline();
            if (deadline && *deadline <= now) {
                auto transfer = std::move(item->second);
                item = running.erase(item);
                curl_multi_remove_handle(multi_, transfer->easy);
                // finish() is not called on this path, so the code stays 0 and `succeeded` false
                // even if part of the body has arrived.
                transfer->response.error =
                    fmt::format("no answer within {} ms of connecting", transfer->request.readTimeout.count());
                answer(std::move(transfer));
                continue;
            }
            if (deadline) wake = std::min(wake, *deadline);
            ++item;
        }
        // Rounded up, so that a deadline 300.4 ms away waits 301 ms; rounding down would wake too
        // early and go round again for the rest. Network activity or a wake-up from send() ends
        // the poll sooner.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(wake - now).count();
        curl_multi_poll(multi_, nullptr, 0, static_cast<int>(std::max<long>(wait, 1)), nullptr);
    }
    // Handles leave multi_ before answer() frees them. The map keeps empty pointers until run()
    // returns.
    for (auto& [easy, transfer] : running) {
        curl_multi_remove_handle(multi_, easy);
        transfer->response.error = "the client has stopped";
        answer(std::move(transfer));
    }
}

}  // namespace engine
