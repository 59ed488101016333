/*
 * Builds a general message panel in one of three forms: a waiting notice with a spinner, a
 * message, or a message with an OK button. The number of arguments to create picks the matching
 * init, and the key versions translate their texts first and then go the same way as the plain
 * ones. The labels are kept by component, so a caller can change a text while the panel is open.
 */
#include "game/gameui/panel/CommonPanel.h"

#include "engine/app/Application.h"
#include "engine/app/Language.h"
#include "engine/fontfactory/Font.h"
#include "runtime/armature/Armature.h"
#include "runtime/core/Log.h"

namespace {

// The values are part of the layout file names: Waiting loads common_1.json, MessageWithOK
// common_3.json.
enum Form { Waiting = 1, Message = 2, MessageWithOK = 3 };

constexpr float titleMaxWidth = 450;
constexpr float okMaxWidth = 250;

// An empty key gives an empty text without asking the language. Callers use this for a text they
// will fill in later. The result is a plain string, so an open panel doesn't follow a later change
// of language.
std::string textOf(const std::string& key, const LayoutView::Replacements& replacements) {
    return key.empty() ? "" : Application::shared()->getLanguage()->getReplacedValue(key, replacements);
}

} // namespace

CommonPanel* CommonPanel::createWithText(const std::string& text) {
    return rt::create<CommonPanel>(text);
}

CommonPanel* CommonPanel::createWithKey(const std::string& key, const Replacements& replacements) {
    return createWithText(textOf(key, replacements));
}

CommonPanel* CommonPanel::createWithText(const std::string& title, const std::string& text) {
    return rt::create<CommonPanel>(title, text);
}

CommonPanel* CommonPanel::createWithKey(const std::string& titleKey, const std::string& textKey,
                                        const Replacements& titleReplacements,
                                        const Replacements& textReplacements) {
    return createWithText(textOf(titleKey, titleReplacements), textOf(textKey, textReplacements));
}

CommonPanel* CommonPanel::createWithText(const std::string& title, const std::string& text, Callback onOK) {
    return rt::create<CommonPanel>(title, text, std::move(onOK));
}

CommonPanel* CommonPanel::createWithKey(const std::string& titleKey, const std::string& textKey,
                                        Callback onOK, const Replacements& titleReplacements,
                                        const Replacements& textReplacements) {
    return createWithText(textOf(titleKey, titleReplacements), textOf(textKey, textReplacements),
                          std::move(onOK));
}

bool CommonPanel::initUIAndLoadWithIndex(int form) {
    enterDelay = 0.3f;
    return initWithLayout(rt::format("common_%d.json", form), "action_panel");
}

// This form can't be closed by the player, neither by button nor by back key, so whoever opened it
// has to close it. Its one text goes into the title.
bool CommonPanel::init(const std::string& text) {
    if (!initUIAndLoadWithIndex(Waiting)) return false;
    setCloseButtonEnabled(false);
    if (rt::Armature* spinner = addArmature("armature_panel", "load/loading3.ExportJson", "loading3"))
        spinner->animation().play(0, {.loop = rt::Playback::looped});
    labels[Title] = setText("title_lbf", FontType::FONT_WHITE, text, titleMaxWidth);
    return true;
}

bool CommonPanel::init(const std::string& title, const std::string& text) {
    if (!initUIAndLoadWithIndex(Message)) return false;
    showMessage(title, titleMaxWidth, text);
    return true;
}

bool CommonPanel::init(const std::string& title, const std::string& text, Callback onOK) {
    if (!initUIAndLoadWithIndex(MessageWithOK)) return false;
    showMessage(title, 0, text);

    okCallback = std::move(onOK);
    bindTap("ok_btn", clickSound, [this] {
        // The callback runs from a copy, so it may replace or clear okCallback. The panel closes
        // afterwards whether or not there was a callback, whereas the close button leaves without
        // calling it.
        if (const Callback callback = okCallback) callback(OK);
        onExitBegin();
    });
    labels[OK] = setKey("ok_lbf", FontType::FONT_BUTTON, "Common_Button", okMaxWidth);
    // Needs the label from the line before, since the button is fitted to the translated text,
    // which is limited to okMaxWidth.
    autoFitButtonSize(widget("ok_btn"), labels[OK], 0);
    return true;
}

void CommonPanel::showMessage(const std::string& title, float titleWidth, const std::string& text) {
    bindTap("closeBg_btn", closeSound, [this] { onExitBegin(); });
    labels[Title] = setText("title_lbf", FontType::FONT_WHITE, title, titleWidth);
    labels[Content] = setText("content_lbf", FontType::FONT_BLUE, text);
}

// A component without a label in this form is ignored.
void CommonPanel::setLabelText(ComponentType component, const std::string& text) {
    if (Font* label = labels[component]) label->setText(text);
}

// Keeps the button and the back key in step, so neither can close a panel that the other may not.
// The button is optional, as a layout may lack it.
void CommonPanel::setCloseButtonEnabled(bool enabled) {
    closeOnBack = enabled;
    if (rt::ui::Widget* button = optionalWidget("closeBg_btn")) button->setEnabled(enabled);
}

// Passing an empty callback disables the OK button, so the panel can't be confirmed until a real
// one is set. The test has to come before the move, which may leave onOK empty.
void CommonPanel::setOKButtonEvent(Callback onOK) {
    if (rt::ui::Widget* button = optionalWidget("ok_btn")) button->setEnabled(onOK != nullptr);
    okCallback = std::move(onOK);
}
