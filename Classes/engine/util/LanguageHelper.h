#pragma once

#include "runtime/text/TextStyle.h"

namespace rt {
class Node;
}

namespace LanguageHelper {

/// Shows the text of a language key in a label. Only a bitmap-font label also takes the alignment and, when
/// it is above 1, the wrapping width; the result tells whether it was one.
bool initTextWithKey(rt::Node* label, const std::string& key, float width, rt::TextAlign alignment);

} // namespace LanguageHelper
