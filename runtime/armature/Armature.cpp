/*
 * Builds a tree of bones from shared data and poses it on demand. Updates only advance the
 * animation and mark the pose stale; the bones are brought up to date when a visible armature is
 * visited, or when the animation needs their current pose for a blend. Settling starts from the
 * rest poses, lets the movement overwrite what it has keys for, then applies the result to the
 * bones.
 */
#include "runtime/armature/Armature.h"

#include "runtime/armature/ArmatureCache.h"
#include "runtime/armature/ArmatureData.h"
#include "runtime/core/Log.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/scene/Sprite.h"

#include <algorithm>

namespace rt {
namespace {

std::shared_ptr<const ArmatureData> requireData(const std::string& name) {
    if (auto data = ArmatureCache::shared().find(name)) return data;
    logFault("No armature \"%s\" is loaded.", name.c_str());
    // Empty data instead of null, so that the constructor and the animation can read it without
    // checking.
    return std::make_shared<const ArmatureData>();
}

Node* makeDisplay(const ArmatureData::Display& display) {
    Node* node = nullptr;
    if (display.particles.empty()) {
        Sprite* sprite = Sprite::fromFrameName(display.frame);
        sprite->setAnchor(display.anchor);
        sprite->setBlend(display.additive ? Blend::Additive : Blend::Normal);
        node = sprite;
    } else {
        node = ParticleSystem::fromFile(display.particles);
    }
    applyPose(display.pose, *node);
    return node;
}

} // namespace

Armature::Armature(std::string_view name) {
    setName(std::string(name));
    setCascadesColor(true);
    setCascadesOpacity(true);

    const std::shared_ptr<const ArmatureData> data = requireData(this->name());
    animation_ = new ArmatureAnimation(*this, data);
    // A parent is looked up by index among the bones already adopted, so the data must list
    // parents before their children. The same order lets movements refer to bones by index.
    for (const ArmatureData::Bone& description : data->bones) {
        auto* bone = new Bone(description.name);
        bone->rest_ = description.rest;
        bone->setZOrder(description.z);
        adopt(bone,
              description.parent == ArmatureData::noParent ? nullptr : bones_[description.parent].get());
        for (const ArmatureData::Display& display : description.displays)
            bone->setDisplay(bone->displayCount(), makeDisplay(display));
    }
    // Gives the bones their rest pose at once, instead of only at the first visit.
    settle();
}

Armature::~Armature() {
    // The animation and the bones are counted references that may outlive the armature. Their
    // pointers back are cleared so that they don't dangle; the animation checks for null before it
    // plays.
    animation_->armature_ = nullptr;
    for (Bone* bone : bones_) {
        bone->armature_ = nullptr;
        bone->parentBone_ = nullptr;
    }
}

Bone* Armature::bone(std::string_view name) const {
    const auto found = std::ranges::find_if(bones_, [&](const Bone* bone) { return bone->name() == name; });
    return found == bones_.end() ? nullptr : found->get();
}

void Armature::addBone(Bone* bone, std::string_view parentName) {
    if (!RT_ASSERT(bone && !bone->armature_, "a bone belongs to one armature")) return;
    adopt(bone, parentName.empty() ? nullptr : this->bone(parentName));
}

void Armature::adopt(Bone* bone, Bone* parent) {
    bone->armature_ = this;
    bone->parentBone_ = parent;
    bones_.emplace_back(bone);
    stale_ = true;
    addChild(bone);
}

void Armature::update(float dt) {
    if (!animation_->isPlaying()) return;
    // Advancing calls event receivers, which may drop the last other reference to this armature.
    const Ref<Armature> held = this;
    animation_->advance(dt);
}

void Armature::onEnter() {
    startUpdates();
    Node::onEnter();
}

void Armature::visit(Renderer& renderer, const Transform& parentToWorld) {
    // While hidden, the armature stays stale and is posed when it is next visited visible.
    if (isVisible()) settle();
    Node::visit(renderer, parentToWorld);
}

void Armature::settle() {
    if (!std::exchange(stale_, false)) return;
    // Tracks write only the properties they have keys for. Without this reset, values of an
    // earlier movement would linger in the others.
    for (Bone* bone : bones_) bone->pose_ = bone->rest_;
    animation_->poseBones();
    for (Bone* bone : bones_) bone->applyPose();
}

} // namespace rt
