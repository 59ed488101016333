/*
 * Fills the language tables from an XML document and answers lookups in them. `LoadXml` empties
 * the tables, parses the whole document, and then walks the tree with a parser that writes
 * straight into `data`. Texts are looked up by key, and the format and replacement variants build
 * on `getValue`; records are found by a linear search on their id.
 */
#include "engine/app/Language.h"

#include "engine/app/LanguageSAXParser.h"
#include "engine/util/EngineUtil.h"
#include "runtime/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr std::size_t FormatBytes = 1024;

template <class Record>
const Record& findById(const std::vector<Record>& records, int id) {
    // Made once for each record type and never destroyed, so a reference to the empty record stays
    // valid even while the program shuts down.
    static const auto& none = *new Record;
    const auto found = std::ranges::find(records, id, &Record::id);
    return found != records.end() ? *found : none;
}

/// "%n" writes to memory, whatever flags and widths stand between the two characters.
bool writesToMemory(const std::string& format) {
    constexpr const char* Modifiers = "0123456789$*.#-+ 'IhlLqjzZt";
    // Each round jumps from a '%' over flags, widths and length modifiers to the conversion
    // letter. "%5ln" lands on 'n' and is refused; in "%%n" it lands on the second '%', and the
    // search resumes after that, so the plain 'n' passes.
    for (auto at = format.find('%'); at != std::string::npos; at = format.find('%', at + 1)) {
        at = format.find_first_not_of(Modifiers, at + 1);
        if (at == std::string::npos) break;
        if (format[at] == 'n') return true;
    }
    return false;
}

} // namespace

bool Language::LoadXml(std::string_view document) {
    data.clear();
    // Anything from the first zero byte on is dropped, so a buffer with a terminator or padding
    // still parses.
    const auto root = rt::parseXml(document.substr(0, document.find('\0')), "the language document");
    if (!root) return false;
    LanguageSAXParser parser(data);
    rt::walkXml(*root, parser);
    return true;
}

std::string Language::getValue(const std::string& key) const {
    if (const auto found = data.texts.find(key); found != data.texts.end()) return found->second;
    // An empty key gives the empty text without a log entry.
    if (!key.empty()) rt::logFault("Language.getValue(%s) no such key.", key.c_str());
    return {};
}

std::string Language::getFormatValue(const char* key, ...) const {
    const std::string format = getValue(key);
    if (writesToMemory(format)) {
        rt::logFault("Language.getFormatValue(%s) refused a text with %%n.", key);
        return {};
    }
    char text[FormatBytes];
    std::va_list arguments;
    va_start(arguments, key);
    const int length = std::vsnprintf(text, sizeof text, format.c_str(), arguments);
    va_end(arguments);
    // A text that was cut still returns its full length, which is positive; only a negative result
    // means failure, and then the buffer is not read.
    return length >= 0 ? text : "";
}

std::string Language::getReplacedValue(const std::string& key,
                                       const std::map<std::string, std::string>& values) const {
    return EngineUtil::replaceWithBrackets(getValue(key), [&](const std::string& name) {
        const auto found = values.find(name);
        return found != values.end() ? found->second : name;
    });
}

const FeedInfo& Language::getFeed(int id) const {
    return findById(data.feeds, id);
}

const GoodsInfo& Language::getGoods(int id) const {
    return findById(data.goods, id);
}

const RegionReward& Language::getRegionReward(int id) const {
    return findById(data.regionRewards, id);
}

const FtueItem& Language::getFtue(int id) const {
    return findById(data.ftue, id);
}
