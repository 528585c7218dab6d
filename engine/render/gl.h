// The one include for OpenGL ES 2.0, so that every drawing file sees the same declarations.
#pragma once

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cstdint>

namespace engine::GlContext {

// Counts the contexts made in this process. A GL object remembers the one it was made in and frees itself only
// there: the same number in a later context names somebody else's object.
std::uint64_t current();
void madeNew();

}  // namespace engine::GlContext
