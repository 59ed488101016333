#include "runtime/assets/Xml.h"

#include "runtime/assets/Files.h"
#include "runtime/assets/Numbers.h"
#include "runtime/core/Log.h"

#include <pugixml.hpp>

#include <algorithm>

namespace rt {
namespace {

/// Everything that reads the tree recurses, so a file must not choose the depth of the stack.
constexpr int deepestNesting = 200;

bool copyElement(const pugi::xml_node& source, XmlElement& element, int depth) {
    if (depth > deepestNesting) return false;
    element.name = source.name();
    for (const auto& attribute : source.attributes())
        element.attributes.emplace_back(attribute.name(), attribute.value());
    for (const auto& child : source.children()) {
        if (child.type() != pugi::node_element)
            element.text += child.value();
        else if (!copyElement(child, element.children.emplace_back(), depth + 1))
            return false;
    }
    return true;
}

} // namespace

const std::string* XmlElement::findAttribute(std::string_view key) const {
    for (const auto& [attributeName, value] : attributes)
        if (attributeName == key) return &value;
    return nullptr;
}

std::string XmlElement::attribute(std::string_view key, std::string_view fallback) const {
    const std::string* value = findAttribute(key);
    return value ? *value : std::string(fallback);
}

int XmlElement::intAttribute(std::string_view key, int fallback) const {
    return parseNumber(attribute(key), fallback);
}

float XmlElement::floatAttribute(std::string_view key, float fallback) const {
    return parseNumber(attribute(key), fallback);
}

const XmlElement* XmlElement::child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

std::optional<XmlElement> parseXml(std::string_view document, std::string_view origin) {
    pugi::xml_document parsed;
    const auto result = parsed.load_buffer(document.data(), document.size(),
                                           pugi::parse_default | pugi::parse_ws_pcdata_single);
    XmlElement root;
    if (result && copyElement(parsed.document_element(), root, 0)) return root;
    logFault("Malformed XML in %s: %s", std::string(origin).c_str(),
             result ? "Nested too deeply" : result.description());
    return std::nullopt;
}

std::optional<XmlElement> readXml(std::string_view file) {
    const auto document = files::require(file);
    return document ? parseXml(*document, file) : std::nullopt;
}

void walkXml(const XmlElement& element, XmlListener& listener) {
    listener.startElement(element);
    if (!element.text.empty()) listener.text(element.text);
    for (const XmlElement& child : element.children) walkXml(child, listener);
    listener.endElement(element);
}

} // namespace rt
