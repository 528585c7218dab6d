/*
 * Compiles, links and keeps the shader programs that the renderer draws with. fromFiles reads two
 * stages and passes them to fromSource, which ties the attributes to the slots that
 * Renderer::flush fills and looks up the two fixed uniforms. Custom uniforms go through
 * setUniform, which first lets the renderer draw its pending batches with the old value. The
 * built-in programs are made on first use, share one vertex stage and stay in their slots until
 * reset.
 */
#include "engine/render/program.h"

#include "engine/assets/files.h"
#include "engine/base/log.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr const char* kVertex = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";

constexpr const char* kTextured = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// The vertex colour is multiplied in before the test, so opacity counts too. A discarded fragment
// leaves the stencil as it was, which is what gives a mask the shape of its picture. At threshold
// 0 only fully transparent fragments go.
constexpr const char* kAlphaTest = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    if (color.a <= u_alphaThreshold) discard;
    gl_FragColor = color;
}
)";

// The weights add up to 1 and act on premultiplied colour, so the grey is premultiplied as well:
// white at half alpha is stored as 0.5 and comes out as 0.5.
constexpr const char* kGrey = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    vec4 color = texture2D(u_texture, v_texCoord);
    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(grey, grey, grey, color.a);
}
)";

GLuint compile(GLenum stage, std::string_view source, const std::string& name) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    // The length is passed along because a string_view need not end in a zero byte.
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;
    char message[1024] = {};
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    Log::error("shader \"{}\" does not compile: {}", name, message);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

Ref<Program> Program::fromSource(std::string_view vertex, std::string_view fragment, std::string name) {
    const GLuint vertexShader = compile(GL_VERTEX_SHADER, vertex, name);
    // The fragment stage is skipped once the vertex stage has failed, so one failure logs one
    // line.
    const GLuint fragmentShader = vertexShader ? compile(GL_FRAGMENT_SHADER, fragment, name) : 0;
    if (!fragmentShader) {
        if (vertexShader) glDeleteShader(vertexShader);
        return nullptr;
    }
    Ref<Program> program(new Program);
    program->name_ = std::move(name);
    program->id_ = glCreateProgram();
    program->context_ = GlContext::current();
    glAttachShader(program->id_, vertexShader);
    glAttachShader(program->id_, fragmentShader);
    // Slots take effect at linking, so they are bound before it. They must match the attribute
    // numbers in Renderer::flush.
    glBindAttribLocation(program->id_, 0, "a_position");
    glBindAttribLocation(program->id_, 1, "a_texCoord");
    glBindAttribLocation(program->id_, 2, "a_color");
    glLinkProgram(program->id_);
    // GL only marks attached shaders for deletion; they go when the program does.
    glDeleteShader(vertexShader);
    glDeleteShader(fragmentShader);
    GLint linked = 0;
    glGetProgramiv(program->id_, GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[1024] = {};
        glGetProgramInfoLog(program->id_, sizeof message, nullptr, message);
        Log::error("shader \"{}\" does not link: {}", program->name_, message);
        return nullptr;
    }
    // A program without one of these uniforms gets -1 here, and GL ignores uploads to that
    // location.
    program->projection_ = glGetUniformLocation(program->id_, "u_projection");
    program->texture_ = glGetUniformLocation(program->id_, "u_texture");
    return program;
}

Ref<Program> Program::fromFiles(std::string_view vertexFile, std::string_view fragmentFile) {
    const auto vertex = Files::read(vertexFile);
    // A missing vertex file ends the work before the fragment file is read.
    const auto fragment = vertex ? Files::read(fragmentFile) : std::nullopt;
    if (!fragment) return nullptr;
    return fromSource(*vertex, *fragment, fmt::format("{} + {}", vertexFile, fragmentFile));
}

Program::~Program() {
    // Id 0 means that no GL program was made.
    if (id_ && context_ == GlContext::current()) glDeleteProgram(id_);
}

int Program::location(std::string_view uniform) {
    auto found = uniforms_.find(std::string(uniform));
    if (found == uniforms_.end()) {
        // A missing uniform is remembered too, as -1, so GL is asked once per name. The copy
        // supplies the closing zero that GL needs.
        const int where = glGetUniformLocation(id_, std::string(uniform).c_str());
        found = uniforms_.emplace(uniform, where).first;
    }
    return found->second;
}

// Uniform calls apply to the bound program, so each binds its own; the renderer binds again before it draws. What
// the renderer holds was meant for the old value.
static void prepareUniform(unsigned program) {
    if (Renderer* renderer = Renderer::current()) renderer->flush();
    glUseProgram(program);
}

void Program::setUniform(std::string_view uniform, float value) {
    prepareUniform(id_);
    glUniform1f(location(uniform), value);
}

void Program::setUniform(std::string_view uniform, float x, float y) {
    prepareUniform(id_);
    glUniform2f(location(uniform), x, y);
}

void Program::setUniform(std::string_view uniform, float x, float y, float z, float w) {
    prepareUniform(id_);
    glUniform4f(location(uniform), x, y, z, w);
}

namespace Programs {
namespace {

struct Builtins {
    Ref<Program> textured, alphaTest, grey;
};

Builtins& builtins() {
    // Allocated and never deleted, so no program destructor runs from here at process exit, when
    // the GL context may be gone.
    static auto& programs = *new Builtins;
    return programs;
}

Program* get(Ref<Program>& slot, const char* fragment, const char* name) {
    // A program that failed to build leaves its slot null: the caller gets null, and the next call
    // tries again.
    if (!slot) slot = Program::fromSource(kVertex, fragment, name);
    return slot;
}

}  // namespace

std::string_view vertexSource() {
    return kVertex;
}

Program* textured() {
    return get(builtins().textured, kTextured, "textured");
}

// Linking sets uniforms to zero, so the threshold is 0 until a caller sets u_alphaThreshold.
Program* alphaTest() {
    return get(builtins().alphaTest, kAlphaTest, "alpha test");
}

Program* grey() {
    return get(builtins().grey, kGrey, "grey");
}

void reset() {
    // Empties all three slots, so that the next request compiles for the context current by then.
    builtins() = {};
}

}  // namespace Programs

}  // namespace engine
