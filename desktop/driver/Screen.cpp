/*
 * Answers questions about the running game by walking the scene tree and asking the game's own
 * managers. Lookups by name start from one list of showing, named nodes, gathered parent before
 * child. find() filters that list by path and picks one by its place, and value() turns a fact's
 * name into text, through the table of numbers or one of a few special kinds. No node is kept
 * between calls, so each answer reflects the scene at that moment.
 */
#include "desktop/driver/Screen.h"

#include "Config.h"
#include "engine/app/Application.h"
#include "engine/app/UserData.h"
#include "engine/fontfactory/FontNode.h"
#include "engine/util/SoundHelper.h"
#include "game/components/panel/PanelManager.h"
#include "game/data/Mission.h"
#include "game/main/FTUEManager.h"
#include "game/main/MissionManager.h"
#include "game/main/UIManager.h"
#include "runtime/armature/Bone.h"
#include "runtime/core/Log.h"
#include "runtime/scene/Director.h"
#include "runtime/text/Label.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/TextField.h"

#include <cstdlib>
#include <map>

namespace desktop::screen {
namespace {

bool shows(const rt::Node& node) {
    const auto* widget = dynamic_cast<const rt::ui::Widget*>(&node);
    // A disabled widget counts as hidden even while it is visible; plain nodes have only their
    // visibility to go by.
    return node.isVisible() && (!widget || widget->isEnabled());
}

void collectNamed(rt::Node& node, std::vector<rt::Node*>& found) {
    // A hidden node hides its whole subtree, whatever its children say of themselves.
    if (!shows(node)) return;
    // Bones are left out of the list, but the walk still goes through them to the nodes that they
    // carry.
    const bool isNamed = !node.name().empty() && !dynamic_cast<rt::Bone*>(&node);
    if (isNamed && rt::Rect({0, 0}, rt::windowSize()).contains(node.worldBounds().centre()))
        found.push_back(&node);
    // Children are visited even when this node is unnamed or its centre lies outside the window,
    // since theirs may lie inside.
    for (rt::Node* child : node.children()) collectNamed(*child, found);
}

/// Whether the path's last name is the node's, and the others are its ancestors', in that order.
bool matches(const rt::Node& node, std::string_view path) {
    // Without a slash, rfind gives npos and slash + 1 wraps to 0, so the whole path is compared as
    // one name.
    const std::size_t slash = path.rfind('/');
    if (node.name() != path.substr(slash + 1)) return false;
    if (slash == path.npos) return true;
    // For "a/b/c" a node "c" tries each ancestor against "a/b", which in turn needs an "a" above
    // that "b". Other nodes may stand between them.
    for (const rt::Node* above = node.parent(); above; above = above->parent())
        if (matches(*above, path.substr(0, slash))) return true;
    return false;
}

const UserData& player() {
    // Needs the application and its user data to exist already, as neither pointer is tested.
    return *Application::shared()->getUserData();
}

template <class Getter>
double ofMission(Getter getter) {
    // Outside a mission there is no object to ask, and the answer is 0. The getters return
    // different types, hence the template.
    const Mission* mission = MissionManager::sharedManager()->getMission();
    return mission ? (mission->*getter)() : 0;
}

/// Each is given the number behind the colon of its name.
const std::map<std::string, double (*)(int)> numbers{
    {"coins", [](int) -> double { return player().getCoin(); }},
    {"cash", [](int) -> double { return player().getCash(); }},
    {"lives", [](int) -> double { return player().getEnergy(); }},
    {"max-lives", [](int) -> double { return player().getMaxEnergy(); }},
    {"chips", [](int) -> double { return player().getTurntableChips(); }},
    {"booster", [](int id) -> double { return player().getBoosterNumber(id); }},
    {"levels", [](int) -> double { return player().getMaxLevel(); }},
    {"playable", [](int) -> double { return player().getMaxPlayableLevel(); }},
    {"stars", [](int level) -> double { return player().getScore(level).stars; }},
    {"mission", [](int) { return ofMission(&Mission::getId); }},
    {"moves", [](int) { return ofMission(&Mission::getLimitStepNum); }},
    {"score", [](int) { return ofMission(&Mission::getScore); }},
    {"tutorial", [](int) -> double { return FTUEManager::shared()->getCurrentId(); }},
    {"panels", [](int) -> double { return PanelManager::sharePanelManager()->isPanelShowing(); }},
    {"blocked", [](int) -> double { return UIManager::shared()->isTouchForbidden(); }},
    {"music", [](int) -> double { return SoundHelper::getInstance()->isEnabledFor(SoundHelper::Music); }},
    {"effects", [](int) -> double { return SoundHelper::getInstance()->isEnabledFor(SoundHelper::Effect); }},
};

std::string screenName() {
    // The state is used as an index, so this list must keep the order of the state's values. A
    // title layer takes precedence over whatever the state says.
    constexpr const char* names[] = {"title", "map", "mission", "loading"};
    return UIManager::shared()->getTitleLayer() ? "title"
                                                : names[static_cast<int>(UIManager::shared()->getState())];
}

} // namespace

std::vector<rt::Node*> namedNodes() {
    std::vector<rt::Node*> found;
    if (rt::Node* scene = rt::Director::shared().scene()) collectNamed(*scene, found);
    return found;
}

rt::Node* find(std::string_view path) {
    // The search for '#' starts behind the last slash: in "a/b#2" it is found at 3, which leaves
    // "a/b" as the path to match.
    const std::size_t hash = path.find('#', path.rfind('/') + 1);
    std::vector<rt::Node*> nodes = namedNodes();
    std::erase_if(nodes, [&](const rt::Node* node) { return !matches(*node, path.substr(0, hash)); });

    // Without a number the last match is taken, the one drawn on top. Places count from 1, so an
    // empty list, "#0" or a suffix that is no number all end in null.
    const std::size_t place =
        hash == path.npos ? nodes.size() : std::atoi(std::string(path.substr(hash + 1)).c_str());
    return place >= 1 && place <= nodes.size() ? nodes[place - 1] : nullptr;
}

rt::Vec2 pixelOf(const rt::Node& node) {
    return rt::Director::shared().worldToPixel(node.worldBounds().centre());
}

std::string textOf(const rt::Node& node) {
    if (!shows(node)) return {};
    // A FontNode answers for itself, and its children are not looked at.
    if (const auto* drawn = dynamic_cast<const FontNode*>(&node)) return drawn->getText();

    std::string text;
    if (const auto* widget = dynamic_cast<const rt::ui::Label*>(&node)) text = widget->text();
    if (const auto* field = dynamic_cast<const rt::ui::TextField*>(&node)) text = field->text();
    if (const auto* label = dynamic_cast<const rt::Label*>(&node)) text = label->text();
    // Children's texts follow the node's own, parted by single spaces; empty ones add no space.
    for (const rt::Node* child : node.children())
        if (const std::string more = textOf(*child); !more.empty()) text += (text.empty() ? "" : " ") + more;
    return text;
}

std::optional<std::string> value(const std::string& name) {
    // Only the first colon divides: "stars:3" gives the kind "stars" and the argument "3". Without
    // a colon the argument is empty and reaches the table as 0.
    const std::size_t colon = name.find(':');
    const std::string kind = name.substr(0, colon);
    const std::string argument = colon == name.npos ? "" : name.substr(colon + 1);

    if (const auto number = numbers.find(kind); number != numbers.end())
        return rt::format("%.10g", number->second(std::atoi(argument.c_str())));
    if (kind == "screen") return screenName();
    if (kind == "language") return Config::shared()->getCurrentLanguage();
    if (kind == "account") return player().getSocialInfo().asSaveKey();
    // A node that is not showing gives an empty text rather than nothing, which is kept for
    // unknown names.
    if (kind == "text") return find(argument) ? textOf(*find(argument)) : "";
    return std::nullopt;
}

} // namespace desktop::screen
