// Shader programs. Every program takes the renderer's vertex layout and its two fixed uniforms.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/object.h"

namespace engine {

// Vertex attributes are bound to fixed slots: a_position (vec2, points), a_texCoord (vec2), a_color (vec4,
// premultiplied). u_projection (mat4) and u_texture (sampler2D) are set by the renderer.
class Program : public Object {
public:
    // Null, with one log line naming `name` and the compiler's message, when a stage does not compile or link.
    static Ref<Program> fromSource(std::string_view vertex, std::string_view fragment, std::string name = {});
    // Reads both stages through the search paths.
    static Ref<Program> fromFiles(std::string_view vertexFile, std::string_view fragmentFile);

    ~Program() override;

    unsigned id() const { return id_; }
    const std::string& name() const { return name_; }

    // Own uniforms of a custom shader. The renderer draws what it holds before a value changes.
    void setUniform(std::string_view uniform, float value);
    void setUniform(std::string_view uniform, float x, float y);
    void setUniform(std::string_view uniform, float x, float y, float z, float w);

    int projectionLocation() const { return projection_; }
    int textureLocation() const { return texture_; }
    // Set by the renderer: the projection this program last received, to skip uploads that change nothing.
    unsigned projectionStamp = 0;

private:
    Program() = default;
    int location(std::string_view uniform);

    unsigned id_ = 0;
    std::uint64_t context_ = 0;
    int projection_ = -1;
    int texture_ = -1;
    std::string name_;
    std::unordered_map<std::string, int> uniforms_;
};

// The built-in programs of the current context.
namespace Programs {

// The vertex stage of the built-in programs, for custom programs that only need a fragment stage of their own. It
// passes v_texCoord (vec2) and v_color (vec4, premultiplied) on.
std::string_view vertexSource();

// Texture times vertex colour.
Program* textured();
// Like textured(), but discards fragments whose alpha is at most u_alphaThreshold: for stencil masks.
Program* alphaTest();
// Texture luminance with the texture's own alpha, the vertex colour left out: a greyed-out picture keeps its look
// whatever its tint and opacity.
Program* grey();
// Forgets the programs; the renderer calls it when its context ends.
void reset();

}  // namespace Programs

}  // namespace engine
