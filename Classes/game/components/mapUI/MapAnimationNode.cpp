/*
 * Loads the armatures named by a layout's children in the background and puts them in the places
 * of those children. loadAnimation() gathers the files and starts the loader; its callback,
 * onloadImage(), fills the caches, builds the armatures and then tells the caller. Two members
 * steer this: a set `loader` means that a load is running, and a null `widget` at its end means
 * that nothing is to be built.
 */
#include "game/components/mapUI/MapAnimationNode.h"

#include "Config.h"
#include "engine/load/AsyncNodeArmature.h"
#include "engine/util/AnimationHelper.h"
#include "runtime/armature/Armature.h"
#include "runtime/armature/ArmatureCache.h"
#include "runtime/assets/Files.h"
#include "runtime/core/Log.h"
#include "runtime/render/TextureCache.h"
#include "runtime/text/Label.h"

namespace {

constexpr float debugFontSize = 20;

std::string armatureFile(const std::string& name) {
    return Config::at("map.aniPathBase").getString("") + name + Config::at("aniSubfixes.json").getString("");
}

void addDebugLabel(rt::Armature& armature, const std::string& name) {
    const rt::Vec2 at = armature.position();
    auto* label = rt::make<rt::Label>(rt::format("%s(%d,%d)", name.c_str(), int(at.x), int(at.y)), "Consolas",
                                      debugFontSize);
    label->setAnchor({0, 0});
    armature.addChild(label);
}

} // namespace

MapAnimationNode::MapAnimationNode() = default;

MapAnimationNode::~MapAnimationNode() {
    unload();
}

void MapAnimationNode::loadWithWidget(rt::ui::Widget* placeholders, Callback loaded) {
    callback = std::move(loaded);
    // A null or empty layout ends here: the status stays as it was and `loaded` is not called.
    armatureFiles.clear();
    if (!placeholders || placeholders->children().empty()) return;
    setWidget(placeholders);
    loadAnimation();
}

void MapAnimationNode::loadAnimation() {
    status = Loading;
    loader = AsyncNodeArmature::create();
    for (const rt::Ref<Node>& placeholder : widget->children()) {
        const std::string file = armatureFile(placeholder->name());
        // The set lets placeholders of the same name share one file, which is parsed once;
        // unload() later walks the same set.
        if (armatureFiles.insert(file).second && loader->setPath(rt::files::fullPath(file))) loader->parse();
    }
    // Taken while the loader is still there, since unload() needs the names after it has gone.
    textures = loader->getImages();

    // Such a loader never completes, and so would never let go of this node.
    if (loader->isStatus(AsyncNodeLoadStatus::FileNotFound)) {
        loader = nullptr;
        return;
    }
    loader->addCallback(this, [this](Node*, AsyncNode*) { onloadImage(); });
    loader->loadStart();
}

void MapAnimationNode::onloadImage() {
    // Cleared before anything else, so that an unload() made from the `loaded` callback counts the
    // load as over and really removes things.
    loader = nullptr;
    if (!widget) return;

    for (const std::string& file : armatureFiles) rt::ArmatureCache::shared().load(file);
    for (const rt::Ref<Node>& placeholder : widget->children()) replacePlaceholder(*placeholder);
    status = Done;
    // Called through a copy, which stays alive even if `callback` is assigned during the call.
    if (const Callback loaded = callback) loaded(this);
    setWidget(nullptr);
}

void MapAnimationNode::replacePlaceholder(Node& placeholder) {
    const auto create = [&](int movement) {
        return createArmature(placeholder.name(), placeholder.position(), placeholder.scale(), movement);
    };
    // Movement 0 comes first because only a built armature tells the count. With 3 movements the
    // order is 0, 2, 1; with one, the loop does not run.
    for (int movement = create(0) - 1; movement >= 1; --movement) create(movement);
    placeholder.setVisible(false);
}

int MapAnimationNode::createArmature(const std::string& name, rt::Vec2 position, rt::Vec2 scale,
                                     int movement) {
    rt::Armature* armature = AnimationHelper::getArmature(name);
    armature->setPosition(position);
    armature->setAnchor({0, 0});
    armature->setScale(scale);
    addChild(armature);
    armature->animation().play(movement);
    if (Config::isDebug()) addDebugLabel(*armature, name);
    return armature->animation().movementCount();
}

void MapAnimationNode::unload() {
    setWidget(nullptr);
    // The cleared widget is enough here: onloadImage() finds it null and returns before it builds.
    if (loader) return;

    removeChildren();
    for (const std::string& file : armatureFiles) rt::ArmatureCache::shared().unload(file);
    for (const std::string& texture : textures) rt::TextureCache::shared().remove(texture);
}

bool MapAnimationNode::setStatus(Status requested) {
    if (requested == status) return false;
    if (requested != Paused && requested != Resume) {
        status = requested;
        return true;
    }

    const bool pausing = requested == Paused;
    // Pausing needs `Done` and resuming needs `Paused`, so a resume during `Loading` gives false
    // and changes nothing.
    if (status != (pausing ? Done : Paused)) return false;
    // Only direct children that are armatures are stopped or started; other children keep their
    // updates.
    for (const rt::Ref<Node>& child : children())
        if (dynamic_cast<rt::Armature*>(child.get())) pausing ? child->stopUpdates() : child->startUpdates();
    status = pausing ? Paused : Done;
    return true;
}
