#pragma once

#include "engine/util/JsonView.h"
#include "engine/util/SafeValueT.h"

#include <rapidjson/document.h>

#include <concepts>
#include <map>
#include <ranges>
#include <string>

/// Converts between JSON values and the game's own. A type becomes writable, also inside lists and maps, by
/// an overload of `value_to_json` in this namespace.
namespace JsonHelper {

/// Owns a tree of JSON values.
class Document final {
public:
    explicit Document(rapidjson::Type type = rapidjson::kObjectType) : tree(type) {}

    /// Replaces the tree. Text that is broken, or nested absurdly deep, gives false and leaves the tree.
    bool parse(std::string_view text);
    /// Null when the last `parse` succeeded.
    const char* getParseError() const { return error; }
    std::size_t getParseErrorOffset() const { return errorOffset; }

    /// Sets a member of the root, or of another object of this document: in place when it exists, else last.
    template <class T>
    Document& setValue(std::string_view name, const T& value) {
        setValue(tree, name, value);
        return *this;
    }
    template <class T>
    void setValue(rapidjson::Value& object, std::string_view name, const T& value) {
        rapidjson::Value json;
        value_to_json(*this, json, value);
        setMember(object, name, json);
    }
    /// Moves `value` into the object.
    void setMember(rapidjson::Value& object, std::string_view name, rapidjson::Value& value);

    JsonView view() const { return root(); }
    JsonView operator[](std::string_view name) const { return view()[name]; }
    std::string toString() const { return view().toString(); }

    rapidjson::Value& root() { return tree; }
    const rapidjson::Value& root() const { return tree; }
    rapidjson::Document::AllocatorType& allocator() { return tree.GetAllocator(); }

private:
    rapidjson::Document tree;
    const char* error = nullptr;
    std::size_t errorOffset = 0;
};

/// True when the text parsed.
bool json_parse(Document& document, const char* text);
std::string json_to_string(JsonView json);

/// True for the literal and for a number that is not 0.
void json_to_value(JsonView json, bool& target);
/// Strings and numbers give their text; other kinds leave the target as it is.
void json_to_value(JsonView json, std::string& target);

/// Numbers, and strings that start with one; other kinds give 0.
std::int64_t readInteger(JsonView json, std::int64_t lowest, std::int64_t highest);
void json_to_value(JsonView json, double& target);
void json_to_value(JsonView json, float& target);
void json_to_value(JsonView json, std::uint64_t& target);

template <std::integral T>
void json_to_value(JsonView json, T& target) requires(std::signed_integral<T> || sizeof(T) < 8) {
    target = static_cast<T>(readInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

template <class T>
void json_to_value(JsonView json, SafeValueT<T>& target) {
    T plain{};
    json_to_value(json, plain);
    target = plain;
}

void value_to_json(Document& document, rapidjson::Value& json, std::string_view text);
void value_to_json(Document& document, rapidjson::Value& json, const std::string& text);
void value_to_json(Document& document, rapidjson::Value& json, const char* text);
/// JSON has no infinity and no NaN; they are written as 0.
void value_to_json(Document& document, rapidjson::Value& json, double number);
/// A deep copy.
void value_to_json(Document& document, rapidjson::Value& json, JsonView source);
void value_to_json(Document& document, rapidjson::Value& json, const Document& source);

template <std::integral T>
void value_to_json(Document&, rapidjson::Value& json, T number) {
    if constexpr (std::same_as<T, bool>)
        json.SetBool(number);
    else if constexpr (std::signed_integral<T>)
        json.SetInt64(number);
    else
        json.SetUint64(number);
}

template <class T>
void value_to_json(Document& document, rapidjson::Value& json, const SafeValueT<T>& value) {
    value_to_json(document, json, value.toValue());
}

/// A list or a set becomes an array.
template <std::ranges::range List>
void value_to_json(Document& document, rapidjson::Value& json,
                   const List& list) requires(!std::convertible_to<List, std::string_view>) {
    json.SetArray();
    for (const auto& item : list) {
        rapidjson::Value element;
        value_to_json(document, element, item);
        json.PushBack(element, document.allocator());
    }
}

/// A map becomes an object; keys that are numbers are written in decimal.
template <class Key, class T>
void value_to_json(Document& document, rapidjson::Value& json, const std::map<Key, T>& map) {
    json.SetObject();
    for (const auto& [key, item] : map) {
        rapidjson::Value name;
        rapidjson::Value member;
        if constexpr (std::convertible_to<Key, std::string_view>)
            value_to_json(document, name, key);
        else
            value_to_json(document, name, std::to_string(key));
        value_to_json(document, member, item);
        // The keys are distinct, and a search for each would take quadratic time.
        json.AddMember(name, member, document.allocator());
    }
}

} // namespace JsonHelper
