/*
 * Builds a node tree from an XML scene file. `buildNode` creates each node through `makers` and
 * applies its numeric attributes through `setters`, which also drive the animation tracks.
 * `buildScene` then adds the sequences, whose tracks look up nodes by name and so need the
 * finished tree. Along the way `Marks` pairs each element with its node, and only when everything
 * has succeeded does `handOver` pass nodes to the owner.
 */
#include "runtime/controls/SceneReader.h"

#include "runtime/assets/Numbers.h"
#include "runtime/assets/Xml.h"
#include "runtime/controls/ControlButton.h"
#include "runtime/controls/MenuItem.h"
#include "runtime/controls/SceneAnimator.h"
#include "runtime/core/Log.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/scene/NineGrid.h"
#include "runtime/text/Label.h"

#include <algorithm>

namespace rt {
namespace {

using Element = const XmlElement&;
using Marks = std::vector<std::pair<const XmlElement*, Node*>>;

// The element names allowed in the node tree. A name without an entry makes the whole scene fail.
const std::map<std::string_view, Node* (*)(Element)> makers{
    {"node", [](Element) { return make<Node>(); }},
    {"sprite", [](Element e) -> Node* { return Sprite::named(e.attribute("image")); }},
    {"nineGrid", [](Element e) -> Node* { return NineGrid::named(e.attribute("image")); }},
    {"particles", [](Element e) -> Node* { return ParticleSystem::fromFile(e.attribute("file")); }},
    {"menuItem", [](Element e) -> Node* { return make<MenuItem>(e.attribute("image")); }},
    {"button",
     [](Element e) -> Node* { return make<ControlButton>(e.attribute("text"), e.attribute("image")); }},
    {"label",
     [](Element e) -> Node* {
         return make<Label>(e.attribute("text"), e.attribute("font"),
                            e.floatAttribute("fontSize", TextStyle().fontSize));
     }},
};

// Serves both attributes and animated properties, so a new entry becomes available to both. Width
// and height, like the two anchor parts, each keep the other component as it is.
const std::map<std::string_view, void (*)(Node&, float)> setters{
    {"x", [](Node& node, float value) { node.setX(value); }},
    {"y", [](Node& node, float value) { node.setY(value); }},
    {"width",
     [](Node& node, float value) {
         node.setSize({value, node.size().height});
     }},
    {"height",
     [](Node& node, float value) {
         node.setSize({node.size().width, value});
     }},
    {"anchorX",
     [](Node& node, float value) {
         node.setAnchor({value, node.anchor().y});
     }},
    {"anchorY",
     [](Node& node, float value) {
         node.setAnchor({node.anchor().x, value});
     }},
    {"scale", [](Node& node, float value) { node.setScale(value); }},
    {"rotation", [](Node& node, float value) { node.setRotation(value); }},
    {"opacity", [](Node& node, float value) { node.setOpacity(int(std::clamp(value, 0.f, 255.f))); }},
};

Node* buildNode(Element element, Marks& marks) {
    const auto maker = makers.find(element.name);
    if (maker == makers.end()) return nullptr;
    Node* node = maker->second(element);
    node->setName(element.attribute("name"));
    node->setTag(element.intAttribute("tag", Node::noTag));
    // Only the exact text "false" hides the node.
    node->setVisible(element.attribute("visible") != "false");
    // Runs after the maker, so a width or height given here replaces the size that came with an
    // image. Attributes without a setter, such as the name, are passed over.
    for (const auto& [key, value] : element.attributes)
        if (setters.contains(key)) setters.at(key)(*node, parseNumber<float>(value));
    // Recorded before the children, so owners hear of a parent first. The pointer refers into the
    // XML tree, which must outlive the marks.
    marks.emplace_back(&element, node);

    for (Element childElement : element.children) {
        Node* child = buildNode(childElement, marks);
        // One unknown descendant fails every level above it too.
        if (!child) return nullptr;
        node->addChild(child);
    }
    return node;
}

bool addSequence(Element element, Node& root, SceneAnimator& animator) {
    SceneAnimator::Sequence sequence{element.attribute("name"), element.floatAttribute("duration")};
    for (Element track : element.children) {
        Node* node = root.find(track.attribute("node"));
        const auto setter = setters.find(track.attribute("property"));
        // A track needs a known node, a known property and at least one key, because
        // `SceneAnimator` reads the first key without checking for an empty map.
        if (!node || setter == setters.end() || track.children.empty()) return false;
        auto& keys = sequence.tracks.emplace_back(SceneAnimator::Track{node, setter->second}).keys;
        // The map sorts the keys by time, so the file may list them in any order. Of two keys with
        // the same time, the later one in the file wins.
        for (Element key : track.children) keys[key.floatAttribute("time")] = key.floatAttribute("value");
    }
    animator.add(std::move(sequence));
    return true;
}

Node* buildScene(Element scene, Marks& marks) {
    Node* root =
        scene.name == "scene" && !scene.children.empty() ? buildNode(scene.children.front(), marks) : nullptr;
    if (!root) return nullptr;
    auto* animator = make<SceneAnimator>(*root);
    root->attachments().set(animator);
    for (Element child : scene.children)
        if (child.name == "sequence" && !addSequence(child, *root, *animator)) return nullptr;
    // Comes last so that the sequences are all there to be found. An unknown name is ignored and
    // the scene still loads.
    if (const std::string* first = scene.findAttribute("play")) animator->play(*first);
    return root;
}

void handOver(Element element, Node& node, SceneOwner& owner) {
    // A node may have a member name, a selector, both or neither. A selector has an effect only on
    // menu items and buttons.
    if (const std::string* member = element.findAttribute("member"))
        owner.onAssignMemberVariable(*member, &node);
    const std::string* selector = element.findAttribute("selector");
    if (!selector) return;
    if (auto* item = dynamic_cast<MenuItem*>(&node)) owner.connectMenuItem(*item, *selector);
    if (auto* button = dynamic_cast<ControlButton*>(&node))
        owner.connectButton(*button, *selector, element.intAttribute("events", Control::Released));
}

} // namespace

Node* readScene(const std::string& file, SceneOwner* owner) {
    // Must stay in scope until the hand-over below, since the marks point to its elements.
    const auto scene = readXml(file);
    if (!scene) return nullptr;
    Marks marks;
    Node* root = buildScene(*scene, marks);
    if (!root) {
        logFault("Not a scene: %s", file.c_str());
        return nullptr;
    }
    // The owner is told only about a complete scene, so a file that fails halfway leaves it
    // untouched.
    if (owner)
        for (const auto& [element, node] : marks) handOver(*element, *node, *owner);
    return root;
}

} // namespace rt
