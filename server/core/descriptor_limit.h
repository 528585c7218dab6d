// The number of descriptors a process may hold open. A login session starts processes with a soft limit of 1024,
// fewer than a server that keeps every link it allows, besides its files and its gateway's links, needs; the hard
// limit is usually far above it, and a process may raise its own soft limit up to there.
#pragma once

#include <sys/resource.h>

#include <algorithm>

namespace server {

// Raises the soft limit to `wanted`, as far as the hard limit lets it, and answers the soft limit then in force.
inline rlim_t raiseDescriptorLimit(rlim_t wanted) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < wanted) {
        limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? wanted : std::min(wanted, limit.rlim_max);
        setrlimit(RLIMIT_NOFILE, &limit);
        getrlimit(RLIMIT_NOFILE, &limit);
    }
    return limit.rlim_cur;
}

}  // namespace server
