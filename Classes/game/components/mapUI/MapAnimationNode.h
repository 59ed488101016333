#pragma once

#include "runtime/ui/Widget.h"

#include <functional>
#include <set>

class AsyncNodeArmature;

/// Brings a piece of the map to life: each child of a layout is a placeholder, and becomes the armature of
/// its name, once for every movement that the armature has. The textures load in the background.
class MapAnimationNode final : public rt::Node {
public:
    enum Status : int {
        Idle = 0,
        Loading = 1,
        Done = 2,
        Paused = 3,
        Resume = 4 ///< Only a request: it is stored as `Done`.
    };
    using Callback = std::function<void(MapAnimationNode*)>;

    MapAnimationNode();
    ~MapAnimationNode() override;

    rt::ui::Widget* getWidget() const { return widget; }
    void setWidget(rt::ui::Widget* placeholders) { widget = placeholders; }

    /// The node holds itself while it loads. With a missing armature file it stays `Loading` and never calls
    /// back.
    void loadWithWidget(rt::ui::Widget* placeholders, Callback loaded);
    /// Removes the armatures, and their files and textures from the caches. During a load it only sees to it
    /// that nothing is built.
    void unload();

    Status getStatus() const { return status; }
    /// False when nothing changes. Only what is done can pause, and only what is paused can resume.
    bool setStatus(Status requested);
    bool pauseAll() { return setStatus(Paused); }
    bool resumeAll() { return setStatus(Resume); }

private:
    void loadAnimation();
    void onloadImage();
    void replacePlaceholder(rt::Node& placeholder);
    /// Returns how many movements the armature has.
    int createArmature(const std::string& name, rt::Vec2 position, rt::Vec2 scale, int movement);

    rt::Ref<rt::ui::Widget> widget;
    Status status = Idle;
    Callback callback;
    std::set<std::string> armatureFiles;
    std::set<std::string> textures;
    rt::Ref<AsyncNodeArmature> loader;
};
