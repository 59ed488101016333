#include "runtime/ui/LayoutAction.h"

#include "runtime/actions/Timeline.h"

#include <cmath>
#include <map>

namespace rt::ui {
namespace {

/// The actions of one tree; an attachment of its root.
struct ActionSet final : Object {
    std::string file;
    std::vector<LayoutAction::Definition> definitions;
    std::map<std::string, Ref<LayoutAction>, std::less<>> actions;
};

/// The root most recently read, by its file's name.
std::map<std::string, Weak<Widget>>& latestRoots() {
    static auto& roots = *new std::map<std::string, Weak<Widget>>;
    return roots;
}

std::string withoutFolders(std::string_view file) {
    return std::string(file.substr(file.rfind('/') + 1));
}

} // namespace

LayoutAction* LayoutAction::find(std::string_view file, std::string_view name) {
    const auto found = latestRoots().find(withoutFolders(file));
    return found == latestRoots().end() ? nullptr : find(found->second.get(), name);
}

LayoutAction* LayoutAction::find(Node* root, std::string_view name) {
    const ActionSet* set = root ? root->attachments().get<ActionSet>() : nullptr;
    if (!set) return nullptr;
    const auto found = set->actions.find(name);
    return found == set->actions.end() ? nullptr : found->second.get();
}

LayoutAction* LayoutAction::play(std::string_view file, std::string_view name, std::function<void()> done) {
    LayoutAction* action = find(file, name);
    if (action) action->play(std::move(done));
    return action;
}

void LayoutAction::forget(std::string_view file) {
    latestRoots().erase(withoutFolders(file));
}

void LayoutAction::bind(Widget& root, std::string_view file, const std::vector<Definition>& definitions) {
    auto* set = make<ActionSet>();
    set->file = withoutFolders(file);
    set->definitions = definitions;
    for (const Definition& definition : definitions)
        set->actions[definition.timeline->name] = make<LayoutAction>(root, definition);
    root.attachments().set(set);
    latestRoots()[set->file] = &root;
}

void LayoutAction::bindLike(Widget& original, Widget& copy) {
    if (const ActionSet* set = original.attachments().get<ActionSet>())
        bind(copy, set->file, set->definitions);
}

LayoutAction::LayoutAction(Widget& root, const Definition& definition)
    : timeline_(definition.timeline), root_(&root), unitTime_(definition.unitTime), loops_(timeline_->loops) {
    for (const Timeline::Track& track : timeline_->tracks)
        targets_.emplace_back(root.find<Widget>(track.target));
}

void LayoutAction::play(std::function<void()> done) {
    if (!root_) return;
    seek(0);
    root_->every(timerKey(), 0,
                 [self = Ref(this), done = std::move(done)](float dt) { self->advance(dt, done); });
}

void LayoutAction::stop() {
    if (root_) root_->cancelTimer(timerKey());
}

void LayoutAction::seek(float seconds) {
    frame_ = unitTime_ > 0 ? seconds / unitTime_ : 0;
    show();
}

bool LayoutAction::isPlaying() const {
    return root_ && Scheduler::shared().isScheduled(root_, timerKey());
}

std::string LayoutAction::timerKey() const {
    return "layout action " + timeline_->name;
}

void LayoutAction::advance(float dt, const std::function<void()>& done) {
    const float length = timeline_->frames;
    frame_ = unitTime_ > 0 ? frame_ + dt / unitTime_ : length;
    const bool ends = !loops_ && frame_ + Timeline::roundingSlack >= length;
    frame_ = ends ? length : std::fmod(frame_, length);
    show();
    if (!ends) return;

    stop();
    if (done) done();
}

void LayoutAction::show() const {
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        Widget* widget = targets_[i];
        if (!widget) continue;

        Pose pose = poseOf(*widget);
        pose[Property::Dx] = widget->displacement().x;
        pose[Property::Dy] = widget->displacement().y;
        timeline_->tracks[i].sample(frame_, timeline_->curve, pose);
        applyPose(pose, *widget);
        widget->setDisplacement(pose.displacement());
    }
}

} // namespace rt::ui
