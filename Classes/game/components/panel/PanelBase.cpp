/*
 * Builds a panel as a canvas with a dark backdrop beneath the layout, and puts it on one shared
 * panel layer. initPanelLayer has to run before the first enter. Entering the scene registers the
 * back key and shows the backdrop; exit removes the panel, which undoes both, and then runs the
 * exit events. Derived classes replace close and the backdrop methods to animate these steps.
 */
#include "game/components/panel/PanelBase.h"

#include "Config.h"
#include "engine/fontfactory/Font.h"
#include "engine/util/GUIUtil.h"
#include "engine/util/SoundHelper.h"
#include "game/gameui/layer/KeyPadInteractive.h"
#include "game/main/UIManager.h"
#include "runtime/core/Log.h"
#include "runtime/scene/Director.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Widget.h"

#include <algorithm>

namespace {

constexpr int backdropOpacity = 175;
constexpr float buttonMargin = 50;
constexpr float titleWidth = 450;

rt::Ref<rt::Node>& panelLayer() {
    // Allocated once and never destroyed, so the layer is not released during static destruction,
    // when the runtime may already be gone.
    static auto& layer = *new rt::Ref<rt::Node>;
    return layer;
}

void playIfNamed(const std::string& sound) {
    if (!sound.empty()) SoundHelper::getInstance()->playEffect(sound);
}

} // namespace

void PanelBase::initPanelLayer(rt::Node* layer) {
    if (RT_ASSERT(layer, "panelLayer is not inited!")) panelLayer() = layer;
}

bool PanelBase::init() {
    setViewRoot(this);
    layoutRoot = rt::make<rt::ui::Canvas>();
    addChild(layoutRoot);

    blackLayer = rt::make<rt::ui::Image>();
    blackLayer->setImage("graphResources/black.png");
    blackLayer->setNineGrid({});
    blackLayer->setSize(rt::windowSize());
    blackLayer->setAnchor({0, 0});
    blackLayer->setOpacity(0);
    // While enabled, the backdrop takes touches that miss the layout, even at opacity 0.
    blackLayer->setTouchable(blackLayerEnabled);
    layoutRoot->addChild(blackLayer, -1);

    // Comes after the backdrop exists, because the backdrop has to be moved back by the same
    // offset.
    setLayoutOffset(Config::getOffsetToCenter());
    return true;
}

bool PanelBase::initWithLayout(const std::string& file) {
    // The qualified call bypasses any init of a derived class, so such an init can call this
    // method without recursion.
    return PanelBase::init() && loadLayout(file);
}

rt::ui::Widget* PanelBase::loadLayout(const std::string& file) {
    rt::ui::Widget* layout = GUIUtil::getInstance()->getWidgetByName(file);
    if (layout)
        layoutRoot->addChild(layout);
    else
        rt::logFault("open '%s' failed!", file.c_str());
    return layout;
}

DecorateButton* PanelBase::bindClose(std::string_view name) {
    return bindButton(name, closeSound, [this] { close(); });
}

void PanelBase::setTitleKey(const std::string& key) const {
    setKey("title_lbf", FontType::FONT_WHITE, key, titleWidth);
}

void PanelBase::enter() {
    // Clears the mark of an earlier exit, so a panel can be shown again.
    exiting = false;
    // A finger that was down before the panel came up would otherwise press what now lies beneath it, and
    // what that opens there could take the panel's touches.
    if (rt::Node* scene = rt::Director::shared().scene()) rt::ui::abandonPresses(*scene);
    if (RT_ASSERT(panelLayer(), "PanelBase: panelLayer do not inited!")) panelLayer()->addChild(this);
}

void PanelBase::exit() {
    // The flag is set before anything else happens, so an exit event that calls exit again has no
    // effect.
    if (std::exchange(exiting, true)) return;
    // Removal may drop the last reference to the panel, yet the exit events below still need its
    // members.
    holdForFrame();
    remove();
    // Runs once the panel has left the tree, so an event may open the next panel.
    performExitEvent();
}

void PanelBase::performExitEvent() {
    exitEvents.perform([](unsigned, const ExitEvent& event) {
        if (event) event();
    });
}

void PanelBase::onEnter() {
    rt::Layer::onEnter();
    addBackHook();
    showBlackLayer();
}

void PanelBase::onExit() {
    rt::Layer::onExit();
    if (KeyPadInteractive* keys = UIManager::shared()->getKeyPadInteractive()) keys->removeBackHook(this);
    hideBlackLayer();
}

void PanelBase::addBackHook() {
    if (KeyPadInteractive* keys = UIManager::shared()->getKeyPadInteractive())
        keys->addBackHook(this, [this] {
            // Read at the key press, so closeOnBack may change while the panel is up.
            if (closeOnBack) close();
        });
}

void PanelBase::showBlackLayer() {
    if (blackLayerEnabled) blackLayer->setOpacity(backdropOpacity);
}

void PanelBase::hideBlackLayer() {
    if (blackLayerEnabled) blackLayer->setOpacity(0);
}

void PanelBase::setBlackLayerEnable(bool enabled) {
    // May be set before init, which reads the flag when it makes the backdrop. On a finished panel
    // only the touch behaviour changes here.
    blackLayerEnabled = enabled;
    if (blackLayer) blackLayer->setTouchable(enabled);
}

void PanelBase::setLayoutOffset(rt::Vec2 offset) {
    // Only the difference from the previous offset is applied: going from (40, 0) to (60, 0) moves
    // the panel by 20 and the backdrop by -20, which keeps the backdrop still on screen.
    const rt::Vec2 shift = offset - std::exchange(layoutOffset, offset);
    setPosition(position() + shift);
    if (blackLayer) blackLayer->setPosition(blackLayer->position() - shift);
}

void PanelBase::playEnterSound() const {
    playIfNamed(enterSound);
}

void PanelBase::playExitSound() const {
    playIfNamed(exitSound);
}

Font* PanelBase::initTextWithLabel(rt::Node* layer, std::string_view name, FontType type,
                                   const std::string& key, float maxWidth) {
    return initTextWithLabel(layer, name, type, key, {}, maxWidth);
}

Font* PanelBase::initTextWithLabel(rt::Node* layer, std::string_view name, FontType type,
                                   const std::string& key, const Replacements& replacements, float maxWidth) {
    const LayoutView view(layer);
    // The optional lookup comes first, so a missing label gives null without the logged fault that
    // setKey would cause.
    return view.optionalWidget<rt::ui::Label>(name) ? view.setKey(name, type, key, replacements, maxWidth)
                                                    : nullptr;
}

void PanelBase::autoFitButtonSize(rt::ui::Widget* button, const Font* font, float minimum) {
    // Without a positive minimum, the font's maximum width serves as one.
    if (font)
        autoFitButtonSize(button, font->getBoundingBox().width, minimum > 0 ? minimum : font->getMaxWidth());
}

void PanelBase::autoFitButtonSize(rt::ui::Widget* button, float textWidth, float minimum) {
    // The margin is added after the larger width is chosen: with a minimum of 200, a text of 180
    // gives 250 and one of 230 gives 280. The height stays.
    if (button) button->setSize({std::max(textWidth, minimum) + buttonMargin, button->size().height});
}
