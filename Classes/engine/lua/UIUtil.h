#pragma once

#include <string>
#include <vector>

namespace rt {
class Program;
}

/// Drawing helpers for scripts.
namespace UIUtil {

/// The program cached under the key, built from the sources when there is none yet; null when they do not
/// compile. The further attributes take the slots from 3 on.
rt::Program* setShaderForKey(const std::string& key, const std::string& vertexSource, const std::string& fragmentSource,
                             std::vector<std::string> attributes = {});

} // namespace UIUtil
