#pragma once

#include <string>
#include <string_view>

class LayoutView;

/// The lettering of the support panels, which look like the web pages that they lead to.
namespace SupportText {

/// Shows a language text in a plain system font.
void setFontSttribute(const LayoutView& view, std::string_view label, const std::string& key);
/// Shows a language text, and a line of its width that starts at the widget `underline`.
void setLink(const LayoutView& view, std::string_view label, const std::string& key,
             std::string_view underline);

} // namespace SupportText
