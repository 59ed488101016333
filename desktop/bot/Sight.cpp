/*
 * Walks the scene tree once and notes its panels and touchable widgets in tree order. take()
 * starts survey(), which fills one Sight as it descends; the order matters, because a widget that
 * covers the window wipes the targets noted before it.
 */
#include "desktop/bot/Sight.h"

#include "desktop/driver/Screen.h"
#include "game/components/panel/PanelBase.h"
#include "game/main/FTUEManager.h"
#include "runtime/scene/Director.h"
#include "runtime/ui/Widget.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace desktop {
namespace {

std::string classOf(const rt::Node& node) {
    // The demangler allocates with malloc, hence free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    return name.get();
}

void addTarget(const rt::ui::Widget& widget, Sight& sight) {
    const rt::Rect window({0, 0}, rt::windowSize());
    const rt::Rect box = widget.worldBounds();
    // Covering the window to within one unit at two opposite corners makes a backdrop. It is
    // itself added next, and so becomes the first target.
    if (box.contains({1, 1}) && box.contains(rt::windowSize().extent() - 1.f)) sight.targets.clear();
    if (window.contains(box.centre()))
        sight.targets.push_back({widget.parent()->name() + "/" + widget.name(), screen::pixelOf(widget)});
}

void survey(const rt::Node& node, Sight& sight) {
    const auto* widget = dynamic_cast<const rt::ui::Widget*>(&node);
    // Skips the whole subtree, whereas an untouchable widget is passed over alone.
    if (!node.isVisible() || (widget && !widget->isEnabled())) return;

    if (widget && widget->isTouchable()) addTarget(*widget, sight);
    if (!widget && dynamic_cast<const PanelBase*>(&node)) sight.panels.push_back(classOf(node));
    for (const rt::Node* child : node.children()) survey(*child, sight);
}

} // namespace

Sight Sight::take() {
    Sight sight{.screen = *screen::value("screen"), .tutorialStep = FTUEManager::shared()->getCurrentId()};
    if (const rt::Node* scene = rt::Director::shared().scene()) survey(*scene, sight);
    return sight;
}

std::string Sight::place() const {
    std::string text = screen;
    for (const std::string& panel : panels) text += " > " + panel;
    return tutorialStep ? text + " > tutorial step " + std::to_string(tutorialStep) : text;
}

} // namespace desktop
