/*
 * Keeps a process-wide count of contexts, zero until madeNew first runs.
 */
#include "engine/render/gl.h"

namespace engine::GlContext {
namespace {

std::uint64_t serial = 0;

}  // namespace

std::uint64_t current() {
    return serial;
}

void madeNew() {
    ++serial;
}

}  // namespace engine::GlContext
