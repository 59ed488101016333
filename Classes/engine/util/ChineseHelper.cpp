/*
 * Chooses between a system font and a bitmap font by scanning the text's bytes, then puts the
 * resulting text on a label or a bone. The short overloads only fill in a `ChineseVar` with fixed
 * limits and call the full ones. Cutting happens on the bitmap path alone, where each byte is one
 * letter, so no multi-byte character can be split.
 */
#include "engine/util/ChineseHelper.h"

#include "runtime/armature/Bone.h"
#include "runtime/text/BitmapLabel.h"
#include "runtime/text/Label.h"

#include <algorithm>

namespace ChineseHelper {
namespace {

constexpr std::string_view ellipsis = "...";

bool needsSystemFont(const std::string& text) {
    // The byte must be unsigned: as a signed char, no value would exceed 0x80. In UTF-8 each
    // character beyond ASCII starts with a higher byte.
    return std::ranges::any_of(text, [](unsigned char byte) { return byte > 0x80; });
}

rt::Label* systemLabel(const ChineseVar& var) {
    return rt::make<rt::Label>(var.text, rt::TextStyle{.fontSize = static_cast<float>(var.fontSize),
                                                       .dimensions = var.dimensions,
                                                       .align = rt::TextAlign::Centre,
                                                       .verticalAlign = rt::VerticalAlign::Centre});
}

ChineseVar shortText(const std::string& text, int fontSize) {
    return {.text = text, .fontSize = fontSize, .maxLength = 10, .secondLength = 5};
}

} // namespace

void ChineseVar::adjustTextWithMaxSize(int length) {
    if (length <= 0 || std::ssize(text) <= length) return;
    // The dots count towards the limit: at 10, "Christopher" becomes "Christo...".
    text.resize(std::max(0, length - static_cast<int>(ellipsis.size())));
    text += ellipsis;
}

void initText(ChineseVar var, rt::BitmapLabel* label) {
    if (!label) return;
    if (needsSystemFont(var.text)) {
        label->addChild(systemLabel(var), 0);
        // The child now shows the text, so the label's own is emptied.
        label->setText("");
        return;
    }
    var.adjustTextWithMaxSize(var.maxLength);
    label->setText(var.text);
    if (var.dimensions != rt::Size()) label->setWrapWidth(var.dimensions.width);
}

void initText(ChineseVar var, rt::Bone* bone, const std::string& fontFile) {
    if (!bone) return;
    if (needsSystemFont(var.text)) return bone->setDisplay(0, systemLabel(var));
    var.adjustTextWithMaxSize(var.maxLength);
    bone->setDisplay(0, rt::make<rt::BitmapLabel>(var.text, fontFile));
}

void initText(const std::string& text, rt::BitmapLabel* label, int fontSize) {
    initText(shortText(text, fontSize), label);
}

void initText(const std::string& text, rt::Bone* bone, const std::string& fontFile, int fontSize) {
    initText(shortText(text, fontSize), bone, fontFile);
}

} // namespace ChineseHelper
