#pragma once

#include <string>
#include <vector>

/// The files that were loaded while a group was being recorded, in the order of their first use.
struct RscModule {
    std::string name;
    std::vector<std::string> images;
    std::vector<std::string> armatures;
};

/// A developer's tool that writes the manifests for `LoadModel`: it notes what is loaded while a module is
/// open. It does nothing until `enabled` is set, which the game itself never does.
class RscManifest final {
public:
    static RscManifest* shareRscManifest();

    /// Opens the module, or returns to it. False while the recorder is off.
    bool startRscModule(const std::string& name);
    /// Closes the module, and tells whether its manifest was written.
    bool endRscModule(const std::string& name);

    void addRscManifestImage(const std::string& path);
    void addRscManifestAnimation(const std::string& path);

    bool enabled = false;

private:
    RscManifest() = default;

    void init();
    RscModule* findModule(const std::string& name);
    void deleteModule(const std::string& name);
    void note(std::vector<std::string> RscModule::*list, const std::string& path);
    static std::string buildJsonObject(const RscModule& module);
    bool writeRscManifestFile(const RscModule& module) const;

    std::vector<RscModule> modules; ///< In opening order.
    std::string currentModule;
    std::string baseDirectory;
};
