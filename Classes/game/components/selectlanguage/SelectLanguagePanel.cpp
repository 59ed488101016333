/*
 * Shows three language buttons and marks the picked one with a bubble. A touch on a language
 * changes only the pending choice; OK copies it to the confirmed one and then runs the callback.
 * Closing the panel leaves the confirmed language alone.
 */
#include "game/components/selectlanguage/SelectLanguagePanel.h"

namespace {

struct Choice {
    SelectLanguageHelper::Type type;
    const char* button;
    const char* bubble;
};

constexpr Choice choices[] = {{SelectLanguageHelper::Type::English, "en_btn", "en_Bubble_img"},
                              {SelectLanguageHelper::Type::Spanish, "span_btn", "span_Bubble_img"},
                              {SelectLanguageHelper::Type::Arabic, "ara_btn", "ara_Bubble_img"}};

constexpr float titleMaxWidth = 600;

} // namespace

bool SelectLanguagePanel::init() {
    if (!initWithLayout("selectlanguage.ExportJson", "action_panel")) return false;
    setKey("title_lbf", FontType::FONT_WHITE, "language_title", titleMaxWidth);
    setKey("ok_lbf", FontType::FONT_BUTTON, "Common_Button");

    bindButton("closeBg_btn", closeSound, [this] { onTouchClose(); });
    bindButton("en_btn", noSound, [this] { onTouchEnglishBtn(); });
    bindButton("span_btn", noSound, [this] { onTouchSpanishBtn(); });
    bindButton("ara_btn", noSound, [this] { onTouchArabicBtn(); });
    bindButton("ok_btn", noSound, [this] { onTouchOKBtn(); });

    current = SelectLanguageHelper::getInstance()->getCurrentType();
    // Marks the language in use, so OK without another pick confirms the same one.
    choose(current);
    return true;
}

void SelectLanguagePanel::choose(Type type) {
    for (const Choice& choice : choices) {
        // The picked language can't be touched again, while the other two stay open to a change of
        // mind.
        setTouchable(choice.button, choice.type != type);
        setShown(choice.bubble, choice.type == type);
    }
    chosen = type;
}

void SelectLanguagePanel::onTouchOKBtn() {
    // Must precede the callback, which reads the confirmed language through getCurrentType.
    current = chosen;
    if (okCallback) okCallback();
}
