#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

/// One element of a UTF-8 XML document, with everything below it. Entities are already replaced.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes; ///< In document order.
    std::string text; ///< The element's own character data, joined; the blanks between elements are left out.
    std::vector<XmlElement> children;

    /// Null when absent.
    const std::string* findAttribute(std::string_view key) const;
    std::string attribute(std::string_view key, std::string_view fallback = {}) const;
    int intAttribute(std::string_view key, int fallback = 0) const;
    float floatAttribute(std::string_view key, float fallback = 0) const;
    /// The first child of that name, or null.
    const XmlElement* child(std::string_view childName) const;
};

/// Hears a document as a series of events.
class XmlListener {
public:
    virtual ~XmlListener() = default;

    virtual void startElement(const XmlElement& element) = 0;
    /// Follows `startElement` when the element has text.
    virtual void text(const std::string& /*text*/) {}
    virtual void endElement(const XmlElement& /*element*/) {}
};

/// The root element. A malformed document gives nothing and a log line that names `origin`.
std::optional<XmlElement> parseXml(std::string_view document, std::string_view origin);
/// The same for a file; a missing one is logged as a fault.
std::optional<XmlElement> readXml(std::string_view file);

/// Tells the listener about the element and all below it, in document order.
void walkXml(const XmlElement& element, XmlListener& listener);

} // namespace rt
