/*
 * Parses text into a document and converts values in both directions. `Document::parse` checks the
 * nesting before RapidJSON sees the text. Reading goes through `JsonView` but is stricter for some
 * kinds, so booleans count as 0 for numeric targets. Writing fills a value with memory from the
 * document's allocator, and `setMember` then moves it into an object.
 */
#include "engine/util/JsonHelper.h"

#include <rapidjson/error/en.h>

#include <algorithm>
#include <cmath>
#include <locale>
#include <sstream>

namespace JsonHelper {
namespace {

// A depth of 128 still passes; the 129th open bracket ends the scan and refuses the text.
constexpr int MaxDepth = 128;

/// Reading, copying and writing all recurse, so depth is what could run the stack out.
bool isNestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= MaxDepth; ++i) {
        const char character = text[i];
        // Brackets inside strings do not count. Within a string a backslash also skips the next
        // character, so an escaped quote does not end it.
        if (character == '"')
            inString = !inString;
        else if (inString)
            i += character == '\\';
        else
            depth += (character == '[' || character == '{') - (character == ']' || character == '}');
    }
    return depth > MaxDepth;
}

/// A number in a string of a save or a reply, as a stream reads it whatever the locale: plain decimal, never
/// hexadecimal, infinite or not a number, and 0 for a text that does not start with one.
template <class Number>
Number decimalNumber(const char* text) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    Number number = 0;
    stream >> number;
    return number;
}

} // namespace

bool Document::parse(std::string_view text) {
    if (isNestedTooDeeply(text)) {
        error = "The document is nested too deeply.";
        errorOffset = 0;
        return false;
    }
    // RapidJSON replaces the tree only after a successful parse, which is why broken text leaves
    // the old one.
    tree.Parse(text.data(), text.size());
    error = tree.HasParseError() ? rapidjson::GetParseError_En(tree.GetParseError()) : nullptr;
    errorOffset = tree.GetErrorOffset();
    return !error;
}

void Document::setMember(rapidjson::Value& object, std::string_view name, rapidjson::Value& value) {
    // Anything but an object is emptied into one here, so a former list or number is lost.
    if (!object.IsObject()) object.SetObject();
    rapidjson::Value key;
    value_to_json(*this, key, name);
    // Assigning and adding both move in RapidJSON: `value` is null afterwards.
    if (const auto found = object.FindMember(key); found != object.MemberEnd())
        found->value = value;
    else
        object.AddMember(key, value, allocator());
}

bool json_parse(Document& document, const char* text) {
    return document.parse(text ? text : "");
}

std::string json_to_string(JsonView json) {
    return json.toString();
}

void json_to_value(JsonView json, bool& target) {
    // Strings are ruled out first, since `asBool` would take "1" for true.
    target = !json.isString() && json.asBool();
}

void json_to_value(JsonView json, std::string& target) {
    target = json.asString(target);
}

std::int64_t readInteger(JsonView json, std::int64_t lowest, std::int64_t highest) {
    // `asInt64` would read true as 1. The limits are those of the target type, so 300 becomes 255
    // for an unsigned byte and -5 becomes 0.
    return json.isBool() ? 0 : std::clamp(json.asInt64(), lowest, highest);
}

void json_to_value(JsonView json, double& target) {
    // Strings bypass `asNumber` so that `decimalNumber` sets the rules for them.
    if (json.isString())
        target = decimalNumber<double>(json.get()->GetString());
    else
        target = json.isBool() ? 0 : json.asNumber();
}

void json_to_value(JsonView json, float& target) {
    if (json.isString())
        target = decimalNumber<float>(json.get()->GetString());
    else
        target = json.isBool() ? 0 : json.asFloat();
}

void json_to_value(JsonView json, std::uint64_t& target) {
    if (json.isString())
        target = std::strtoull(json.get()->GetString(), nullptr, 10);
    else if (json.isNumber() && json.get()->IsUint64())
        target = json.get()->GetUint64();
    else
        target = static_cast<std::uint64_t>(readInteger(json, 0, INT64_MAX));
}

void value_to_json(Document& document, rapidjson::Value& json, std::string_view text) {
    // The allocator form copies the characters, so `text` may go away afterwards. An empty view
    // may hold a null pointer, hence the literal.
    json.SetString(text.empty() ? "" : text.data(), static_cast<rapidjson::SizeType>(text.size()),
                   document.allocator());
}

void value_to_json(Document& document, rapidjson::Value& json, const std::string& text) {
    value_to_json(document, json, std::string_view(text));
}

void value_to_json(Document& document, rapidjson::Value& json, const char* text) {
    value_to_json(document, json, std::string_view(text ? text : ""));
}

void value_to_json(Document&, rapidjson::Value& json, double number) {
    // RapidJSON's writer gives up at a number that is not finite, which would cut the output
    // short.
    json.SetDouble(std::isfinite(number) ? number : 0);
}

void value_to_json(Document& document, rapidjson::Value& json, JsonView source) {
    // A view of nothing and a view of null both come out as null.
    if (source)
        json.CopyFrom(*source.get(), document.allocator());
    else
        json.SetNull();
}

void value_to_json(Document& document, rapidjson::Value& json, const Document& source) {
    value_to_json(document, json, source.view());
}

} // namespace JsonHelper
