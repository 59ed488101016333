#pragma once

#include "runtime/assets/Xml.h"
#include "runtime/core/Object.h"

/// Reads numbered tip texts, each an `id` element followed by a `china` element, into
/// `MUtil::tipsClientDataMap`. The first text of a number stays.
class XmlParse final : public rt::Object, private rt::XmlListener {
public:
    /// Null when the file cannot be read.
    static XmlParse* parserWithFile(const std::string& file);
    bool initXmlParse(const std::string& file);

private:
    void startElement(const rt::XmlElement& element) override { elementName = element.name; }
    void text(const std::string& text) override;

    std::string elementName;
    std::optional<int> pendingId;
};
