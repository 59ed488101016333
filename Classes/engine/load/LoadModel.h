#pragma once

#include "runtime/core/Object.h"

#include <functional>
#include <string>
#include <vector>

/// Loads, in the background, the textures, frame sheets and armatures that a resource manifest lists. A
/// loader serves one load and keeps itself alive until that is done.
class LoadModel final : public rt::Object {
public:
    using Paths = std::vector<std::string>;
    using Progress = std::function<void(int percent)>;

    static LoadModel* create() { return rt::make<LoadModel>(); }

    /// Starts on "rscManifest/<name>.rsc.json" after `delay` seconds. `done` is called exactly once, whatever
    /// is missing. Either callback may be empty.
    void loadByName(float delay, std::string name, Progress progress, std::function<void()> done);

    static bool purgeTexture(const Paths& images);
    static bool purgeAnimationFile(const Paths& armatures);
    /// Groups share files, so none is ever purged as a whole.
    static bool purgeByName(const std::string& /*name*/) { return false; }

private:
    void onDelayLoad();
    void loadTexture(const Paths& images);
    void loadAnimationFile(const Paths& armatures);
    void onLoadOneFile();
    void onLoadComplete();
    void destroy();

    std::string name;
    Progress progress;
    std::function<void()> done;
    Paths frameLists;
    int total = 0;
    int loaded = 0;
};
