/*
 * Looks up a key in the application's current language and puts the text into whichever of two
 * label types the node is.
 */
#include "engine/util/LanguageHelper.h"

#include "engine/app/Application.h"
#include "engine/app/Language.h"
#include "runtime/text/BitmapLabel.h"
#include "runtime/ui/Label.h"

bool LanguageHelper::initTextWithKey(rt::Node* label, const std::string& key, float width,
                                     rt::TextAlign alignment) {
    const std::string text = Application::shared()->getLanguage()->getValue(key);
    if (auto* widget = dynamic_cast<rt::ui::Label*>(label)) widget->setText(text);

    // A node of another type, or null, fails both casts and gives false.
    auto* bitmapLabel = dynamic_cast<rt::BitmapLabel*>(label);
    if (!bitmapLabel) return false;
    bitmapLabel->setText(text);
    if (width > 1) bitmapLabel->setWrapWidth(width);
    bitmapLabel->setAlign(alignment);
    return true;
}
