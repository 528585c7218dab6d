// What the HTTP side allows a link, so that slow or many links from one place cannot hold it for everyone.
#pragma once

#include <chrono>
#include <cstddef>

namespace server {

struct HttpLimits {
    // From a link's opening until the request is read whole, body included.
    std::chrono::milliseconds requestDeadline{10'000};
    // Links open at once from one address; a link past them is answered 503 and closed.
    std::size_t linksPerAddress = 16;
    // Links whose request has not come whole yet, from every address together; a new one puts the oldest off when
    // they are all taken, as the game port does with links that have not logged in.
    std::size_t headlessLinks = 1'024;
    // A request's head and its body: every page is fetched, so a body past a few KiB is refused (413) unread.
    std::size_t mostHeadBytes = 8 << 10;
    std::size_t mostBodyBytes = 4 << 10;
    // Requests answered at once; a whole request past them waits for a worker.
    std::size_t workers = 1'200;
};

}  // namespace server
