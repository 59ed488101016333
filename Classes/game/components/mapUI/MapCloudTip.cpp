/*
 * Builds the cloud and its sign from the layout and armature named in the configuration, then fits
 * the sign to its texts. init() must have succeeded before show() is called, because show() uses
 * the root, fonts and text area that init() found.
 */
#include "game/components/mapUI/MapCloudTip.h"

#include "Config.h"
#include "engine/fontfactory/Font.h"
#include "engine/util/AnimationHelper.h"
#include "runtime/armature/Armature.h"
#include "runtime/scene/Director.h"
#include "runtime/ui/LayoutAction.h"
#include "runtime/ui/LayoutReader.h"

#include <cmath>

namespace {

constexpr int rootTag = 1;

std::string setting(const char* group, const char* key) {
    return Config::at("map.region.cloudTip")[group][key].getString("");
}

} // namespace

bool MapCloudTip::init() {
    root = rt::ui::readLayout(setting("ui", "path"));
    if (!root) return false;
    setViewRoot(root);
    root->setAnchor({0.5f, 0.5f});
    root->setPosition({rt::windowSize().width / 2, rt::windowSize().height / 2});
    root->setTouchable(false);
    addChild(root, 0, rootTag);
    addCloud();

    // Measured before the title is made, since the title takes its width from here. If the widget
    // is missing, the default size remains.
    if (const rt::Node* area = widget("text_outer")) textArea = area->size();
    titleFont = setText("title", FontType::FONT_WHITE, "", textArea.width);
    introFont = setText("intro", FontType::FONT_BLUE, "");
    return true;
}

void MapCloudTip::addCloud() {
    rt::Armature* cloud =
        addArmature("anim", setting("ani", "path"), setting("ani", "name"), AnimationHelper::keepLoaded);
    // The cloud is optional: without its armature the sign still works and init() succeeds.
    if (!cloud) return;
    cloud->setAnchor({0.5f, 0.5f});
    cloud->animation().play(0);
}

void MapCloudTip::show(const std::string& title, const std::string& intro) {
    if (titleFont) titleFont->setText(title);
    if (introFont) introFont->setText(intro);

    if (rt::Node* sign = widget("bg"); sign && introFont) {
        // The new texts must be set by now, as the height depends on the intro's box. With the
        // intro's parent at y -60, a box 40 high and a text area 30 high, the sign becomes 130
        // high and moves to y 43.3; its width stays.
        const float introTop = std::abs(introFont->getParent()->position().y);
        const float height = introTop + introFont->getBoundingBox().height + textArea.height;
        sign->setSize({sign->size().width, height});
        sign->setY(height / 3);
    }
    if (rt::ui::LayoutAction* entrance = rt::ui::LayoutAction::find(root, setting("ui", "act")))
        entrance->play();
}
