/*
 * Looks widgets up by name below the view root and applies one change to each, skipping those that
 * are missing. Texts all pass through showOn, which hands Font a getter rather than a finished
 * string. Taps all pass through bindTap, which asks the panels above the widget whether one is
 * closing before it lets the handler run.
 */
#include "game/components/panel/LayoutView.h"

#include "engine/app/Application.h"
#include "engine/app/Language.h"
#include "engine/fontfactory/Font.h"
#include "engine/util/AnimationHelper.h"
#include "engine/util/SoundHelper.h"
#include "game/components/button/DecorateButton.h"
#include "game/components/panel/PanelBase.h"
#include "runtime/armature/Armature.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Label.h"

namespace {

Font* showOn(rt::ui::Label* label, FacFont::FontType type, FontVar::TextGetter text, float maxWidth) {
    FontVar var{.textGetter = std::move(text), .type = type};
    // Zero or less leaves FontVar's own default width in place.
    if (maxWidth > 0) var.maxWidth = maxWidth;
    return Font::create(label, var);
}

bool isOnClosingPanel(const rt::Node* node) {
    // Starts at the node itself and goes up to the root, so a closing outer panel also silences
    // the buttons of panels nested in it.
    for (; node; node = node->parent())
        if (auto* panel = dynamic_cast<const PanelBase*>(node); panel && panel->isClosing()) return true;
    return false;
}

} // namespace

Font* LayoutView::setKey(std::string_view label, FontType type, const std::string& key,
                         float maxWidth) const {
    return setKey(label, type, key, {}, maxWidth);
}

Font* LayoutView::setKey(std::string_view label, FontType type, const std::string& key,
                         Replacements replacements, float maxWidth) const {
    // The getter owns copies of the key and the replacements, because it is called again after
    // this method has returned. The language is fetched inside it, so each call gives the text of
    // the current one.
    const auto text = [key, replacements = std::move(replacements)] {
        return Application::shared()->getLanguage()->getReplacedValue(key, replacements);
    };
    return showOn(widget<rt::ui::Label>(label), type, text, maxWidth);
}

Font* LayoutView::setText(std::string_view label, FontType type, const std::string& text,
                          float maxWidth) const {
    return showOn(
        widget<rt::ui::Label>(label), type, [text] { return text; }, maxWidth);
}

rt::Vec2 LayoutView::worldPositionOf(std::string_view name) const {
    const rt::Node* found = widget(name);
    return found ? found->worldPosition() : rt::Vec2(0, 0);
}

void LayoutView::setImage(std::string_view image, const std::string& picture) const {
    if (auto* view = widget<rt::ui::Image>(image)) view->setImage(picture);
}

void LayoutView::setShown(std::string_view name, bool shown) const {
    if (auto* found = widget(name)) found->setVisible(shown);
}

void LayoutView::setEnabled(std::string_view name, bool enabled) const {
    if (auto* found = widget(name)) found->setEnabled(enabled);
}

void LayoutView::setTouchable(std::string_view name, bool touchable) const {
    if (auto* found = widget(name)) found->setTouchable(touchable);
}

void LayoutView::shift(std::string_view name, rt::Vec2 offset) const {
    // Relative to the present position, so repeated calls add up: two shifts by (10, 0) move the
    // widget by 20.
    if (auto* found = widget(name)) found->setPosition(found->position() + offset);
}

DecorateButton* LayoutView::bindButton(std::string_view name, const char* sound, Handler handler) const {
    rt::ui::Widget* button = bindTap(name, sound, std::move(handler));
    return button ? DecorateButton::decorate(button) : nullptr;
}

rt::ui::Widget* LayoutView::bindTap(std::string_view name, const char* sound, Handler handler) const {
    rt::ui::Widget* target = widget(name);
    if (!target) return nullptr;

    target->setTouchable(true);
    // The closure is stored in the target itself, so the plain pointer to it stays valid. Binding
    // again replaces the earlier handler. Whatever the handler captures must still exist at the
    // tap, or be guarded as with rt::whileAlive.
    target->onRelease = [target, sound, handler = std::move(handler)] {
        // Checked at the release, not at binding, and before the sound: a second tap on a close
        // button is silent and does nothing.
        if (isOnClosingPanel(target)) return;
        if (sound) SoundHelper::getInstance()->playEffect(sound);
        if (handler) handler();
    };
    return target;
}

rt::Armature* LayoutView::addArmature(std::string_view holder, const std::string& file,
                                      const std::string& name, int keepSeconds) const {
    rt::ui::Widget* parent = widget(holder);
    if (!parent) return nullptr;

    // The armature's data has to be loaded before getArmature can build from it.
    AnimationHelper::loadArmatureInfo(file, keepSeconds);
    rt::Armature* armature = AnimationHelper::getArmature(name);
    parent->addChild(armature);
    return armature;
}
