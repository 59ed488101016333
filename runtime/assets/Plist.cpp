#include "runtime/assets/Plist.h"

#include "runtime/assets/Numbers.h"
#include "runtime/assets/Xml.h"
#include "runtime/core/Log.h"

#include <algorithm>

namespace rt {

std::optional<Plist> Plist::read(std::string_view file) {
    const auto root = readXml(file);
    if (!root) return std::nullopt;
    if (root->name != "plist" || root->children.empty()) {
        logFault("Not a property list: %s", std::string(file).c_str());
        return std::nullopt;
    }
    return from(root->children.front());
}

Plist Plist::from(const XmlElement& element) {
    Plist value;
    value.present_ = true;
    value.text_ = element.name == "true" ? "1" : element.text;
    std::string key;
    for (const XmlElement& child : element.children) {
        if (child.name == "key")
            key = child.text;
        else
            value.items_.emplace_back(from(child)).key_ = std::exchange(key, {});
    }
    return value;
}

const Plist& Plist::operator[](std::string_view key) const {
    static const auto& absent = *new Plist;
    const auto found = std::ranges::find(items_, key, &Plist::key_);
    return found == items_.end() ? absent : *found;
}

float Plist::number(float fallback) const {
    return parseNumber(text_, fallback);
}

int Plist::integer(int fallback) const {
    return parseNumber(text_, fallback);
}

bool Plist::flag() const {
    return text_ == "true" || integer() != 0;
}

std::vector<float> Plist::numbers() const {
    constexpr std::string_view punctuation = "{}, ";
    std::vector<float> found;
    for (std::size_t start = text_.find_first_not_of(punctuation); start != text_.npos;) {
        found.push_back(parseNumber<float>(std::string_view(text_).substr(start)));
        start = text_.find_first_not_of(punctuation, text_.find_first_of(punctuation, start));
    }
    return found;
}

} // namespace rt
