#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"
#include "runtime/render/Gpu.h"

#include <map>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace rt {

/// A GLSL ES 1.00 program; docs/rendering.md lists the names that its shaders use. Make one with `create`.
///
/// It keeps its sources and uniform values, so it comes back by itself after a lost context. With a context
/// at hand `init` fails on a shader that does not compile; without one that is logged at the first use, and
/// the standard program draws instead.
class Program final : public Object {
public:
    /// "a_position", "a_color" and "a_texCoord" have slots 0 to 2.
    static constexpr int firstExtraSlot = 3;
    /// Passes on `v_fragmentColor` and `v_texCoord`.
    static const char* const standardVertexShader;
    static const char* const standardFragmentShader;

    /// The extra attributes take the slots from `firstExtraSlot` on; an empty name leaves its slot free.
    bool init(std::string vertexSource, std::string fragmentSource,
              std::vector<std::string> extraAttributes = {});
    /// Null, with a log line, when a file is missing or does not compile.
    static Program* fromFiles(const std::string& vertexFile, const std::string& fragmentFile,
                              std::vector<std::string> extraAttributes = {});
    ~Program() override;

    /// A value holds for everything that the program draws in a frame. Names the shaders lack are ignored.
    using Uniform = std::variant<int, float, Vec2>;
    void setUniform(const std::string& name, Uniform value) { uniforms_[name] = value; }
    /// Null when it was never set.
    const Uniform* uniform(const std::string& name) const;

    // The GPU's side.

    /// Makes it current, with the map from vertex positions to clip space. False when it does not compile.
    bool use(const Transform& toClip);

private:
    bool build();

    std::string vertexSource_;
    std::string fragmentSource_;
    std::vector<std::string> extraAttributes_;
    std::map<std::string, Uniform> uniforms_;
    gpu::Handle handle_;
    int matrixLocation_ = -1;
    bool broken_ = false;
};

/// Holds programs under keys of the game's choosing.
class ProgramCache final {
public:
    static ProgramCache& shared();

    /// Null when there is none.
    Program* find(const std::string& key) const;
    void add(const std::string& key, Program* program) { programs_[key] = program; }

private:
    std::unordered_map<std::string, Ref<Program>> programs_;
};

} // namespace rt
