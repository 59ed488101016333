#include "engine/lua/UIUtil.h"

#include "runtime/render/Program.h"

rt::Program* UIUtil::setShaderForKey(const std::string& key, const std::string& vertexSource,
                                     const std::string& fragmentSource, std::vector<std::string> attributes) {
    rt::ProgramCache& cache = rt::ProgramCache::shared();
    if (rt::Program* cached = cache.find(key)) return cached;
    auto* program = rt::create<rt::Program>(vertexSource, fragmentSource, std::move(attributes));
    if (program) cache.add(key, program);
    return program;
}
