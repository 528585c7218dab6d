// What the HTTP side allows a link, so that slow or many links from one place cannot hold it for everyone.
#pragma once

#include <chrono>
#include <cstddef>

namespace server {

struct HttpLimits {
    // From a link's opening (or, on a kept-alive link, from the first byte of its next request) until the request is
    // read whole, body included.
    std::chrono::milliseconds requestDeadline{10'000};
    // Links open at once from one address; a link past them is answered 503 and closed.
    std::size_t linksPerAddress = 16;
    // Links answered at once; a link past them waits for a worker.
    std::size_t workers = 1'200;
};

}  // namespace server
