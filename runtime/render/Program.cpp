/*
 * Compiles, links and applies shader programs, and keeps some under keys. init stores the sources
 * and builds at once if there is a context; otherwise use builds when the program is first needed,
 * and again whenever its handle reads as 0. Uniform values live on the CPU side and are sent at
 * each use, so they outlast the GL object. A failed build marks the program as broken, and use
 * then returns false so that the caller can draw with another.
 */
#include "runtime/render/Program.h"

#include "runtime/assets/Files.h"
#include "runtime/core/Log.h"

#include <GLES2/gl2.h>

#include <array>

namespace rt {
namespace {

// The position in this list is the attribute's slot.
constexpr std::array fixedAttributes{"a_position", "a_color", "a_texCoord"};
static_assert(fixedAttributes.size() == Program::firstExtraSlot);

using Complaint = std::array<char, 1024>;

bool attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) {
        glAttachShader(program, shader);
    } else {
        Complaint complaint{};
        glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
        logFault("A shader does not compile: %s", complaint.data());
    }
    // An attached shader is only marked here; GL frees it together with the program.
    glDeleteShader(shader);
    return compiled;
}

bool link(GLuint program) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        Complaint complaint{};
        glGetProgramInfoLog(program, complaint.size(), nullptr, complaint.data());
        logFault("A shader program does not link: %s", complaint.data());
    }
    return linked;
}

/// A version line must stay the first.
std::string withPrecision(std::string source) {
    // For a source that begins with "#version 100" and a line break at index 12, the precision
    // goes in at 13. Without a version it goes in at 0. Fragment shaders need it, as GLSL ES gives
    // them no default precision for floats.
    const std::size_t version = source.find("#version");
    const std::size_t start = version == source.npos ? 0 : source.find('\n', version) + 1;
    return source.insert(start, "precision highp float;\n");
}

// std::visit picks the overload by the type the value was set with, so a float uniform must be set
// as a float and a sampler as an int. GL ignores location -1, which is what a name unknown to the
// shaders gets.
struct UniformSender {
    GLint location;

    void operator()(int value) const { glUniform1i(location, value); }
    void operator()(float value) const { glUniform1f(location, value); }
    void operator()(Vec2 value) const { glUniform2f(location, value.x, value.y); }
};

} // namespace

const char* const Program::standardVertexShader = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_matrix;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main() {
    gl_Position = u_matrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
})";

// Unless setUniform names it, u_texture keeps GL's initial 0, which is texture unit 0.
const char* const Program::standardFragmentShader = R"(
uniform sampler2D u_texture;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main() {
    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);
})";

bool Program::init(std::string vertexSource, std::string fragmentSource,
                   std::vector<std::string> extraAttributes) {
    vertexSource_ = std::move(vertexSource);
    fragmentSource_ = withPrecision(std::move(fragmentSource));
    extraAttributes_ = std::move(extraAttributes);
    // Without a context, true means only that the sources are stored.
    return !gpu::hasContext() || build();
}

Program* Program::fromFiles(const std::string& vertexFile, const std::string& fragmentFile,
                            std::vector<std::string> extraAttributes) {
    const auto vertexSource = files::require(vertexFile);
    const auto fragmentSource = files::require(fragmentFile);
    // Tested only after both reads, so that two missing files are both noticed in one run.
    if (!vertexSource || !fragmentSource) return nullptr;
    auto* program = create<Program>(*vertexSource, *fragmentSource, std::move(extraAttributes));
    if (!program) log("The shaders were %s and %s", vertexFile.c_str(), fragmentFile.c_str());
    return program;
}

Program::~Program() {
    // The name is 0 once its context is gone; the old number could by then belong to another
    // program.
    if (handle_.name()) glDeleteProgram(handle_.name());
}

const Program::Uniform* Program::uniform(const std::string& name) const {
    const auto found = uniforms_.find(name);
    return found == uniforms_.end() ? nullptr : &found->second;
}

bool Program::build() {
    const GLuint program = glCreateProgram();
    GLuint slot = 0;
    for (const char* name : fixedAttributes) glBindAttribLocation(program, slot++, name);
    // Slots must be bound before linking to count. An empty name still uses up its number:
    // {"a_first", "", "a_second"} get 3 and 5.
    for (const std::string& name : extraAttributes_) {
        if (!name.empty()) glBindAttribLocation(program, slot, name.c_str());
        ++slot;
    }

    broken_ = !attachShader(program, GL_VERTEX_SHADER, vertexSource_) ||
              !attachShader(program, GL_FRAGMENT_SHADER, fragmentSource_) || !link(program);
    if (broken_) {
        glDeleteProgram(program);
        return false;
    }
    handle_ = gpu::Handle(program);
    matrixLocation_ = glGetUniformLocation(program, "u_matrix");
    return true;
}

bool Program::use(const Transform& toClip) {
    // broken_ is tested first, so a bad shader is not compiled and logged again at every draw.
    if (broken_ || (!handle_.name() && !build())) return false;
    glUseProgram(handle_.name());

    const auto& [x, y, origin] = toClip;
    // Column by column, as GL expects: a point (px, py) lands at x * px + y * py + origin.
    const GLfloat columns[4][4] = {
        {x.x, x.y, 0, 0}, {y.x, y.y, 0, 0}, {0, 0, 1, 0}, {origin.x, origin.y, 0, 1}};
    glUniformMatrix4fv(matrixLocation_, 1, GL_FALSE, columns[0]);
    for (const auto& [name, value] : uniforms_)
        std::visit(UniformSender{glGetUniformLocation(handle_.name(), name.c_str())}, value);
    return true;
}

ProgramCache& ProgramCache::shared() {
    // Never destroyed, so the programs it holds are not released while the process shuts down.
    static auto& cache = *new ProgramCache;
    return cache;
}

Program* ProgramCache::find(const std::string& key) const {
    const auto found = programs_.find(key);
    return found == programs_.end() ? nullptr : found->second.get();
}

} // namespace rt
