#pragma once

#include "runtime/ui/Widget.h"

#include <memory>

namespace rt {
struct Timeline;
}

namespace rt::ui {

/// One named animation of a layout, bound to one tree of widgets for good. It runs on the time of that tree's
/// root: it waits while the root is out of the scene, and ends without a call when the root is removed.
class LayoutAction final : public Object {
public:
    /// The action of the tree most recently read from the file; directories in `file` do not count. Null when
    /// there is none.
    static LayoutAction* find(std::string_view file, std::string_view name);
    /// The action of this very tree.
    static LayoutAction* find(Node* root, std::string_view name);
    /// Finds and plays. An unknown action does nothing, not even call back, and gives null.
    static LayoutAction* play(std::string_view file, std::string_view name, std::function<void()> done = {});
    /// The file's actions are no longer found by its name. Those that are held or playing go on working.
    static void forget(std::string_view file);

    /// Shows the first frame at once and runs from there. `done` is called at the end, unless the action
    /// loops, is stopped or is played again before.
    void play(std::function<void()> done = {});
    /// Leaves the widgets as they are.
    void stop();
    /// Shows the state this many seconds after the start.
    void seek(float seconds);
    bool isPlaying() const;

    void setLoops(bool loops) { loops_ = loops; }
    /// The seconds that one frame takes.
    float unitTime() const { return unitTime_; }
    void setUnitTime(float seconds) { unitTime_ = seconds; }

    // The reader's side.

    struct Definition {
        std::shared_ptr<const Timeline> timeline;
        float unitTime;
    };
    /// Gives the tree these actions, and makes it the file's most recent one.
    static void bind(Widget& root, std::string_view file, const std::vector<Definition>& definitions);
    /// Does for `copy` what was done for `original`, if anything.
    static void bindLike(Widget& original, Widget& copy);

    LayoutAction(Widget& root, const Definition& definition);

private:
    std::string timerKey() const;
    void advance(float dt, const std::function<void()>& done);
    void show() const;

    std::shared_ptr<const Timeline> timeline_;
    Weak<Widget> root_;
    std::vector<Weak<Widget>> targets_; ///< One for each track.
    float unitTime_;
    float frame_ = 0;
    bool loops_;
};

} // namespace rt::ui
