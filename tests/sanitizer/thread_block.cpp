// Loaded at run time, as the GL drivers are: its thread-local block comes from __tls_get_addr in every thread.
#include <cstddef>
#include <memory>

namespace {
thread_local std::unique_ptr<char[]> held;
}

extern "C" void holdInThreadBlock(std::size_t size) {
    held = std::make_unique<char[]>(size);
}
