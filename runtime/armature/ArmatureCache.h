#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct ArmatureData;

/// The loaded armature files. An armature shares its data, so unloading never harms one that exists.
class ArmatureCache final {
public:
    static ArmatureCache& shared();

    /// Loads the file and its sprite sheets; a file that is loaded already is not read again. False, with a
    /// logged fault, for a missing or malformed one.
    bool load(const std::string& file);
    /// The same for a text that was read from `file`.
    bool parse(std::string_view json, const std::string& file);
    bool isLoaded(const std::string& file) const { return files_.contains(file); }
    /// Forgets the file's armatures. Its sheets stay, since others may use their frames.
    void unload(const std::string& file);
    void clear();

    /// By the armature's own name; null when no loaded file has it.
    std::shared_ptr<const ArmatureData> find(std::string_view name) const;

    /// Is told the name of every file that is added.
    void setObserver(std::function<void(const std::string& file)> observer) {
        observer_ = std::move(observer);
    }

private:
    struct File {
        std::vector<std::string> sheets;
        std::vector<std::shared_ptr<const ArmatureData>> armatures;
    };

    void publish(const File& file);

    std::map<std::string, File> files_;
    std::map<std::string, std::shared_ptr<const ArmatureData>, std::less<>> armatures_;
    std::function<void(const std::string&)> observer_;
};

} // namespace rt
