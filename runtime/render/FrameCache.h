#pragma once

#include "runtime/render/SpriteFrame.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace rt {

/// Knows the frames of the loaded sprite sheets by name. Removing one never harms those who still show it.
class FrameCache final {
public:
    static FrameCache& shared();

    /// Loads a sheet's plist and its texture; a sheet that is loaded already costs nothing. False, with a log
    /// line, when either is missing or malformed. Of two frames with one name the later sheet's is found.
    bool addSheet(const std::string& plist);
    /// The same with a texture other than the one the plist names.
    bool addSheet(const std::string& plist, const std::string& image);
    void removeSheet(const std::string& plist);

    void add(const std::string& name, SpriteFrame* frame);
    void remove(const std::string& name);
    void clear();

    /// Null when there is none.
    SpriteFrame* find(const std::string& name) const;
    /// Like `find` for a frame that the content must have: logs a fault when it is missing.
    SpriteFrame* require(const std::string& name) const;
    /// The frame of that name or else the whole of that image file; null, with a log line, when neither is.
    SpriteFrame* frameOrFile(const std::string& name) const;
    /// The whole of an image file; null, with a log line, when it cannot be loaded.
    static SpriteFrame* wholeFile(const std::string& file);

private:
    struct Entry {
        Ref<SpriteFrame> frame;
        std::string sheet;
    };

    void forget(const std::string& sheetPath);

    /// Several sheets may hold one name; the last entry is the one in force.
    std::unordered_map<std::string, std::vector<Entry>> frames_;
    std::unordered_map<std::string, std::string> sheets_; ///< From the full path to the name it was added by.
};

} // namespace rt
