/*
 * Walks a document with the parser itself as listener: startElement notes the element's name, and
 * text then pairs a number with the tip that follows it.
 */
#include "engine/extensions/XmlParse.h"

#include "engine/util/MUtil.h"
#include "runtime/core/Log.h"

#include <cstdlib>

XmlParse* XmlParse::parserWithFile(const std::string& file) {
    auto* parser = rt::make<XmlParse>();
    return parser->initXmlParse(file) ? parser : nullptr;
}

bool XmlParse::initXmlParse(const std::string& file) {
    const std::optional<rt::XmlElement> document = rt::readXml(file);
    if (document) rt::walkXml(*document, *this);
    return document.has_value();
}

void XmlParse::text(const std::string& text) {
    // The name stays "id" until another element starts, so the check for a pending number keeps
    // further text from replacing it.
    if (elementName == "id" && !pendingId) {
        pendingId = static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
    } else if (elementName == "china" && pendingId) {
        MUtil::tipsClientDataMap.try_emplace(*pendingId, text);
        rt::log("<key,value>(%d,%s)", *pendingId, text.c_str());
        pendingId.reset();
    }
}
