#pragma once

#include "runtime/scene/Node.h"

#include <map>

namespace rt {

/// Plays the sequences of a scene file, one at a time. It is among the attachments of the scene's root.
class SceneAnimator final : public Object {
public:
    /// One number of one node, moving straight from key to key.
    struct Track {
        Weak<Node> node;
        void (*set)(Node&, float value);
        std::map<float, float> keys; ///< Values by time; never empty.
    };
    struct Sequence {
        std::string name;
        float duration = 0;
        std::vector<Track> tracks;
    };
    using Callback = std::function<void(SceneAnimator&, const std::string& sequence)>;

    explicit SceneAnimator(Node& root) : root_(&root) {}

    void add(Sequence sequence) { sequences_.push_back(std::move(sequence)); }
    const std::vector<Sequence>& sequences() const { return sequences_; }

    /// Replaces the sequence that is playing. False when there is none of that name.
    bool play(const std::string& name);

    /// The one listener, told of each sequence that completes for as long as it lives.
    void setDelegate(Object* owner, Callback callback);
    /// Does nothing when another has become the delegate since.
    void forget(const Object* owner);

private:
    void complete(const std::string& name);

    Weak<Node> root_;
    Weak<Action> playing_;
    std::vector<Sequence> sequences_;
    Weak<Object> delegate_;
    Callback onCompleted_;
};

} // namespace rt
